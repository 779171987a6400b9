/*
 * Builds the two tables that tie the elements of INVBUY and INVSELL to members, and keeps the
 * INVTRAN inside them linked to its transaction. Rows lays out what both bodies share and leaves
 * three gaps, which each Schema fills with rows made from its own members. The result is a
 * compile-time description, handed out as one FxSchema that all objects of the class share. Rows
 * has a deduced return type, so its body must stand above both Schema methods.
 */
#include "cvfxsd32/investments/trade.h"

#include "cvfxsd32/investments/internal/schema.h"

using namespace fx;

// Belongs to the base class because pointers such as &Self::m_units name private members that
// FxInvBuy and FxInvSell cannot reach. An argument may be a group from Describe, an empty
// Describe() for no rows, or a single Element.
constexpr auto FxInvTrade::Rows(const auto& price, const auto& afterCharges, const auto& afterReversal) {
    using Self = FxInvTrade;
    // For a sale, price puts UNITPRICE and MARKDOWN after UNITS, afterCharges puts WITHHOLDING and
    // TAXEXEMPT between LOAD and TOTAL, and afterReversal puts GAIN between REVERSALFITID and
    // CURRENCY.
    return Describe(Child<&Self::m_body>(FXTAG_INVTRAN).Required(),
                    Child<&Self::m_secId>(FXTAG_SECID).Required(),
                    Element<&Self::m_units>(FXTAG_UNITS).Required(),
                    price,
                    Element<&Self::m_commission>(FXTAG_COMMISSION),
                    Element<&Self::m_taxes>(FXTAG_TAXES),
                    Element<&Self::m_fees>(FXTAG_FEES),
                    Element<&Self::m_load>(FXTAG_LOAD),
                    afterCharges,
                    Element<&Self::m_total>(FXTAG_TOTAL).Required(),
                    Element<&Self::m_reversalFees>(FXTAG_REVERSALFEES).FromV2(),
                    Element<&Self::m_reversalId>(FXTAG_REVERSALFITID).FromV2(),
                    afterReversal,
                    Child<&Self::m_currency>(FXTAG_CURRENCY),
                    Child<&Self::m_origCurrency>(FXTAG_ORIGCURRENCY),
                    Element<&Self::m_subAcctSec>(FXTAG_SUBACCTSEC).Required(),
                    Element<&Self::m_subAcctFund>(FXTAG_SUBACCTFUND).Required());
}

void FxInvTrade::Link(FxDataObj* owner, FxTagID tag) {
    FxInvBody::Link(owner, tag);
    // Comes after the base has taken the new owner. The INVTRAN may have been set before this body
    // was attached, and it must name the transaction as its owner, not this body.
    LinkBody();
}

FxInvBuy::FxInvBuy() { SetType(FXTAG_INVBUY); }

const FxSchema& FxInvBuy::Schema() const {
    using Self = FxInvBuy;
    static constexpr auto price =
        Describe(Element<&Self::m_unitPrice>(FXTAG_UNITPRICE).Required(), Element<&Self::m_markup>(FXTAG_MARKUP));
    // The sixteen tags are those of the rows in another order: CURRENCY and ORIGCURRENCY follow
    // SECID here, but come after the reversal in the rows. A new row needs its tag in this list
    // too.
    static constexpr auto description = Rows(price, Describe(), Describe())
                                            .ValidTags(FXTAG_INVTRAN,
                                                       FXTAG_SECID,
                                                       FXTAG_CURRENCY,
                                                       FXTAG_ORIGCURRENCY,
                                                       FXTAG_UNITS,
                                                       FXTAG_UNITPRICE,
                                                       FXTAG_MARKUP,
                                                       FXTAG_COMMISSION,
                                                       FXTAG_TAXES,
                                                       FXTAG_FEES,
                                                       FXTAG_LOAD,
                                                       FXTAG_TOTAL,
                                                       FXTAG_REVERSALFEES,
                                                       FXTAG_REVERSALFITID,
                                                       FXTAG_SUBACCTSEC,
                                                       FXTAG_SUBACCTFUND);
    // As a template argument the description must be a constant expression. The returned reference
    // outlives the call because kSchema<description> has static storage.
    return kSchema<description>;
}

FxInvSell::FxInvSell() { SetType(FXTAG_INVSELL); }

const FxSchema& FxInvSell::Schema() const {
    using Self = FxInvSell;
    static constexpr auto price =
        Describe(Element<&Self::m_unitPrice>(FXTAG_UNITPRICE).Required(), Element<&Self::m_markdown>(FXTAG_MARKDOWN));
    static constexpr auto taxation =
        Describe(Element<&Self::m_withheld>(FXTAG_WITHHOLDING), Element<&Self::m_taxExempt>(FXTAG_TAXEXEMPT));
    // Nineteen tags: those of a purchase with MARKDOWN in place of MARKUP, plus WITHHOLDING,
    // TAXEXEMPT and GAIN. GAIN stands before the reversal tags in this list, though its row comes
    // after them.
    static constexpr auto description = Rows(price, taxation, Element<&Self::m_gain>(FXTAG_GAIN))
                                            .ValidTags(FXTAG_INVTRAN,
                                                       FXTAG_SECID,
                                                       FXTAG_CURRENCY,
                                                       FXTAG_ORIGCURRENCY,
                                                       FXTAG_UNITS,
                                                       FXTAG_UNITPRICE,
                                                       FXTAG_MARKDOWN,
                                                       FXTAG_COMMISSION,
                                                       FXTAG_TAXES,
                                                       FXTAG_FEES,
                                                       FXTAG_LOAD,
                                                       FXTAG_WITHHOLDING,
                                                       FXTAG_TAXEXEMPT,
                                                       FXTAG_TOTAL,
                                                       FXTAG_GAIN,
                                                       FXTAG_REVERSALFEES,
                                                       FXTAG_REVERSALFITID,
                                                       FXTAG_SUBACCTSEC,
                                                       FXTAG_SUBACCTFUND);
    return kSchema<description>;
}
