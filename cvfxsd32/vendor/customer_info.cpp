#include "cvfxsd32/vendor/customer_info.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

FxVelmCustInfo::FxVelmCustInfo() { SetType(FXTAG_VELM_CUSTINFO); }

FxString FxVelmCustInfo::GetVelmCustType() const {
    FxString keyword;
    FxDataConversion::KeywordToString(m_custType, keyword);
    return keyword;
}

const FxSchema& FxVelmCustInfo::Schema() const {
    using Self = FxVelmCustInfo;
    static constexpr auto description =
        Describe(Element<&Self::m_custType>(FXTAG_VELM_CUSTTYPE).Required().With(kNoBlame),
                 Element<&Self::m_firstName>(FXTAG_FIRSTNAME).Required(),
                 Element<&Self::m_lastName>(FXTAG_LASTNAME).Required(),
                 Element<&Self::m_middleName>(FXTAG_MIDDLENAME),
                 Element<&Self::m_dayPhone>(FXTAG_DAYPHONE),
                 Element<&Self::m_eveningPhone>(FXTAG_EVEPHONE),
                 Element<&Self::m_address1>(FXTAG_ADDR1).Required(),
                 Element<&Self::m_address2>(FXTAG_ADDR2),
                 Element<&Self::m_address3>(FXTAG_ADDR3),
                 Element<&Self::m_city>(FXTAG_CITY).Required(),
                 Element<&Self::m_state>(FXTAG_STATE).Required(),
                 Element<&Self::m_postalCode>(FXTAG_POSTALCODE).Required(),
                 Element<&Self::m_country>(FXTAG_COUNTRY).Required(),
                 Element<&Self::m_birthYear>(FXTAG_VELM_BIRTHYEAR),
                 Element<&Self::m_sex>(FXTAG_VELM_SEX),
                 Element<&Self::m_email>(FXTAG_VELM_EMAIL),
                 Element<&Self::m_language>(FXTAG_LANGUAGE),
                 Element<&Self::m_canSell>(FXTAG_VELM_CANSELL),
                 Element<&Self::m_dtRegister>(FXTAG_VELM_DTREGISTER));
    return kSchema<description>;
}
