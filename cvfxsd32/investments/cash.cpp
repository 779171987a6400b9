/*
 * Describes an account's extra balances, its main balances and its bank transactions as tables of
 * members and tags. Rows use Element for plain values, Child for an FxOwned member and Children
 * for an FxChildList. Schema() reads nothing from the object, so its result is the same for all
 * objects of a class.
 */
#include "cvfxsd32/investments/cash.h"

#include "cvfxsd32/investments/internal/schema.h"

using namespace fx;

FxBalList::FxBalList() { SetType(FXTAG_BALLIST); }

const FxSchema& FxBalList::Schema() const {
    static constexpr auto description = Describe(Children<&FxBalList::m_balances>(FXTAG_BAL).Required());
    return kSchema<description>;
}

FxInvBal::FxInvBal() { SetType(FXTAG_INVBAL); }

const FxSchema& FxInvBal::Schema() const {
    using Self = FxInvBal;
    // Buying power and the list of further balances may be left out. ValidTags holds the same five
    // tags but puts BALLIST first.
    static constexpr auto description =
        Describe(Element<&Self::m_cash>(FXTAG_AVAILCASH).Required(),
                 Element<&Self::m_margin>(FXTAG_MARGINBALANCE).Required(),
                 Element<&Self::m_short>(FXTAG_SHORTBALANCE).Required(),
                 Element<&Self::m_buyPower>(FXTAG_BUYPOWER),
                 Child<&Self::m_others>(FXTAG_BALLIST))
            .ValidTags(FXTAG_BALLIST, FXTAG_AVAILCASH, FXTAG_MARGINBALANCE, FXTAG_SHORTBALANCE, FXTAG_BUYPOWER);
    return kSchema<description>;
}

FxInvBankTran::FxInvBankTran() { SetType(FXTAG_INVBANKTRAN); }

const FxSchema& FxInvBankTran::Schema() const {
    using Self = FxInvBankTran;
    static constexpr auto description = Describe(Child<&Self::m_transaction>(FXTAG_STMTTRN).Required(),
                                                 Element<&Self::m_subAcctFund>(FXTAG_SUBACCTFUND).Required());
    return kSchema<description>;
}
