#include "cvfxsd32/payroll/operations/efile/tax_payment.h"

#include "cvfxsd32/payroll/operations/efile/internal/form_rows.h"

using namespace fx;

FxPfSubcategory::FxPfSubcategory() { SetType(FXTAG_V_SUBCATEGORY); }

const FxSchema& FxPfSubcategory::Schema() const {
    using Self = FxPfSubcategory;
    static constexpr auto description = Describe(Element<&Self::m_amountType>(FXTAG_V_AMOUNTTYPE).Required(),
                                                 Element<&Self::m_amount>(FXTAG_V_AMOUNT).Required());
    return kSchema<description>;
}

FxPfOverrides::FxPfOverrides() { SetType(FXTAG_V_OVERRIDES); }

const FxSchema& FxPfOverrides::Schema() const {
    using Self = FxPfOverrides;
    static constexpr auto description =
        Describe(Element<&Self::m_duplicatePayment>(FXTAG_V_DUPLICATEPAYMENT).Required(),
                 Element<&Self::m_amountLimit>(FXTAG_V_AMOUNTLIMIT).Required(),
                 Element<&Self::m_taxType>(FXTAG_V_TAXTYPE).Required(),
                 Element<&Self::m_outOfBalance>(FXTAG_V_OUTOFBALANCE).Required());
    return kSchema<description>;
}

FxPfEPay::FxPfEPay() { SetType(FXTAG_V_EPAY); }

const FxSchema& FxPfEPay::Schema() const {
    using Self = FxPfEPay;
    static constexpr auto description =
        Describe(FilingRows(),
                 Element<&Self::m_authorityCode>(FXTAG_V_TAXINGAUTHORITYCODE).Required(),
                 Element<&Self::m_authority>(FXTAG_V_TAXINGAUTHORITY).Required(),
                 Element<&Self::m_tin>(FXTAG_V_TIN).Required(),
                 Element<&Self::m_taxType>(FXTAG_V_TAXTYPE).Required(),
                 Element<&Self::m_reason>(FXTAG_V_PAYMENTREASON).Required(),
                 Element<&Self::m_settlementDate>(FXTAG_V_SETTLEMENTDATE).Required(),
                 Element<&Self::m_taxPeriod>(FXTAG_V_TAXPERIOD).Required(),
                 Element<&Self::m_amount>(FXTAG_V_PAYMENTAMOUNT).Required(),
                 Children<&Self::m_subcategories>(FXTAG_V_SUBCATEGORY),
                 Child<&Self::m_overrides>(FXTAG_V_OVERRIDES),
                 Child<&Self::m_account>(FXTAG_V_BANKACCOUNT),
                 Element<&Self::m_extraData>(FXTAG_V_EXTRADATA))
            .ValidTags(FXTAG_V_SUBCATEGORY,
                       FXTAG_V_OVERRIDES,
                       FXTAG_V_BANKACCOUNT,
                       FXTAG_V_VERSION,
                       FXTAG_V_PIN,
                       FXTAG_V_ISUPDATE,
                       FXTAG_V_DEBUGXMIT,
                       FXTAG_V_TESTXMIT,
                       FXTAG_V_TAXINGAUTHORITYCODE,
                       FXTAG_V_TAXINGAUTHORITY,
                       FXTAG_V_TIN,
                       FXTAG_V_TAXTYPE,
                       FXTAG_V_PAYMENTREASON,
                       FXTAG_V_SETTLEMENTDATE,
                       FXTAG_V_TAXPERIOD,
                       FXTAG_V_PAYMENTAMOUNT,
                       FXTAG_V_EXTRADATA)
            .ChildOrder(FXTAG_V_OVERRIDES, FXTAG_V_BANKACCOUNT, FXTAG_V_SUBCATEGORY)
            .With(kTakesUnmarkedEntries);
    return kSchema<description>;
}
