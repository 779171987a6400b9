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
    set.AppendTrans(new FxTransRq);
    set.AppendTrans(new FxTransRq);
    EXPECT_EQ(set.indexes, (std::vector{0, 1}));
}

TEST(Subclass, OfTheBuilderThatRefusesASeverityLearnsWhichStatusFailed) {
    struct RefusingBuilder : FxBuilder {
        using FxBuilder::AddTagFxString;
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
