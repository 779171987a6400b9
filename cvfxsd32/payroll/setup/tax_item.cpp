#include "cvfxsd32/payroll/setup/tax_item.h"

#include "cvfxsd32/payroll/setup/internal/item_rows.h"

using namespace fx;

FxStateTaxDesc::FxStateTaxDesc() { SetType(FXTAG_V_STATETAXDESC); }

const FxSchema& FxStateTaxDesc::Schema() const {
    using Self = FxStateTaxDesc;
    static constexpr auto description = DescribePayroll(TaggedElement<&Self::m_state>(FXTAG_V_STATE).Required(),
                                                        TaggedElement<&Self::m_tax>(FXTAG_V_STATETAX).Required());
    return kSchema<description>;
}

FxRateChange::FxRateChange() { SetType(FXTAG_V_RATECHANGE); }

const FxSchema& FxRateChange::Schema() const {
    using Self = FxRateChange;
    static constexpr auto description = DescribePayroll(BareElement<&Self::m_rate>(FXTAG_V_RATE).Required(),
                                                        BareElement<&Self::m_sunset>(FXTAG_V_DTSUNSET).Required());
    return kSchema<description>;
}

FxTaxItem::FxTaxItem() : FxReportedItem(FXCALC_NOTSET, FXFORMLINE_NOTSET) { SetType(FXTAG_V_TAXITEM); }

// Unlike other amounts, this one keeps its number and kind behind an empty marker.
uint16_t FxTaxItem::ReadRate(const FxString& text) {
    FxPayrollAmount rate = m_rate;
    return rate.ConvertStringToFxPrecisionInteger(text) ? SetRate(rate) : Refuse(FXTAG_V_RATE, text);
}

const FxSchema& FxTaxItem::Schema() const {
    using Self = FxTaxItem;
    static constexpr auto rows =
        DescribePayroll(CalculationRows(),
                        BareElement<&Self::m_onService, &Self::SetOnService>(FXTAG_V_ONSERVICE).Required(),
                        BareElement<&Self::m_liabilityAccount>(FXTAG_V_LIABACCT),
                        BareElement<&Self::m_agency>(FXTAG_V_LIABAGENCY),
                        BareElement<&Self::m_companyID>(FXTAG_V_COMPID),
                        BareElement<&Self::m_federalTax>(FXTAG_V_FEDTAX),
                        Child<&Self::m_stateTax>(FXTAG_V_STATETAXDESC),
                        BareElement<&Self::m_otherTax>(FXTAG_V_OTHERTAX),
                        BareElement<&Self::m_expenseAccount>(FXTAG_V_EXPACCT),
                        BareElement<&Self::m_rate, &Self::ReadRate>(FXTAG_V_RATE),
                        PayrollList<&Self::m_rateChanges>(FXTAG_V_RATECHANGE),
                        BareElement<&Self::m_defaultLimit>(FXTAG_V_DEFLIMIT),
                        BareElement<&Self::m_formLine, &Self::SetTaxFormLine>(FXTAG_V_TAXFORMLINE),
                        BareElement<&Self::m_w2Code, &Self::SetW2TaxTrackCode>(FXTAG_V_W2CODE),
                        BareElement<&Self::m_taxLawID, &Self::SetTaxLawID>(FXTAG_V_TAXLAWID),
                        BareElement<&Self::m_ratePush, &Self::SetRatePush>(FXTAG_V_RATEPUSH));
    static constexpr auto description = rows.ValidTags(FXTAG_V_CALCTYPE,
                                                       FXTAG_V_ADJGROSS,
                                                       FXTAG_V_BASEDONQTY,
                                                       FXTAG_V_STATETAXDESC,
                                                       FXTAG_V_ONSERVICE,
                                                       FXTAG_V_LIABACCT,
                                                       FXTAG_V_LIABAGENCY,
                                                       FXTAG_V_COMPID,
                                                       FXTAG_V_FEDTAX,
                                                       FXTAG_V_OTHERTAX,
                                                       FXTAG_V_EXPACCT,
                                                       FXTAG_V_RATE,
                                                       FXTAG_V_RATECHANGE,
                                                       FXTAG_V_DEFLIMIT,
                                                       FXTAG_V_TAXFORMLINE,
                                                       FXTAG_V_W2CODE,
                                                       FXTAG_V_TAXLAWID,
                                                       FXTAG_V_RATEPUSH);
    return kSchema<description>;
}
