/*
 * Gives the balance classes their tags and element tables. The ledger and available balances use
 * the table of their common base and set just a tag here, while the named balance has a table of
 * its own with an optional currency child.
 */
#include "cvfxsd32/common/balances.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

const FxSchema& FxBankBalance::Schema() const {
    using Self = FxBankBalance;
    static constexpr auto description =
        Describe(Element<&Self::m_amount>(FXTAG_BALAMT).Required(), Element<&Self::m_asOf>(FXTAG_DTASOF).Required());
    return kSchema<description>;
}

FxLedgerBalance::FxLedgerBalance() { SetType(FXTAG_LEDGERBAL); }

FxAvailableBalance::FxAvailableBalance() { SetType(FXTAG_AVAILBAL); }

FxBalance::FxBalance() { SetType(FXTAG_BAL); }

const FxSchema& FxBalance::Schema() const {
    using Self = FxBalance;
    // The valid tags are spelled out apart from the rows and do not match them one for one: the
    // three balance tags have no row. A change to the rows therefore calls for a look at this list
    // too.
    static constexpr auto description =
        Describe(Element<&Self::m_name>(FXTAG_NAME).Required(),
                 Element<&Self::m_description>(FXTAG_DESC).Required(),
                 Element<&Self::m_balanceType>(FXTAG_BALTYPE).Required().WrittenBy<&FxBuilder::AddBalType>(),
                 Element<&Self::m_value>(FXTAG_VALUE).Required(),
                 Element<&Self::m_asOf>(FXTAG_DTASOF),
                 Child<&Self::m_currency>(FXTAG_CURRENCY))
            .ValidTags(FXTAG_VALUE,
                       FXTAG_NAME,
                       FXTAG_DTASOF,
                       FXTAG_BALTYPE,
                       FXTAG_DESC,
                       FXTAG_LEDGERBAL,
                       FXTAG_AVAILBAL,
                       FXTAG_BAL,
                       FXTAG_CURRENCY)
            .With(kNeedsParserOnlyToPush);
    return kSchema<description>;
}
