#include "cvfxsd32/payroll/operations/paycheck.h"

#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

FxPayCheckInfo::FxPayCheckInfo() { SetType(FXTAG_V_PAYCHKINFO); }

const FxSchema& FxPayCheckInfo::Schema() const {
    using Self = FxPayCheckInfo;
    static constexpr auto description = DescribePayroll(BareElement<&Self::m_sick>(FXTAG_V_SICKACCRUED).Required(),
                                                        BareElement<&Self::m_vacation>(FXTAG_V_VACACCRUED).Required(),
                                                        BareElement<&Self::m_prorate>(FXTAG_V_PRORATE).Required(),
                                                        BareElement<&Self::m_checkNumber>(FXTAG_V_CHKNUM).Required());
    return kSchema<description>;
}

FxPayCheck::FxPayCheck() { SetType(FXTAG_V_PAYCHK); }

constexpr auto FxPayCheck::Rows() {
    using Self = FxPayCheck;
    constexpr auto rows =
        DescribePayroll(BareElement<&Self::m_id>(FXTAG_V_PAYCHKID),
                        BareElement<&Self::m_uniqueID>(FXTAG_V_CVUNIQUEID),
                        BareElement<&Self::m_created>(FXTAG_V_CREATETIMESTAMP),
                        BareElement<&Self::m_modified>(FXTAG_V_MODTIMESTAMP),
                        BareElement<&Self::m_payStub>(FXTAG_V_PAYSTUBINFO).WrittenBy<&WriteUnescapedText>(),
                        BareElement<&Self::m_employeeID>(FXTAG_V_EMPID),
                        BareElement<&Self::m_date>(FXTAG_V_DTTX),
                        BareElement<&Self::m_checkType>(FXTAG_V_PAYCHKTYPE),
                        BareElement<&Self::m_employeeName>(FXTAG_V_EMPNAME),
                        BareElement<&Self::m_class>(FXTAG_V_CLASS),
                        BareElement<&Self::m_accountName>(FXTAG_V_ACCTNAME),
                        BareElement<&Self::m_amount>(FXTAG_V_AMT),
                        Child<&Self::m_info>(FXTAG_V_PAYCHKINFO),
                        BareElement<&Self::m_void>(FXTAG_V_VOID),
                        BareElement<&Self::m_onService>(FXTAG_V_ONSERVICE),
                        BareElement<&Self::m_periodBegin>(FXTAG_V_DTPAYPDBEGIN),
                        BareElement<&Self::m_periodEnd>(FXTAG_V_DTPAYPDEND),
                        BareElement<&Self::m_memo>(FXTAG_V_MEMO),
                        BareElement<&Self::m_cleared>(FXTAG_V_CLEARED),
                        PayrollList<&Self::m_salaryLines>(FXTAG_V_SALARYLINE),
                        PayrollList<&Self::m_hourlyWageLines>(FXTAG_V_HRLYWAGELINE),
                        PayrollList<&Self::m_adjustmentLines>(FXTAG_V_ADJLINE),
                        PayrollList<&Self::m_taxLines>(FXTAG_V_TAXLINE),
                        PayrollList<&Self::m_directDepositLines>(FXTAG_V_DDLINE));
    return rows.ValidTags(FXTAG_V_PAYCHKINFO,
                          FXTAG_V_SALARYLINE,
                          FXTAG_V_HRLYWAGELINE,
                          FXTAG_V_ADJLINE,
                          FXTAG_V_TAXLINE,
                          FXTAG_V_DDLINE,
                          FXTAG_V_PAYCHKID,
                          FXTAG_V_EMPID,
                          FXTAG_V_DTTX,
                          FXTAG_V_PAYCHKTYPE,
                          FXTAG_V_EMPNAME,
                          FXTAG_V_CLASS,
                          FXTAG_V_ACCTNAME,
                          FXTAG_V_AMT,
                          FXTAG_V_VOID,
                          FXTAG_V_ONSERVICE,
                          FXTAG_V_DTPAYPDBEGIN,
                          FXTAG_V_DTPAYPDEND,
                          FXTAG_V_MEMO,
                          FXTAG_V_CLEARED,
                          FXTAG_V_CVUNIQUEID,
                          FXTAG_V_CREATETIMESTAMP,
                          FXTAG_V_MODTIMESTAMP,
                          FXTAG_V_PAYSTUBINFO);
}

const FxSchema& FxPayCheck::Schema() const {
    static constexpr auto description = Rows().RequiredTags(FXTAG_V_PAYCHKID,
                                                            FXTAG_V_EMPID,
                                                            FXTAG_V_DTTX,
                                                            FXTAG_V_PAYCHKTYPE,
                                                            FXTAG_V_EMPNAME,
                                                            FXTAG_V_CLASS,
                                                            FXTAG_V_DTPAYPDBEGIN,
                                                            FXTAG_V_DTPAYPDEND,
                                                            FXTAG_V_VOID,
                                                            FXTAG_V_MEMO,
                                                            FXTAG_V_CLEARED);
    return kSchema<description>;
}

FxPayCheckMod::FxPayCheckMod() { SetType(FXTAG_V_PAYCHKMOD); }

const FxSchema& FxPayCheckMod::Schema() const {
    static constexpr auto description = Rows().RequiredTags(FXTAG_V_PAYCHKID);
    return kSchema<description>;
}
