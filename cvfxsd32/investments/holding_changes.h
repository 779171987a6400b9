// The transactions that change what an account holds of a security without a trade.
#pragma once

#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/common/currency.h"
#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/investments/transaction.h"

/// A change to the holding in one sub-account.
class FX_API FxHoldingChange : public FxSecTransaction {
public:
    // Both overloads write m_subAcctSec, so the last call that stores a value decides, whichever
    // form it used.
    uint16_t SetSubAcctSec(FxSubAcct account) { return Store(FXTAG_SUBACCTSEC, m_subAcctSec, account); }
    uint16_t SetSubAcctSec(const FxString& text) { return StoreText(FXTAG_SUBACCTSEC, m_subAcctSec, text); }
    FxSubAcct GetSubAcctSec() const { return m_subAcctSec; }

protected:
    // Protected, so that the class can only be a base. It leaves the sub-account at
    // FXSUBACCT_NOTSET.
    FxHoldingChange() = default;

    // Protected and not private because the Schema() of each of the three derived classes takes a
    // pointer to it.
    FxSubAcct m_subAcctSec = FXSUBACCT_NOTSET;
};

/// An option that was exercised or assigned, or that expired (CLOSUREOPT).
class FX_API FxClosureOpt : public FxHoldingChange {
public:
    FxClosureOpt();

    uint16_t SetOptAction(FxOptAction action) { return Store(FXTAG_OPTACTION, m_action, action); }
    uint16_t SetOptAction(const FxString& text) { return StoreText(FXTAG_OPTACTION, m_action, text); }
    FxOptAction GetOptAction() const { return m_action; }

    uint16_t SetUnits(const FxPrecisionInteger& units) { return Store(FXTAG_UNITS, m_units, units); }
    uint16_t SetUnits(const FxString& text) { return StoreText(FXTAG_UNITS, m_units, text); }
    const FxPrecisionInteger& GetUnits() const { return m_units; }

    // The count has to fit into 16 signed bits, at most 32767. A larger int is converted at the
    // call, before Store can see it: 40000 arrives as -25536.
    uint16_t SetShPerCtrct(int16_t shares) { return Store(FXTAG_SHPERCTRCT, m_sharesPerContract, shares); }
    uint16_t SetShPerCtrct(const FxString& text) { return StoreText(FXTAG_SHPERCTRCT, m_sharesPerContract, text); }
    int16_t GetShPerCtrct() const { return m_sharesPerContract; }

    // There is only a text form, since the id is itself a string. The argument is an FxString and
    // the member an FxString255, so it is left to StoreText to fit one into the other.
    uint16_t SetRelFITID(const FxString& text) { return StoreText(FXTAG_RELFITID, m_relatedId, text); }
    const FxString& GetRelFITID() const { return m_relatedId; }

    uint16_t SetGain(const FxPrecisionInteger& amount) { return Store(FXTAG_GAIN, m_gain, amount); }
    uint16_t SetGain(const FxString& text) { return StoreText(FXTAG_GAIN, m_gain, text); }
    const FxPrecisionInteger& GetGain() const { return m_gain; }

    // Takes only an FxClosureOpt or a class derived from it. A split or a transfer does not
    // compile as the source, although they share the base.
    uint16_t DeepCopyFrom(FxClosureOpt* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOptAction m_action = FXOPTACTION_NOTSET;
    FxPrecisionInteger m_units;
    // Zero is the starting value, so a 0 from the getter does not by itself show that a count was
    // set.
    int16_t m_sharesPerContract = 0;
    FxString255 m_relatedId;
    FxPrecisionInteger m_gain;
};

/// A stock split (SPLIT). It may hold both currencies.
class FX_API FxSplit : public FxHoldingChange {
public:
    FxSplit();

    // Old and new units are stored as given and are not worked out from the ratio. For a
    // two-for-one split of 100 units, the caller sets 100 here, 200 as the new units, 2 as the
    // numerator and 1 as the denominator.
    uint16_t SetOldUnits(const FxPrecisionInteger& units) { return Store(FXTAG_OLDUNITS, m_oldUnits, units); }
    uint16_t SetOldUnits(const FxString& text) { return StoreText(FXTAG_OLDUNITS, m_oldUnits, text); }
    const FxPrecisionInteger& GetOldUnits() const { return m_oldUnits; }

    uint16_t SetNewUnits(const FxPrecisionInteger& units) { return Store(FXTAG_NEWUNITS, m_newUnits, units); }
    uint16_t SetNewUnits(const FxString& text) { return StoreText(FXTAG_NEWUNITS, m_newUnits, text); }
    const FxPrecisionInteger& GetNewUnits() const { return m_newUnits; }

    uint16_t SetNumerator(const FxPrecisionInteger& value) { return Store(FXTAG_NUMERATOR, m_numerator, value); }
    uint16_t SetNumerator(const FxString& text) { return StoreText(FXTAG_NUMERATOR, m_numerator, text); }
    const FxPrecisionInteger& GetNumerator() const { return m_numerator; }

    // Only stores the value: no division by it happens in this class. Code that works out a ratio
    // from the two getters has to deal with a zero itself.
    uint16_t SetDenominator(const FxPrecisionInteger& value) { return Store(FXTAG_DENOMINATOR, m_denominator, value); }
    uint16_t SetDenominator(const FxString& text) { return StoreText(FXTAG_DENOMINATOR, m_denominator, text); }
    const FxPrecisionInteger& GetDenominator() const { return m_denominator; }

    // Objects go through Adopt, while plain values go through Store. The two currencies sit in
    // separate FxOwned members, so each needs an object of its own and not one pointer passed to
    // both setters.
    uint16_t SetCurrency(FxCurrency* currency) { return Adopt(FXTAG_CURRENCY, m_currency, currency); }
    FxCurrency* GetCurrency() const { return m_currency; }

    uint16_t SetOrigCurrency(FxCurrency* currency) { return Adopt(FXTAG_ORIGCURRENCY, m_origCurrency, currency); }
    FxCurrency* GetOrigCurrency() const { return m_origCurrency; }

    uint16_t SetFracCash(const FxPrecisionInteger& amount) { return Store(FXTAG_FRACCASH, m_fractionCash, amount); }
    uint16_t SetFracCash(const FxString& text) { return StoreText(FXTAG_FRACCASH, m_fractionCash, text); }
    const FxPrecisionInteger& GetFracCash() const { return m_fractionCash; }

    // Sets the account for the cash, apart from the inherited SetSubAcctSec for the security. The
    // two members are independent and may name different sub-accounts.
    uint16_t SetSubAcctFund(FxSubAcct account) { return Store(FXTAG_SUBACCTFUND, m_subAcctFund, account); }
    uint16_t SetSubAcctFund(const FxString& text) { return StoreText(FXTAG_SUBACCTFUND, m_subAcctFund, text); }
    FxSubAcct GetSubAcctFund() const { return m_subAcctFund; }

    uint16_t DeepCopyFrom(FxSplit* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPrecisionInteger m_oldUnits;
    FxPrecisionInteger m_newUnits;
    FxPrecisionInteger m_numerator;
    FxPrecisionInteger m_denominator;
    FxOwned<FxCurrency> m_currency;
    FxOwned<FxCurrency> m_origCurrency;
    FxPrecisionInteger m_fractionCash;
    // Stays at FXSUBACCT_NOTSET in a split without a SUBACCTFUND, which the schema allows, so
    // readers have to expect that value.
    FxSubAcct m_subAcctFund = FXSUBACCT_NOTSET;
};

/// Securities that were moved into or out of the account (TRANSFER). Its price may be negative.
class FX_API FxTransfer : public FxHoldingChange {
public:
    FxTransfer();

    // FxClosureOpt has a units member of its own under the same tag. The shared base has none
    // because a split holds old and new units in place of a single number.
    uint16_t SetUnits(const FxPrecisionInteger& units) { return Store(FXTAG_UNITS, m_units, units); }
    uint16_t SetUnits(const FxString& text) { return StoreText(FXTAG_UNITS, m_units, text); }
    const FxPrecisionInteger& GetUnits() const { return m_units; }

    // Action, position type and units are stored apart, and no setter looks at another's member.
    // Changing the action leaves the sign of the units as it was.
    uint16_t SetTferAction(FxTferAction action) { return Store(FXTAG_TFERACTION, m_action, action); }
    uint16_t SetTferAction(const FxString& text) { return StoreText(FXTAG_TFERACTION, m_action, text); }
    FxTferAction GetTferAction() const { return m_action; }

    uint16_t SetPosType(FxPosType type) { return Store(FXTAG_POSTYPE, m_posType, type); }
    uint16_t SetPosType(const FxString& text) { return StoreText(FXTAG_POSTYPE, m_posType, text); }
    FxPosType GetPosType() const { return m_posType; }

    /// The account at the other end.
    uint16_t SetInvAcctFrom(FxInvAcctFrom* account) { return Adopt(FXTAG_INVACCTFROM, m_account, account); }
    // INVACCTFROM is an optional row, so a caller has to allow for a transfer without this
    // account.
    FxInvAcctFrom* GetInvAcctFrom() const { return m_account; }

    uint16_t SetAvgCostBasis(const FxPrecisionInteger& cost) { return Store(FXTAG_AVGCOSTBASIS, m_costBasis, cost); }
    uint16_t SetAvgCostBasis(const FxString& text) { return StoreText(FXTAG_AVGCOSTBASIS, m_costBasis, text); }
    const FxPrecisionInteger& GetAvgCostBasis() const { return m_costBasis; }

    // Takes the plain FxPrecisionInteger, whereas FxReinvest takes an FxPosPrecisionInteger for
    // the same tag. Code that carries a price from here to there has to deal with the sign.
    uint16_t SetUnitPrice(const FxPrecisionInteger& price) { return Store(FXTAG_UNITPRICE, m_unitPrice, price); }
    uint16_t SetUnitPrice(const FxString& text) { return StoreText(FXTAG_UNITPRICE, m_unitPrice, text); }
    const FxPrecisionInteger& GetUnitPrice() const { return m_unitPrice; }

    uint16_t SetDtPurchase(const FxDateTime& date) { return Store(FXTAG_DTPURCHASE, m_purchased, date); }
    uint16_t SetDtPurchase(const FxString& text) { return StoreText(FXTAG_DTPURCHASE, m_purchased, text); }
    const FxDateTime& GetDtPurchase() const { return m_purchased; }

    uint16_t DeepCopyFrom(FxTransfer* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPrecisionInteger m_units;
    FxTferAction m_action = FXTFERACTION_NOTSET;
    FxPosType m_posType = FXPOSTYPE_NOTSET;
    FxOwned<FxInvAcctFrom> m_account;
    // This cost, the unit price and the purchase date are each optional, and setting one does not
    // fill in another.
    FxPrecisionInteger m_costBasis;
    FxPrecisionInteger m_unitPrice;
    FxDateTime m_purchased;
};
