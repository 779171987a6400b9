// One employee's pay for one pay period.
#pragma once

#include "cvfxsd32/payroll/operations/paycheck_lines.h"

/// The check number of a paycheck, and the hours that accrued with it (V.PAYCHKINFO).
class FX_API FxPayCheckInfo : public FxDataObj {
public:
    FxPayCheckInfo();

    uint16_t SetSickHoursAccrued(const FxPayrollAmount& hours) { return Store(FXTAG_V_SICKACCRUED, m_sick, hours); }
    uint16_t SetSickHoursAccrued(const char* text) { return StoreText(FXTAG_V_SICKACCRUED, m_sick, text); }
    const FxPayrollAmount& GetSickHoursAccrued() const { return m_sick; }

    uint16_t SetVacationHoursAccrued(const FxPayrollAmount& hours) {
        return Store(FXTAG_V_VACACCRUED, m_vacation, hours);
    }
    uint16_t SetVacationHoursAccrued(const char* text) { return StoreText(FXTAG_V_VACACCRUED, m_vacation, text); }
    const FxPayrollAmount& GetVacationHoursAccrued() const { return m_vacation; }

    uint16_t SetProrate(uint16_t flag) { return Store(FXTAG_V_PRORATE, m_prorate, flag); }
    uint16_t SetProrate(const FxString& text) { return StoreText(FXTAG_V_PRORATE, m_prorate, text); }
    uint16_t GetProrate() const { return m_prorate; }

    uint16_t SetCheckNumber(const FxString& text) { return StoreText(FXTAG_V_CHKNUM, m_checkNumber, text); }
    const FxString& GetCheckNumber() const { return m_checkNumber; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPayrollAmount m_sick;
    FxPayrollAmount m_vacation;
    FxFlag m_prorate;
    FxString m_checkNumber;
};

/// A paycheck (V.PAYCHK).
class FX_API FxPayCheck : public FxPayrollEntry {
public:
    FxPayCheck();

    uint16_t SetPayCheckID(const FxString& text) { return StoreText(FXTAG_V_PAYCHKID, m_id, text); }
    const FxString& GetPayCheckID() const { return m_id; }

    uint16_t SetPayCheckType(FxPayCheckType type) { return Store(FXTAG_V_PAYCHKTYPE, m_checkType, type); }
    uint16_t SetPayCheckType(const FxString& text) { return StoreText(FXTAG_V_PAYCHKTYPE, m_checkType, text); }
    FxPayCheckType GetPayCheckType() const { return m_checkType; }

    uint16_t SetClass(const FxString& text) { return StoreText(FXTAG_V_CLASS, m_class, text); }
    const FxString& GetClass() const { return m_class; }

    uint16_t SetDatePayPeriodBegin(const FxPayrollDateTime& date) {
        return Store(FXTAG_V_DTPAYPDBEGIN, m_periodBegin, date);
    }
    uint16_t SetDatePayPeriodBegin(const char* text) { return StoreText(FXTAG_V_DTPAYPDBEGIN, m_periodBegin, text); }
    const FxPayrollDateTime& GetDatePayPeriodBegin() const { return m_periodBegin; }

    /// This text is written UNESCAPED: markup in it becomes markup of the request. Never pass on untrusted text, nor
    /// the text of a parsed paycheck, whose entities have been decoded.
    uint16_t SetPayStubInfo(const FxString& text) { return StoreText(FXTAG_V_PAYSTUBINFO, m_payStub, text); }
    const FxString& GetPayStubInfo() const { return m_payStub; }

    uint16_t SetPayCheckInfo(FxPayCheckInfo* info) { return Adopt(FXTAG_V_PAYCHKINFO, m_info, info); }
    FxPayCheckInfo* GetPayCheckInfo() const { return m_info; }

    FX_LIST_ACCESSORS(SalaryLine, FxSalaryLine, FXTAG_V_SALARYLINE, m_salaryLines);
    FX_LIST_ACCESSORS(HourlyWageLine, FxHourlyWageLine, FXTAG_V_HRLYWAGELINE, m_hourlyWageLines);
    FX_LIST_ACCESSORS(AdjustmentLine, FxAdjustmentLine, FXTAG_V_ADJLINE, m_adjustmentLines);
    FX_LIST_ACCESSORS(TaxLine, FxTaxLine, FXTAG_V_TAXLINE, m_taxLines);
    FX_LIST_ACCESSORS(DirectDepositLine, FxDirectDepositLine, FXTAG_V_DDLINE, m_directDepositLines);

protected:
    static constexpr auto Rows();
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_id;
    FxPayCheckType m_checkType = FXPAYCHECK_NOTSET;
    FxString m_class;
    FxPayrollDateTime m_periodBegin;
    FxString m_payStub;
    FxOwned<FxPayCheckInfo> m_info;
    FxDynamicArraySalaryLine m_salaryLines{2, 2};
    FxDynamicArrayHourlyWageLine m_hourlyWageLines{2, 2};
    FxDynamicArrayAdjustmentLine m_adjustmentLines{5, 5};
    FxDynamicArrayTaxLine m_taxLines{5, 5};
    FxDynamicArrayDirectDepositLine m_directDepositLines{2, 2};
};

/// A change to a paycheck, which needs only the id (V.PAYCHKMOD).
class FX_API FxPayCheckMod : public FxPayCheck {
public:
    FxPayCheckMod();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

using FxDynamicArrayPayCheck = FxPayrollList<FxPayCheck, &FxDataObjFactory::NewPayCheck>;
using FxDynamicArrayPayCheckMod = FxPayrollList<FxPayCheckMod, &FxDataObjFactory::NewPayCheckMod>;
