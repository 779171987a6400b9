// The entries of the payroll books that are not paychecks: carry-overs, liability checks, refunds and the like.
#pragma once

#include "cvfxsd32/payroll/operations/entry.h"

/// A line of a payroll transaction (V.TXLINE).
class FX_API FxTxLine : public FxPayrollLine {
public:
    FxTxLine();

    // Like the other text setters here, this pairs one member with one element tag and passes on
    // the result of StoreText unchanged. The tag must be the one the member has in the schema, or
    // the value would be recorded under another element.
    uint16_t SetEmployeeID(const FxString& text) { return StoreText(FXTAG_V_EMPID, m_employeeID, text); }
    // The text and amount getters return references into this object. They end with it and show
    // the value of a later setter call, so copy the value if it has to outlast either.
    const FxString& GetEmployeeID() const { return m_employeeID; }

    uint16_t SetAccountName(const FxString& text) { return StoreText(FXTAG_V_ACCTNAME, m_accountName, text); }
    const FxString& GetAccountName() const { return m_accountName; }

    uint16_t SetClass(const FxString& text) { return StoreText(FXTAG_V_CLASS, m_class, text); }
    const FxString& GetClass() const { return m_class; }

    uint16_t SetMemo(const FxString& text) { return StoreText(FXTAG_V_MEMO, m_memo, text); }
    const FxString& GetMemo() const { return m_memo; }

    uint16_t SetWageBase(const FxPayrollAmount& amount) { return Store(FXTAG_V_WB, m_wageBase, amount); }
    uint16_t SetWageBase(const char* text) { return StoreText(FXTAG_V_WB, m_wageBase, text); }
    const FxPayrollAmount& GetWageBase() const { return m_wageBase; }

    uint16_t SetTipsWageBase(const FxPayrollAmount& amount) { return Store(FXTAG_V_TIPSWB, m_tipsWageBase, amount); }
    uint16_t SetTipsWageBase(const char* text) { return StoreText(FXTAG_V_TIPSWB, m_tipsWageBase, text); }
    const FxPayrollAmount& GetTipsWageBase() const { return m_tipsWageBase; }

    uint16_t SetTaxableWages(const FxPayrollAmount& amount) { return Store(FXTAG_V_TAXABLEWAGE, m_taxable, amount); }
    uint16_t SetTaxableWages(const char* text) { return StoreText(FXTAG_V_TAXABLEWAGE, m_taxable, text); }
    const FxPayrollAmount& GetTaxableWages() const { return m_taxable; }

    // This flag belongs to the single line. It has no effect on FxPayrollTx::IsDirectDepositTx,
    // which looks at the type of the transaction and not at its lines.
    uint16_t SetIsDirectDeposit(uint16_t flag) { return Store(FXTAG_V_ISDD, m_isDirectDeposit, flag); }
    uint16_t SetIsDirectDeposit(const FxString& text) { return StoreText(FXTAG_V_ISDD, m_isDirectDeposit, text); }
    uint16_t GetIsDirectDeposit() const { return m_isDirectDeposit; }

    /// Copies the values and no presence marks.
    uint16_t DeepCopyFrom(FxTxLine* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_employeeID;
    FxString m_accountName;
    FxString m_class;
    FxString m_memo;
    FxPayrollAmount m_wageBase;
    FxPayrollAmount m_tipsWageBase;
    FxPayrollAmount m_taxable;
    FxFlag m_isDirectDeposit;
};

using FxDynamicArrayTxLine = FxPayrollList<FxTxLine, &FxDataObjFactory::NewTxLine>;

/// A payroll transaction (V.PAYROLLTX).
class FX_API FxPayrollTx : public FxPayrollEntry {
public:
    FxPayrollTx();

    uint16_t SetPayrollTxID(const FxString& text) { return StoreText(FXTAG_V_PAYROLLTXID, m_id, text); }
    const FxString& GetPayrollTxID() const { return m_id; }

    // Both overloads fill m_txType, which IsDirectDepositTx and IsOrdinaryTx read afresh at each
    // call, so a change of type shows in them at once.
    uint16_t SetPayrollTxType(FxPayrollTxType type) { return Store(FXTAG_V_PAYROLLTXTYPE, m_txType, type); }
    uint16_t SetPayrollTxType(const FxString& text) { return StoreText(FXTAG_V_PAYROLLTXTYPE, m_txType, text); }
    FxPayrollTxType GetPayrollTxType() const { return m_txType; }

    /// 1 for a direct deposit that was returned or reversed.
    uint16_t IsDirectDepositTx() const {
        // A type added for another kind of direct deposit has to be named here, or it would count
        // as ordinary.
        return m_txType == FXPAYROLLTX_DDRETURN || m_txType == FXPAYROLLTX_DDREVERSAL;
    }
    // This is the plain opposite of the test above, so a transaction whose type was never set
    // counts as ordinary: FXPAYROLLTX_NOTSET matches neither type, IsDirectDepositTx gives 0 and
    // this gives 1.
    uint16_t IsOrdinaryTx() const { return !IsDirectDepositTx(); }

    uint16_t SetName(const FxString& text) { return StoreText(FXTAG_V_NAME, m_name, text); }
    const FxString& GetName() const { return m_name; }

    uint16_t SetRefrenceNumber(const FxString& text) { return StoreText(FXTAG_V_REFNUM, m_reference, text); }
    const FxString& GetRefrenceNumber() const { return m_reference; }

    FX_LIST_ACCESSORS(TxLine, FxTxLine, FXTAG_V_TXLINE, m_lines);

    /// Copies the lines and the values, and no presence marks. 0 when this has more lines than the source.
    uint16_t DeepCopyFrom(FxPayrollTx* source) { return CopyFrom(source); }

protected:
    // The return type is deduced, so the body must come before the first use in a source file. It
    // is protected because FxPayrollTxMod cannot name the private members below and can reach
    // their rows only through a member of this class.
    static constexpr auto Rows();
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_id;
    // The initial value matters because a plain enum member would otherwise be indeterminate, and
    // the two type tests would read it.
    FxPayrollTxType m_txType = FXPAYROLLTX_NOTSET;
    FxString m_name;
    FxString m_reference;
    FxDynamicArrayTxLine m_lines{5, 5};
};

/// A change to a payroll transaction, which needs only the id (V.PAYROLLTXMOD).
class FX_API FxPayrollTxMod : public FxPayrollTx {
public:
    FxPayrollTxMod();

protected:
    // The change adds no fields of its own. What sets it apart from its base is the schema and
    // class it returns here, so a new field belongs in FxPayrollTx.
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

using FxDynamicArrayPayrollTx = FxPayrollList<FxPayrollTx, &FxDataObjFactory::NewPayrollTx>;
using FxDynamicArrayPayrollTxMod = FxPayrollList<FxPayrollTxMod, &FxDataObjFactory::NewPayrollTxMod>;
