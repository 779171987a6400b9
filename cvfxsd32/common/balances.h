/*
 * Holds balances in two separate shapes: a bare amount with its date, shared by two tagged
 * subclasses, and a named balance with a type, a value and an optional currency. Setters hand the
 * tag, the member and the new value to a framework helper and return its code, so a caller learns
 * there whether the value was taken. Getters return the member as it stands. The tables behind
 * Schema bind the same members to the same tags.
 */
#pragma once

#include "cvfxsd32/common/currency.h"
#include "cvfxsd32/framework/members.h"

/// An amount with the time at which it held.
class FX_API FxBankBalance : public FxDataObj {
public:
    uint16_t SetBalanceAmount(const FxPrecisionInteger& amount) { return Store(FXTAG_BALAMT, m_amount, amount); }
    uint16_t SetBalanceAmount(const FxString& text) { return StoreText(FXTAG_BALAMT, m_amount, text); }
    const FxPrecisionInteger& GetBalanceAmount() const { return m_amount; }

    uint16_t SetDateAsOf(const FxDateTime& date) { return Store(FXTAG_DTASOF, m_asOf, date); }
    uint16_t SetDateAsOf(const FxString& text) { return StoreText(FXTAG_DTASOF, m_asOf, text); }
    const FxDateTime& GetDateAsOf() const { return m_asOf; }

    // The parameter admits either subclass, so whether a ledger balance may fill an available one
    // is settled in CopyFrom, not by the compiler.
    uint16_t DeepCopyFrom(FxBankBalance* source) { return CopyFrom(source); }

protected:
    // The table alone is supplied at this level. Each subclass adds its tag and Class and inherits
    // this Schema, so a changed row affects both.
    const FxSchema& Schema() const override;

private:
    FxPrecisionInteger m_amount;
    FxDateTime m_asOf;
};

/// The balance on the books (LEDGERBAL).
class FX_API FxLedgerBalance : public FxBankBalance {
public:
    FxLedgerBalance();

protected:
    const FxClass& Class() const override;
};

/// What can be drawn (AVAILBAL).
class FX_API FxAvailableBalance : public FxBankBalance {
public:
    FxAvailableBalance();

protected:
    const FxClass& Class() const override;
};

/// A balance that the institution defines and names (BAL).
class FX_API FxBalance : public FxDataObj {
public:
    FxBalance();

    uint16_t SetName(const FxString& text) { return StoreText(FXTAG_NAME, m_name, text); }
    const FxString& GetName() const { return m_name; }

    uint16_t SetDescription(const FxString& text) { return StoreText(FXTAG_DESC, m_description, text); }
    const FxString& GetDescription() const { return m_description; }

    uint16_t SetBalanceType(FxBalType type) { return Store(FXTAG_BALTYPE, m_balanceType, type); }
    uint16_t SetBalanceType(const FxString& text) { return StoreText(FXTAG_BALTYPE, m_balanceType, text); }
    FxBalType GetBalanceType() const { return m_balanceType; }

    uint16_t SetValue(const FxPrecisionInteger& value) { return Store(FXTAG_VALUE, m_value, value); }
    uint16_t SetValue(const FxString& text) { return StoreText(FXTAG_VALUE, m_value, text); }
    const FxPrecisionInteger& GetValue() const { return m_value; }

    uint16_t SetDateAsOf(const FxDateTime& date) { return Store(FXTAG_DTASOF, m_asOf, date); }
    uint16_t SetDateAsOf(const FxString& text) { return StoreText(FXTAG_DTASOF, m_asOf, text); }
    const FxDateTime& GetDateAsOf() const { return m_asOf; }

    // Once adopted, the currency belongs to this balance through the owning member; GetCurrency
    // lends the pointer without giving it up.
    uint16_t SetCurrency(FxCurrency* currency) { return Adopt(FXTAG_CURRENCY, m_currency, currency); }
    FxCurrency* GetCurrency() const { return m_currency; }

    uint16_t DeepCopyFrom(FxBalance* source) { return CopyFrom(source); }

    /// The currency, whatever the index.
    FxDataObj* GetChild(uint16_t) const override { return m_currency; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_name;
    FxString80 m_description;
    // Has a value of its own for "not set", so an untouched type can be told from a stored one.
    FxBalType m_balanceType = FXBALTYPE_NOTSET;
    FxPrecisionInteger m_value;
    FxDateTime m_asOf;
    FxOwned<FxCurrency> m_currency;
};
