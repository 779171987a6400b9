/*
 * Tests how the type of a service action governs the accounts it reads, requires and writes, and
 * how a request holds its one action. SVCADD works with "to" accounts, SVCDEL with "from" accounts
 * and SVCCHG with both. Nested builds the input as well as the expected output, so reading and
 * writing are compared in one format.
 */
#include "cvfxsd32/enrollment/account_service.h"

#include "tests/support/aggregates.h"

namespace {

using test::Lines;
using test::Make;
using test::TakeWarnings;

/// An aggregate around empty ones.
std::string Nested(const std::string& tag, const Lines& children) {
    std::string text = "<" + tag + ">\n";
    for (const std::string& child : children) text += Nested(child, {});
    return text + "</" + tag + ">\n";
}

std::vector<FxTagID> MissingTags(const FxAction& action) {
    std::vector<FxTagID> tags;
    // Each tag found is the starting point of the next search, so the loop ends only because the
    // search resumes behind the tag it is given. FXTAG_NONE both starts and ends it.
    for (FxTagID tag = FXTAG_NONE; (tag = action.GetFirstMissingRequiredTag(tag)) != FXTAG_NONE;) tags.push_back(tag);
    return tags;
}

TEST(Action, ItsTypeDecidesWhatIsWrittenAndWhatIsComplete) {
    // One account per required direction makes an action complete, yet missing still lists the
    // unmarked alternatives: SVCADD with CCACCTTO is complete and lists BANKACCTTO and INVACCTTO.
    const struct {
        std::string type;
        Lines read;
        Lines written;
        bool complete;
        std::vector<FxTagID> missing;
    } cases[] = {
        {"SVCADD", {}, {}, false, {FXTAG_BANKACCTTO, FXTAG_CCACCTTO, FXTAG_INVACCTTO}},
        {"SVCADD", {"CCACCTTO"}, {"CCACCTTO"}, true, {FXTAG_BANKACCTTO, FXTAG_INVACCTTO}},
        {"SVCDEL", {"INVACCTFROM"}, {"INVACCTFROM"}, true, {FXTAG_BANKACCTFROM, FXTAG_CCACCTFROM}},
        {"SVCCHG",
         {"INVACCTTO", "BANKACCTFROM"},
         {"BANKACCTFROM", "INVACCTTO"},
         true,
         {FXTAG_BANKACCTTO, FXTAG_CCACCTTO, FXTAG_CCACCTFROM, FXTAG_INVACCTFROM}},
        {"SVCCHG", {"CCACCTTO"}, {"CCACCTTO"}, false, {FXTAG_BANKACCTFROM, FXTAG_CCACCTFROM, FXTAG_INVACCTFROM}},
        // The later account replaces the earlier without a warning, and both stay marked.
        {"SVCCHG", {"BANKACCTTO", "CCACCTTO", "CCACCTFROM"}, {"CCACCTFROM", "CCACCTTO"}, false, {}},
    };
    for (const auto& c : cases) {
        const std::string text = Nested(c.type, c.read);
        SCOPED_TRACE(text);
        const auto action = Make<FxAction>();
        EXPECT_EQ(test::ReadInto(*action, text), FXPARSE_OK);
        EXPECT_EQ(TakeWarnings(), Lines{});
        EXPECT_EQ(action->AllRequiredPresent(), c.complete);
        EXPECT_EQ(MissingTags(*action), c.missing);

        // The copy starts without a type, so the written tag shows that the type is copied too.
        FxAction copy;
        EXPECT_EQ(copy.DeepCopyFrom(action.get()), 1);
        EXPECT_EQ(test::Written(copy), Nested(c.type, c.written));
    }
}

TEST(Action, AnAccountOfTheWrongDirectionEndsTheParse) {
    for (const auto& [type, account] :
         {std::pair<std::string, std::string>{"SVCADD", "BANKACCTFROM"}, {"SVCDEL", "INVACCTTO"}}) {
        const auto action = Make<FxAction>();
        EXPECT_EQ(test::ReadInto(*action, Nested(type, {account})), FXPARSE_REFUSED);
        // One refused account logs the same warning twice; this constructor repeats the line.
        EXPECT_EQ(TakeWarnings(), Lines(2, "INVALIDAGG " + account));
        EXPECT_EQ(test::ChildTypes(*action), "- -");
    }
}

TEST(Action, WithoutATypeIsIncompleteAndWritesOnlyTheDirectionItIsGiven) {
    const auto action = Make<FxAction>();
    auto* to = new FxCCAccount;
    to->SetType(FXTAG_CCACCTTO);
    EXPECT_EQ(action->SetAccountTo(to), FXSET_OK);
    EXPECT_EQ(action->SetAccountFrom(new FxBankAccount), FXSET_OK);
    EXPECT_EQ(test::ChildTypes(*action), "CCACCTTO BANKACCTFROM");
    EXPECT_FALSE(action->AllRequiredPresent());
    // Without a type no tag can be named as missing, so FXTAG_NONE does not mean complete here.
    EXPECT_EQ(action->GetFirstMissingRequiredTag(), FXTAG_NONE);

    // Both accounts stay stored; changing the type only selects which of them is written.
    action->SetType(FXTAG_SVCADD);
    EXPECT_EQ(test::Written(*action), Nested("SVCADD", {"CCACCTTO"}));
    action->SetType(FXTAG_SVCDEL);
    EXPECT_EQ(test::Written(*action), Nested("SVCDEL", {"BANKACCTFROM"}));
}

TEST(AccountService, KeepsTheLastOfTwoActionsAndLosesItToACopyWithoutOne) {
    const auto request = Make<FxAccountServiceRq>();
    EXPECT_EQ(test::ReadInto(*request, Nested("ACCTRQ", {"SVCADD", "SVCDEL"})), FXPARSE_WARNINGS);
    EXPECT_EQ(TakeWarnings(), Lines{"EXTRAAGG SVCDEL"});
    EXPECT_EQ(test::ChildTypes(*request), "SVCDEL");

    // A reply is no source for a request and gives 0. An empty request is one, and copying it
    // removes the action.
    EXPECT_EQ(request->DeepCopyFrom(Make<FxAccountServiceRs>().get()), 0);
    EXPECT_EQ(request->DeepCopyFrom(Make<FxAccountServiceRq>().get()), 1);
    EXPECT_EQ(request->GetAction(), nullptr);
}

}  // namespace
