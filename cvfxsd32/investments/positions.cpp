/*
 * Gives each position aggregate its type tag and the table of its contents. A constructor sets the
 * tag, which the body holder later passes to the body as the type of its owner. `Schema()` returns
 * a table built at compile time that pairs tags with the members that store them. Debt and other
 * positions have no fields of their own and share the table of `FxPosition`, while funds, options
 * and stocks repeat its INVPOS row and add theirs.
 */
#include "cvfxsd32/investments/positions.h"

#include "cvfxsd32/investments/internal/schema.h"

using namespace fx;

FxInvPos::FxInvPos() { SetType(FXTAG_INVPOS); }

const FxSchema& FxInvPos::Schema() const {
    using Self = FxInvPos;
    // The rows for SECID, CURRENCY, MEMO and MEMO2 use inherited members. MEMO belongs to version
    // 1 and MEMO2 to version 2 on, each with a member of its own, and nothing here carries text
    // from one to the other. `ValidTags` names the same ten tags again, with CURRENCY second
    // instead of eighth, so a new row does not get into that list by itself.
    static constexpr auto description = Describe(Child<&Self::m_secId>(FXTAG_SECID).Required(),
                                                 Element<&Self::m_heldIn>(FXTAG_HELDINACCT).Required(),
                                                 Element<&Self::m_posType>(FXTAG_POSTYPE).Required(),
                                                 Element<&Self::m_units>(FXTAG_UNITS).Required(),
                                                 Element<&Self::m_unitPrice>(FXTAG_UNITPRICE).Required(),
                                                 Element<&Self::m_marketValue>(FXTAG_MKTVAL).Required(),
                                                 Element<&Self::m_priced>(FXTAG_DTPRICEASOF).Required(),
                                                 Child<&Self::m_currency>(FXTAG_CURRENCY),
                                                 Element<&Self::m_memo>(FXTAG_MEMO).OnlyV1(),
                                                 Element<&Self::m_memo2>(FXTAG_MEMO2).FromV2())
                                            .ValidTags(FXTAG_SECID,
                                                       FXTAG_CURRENCY,
                                                       FXTAG_HELDINACCT,
                                                       FXTAG_POSTYPE,
                                                       FXTAG_UNITS,
                                                       FXTAG_UNITPRICE,
                                                       FXTAG_MKTVAL,
                                                       FXTAG_DTPRICEASOF,
                                                       FXTAG_MEMO,
                                                       FXTAG_MEMO2);
    return kSchema<description>;
}

// `FxPosDebt` and `FxPosOther` do not override this, so a row added here reaches both. It does not
// reach `FxPosMF`, `FxPosOpt` or `FxPosStock`, which return tables of their own.
const FxSchema& FxPosition::Schema() const {
    static constexpr auto description = Describe(Child<&FxPosition::m_body>(FXTAG_INVPOS).Required());
    return kSchema<description>;
}

// The tag must be in place before a body is linked, because `LinkBody` hands `GetType()` to the
// body, which then reports it from `GetChildType()`.
FxPosDebt::FxPosDebt() { SetType(FXTAG_POSDEBT); }

FxPosMF::FxPosMF() { SetType(FXTAG_POSMF); }

const FxSchema& FxPosMF::Schema() const {
    using Self = FxPosMF;
    // `Self` has to be the class of this method. C++ lets a pointer to a protected base member be
    // formed only through the accessing class or one derived from it, so `&FxPosition::m_body`
    // would not compile here. Both numbers of units name the builder method that writes them,
    // which the rows with the same tags in `FxPosStock` do not.
    static constexpr auto description =
        Describe(Child<&Self::m_body>(FXTAG_INVPOS).Required(),
                 Element<&Self::m_street>(FXTAG_UNITSSTREET).WrittenBy<&FxBuilder::AddTagFxAmount>(),
                 Element<&Self::m_user>(FXTAG_UNITSUSER).WrittenBy<&FxBuilder::AddTagFxAmount>(),
                 Element<&Self::m_reinvestsDividends>(FXTAG_REINVDIV),
                 Element<&Self::m_reinvestsGains>(FXTAG_REINVCG));
    return kSchema<description>;
}

FxPosOpt::FxPosOpt() { SetType(FXTAG_POSOPT); }

const FxSchema& FxPosOpt::Schema() const {
    using Self = FxPosOpt;
    static constexpr auto description =
        Describe(Child<&Self::m_body>(FXTAG_INVPOS).Required(), Element<&Self::m_secured>(FXTAG_SECURED));
    return kSchema<description>;
}

FxPosOther::FxPosOther() { SetType(FXTAG_POSOTHER); }

FxPosStock::FxPosStock() { SetType(FXTAG_POSSTOCK); }

const FxSchema& FxPosStock::Schema() const {
    using Self = FxPosStock;
    // There is no REINVCG row, as the class has no member for it.
    static constexpr auto description = Describe(Child<&Self::m_body>(FXTAG_INVPOS).Required(),
                                                 Element<&Self::m_street>(FXTAG_UNITSSTREET),
                                                 Element<&Self::m_user>(FXTAG_UNITSUSER),
                                                 Element<&Self::m_reinvestsDividends>(FXTAG_REINVDIV));
    return kSchema<description>;
}

FxInvPosList::FxInvPosList() { SetType(FXTAG_INVPOSLIST); }

const FxSchema& FxInvPosList::Schema() const {
    using Self = FxInvPosList;
    // Each kind goes to its own list, so the order between kinds is not kept: if a stock is added
    // before a debt, nothing here records that it came first.
    static constexpr auto description = Describe(Children<&Self::m_debts>(FXTAG_POSDEBT),
                                                 Children<&Self::m_funds>(FXTAG_POSMF),
                                                 Children<&Self::m_options>(FXTAG_POSOPT),
                                                 Children<&Self::m_others>(FXTAG_POSOTHER),
                                                 Children<&Self::m_stocks>(FXTAG_POSSTOCK));
    return kSchema<description>;
}
