/*
 * Describes INVTRANLIST as two required dates and twenty-one lists of transactions, and sets two
 * separate orders for those lists. The sequence of the rows is the one used for writing, by tag
 * name with the bank transactions last. The sequence given to WithListOrder is the one in which
 * GetChild runs through the lists. Schema joins both into one compile-time description.
 */
#include "cvfxsd32/investments/transaction_list.h"

#include "cvfxsd32/investments/internal/schema.h"

using namespace fx;

namespace {

/// The children, and the valid tags before the two dates, stand in the order of the lists.
constexpr Description WithListOrder(const Description& rows, auto... lists) {
    // The pack is used twice so that the two orders cannot drift apart. With the twenty-one list
    // tags, ValidTags receives twenty-three, the dates being last, and ChildOrder receives
    // twenty-one, since the dates are elements and not children.
    return rows.ValidTags(lists..., FXTAG_DTSTART, FXTAG_DTEND).ChildOrder(lists...);
}

}  // namespace

FxInvTranList::FxInvTranList() { SetType(FXTAG_INVTRANLIST); }

const FxSchema& FxInvTranList::Schema() const {
    using Self = FxInvTranList;
    // Only the dates are required, so a period without transactions is complete. Suppose two
    // BUYSTOCK, one BUYMF and one SELLSTOCK are held: these rows write the BUYMF first, then both
    // BUYSTOCK, then the SELLSTOCK. A new kind goes in by the name of its tag, before INVBANKTRAN.
    static constexpr auto rows = Describe(Element<&Self::m_start>(FXTAG_DTSTART).Required(),
                                          Element<&Self::m_end>(FXTAG_DTEND).Required(),
                                          Children<&Self::m_buyDebt>(FXTAG_BUYDEBT),
                                          Children<&Self::m_buyMF>(FXTAG_BUYMF),
                                          Children<&Self::m_buyOpt>(FXTAG_BUYOPT),
                                          Children<&Self::m_buyOther>(FXTAG_BUYOTHER),
                                          Children<&Self::m_buyStock>(FXTAG_BUYSTOCK),
                                          Children<&Self::m_closureOpt>(FXTAG_CLOSUREOPT),
                                          Children<&Self::m_income>(FXTAG_INCOME),
                                          Children<&Self::m_expense>(FXTAG_INVEXPENSE),
                                          Children<&Self::m_jrnlFund>(FXTAG_JRNLFUND),
                                          Children<&Self::m_jrnlSec>(FXTAG_JRNLSEC),
                                          Children<&Self::m_marginInterest>(FXTAG_MARGININTEREST),
                                          Children<&Self::m_reinvest>(FXTAG_REINVEST),
                                          Children<&Self::m_retOfCap>(FXTAG_RETOFCAP),
                                          Children<&Self::m_sellDebt>(FXTAG_SELLDEBT),
                                          Children<&Self::m_sellMF>(FXTAG_SELLMF),
                                          Children<&Self::m_sellOpt>(FXTAG_SELLOPT),
                                          Children<&Self::m_sellOther>(FXTAG_SELLOTHER),
                                          Children<&Self::m_sellStock>(FXTAG_SELLSTOCK),
                                          Children<&Self::m_split>(FXTAG_SPLIT),
                                          Children<&Self::m_transfer>(FXTAG_TRANSFER),
                                          Children<&Self::m_bank>(FXTAG_INVBANKTRAN));
    // With the same four transactions, GetChild gives both BUYSTOCK first, then the BUYMF, then
    // the SELLSTOCK. Purchases have options before debt, but sales have debt before options.
    // Callers that count through the children depend on this order, and a list with a row above
    // needs its tag here as well.
    static constexpr auto description = WithListOrder(rows,
                                                      FXTAG_BUYSTOCK,
                                                      FXTAG_BUYMF,
                                                      FXTAG_BUYOPT,
                                                      FXTAG_BUYDEBT,
                                                      FXTAG_BUYOTHER,
                                                      FXTAG_SELLSTOCK,
                                                      FXTAG_SELLMF,
                                                      FXTAG_SELLDEBT,
                                                      FXTAG_SELLOPT,
                                                      FXTAG_SELLOTHER,
                                                      FXTAG_INCOME,
                                                      FXTAG_JRNLFUND,
                                                      FXTAG_JRNLSEC,
                                                      FXTAG_MARGININTEREST,
                                                      FXTAG_REINVEST,
                                                      FXTAG_RETOFCAP,
                                                      FXTAG_SPLIT,
                                                      FXTAG_TRANSFER,
                                                      FXTAG_CLOSUREOPT,
                                                      FXTAG_INVEXPENSE,
                                                      FXTAG_INVBANKTRAN);
    return kSchema<description>;
}
