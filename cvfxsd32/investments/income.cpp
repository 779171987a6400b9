/*
 * Sets the types and member tables of income, reinvestment, return of capital, expense and margin
 * interest. Two of the classes add no fields, so both take their table from one shared function,
 * Rows(). Income and reinvestment write out full tables because they have more fields, and margin
 * interest does so because it has fewer. Control always runs the same way: the constructor sets
 * the type, and Schema() later hands out a constant table. A field added to a shared base has to
 * be entered in each table that should carry it.
 */
#include "cvfxsd32/investments/income.h"

#include "cvfxsd32/investments/internal/schema.h"

using namespace fx;

// The header declares this with a deduced return type, so the compiler must have seen the body
// before the first use. That is why it stands above the two Schema() functions that call it, and a
// source file without this body cannot call it.
constexpr auto FxSecCashPayment::Rows() {
    using Self = FxSecCashPayment;
    // Self is the base here, so the rows can name only what FxSecCashPayment has or inherits.
    // Those members exist in both classes that use the table. The currencies are the last two rows
    // but the third and fourth entries in ValidTags.
    return Describe(Child<&Self::m_body>(FXTAG_INVTRAN).Required(),
                    Child<&Self::m_secId>(FXTAG_SECID).Required(),
                    Element<&Self::m_total>(FXTAG_TOTAL).Required(),
                    Element<&Self::m_subAcctSec>(FXTAG_SUBACCTSEC).Required(),
                    Element<&Self::m_subAcctFund>(FXTAG_SUBACCTFUND).Required(),
                    Child<&Self::m_currency>(FXTAG_CURRENCY),
                    Child<&Self::m_origCurrency>(FXTAG_ORIGCURRENCY))
        .ValidTags(FXTAG_INVTRAN,
                   FXTAG_SECID,
                   FXTAG_CURRENCY,
                   FXTAG_ORIGCURRENCY,
                   FXTAG_TOTAL,
                   FXTAG_SUBACCTSEC,
                   FXTAG_SUBACCTFUND);
}

FxIncome::FxIncome() { SetType(FXTAG_INCOME); }

const FxSchema& FxIncome::Schema() const {
    using Self = FxIncome;
    // Repeats the seven rows of Rows() and adds the income type, the tax-exempt flag and the
    // withholding. A change to Rows() does not reach this table and has to be made here as well.
    // ValidTags lists WITHHOLDING before TAXEXEMPT, the reverse of the rows.
    static constexpr auto description = Describe(Child<&Self::m_body>(FXTAG_INVTRAN).Required(),
                                                 Child<&Self::m_secId>(FXTAG_SECID).Required(),
                                                 Element<&Self::m_incomeType>(FXTAG_INCOMETYPE).Required(),
                                                 Element<&Self::m_total>(FXTAG_TOTAL).Required(),
                                                 Element<&Self::m_subAcctSec>(FXTAG_SUBACCTSEC).Required(),
                                                 Element<&Self::m_subAcctFund>(FXTAG_SUBACCTFUND).Required(),
                                                 Element<&Self::m_taxExempt>(FXTAG_TAXEXEMPT),
                                                 Element<&Self::m_withheld>(FXTAG_WITHHOLDING),
                                                 Child<&Self::m_currency>(FXTAG_CURRENCY),
                                                 Child<&Self::m_origCurrency>(FXTAG_ORIGCURRENCY))
                                            .ValidTags(FXTAG_INVTRAN,
                                                       FXTAG_SECID,
                                                       FXTAG_CURRENCY,
                                                       FXTAG_ORIGCURRENCY,
                                                       FXTAG_INCOMETYPE,
                                                       FXTAG_TOTAL,
                                                       FXTAG_SUBACCTSEC,
                                                       FXTAG_SUBACCTFUND,
                                                       FXTAG_WITHHOLDING,
                                                       FXTAG_TAXEXEMPT);
    return kSchema<description>;
}

FxReinvest::FxReinvest() { SetType(FXTAG_REINVEST); }

const FxSchema& FxReinvest::Schema() const {
    using Self = FxReinvest;
    // There is no SUBACCTFUND row, because the class derives from FxSecPayment, which has no such
    // member. Units and unit price are required in its place. The commission, taxes, fees and load
    // are each optional, so a reinvestment without charges can leave them out.
    static constexpr auto description = Describe(Child<&Self::m_body>(FXTAG_INVTRAN).Required(),
                                                 Child<&Self::m_secId>(FXTAG_SECID).Required(),
                                                 Element<&Self::m_incomeType>(FXTAG_INCOMETYPE).Required(),
                                                 Element<&Self::m_total>(FXTAG_TOTAL).Required(),
                                                 Element<&Self::m_subAcctSec>(FXTAG_SUBACCTSEC).Required(),
                                                 Element<&Self::m_units>(FXTAG_UNITS).Required(),
                                                 Element<&Self::m_unitPrice>(FXTAG_UNITPRICE).Required(),
                                                 Element<&Self::m_commission>(FXTAG_COMMISSION),
                                                 Element<&Self::m_taxes>(FXTAG_TAXES),
                                                 Element<&Self::m_fees>(FXTAG_FEES),
                                                 Element<&Self::m_load>(FXTAG_LOAD),
                                                 Element<&Self::m_taxExempt>(FXTAG_TAXEXEMPT),
                                                 Child<&Self::m_currency>(FXTAG_CURRENCY),
                                                 Child<&Self::m_origCurrency>(FXTAG_ORIGCURRENCY))
                                            .ValidTags(FXTAG_INVTRAN,
                                                       FXTAG_SECID,
                                                       FXTAG_CURRENCY,
                                                       FXTAG_ORIGCURRENCY,
                                                       FXTAG_INCOMETYPE,
                                                       FXTAG_TOTAL,
                                                       FXTAG_SUBACCTSEC,
                                                       FXTAG_UNITS,
                                                       FXTAG_UNITPRICE,
                                                       FXTAG_COMMISSION,
                                                       FXTAG_TAXES,
                                                       FXTAG_FEES,
                                                       FXTAG_LOAD,
                                                       FXTAG_TAXEXEMPT);
    return kSchema<description>;
}

FxRetOfCap::FxRetOfCap() { SetType(FXTAG_RETOFCAP); }

const FxSchema& FxRetOfCap::Schema() const {
    // The call is evaluated at compile time, so everything in Rows() has to stay usable in a
    // constant expression.
    static constexpr auto description = Rows();
    return kSchema<description>;
}

FxInvExpense::FxInvExpense() { SetType(FXTAG_INVEXPENSE); }

const FxSchema& FxInvExpense::Schema() const {
    // The table has the same rows as the one for FxRetOfCap, and the classes differ in the type
    // their constructors set. A row wanted for only one of them cannot go into Rows(): that class
    // then needs a table of its own.
    static constexpr auto description = Rows();
    return kSchema<description>;
}

FxMarginInterest::FxMarginInterest() { SetType(FXTAG_MARGININTEREST); }

const FxSchema& FxMarginInterest::Schema() const {
    using Self = FxMarginInterest;
    // Margin interest belongs to no single security, so there are no SECID and SUBACCTSEC rows.
    // Only the transaction body, the total and the sub-account for the cash are required.
    static constexpr auto description =
        Describe(Child<&Self::m_body>(FXTAG_INVTRAN).Required(),
                 Element<&Self::m_total>(FXTAG_TOTAL).Required(),
                 Element<&Self::m_subAcctFund>(FXTAG_SUBACCTFUND).Required(),
                 Child<&Self::m_currency>(FXTAG_CURRENCY),
                 Child<&Self::m_origCurrency>(FXTAG_ORIGCURRENCY))
            .ValidTags(FXTAG_INVTRAN, FXTAG_CURRENCY, FXTAG_ORIGCURRENCY, FXTAG_TOTAL, FXTAG_SUBACCTFUND);
    return kSchema<description>;
}
