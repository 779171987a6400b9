// Enrolling a company in the payroll service. `DeepCopyFrom` of either message copies nothing and gives 0.
#pragma once

#include "cvfxsd32/payroll/setup/company.h"

/// The company, and the services that it wants (V.PAYROLLENROLLRQ).
class FX_API FxPayrollEnrollRq : public FxTransBase {
public:
    FxPayrollEnrollRq();

    // The company belongs to the request once adopted. A company set earlier is not deleted when
    // another takes its place: it is the caller's to delete again.
    uint16_t SetCompanyInfo(FxCompanyInfo* company) { return Adopt(FXTAG_V_COINFO, m_company, company); }
    // The request still owns the company that this returns, so the caller must not delete it.
    FxCompanyInfo* GetCompanyInfo() const { return m_company; }

    // The number is stored in an FxFlag, which the bare writer sends as a boolean.
    uint16_t SetTaxService(uint16_t flag) { return Store(FXTAG_V_TAXSERVICE, m_taxService, flag); }
    uint16_t SetTaxService(const FxString& text) { return StoreText(FXTAG_V_TAXSERVICE, m_taxService, text); }
    uint16_t GetTaxService() const { return m_taxService; }

    uint16_t SetDirectDeposit(uint16_t flag) { return Store(FXTAG_V_DIRECTDEPOSIT, m_directDeposit, flag); }
    uint16_t SetDirectDeposit(const FxString& text) { return StoreText(FXTAG_V_DIRECTDEPOSIT, m_directDeposit, text); }
    uint16_t GetDirectDeposit() const { return m_directDeposit; }

    // May be left uncalled, as the schema does not require the date.
    uint16_t SetDateNextPayroll(const FxPayrollDateTime& date) { return Store(FXTAG_V_DTNEXTPAYROLL, m_next, date); }
    uint16_t SetDateNextPayroll(const char* text) { return StoreText(FXTAG_V_DTNEXTPAYROLL, m_next, text); }
    const FxPayrollDateTime& GetDateNextPayroll() const { return m_next; }

    // An empty key is stored, marked and written as a start tag with no text after it, since the
    // bare style accepts a blank.
    uint16_t SetAppKey(const FxString& text) { return StoreText(FXTAG_V_APPKEY, m_appKey, text); }
    const FxString& GetAppKey() const { return m_appKey; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Points to a separate object, unlike the members below, which are held by value.
    FxOwned<FxCompanyInfo> m_company;
    FxFlag m_taxService;
    FxFlag m_directDeposit;
    FxPayrollDateTime m_next;
    FxString m_appKey;
};

/// The user id that the service gave to the company (V.PAYROLLENROLLRS).
class FX_API FxPayrollEnrollRs : public FxTransBase {
public:
    FxPayrollEnrollRs();

    // Sets the one element of the response, and a required one.
    uint16_t SetUserId(const FxString& text) { return StoreText(FXTAG_V_USERID, m_userId, text); }
    const FxString& GetUserId() const { return m_userId; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_userId;
};
