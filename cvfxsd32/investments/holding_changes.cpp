/*
 * Gives option closures, splits and transfers their types and their tables of members. Each table
 * starts with the inherited INVTRAN and SECID members and goes on to the fields of its own kind,
 * with the required rows ahead of the optional ones. The tables are fixed at compile time and use
 * no object state. No row refers to another, so a rule that spans two fields cannot be read from
 * them.
 */
#include "cvfxsd32/investments/holding_changes.h"

#include "cvfxsd32/investments/internal/schema.h"

using namespace fx;

// The constructor of FxHoldingChange is defaulted and sets no type, so a new kind of holding
// change has to call SetType itself, as is done here.
FxClosureOpt::FxClosureOpt() { SetType(FXTAG_CLOSUREOPT); }

const FxSchema& FxClosureOpt::Schema() const {
    using Self = FxClosureOpt;
    // Six rows are required, and only RELFITID and GAIN may be absent. The sub-account comes from
    // FxHoldingChange, where it is protected, so its pointer has to be formed through Self and not
    // through the base's name.
    static constexpr auto description = Describe(Child<&Self::m_body>(FXTAG_INVTRAN).Required(),
                                                 Child<&Self::m_secId>(FXTAG_SECID).Required(),
                                                 Element<&Self::m_action>(FXTAG_OPTACTION).Required(),
                                                 Element<&Self::m_units>(FXTAG_UNITS).Required(),
                                                 Element<&Self::m_sharesPerContract>(FXTAG_SHPERCTRCT).Required(),
                                                 Element<&Self::m_subAcctSec>(FXTAG_SUBACCTSEC).Required(),
                                                 Element<&Self::m_relatedId>(FXTAG_RELFITID),
                                                 Element<&Self::m_gain>(FXTAG_GAIN));
    return kSchema<description>;
}

FxSplit::FxSplit() { SetType(FXTAG_SPLIT); }

const FxSchema& FxSplit::Schema() const {
    using Self = FxSplit;
    // Seven rows are required and four are optional. ValidTags has the same eleven tags in another
    // order: the currencies are the eighth and ninth rows but the third and fourth tags. A new
    // member therefore needs an entry in both lists, each at its own place. FRACCASH and
    // SUBACCTFUND are optional independently, so a split with cash but no sub-account for it still
    // has all its required rows.
    static constexpr auto description = Describe(Child<&Self::m_body>(FXTAG_INVTRAN).Required(),
                                                 Child<&Self::m_secId>(FXTAG_SECID).Required(),
                                                 Element<&Self::m_subAcctSec>(FXTAG_SUBACCTSEC).Required(),
                                                 Element<&Self::m_oldUnits>(FXTAG_OLDUNITS).Required(),
                                                 Element<&Self::m_newUnits>(FXTAG_NEWUNITS).Required(),
                                                 Element<&Self::m_numerator>(FXTAG_NUMERATOR).Required(),
                                                 Element<&Self::m_denominator>(FXTAG_DENOMINATOR).Required(),
                                                 Child<&Self::m_currency>(FXTAG_CURRENCY),
                                                 Child<&Self::m_origCurrency>(FXTAG_ORIGCURRENCY),
                                                 Element<&Self::m_fractionCash>(FXTAG_FRACCASH),
                                                 Element<&Self::m_subAcctFund>(FXTAG_SUBACCTFUND))
                                            .ValidTags(FXTAG_INVTRAN,
                                                       FXTAG_SECID,
                                                       FXTAG_CURRENCY,
                                                       FXTAG_ORIGCURRENCY,
                                                       FXTAG_SUBACCTSEC,
                                                       FXTAG_OLDUNITS,
                                                       FXTAG_NEWUNITS,
                                                       FXTAG_NUMERATOR,
                                                       FXTAG_DENOMINATOR,
                                                       FXTAG_FRACCASH,
                                                       FXTAG_SUBACCTFUND);
    // The description is a template argument and so must be a constant expression. A value known
    // only at run time cannot go into it.
    return kSchema<description>;
}

FxTransfer::FxTransfer() { SetType(FXTAG_TRANSFER); }

const FxSchema& FxTransfer::Schema() const {
    using Self = FxTransfer;
    // The cost basis, price and purchase date are optional, so a transfer of 50 units without them
    // still has its required rows. INVACCTFROM is optional too: it is the seventh row here but the
    // third entry in ValidTags.
    static constexpr auto description = Describe(Child<&Self::m_body>(FXTAG_INVTRAN).Required(),
                                                 Child<&Self::m_secId>(FXTAG_SECID).Required(),
                                                 Element<&Self::m_subAcctSec>(FXTAG_SUBACCTSEC).Required(),
                                                 Element<&Self::m_units>(FXTAG_UNITS).Required(),
                                                 Element<&Self::m_action>(FXTAG_TFERACTION).Required(),
                                                 Element<&Self::m_posType>(FXTAG_POSTYPE).Required(),
                                                 Child<&Self::m_account>(FXTAG_INVACCTFROM),
                                                 Element<&Self::m_costBasis>(FXTAG_AVGCOSTBASIS),
                                                 Element<&Self::m_unitPrice>(FXTAG_UNITPRICE),
                                                 Element<&Self::m_purchased>(FXTAG_DTPURCHASE))
                                            .ValidTags(FXTAG_INVTRAN,
                                                       FXTAG_SECID,
                                                       FXTAG_INVACCTFROM,
                                                       FXTAG_SUBACCTSEC,
                                                       FXTAG_UNITS,
                                                       FXTAG_TFERACTION,
                                                       FXTAG_POSTYPE,
                                                       FXTAG_AVGCOSTBASIS,
                                                       FXTAG_UNITPRICE,
                                                       FXTAG_DTPURCHASE);
    return kSchema<description>;
}
