/*
 * Lets the type of an action decide which accounts it may hold, and describes the request and
 * reply that carry the action. TakesAccountFrom and TakesAccountTo turn the type into two
 * yes-or-no answers, which the schema, the parse check, the completeness check and the search for
 * missing tags all consult. The type must therefore be set before any of these run. Request and
 * reply share the rows of their base class, and the reply adds status rows after them.
 */
#include "cvfxsd32/enrollment/account_service.h"

#include <algorithm>

#include "cvfxsd32/enrollment/internal/rows.h"
#include "cvfxsd32/framework/internal/missing_tags.h"
#include "cvfxsd32/framework/parse_logger.h"

using namespace fx;

namespace {

using AccountTags = std::initializer_list<FxTagID>;

// The tags within a list are alternatives: a direction is complete with exactly one of its three.
constexpr AccountTags kFromTags = {FXTAG_BANKACCTFROM, FXTAG_CCACCTFROM, FXTAG_INVACCTFROM};
constexpr AccountTags kToTags = {FXTAG_BANKACCTTO, FXTAG_CCACCTTO, FXTAG_INVACCTTO};

bool Contains(AccountTags tags, FxTagID tag) { return std::ranges::find(tags, tag) != tags.end(); }

}  // namespace

// Builds one static table for each pair of directions. The tables have the same rows and differ
// only in the rules of the account rows, so for SVCDEL the from rows keep kUsualRules and the to
// rows get kNotWritten. The three rows of a direction fill one member, and the tag picks the
// account class.
template <bool WritesFrom, bool WritesTo>
const FxSchema& FxAction::SchemaFor() {
    using Self = FxAction;
    constexpr Rules from = WritesFrom ? kUsualRules : kNotWritten;
    constexpr Rules to = WritesTo ? kUsualRules : kNotWritten;
    static constexpr auto description =
        Describe(Child<&Self::m_accountFrom, FxBankAccount>(FXTAG_BANKACCTFROM).With(from),
                 Child<&Self::m_accountFrom, FxCCAccount>(FXTAG_CCACCTFROM).With(from),
                 Child<&Self::m_accountFrom, FxInvAcctFrom>(FXTAG_INVACCTFROM).With(from),
                 Child<&Self::m_accountTo, FxBankAccount>(FXTAG_BANKACCTTO).With(to),
                 Child<&Self::m_accountTo, FxCCAccount>(FXTAG_CCACCTTO).With(to),
                 Child<&Self::m_accountTo, FxInvAcctFrom>(FXTAG_INVACCTTO).With(to),
                 Element<&Self::m_preAuthToken>(FXTAG_PREAUTHTOKEN).FromV2())
            .With(kReplacesQuietly)
            .ValidTags(FXTAG_BANKACCTTO,
                       FXTAG_BANKACCTFROM,
                       FXTAG_CCACCTTO,
                       FXTAG_CCACCTFROM,
                       FXTAG_INVACCTTO,
                       FXTAG_INVACCTFROM,
                       FXTAG_PREAUTHTOKEN)
            .ChildOrder(FXTAG_BANKACCTTO, FXTAG_BANKACCTFROM);
    return kSchema<description>;
}

// SVCCHG selects <true, true>, SVCDEL <true, false> and SVCADD <false, true>. Any other type falls
// through to <false, false>.
const FxSchema& FxAction::Schema() const {
    if (TakesAccountFrom()) return TakesAccountTo() ? SchemaFor<true, true>() : SchemaFor<true, false>();
    return TakesAccountTo() ? SchemaFor<false, true>() : SchemaFor<false, false>();
}

FxParseStatus FxAction::HandleTagStart(const FxTagDictionaryEntry* entry) {
    const FxTagID tag = entry ? entry->tag : FXTAG_NONE;
    // BANKACCTFROM inside SVCADD gives true, and inside SVCCHG false. A tag in neither list gives
    // false and goes on to the base class.
    const bool wrongDirection =
        Contains(kFromTags, tag) ? !TakesAccountFrom() : Contains(kToTags, tag) && !TakesAccountTo();
    if (!wrongDirection || !GetParser()) return FxDataObj::HandleTagStart(entry);
    Warn(FXPW_INVALIDAGG, tag, this);
    return FXPARSE_REFUSED;
}

uint16_t FxAction::AllRequiredPresent() {
    if (TakesAccountFrom() && CountPresent(kFromTags) != 1) return 0;
    if (TakesAccountTo() && CountPresent(kToTags) != 1) return 0;
    // SVCCHG gets here only after both counts were 1. A type with neither direction skips both
    // counts and yields 0.
    return TakesAccountFrom() || TakesAccountTo();
}

FxTagID FxAction::GetFirstMissingRequiredTag(FxTagID after) const {
    MissingTags missing(*this, after, RuleHolds(*this));
    // For SVCCHG the account-to alternatives are registered before the account-from ones.
    if (TakesAccountTo()) missing.EachAbsentOf(kToTags);
    if (TakesAccountFrom()) missing.EachAbsentOf(kFromTags);
    return missing.Next();
}

// Three tags fill the one m_action, so the action's own type has to tell them apart. The return
// type is deduced, so this definition must stay above the Schema() functions that call it.
constexpr auto FxAccountServiceBase::Rows() {
    using Self = FxAccountServiceBase;
    return Describe(Child<&Self::m_action>(FXTAG_SVCADD),
                    Child<&Self::m_action>(FXTAG_SVCCHG),
                    Child<&Self::m_action>(FXTAG_SVCDEL),
                    Element<&Self::m_service>(FXTAG_SVC).OnlyV1().Required().WrittenBy<&FxBuilder::AddService>().With(
                        kClosesElement),
                    Element<&Self::m_service2>(FXTAG_SVC2)
                        .FromV2()
                        .Required()
                        .WrittenBy<&FxBuilder::AddService2>()
                        .With(kClosesElement));
}

FxAccountServiceRq::FxAccountServiceRq() { SetType(FXTAG_ACCTRQ); }

const FxSchema& FxAccountServiceRq::Schema() const {
    static constexpr auto description = Rows();
    return kSchema<description>;
}

FxAccountServiceRs::FxAccountServiceRs() { SetType(FXTAG_ACCTRS); }

const FxSchema& FxAccountServiceRs::Schema() const {
    using Self = FxAccountServiceRs;
    static constexpr auto description =
        Describe(Rows(), ServiceStatusRows<&Self::m_status, &Self::m_status2, &Self::m_reason>());
    return kSchema<description>;
}
