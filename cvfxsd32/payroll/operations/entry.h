#pragma once

#include "cvfxsd32/payroll/setup/members.h"

/// An entry of the payroll books: what paychecks and other payroll transactions have in common.
class FX_API FxPayrollEntry : public FxDataObj {
public:
    uint16_t SetEmployeeID(const FxString& text) { return StoreText(FXTAG_V_EMPID, m_employeeID, text); }
    const FxString& GetEmployeeID() const { return m_employeeID; }

    uint16_t SetEmployeeName(const FxString& text) { return StoreText(FXTAG_V_EMPNAME, m_employeeName, text); }
    const FxString& GetEmployeeName() const { return m_employeeName; }

    uint16_t SetDateTx(const FxPayrollDateTime& date) { return Store(FXTAG_V_DTTX, m_date, date); }
    uint16_t SetDateTx(const char* text) { return StoreText(FXTAG_V_DTTX, m_date, text); }
    const FxPayrollDateTime& GetDateTx() const { return m_date; }

    uint16_t SetDatePayPeriodEnd(const FxPayrollDateTime& date) { return Store(FXTAG_V_DTPAYPDEND, m_periodEnd, date); }
    uint16_t SetDatePayPeriodEnd(const char* text) { return StoreText(FXTAG_V_DTPAYPDEND, m_periodEnd, text); }
    const FxPayrollDateTime& GetDatePayPeriodEnd() const { return m_periodEnd; }

    uint16_t SetAccountName(const FxString& text) { return StoreText(FXTAG_V_ACCTNAME, m_accountName, text); }
    const FxString& GetAccountName() const { return m_accountName; }

    uint16_t SetAmount(const FxPayrollAmount& amount) { return Store(FXTAG_V_AMT, m_amount, amount); }
    uint16_t SetAmount(const char* text) { return StoreText(FXTAG_V_AMT, m_amount, text); }
    const FxPayrollAmount& GetAmount() const { return m_amount; }

    uint16_t SetMemo(const FxString& text) { return StoreText(FXTAG_V_MEMO, m_memo, text); }
    const FxString& GetMemo() const { return m_memo; }

    uint16_t SetVoid(uint16_t flag) { return Store(FXTAG_V_VOID, m_void, flag); }
    uint16_t SetVoid(const FxString& text) { return StoreText(FXTAG_V_VOID, m_void, text); }
    uint16_t GetVoid() const { return m_void; }

    uint16_t SetOnService(uint16_t flag) { return Store(FXTAG_V_ONSERVICE, m_onService, flag); }
    uint16_t SetOnService(const FxString& text) { return StoreText(FXTAG_V_ONSERVICE, m_onService, text); }
    uint16_t GetOnService() const { return m_onService; }

    /// A number, not a flag.
    uint16_t SetCleared(uint16_t state) { return Store(FXTAG_V_CLEARED, m_cleared, state); }
    uint16_t SetCleared(const FxString& text) { return StoreText(FXTAG_V_CLEARED, m_cleared, text); }
    uint16_t GetCleared() const { return m_cleared; }

    uint16_t SetCVUniqueID(const FxString& text) { return StoreText(FXTAG_V_CVUNIQUEID, m_uniqueID, text); }
    const FxString& GetCVUniqueID() const { return m_uniqueID; }

    uint16_t SetCreateTimeStamp(const FxString& text) { return StoreText(FXTAG_V_CREATETIMESTAMP, m_created, text); }
    const FxString& GetCreateTimeStamp() const { return m_created; }

    uint16_t SetModTimeStamp(const FxString& text) { return StoreText(FXTAG_V_MODTIMESTAMP, m_modified, text); }
    const FxString& GetModTimeStamp() const { return m_modified; }

protected:
    FxPayrollEntry() {}

    FxString m_employeeID;
    FxString m_employeeName;
    FxPayrollDateTime m_date;
    FxPayrollDateTime m_periodEnd;
    FxString m_accountName;
    FxPayrollAmount m_amount;
    FxString m_memo;
    FxFlag m_void;
    FxFlag m_onService;
    uint16_t m_cleared = 0;
    FxString m_uniqueID;
    FxString m_created;
    FxString m_modified;
};

/// A line of an entry: an amount that is booked to a payroll item.
class FX_API FxPayrollLine : public FxDataObj {
public:
    uint16_t SetPayrollItemID(const FxString& text) { return StoreText(FXTAG_V_PITEMID, m_itemID, text); }
    const FxString& GetPayrollItemID() const { return m_itemID; }

    uint16_t SetPayrollItemName(const FxString& text) { return StoreText(FXTAG_V_PITEMNAME, m_itemName, text); }
    const FxString& GetPayrollItemName() const { return m_itemName; }

    uint16_t SetAmount(const FxPayrollAmount& amount) { return Store(FXTAG_V_AMT, m_amount, amount); }
    uint16_t SetAmount(const char* text) { return StoreText(FXTAG_V_AMT, m_amount, text); }
    const FxPayrollAmount& GetAmount() const { return m_amount; }

protected:
    FxPayrollLine() {}

    FxString m_itemID;
    FxString m_itemName;
    FxPayrollAmount m_amount;
};
