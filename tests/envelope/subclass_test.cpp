/*
 * Overrides virtual methods of the library's classes and checks that the library's own code runs
 * them. AppendTrans must go through SetTrans with the next index, and a refusal from a builder's
 * AddTagFxString must end the write and name the object that was being written.
 */
#include "tests/support/documents.h"

namespace {

TEST(Subclass, OfAMessageSetSeesAnAppendedWrapperInItsSetter) {
    struct CountingSet : FxMessageSetRq {
        uint16_t SetTrans(uint16_t index, FxTransRq* wrapper) override {
            indexes.push_back(index);
            return FxMessageSetRq::SetTrans(index, wrapper);
        }
        std::vector<int> indexes;
    } set;
    set.SetType(FXTAG_BANKMSGSRQV1);
    set.SetMsgSetVersion(1);
    for (int i = 0; i < 2; ++i) {
        auto* wrapper = new FxTransRq;
        wrapper->SetType(FXTAG_STMTTRNRQ);
        EXPECT_EQ(set.AppendTrans(wrapper), FXSET_OK);
    }
    EXPECT_EQ(set.indexes, (std::vector{0, 1}));
}

TEST(Subclass, OfTheBuilderThatRefusesASeverityLearnsWhichStatusFailed) {
    struct RefusingBuilder : FxBuilder {
        using FxBuilder::AddTagFxString;
        // Refuses the string form alone; the using-declaration keeps the base's other overloads
        // visible, which this override would otherwise hide.
        FxBuildStatus AddTagFxString(FxTagID, const FxString&) override { return FXBUILD_INVALIDSTRING; }
    } builder;
    const auto status = test::Make<FxStatus>();
    std::string text;

    status->SetSeverity(FXSEVERITY_NOTSET);
    EXPECT_EQ(test::Write(*status, text, builder), FXBUILD_BADVALUE);
    EXPECT_EQ(builder.GetFailingObject(), nullptr);
    test::TakeWarnings();

    status->SetSeverity(FXSEVERITY_ERROR);
    EXPECT_EQ(test::Write(*status, text, builder), FXBUILD_INVALIDSTRING);
    EXPECT_EQ(builder.GetFailingObject(), status.get());
}

}  // namespace
