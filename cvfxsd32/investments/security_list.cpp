/*
 * Gives the security-list message set its tags and schemas, and two rules of its own. A request
 * names a security in exactly one way, a choice that its schema rows leave optional and that two
 * overrides test instead. The list gathers the bodies from its five lists into one array under a
 * running index, in the same order as its schema rows.
 */
#include "cvfxsd32/investments/security_list.h"

#include "cvfxsd32/enrollment/internal/rows.h"
#include "cvfxsd32/framework/internal/missing_tags.h"

using namespace fx;

FxSecRq::FxSecRq() { SetType(FXTAG_SECRQ); }

// Gives 1 only for a count of exactly one: with an id and a ticker the count is 2 and the result
// 0, just as with none.
uint16_t FxSecRq::AllRequiredPresent() { return CountPresent({FXTAG_SECID, FXTAG_TICKER, FXTAG_FIID}) == 1; }

FxTagID FxSecRq::GetFirstMissingRequiredTag(FxTagID after) const {
    return MissingTags(*this, after, RuleHolds(*this)).EachAbsentOf({FXTAG_SECID, FXTAG_TICKER, FXTAG_FIID}).Next();
}

const FxSchema& FxSecRq::Schema() const {
    using Self = FxSecRq;
    static constexpr auto description = Describe(Child<&Self::m_secId>(FXTAG_SECID),
                                                 Element<&Self::m_ticker>(FXTAG_TICKER),
                                                 Element<&Self::m_institutionId>(FXTAG_FIID));
    return kSchema<description>;
}

FxSecListRq::FxSecListRq() { SetType(FXTAG_SECLISTRQ); }

const FxSchema& FxSecListRq::Schema() const {
    static constexpr auto description = Describe(Children<&FxSecListRq::m_wanted>(FXTAG_SECRQ).Required());
    return kSchema<description>;
}

FxSecListRs::FxSecListRs() { SetType(FXTAG_SECLISTRS); }

// An empty table refuses every tag, where the base class's lack of one would allow them all.
const FxSchema& FxSecListRs::Schema() const {
    static constexpr auto description = Describe();
    return kSchema<description>;
}

FxSecList::FxSecList() { SetType(FXTAG_SECLIST); }

uint16_t FxSecList::FillSecInfoList(FxDynamicArrayDataObj& output) const {
    // This order must match that of the schema rows below, because a body's place in the output is
    // its child index. With three debts and two funds, the first option lands at 5.
    const FxDynamicArrayDataObj* lists[] = {&m_debts, &m_funds, &m_options, &m_others, &m_stocks};
    uint32_t index = 0;
    for (const FxDynamicArrayDataObj* list : lists) {
        for (uint16_t i = 0; i < list->Entries(); ++i, ++index) {
            const auto* description = dynamic_cast<const FxSecDescription*>(list->Get(i));
            FxSecInfo* body = description ? description->GetSecInfo() : nullptr;
            // The skip still steps both counters, so a hole or a description without a body does
            // not shift the bodies after it.
            if (!body) continue;
            // The limit is tested before the cast, which would otherwise wrap a large index: 65536
            // would become 0 and replace the first body.
            if (index >= FxDynamicArray::kMaxEntries || !output.Set(static_cast<uint16_t>(index), body)) return 0;
        }
    }
    return 1;
}

const FxSchema& FxSecList::Schema() const {
    using Self = FxSecList;
    static constexpr auto description = Describe(Children<&Self::m_debts>(FXTAG_DEBTINFO),
                                                 Children<&Self::m_funds>(FXTAG_MFINFO),
                                                 Children<&Self::m_options>(FXTAG_OPTINFO),
                                                 Children<&Self::m_others>(FXTAG_OTHERINFO),
                                                 Children<&Self::m_stocks>(FXTAG_STOCKINFO));
    return kSchema<description>;
}

FxSecListMsgSetV1::FxSecListMsgSetV1() { SetType(FXTAG_SECLISTMSGSETV1); }

const FxSchema& FxSecListMsgSetV1::Schema() const {
    using Self = FxSecListMsgSetV1;
    static constexpr auto description =
        Describe(Rows(), Element<&Self::m_answersRequests>(FXTAG_SECLISTRQDNLD).Required());
    return kSchema<description>;
}

// The base constructor has already set the version 1 tag, and this replaces it. The schema is
// inherited unchanged.
FxSecListMsgSetV2::FxSecListMsgSetV2() { SetType(FXTAG_SECLISTMSGSETV2); }
