#include "cvfxsd32/enrollment/enroll.h"

#include "cvfxsd32/enrollment/internal/contact_rows.h"

using namespace fx;

FxEnrollRq::FxEnrollRq() { SetType(FXTAG_ENROLLRQ); }

const FxSchema& FxEnrollRq::Schema() const {
    using Self = FxEnrollRq;
    static constexpr auto description = Describe(PersonRows(),
                                                 UserIdRow(),
                                                 Element<&Self::m_taxID>(FXTAG_TAXID).Required(),
                                                 Element<&Self::m_securityName>(FXTAG_SECURITYNAME).Required(),
                                                 Element<&Self::m_dateBirth>(FXTAG_DATEBIRTH).Required(),
                                                 Child<&Self::m_account, FxBankAccount>(FXTAG_BANKACCTFROM),
                                                 Child<&Self::m_account, FxCCAccount>(FXTAG_CCACCTFROM),
                                                 Child<&Self::m_account, FxInvAcctFrom>(FXTAG_INVACCTFROM))
                                            .With(kReplacesQuietly | kNeedsParserOnlyToPush)
                                            .ValidTags(FXTAG_BANKACCTFROM,
                                                       FXTAG_INVACCTFROM,
                                                       FXTAG_CCACCTFROM,
                                                       FXTAG_FIRSTNAME,
                                                       FXTAG_MIDDLENAME,
                                                       FXTAG_LASTNAME,
                                                       FXTAG_ADDR1,
                                                       FXTAG_ADDR2,
                                                       FXTAG_ADDR3,
                                                       FXTAG_CITY,
                                                       FXTAG_STATE,
                                                       FXTAG_POSTALCODE,
                                                       FXTAG_COUNTRY,
                                                       FXTAG_DAYPHONE,
                                                       FXTAG_EVEPHONE,
                                                       FXTAG_EMAIL,
                                                       FXTAG_USERID,
                                                       FXTAG_TAXID,
                                                       FXTAG_SECURITYNAME,
                                                       FXTAG_DATEBIRTH);
    return kSchema<description>;
}

FxEnrollRs::FxEnrollRs() { SetType(FXTAG_ENROLLRS); }

const FxSchema& FxEnrollRs::Schema() const {
    using Self = FxEnrollRs;
    static constexpr auto description = Describe(Element<&Self::m_tempPass>(FXTAG_TEMPPASS),
                                                 Element<&Self::m_userId>(FXTAG_USERID),
                                                 Element<&Self::m_expires>(FXTAG_DTEXPIRE));
    return kSchema<description>;
}
