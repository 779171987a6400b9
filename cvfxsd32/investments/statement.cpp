/*
 * Gives the statement request, its reply and the choice of positions their tags and schemas. Each
 * constructor marks its object, and each schema pairs a tag with the member that holds it and says
 * whether it is required. The request needs all its parts, while the reply needs only its date,
 * currency and account.
 */
#include "cvfxsd32/investments/statement.h"

#include "cvfxsd32/investments/internal/schema.h"

using namespace fx;

FxIncPos::FxIncPos() { SetType(FXTAG_INCPOS); }

const FxSchema& FxIncPos::Schema() const {
    using Self = FxIncPos;
    // The date is optional, so a request can ask for positions without saying as of when; the flag
    // is required even when the answer is no.
    static constexpr auto description =
        Describe(Element<&Self::m_asOf>(FXTAG_DTASOF), Element<&Self::m_include>(FXTAG_INCLUDE).Required());
    return kSchema<description>;
}

FxInvStmtRq::FxInvStmtRq() { SetType(FXTAG_INVSTMTRQ); }

const FxSchema& FxInvStmtRq::Schema() const {
    using Self = FxInvStmtRq;
    // ValidTags names the same five tags as the rows, with FXTAG_INCPOS before FXTAG_INCOO. A new
    // part needs an entry in both.
    static constexpr auto description =
        Describe(Child<&Self::m_account>(FXTAG_INVACCTFROM).Required(),
                 Child<&Self::m_transactions>(FXTAG_INCTRAN).Required(),
                 Element<&Self::m_wantsOrders>(FXTAG_INCOO).Required(),
                 Child<&Self::m_positions>(FXTAG_INCPOS).Required(),
                 Element<&Self::m_wantsBalances>(FXTAG_INCBAL).Required())
            .ValidTags(FXTAG_INVACCTFROM, FXTAG_INCTRAN, FXTAG_INCPOS, FXTAG_INCOO, FXTAG_INCBAL);
    return kSchema<description>;
}

FxInvStmtRs::FxInvStmtRs() { SetType(FXTAG_INVSTMTRS); }

const FxSchema& FxInvStmtRs::Schema() const {
    using Self = FxInvStmtRs;
    // The lists, the balances and the marketing text are optional, so a reply without them can
    // still be complete.
    static constexpr auto description = Describe(Element<&Self::m_asOf>(FXTAG_DTASOF).Required(),
                                                 Element<&Self::m_currency>(FXTAG_CURDEF).Required(),
                                                 Child<&Self::m_account>(FXTAG_INVACCTFROM).Required(),
                                                 Child<&Self::m_transactions>(FXTAG_INVTRANLIST),
                                                 Child<&Self::m_positions>(FXTAG_INVPOSLIST),
                                                 Child<&Self::m_balances>(FXTAG_INVBAL),
                                                 Child<&Self::m_orders>(FXTAG_INVOOLIST),
                                                 Element<&Self::m_marketing>(FXTAG_MKTGINFO))
                                            .ValidTags(FXTAG_CURDEF,
                                                       FXTAG_INVACCTFROM,
                                                       FXTAG_INVTRANLIST,
                                                       FXTAG_INVPOSLIST,
                                                       FXTAG_INVBAL,
                                                       FXTAG_INVOOLIST,
                                                       FXTAG_DTASOF,
                                                       FXTAG_MKTGINFO);
    return kSchema<description>;
}
