// The tax kind of payroll item.
#pragma once

#include "cvfxsd32/payroll/setup/calculated_item.h"

/// One of a state's taxes (V.STATETAXDESC).
class FX_API FxStateTaxDesc : public FxDataObj {
public:
    FxStateTaxDesc();

    uint16_t SetState(const FxString& text) { return StoreText(FXTAG_V_STATE, m_state, text); }
    const FxString& GetState() const { return m_state; }

    uint16_t SetStateTax(FxStateTax tax) { return Store(FXTAG_V_STATETAX, m_tax, tax); }
    uint16_t SetStateTax(const FxString& text) { return StoreText(FXTAG_V_STATETAX, m_tax, text); }
    FxStateTax GetStateTax() const { return m_tax; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_state;
    FxStateTax m_tax = FXSTATETAX_NOTSET;
};

/// A tax rate, and the date until which it applies (V.RATECHANGE).
class FX_API FxRateChange : public FxDataObj {
public:
    FxRateChange();

    uint16_t SetRate(const FxPayrollAmount& rate) { return Store(FXTAG_V_RATE, m_rate, rate); }
    uint16_t SetRate(const char* text) { return StoreText(FXTAG_V_RATE, m_rate, text); }
    const FxPayrollAmount& GetRate() const { return m_rate; }

    uint16_t SetSunsetDate(const FxPayrollDateTime& date) { return Store(FXTAG_V_DTSUNSET, m_sunset, date); }
    uint16_t SetSunsetDate(const char* text) { return StoreText(FXTAG_V_DTSUNSET, m_sunset, text); }
    const FxPayrollDateTime& GetSunsetDate() const { return m_sunset; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPayrollAmount m_rate;
    FxPayrollDateTime m_sunset;
};

using FxDynamicArrayRateChange = FxPayrollList<FxRateChange, &FxDataObjFactory::NewRateChange>;

/// A federal, state or other tax that the company withholds or pays (V.TAXITEM).
class FX_API FxTaxItem : public FxReportedItem {
public:
    FxTaxItem();

    // Which tax it is

    uint16_t SetFederalTax(FxFederalTax tax) { return Store(FXTAG_V_FEDTAX, m_federalTax, tax); }
    uint16_t SetFederalTax(const FxString& text) { return StoreText(FXTAG_V_FEDTAX, m_federalTax, text); }
    FxFederalTax GetFederalTax() const { return m_federalTax; }

    uint16_t SetStateTaxDesc(FxStateTaxDesc* tax) { return Adopt(FXTAG_V_STATETAXDESC, m_stateTax, tax); }
    FxStateTaxDesc* GetStateTaxDesc() const { return m_stateTax; }

    uint16_t SetOtherTax(uint32_t id) { return Store(FXTAG_V_OTHERTAX, m_otherTax, id); }
    uint16_t SetOtherTax(const FxString& text) { return StoreText(FXTAG_V_OTHERTAX, m_otherTax, text); }
    uint32_t GetOtherTax() const { return m_otherTax; }

    uint16_t SetTaxLawID(int32_t id) { return Store(FXTAG_V_TAXLAWID, m_taxLawID, id); }
    uint16_t SetTaxLawID(const FxString& text) { return StoreOrWarn(FXTAG_V_TAXLAWID, m_taxLawID, text); }
    int32_t GetTaxLawID() const { return m_taxLawID; }

    // Its rate

    uint16_t SetRate(const FxPayrollAmount& rate) { return Store(FXTAG_V_RATE, m_rate, rate); }
    uint16_t SetRate(const char* text) { return ReadRate(text); }
    const FxPayrollAmount& GetRate() const { return m_rate; }

    FX_LIST_ACCESSORS(RateChange, FxRateChange, FXTAG_V_RATECHANGE, m_rateChanges);

    uint16_t SetRatePush(uint16_t flag) { return Store(FXTAG_V_RATEPUSH, m_ratePush, flag); }
    uint16_t SetRatePush(const FxString& text) { return StoreOrWarn(FXTAG_V_RATEPUSH, m_ratePush, text); }
    uint16_t GetRatePush() const { return m_ratePush; }

    // How it is booked and paid

    uint16_t SetExpenseAccount(const FxString& text) { return StoreText(FXTAG_V_EXPACCT, m_expenseAccount, text); }
    const FxString& GetExpenseAccount() const { return m_expenseAccount; }

    uint16_t SetLiabilityAccount(const FxString& text) { return StoreText(FXTAG_V_LIABACCT, m_liabilityAccount, text); }
    const FxString& GetLiabilityAccount() const { return m_liabilityAccount; }

    uint16_t SetLiabilityAgency(const FxString& text) { return StoreText(FXTAG_V_LIABAGENCY, m_agency, text); }
    const FxString& GetLiabilityAgency() const { return m_agency; }

    uint16_t SetCompanyID(const FxString& text) { return StoreText(FXTAG_V_COMPID, m_companyID, text); }
    const FxString& GetCompanyID() const { return m_companyID; }

    uint16_t SetOnService(uint16_t flag) { return Store(FXTAG_V_ONSERVICE, m_onService, flag); }
    uint16_t SetOnService(const FxString& text) { return StoreOrWarn(FXTAG_V_ONSERVICE, m_onService, text); }
    uint16_t GetOnService() const { return m_onService; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    uint16_t ReadRate(const FxString& text);

    FxFederalTax m_federalTax = FXFEDTAX_NOTSET;
    FxOwned<FxStateTaxDesc> m_stateTax;
    uint32_t m_otherTax = 0;
    int32_t m_taxLawID = 0;

    FxPayrollAmount m_rate;
    FxDynamicArrayRateChange m_rateChanges{4, 4};
    FxFlag m_ratePush;

    FxString m_expenseAccount;
    FxString m_liabilityAccount;
    FxString m_agency;
    FxString m_companyID;
    FxFlag m_onService;
};
