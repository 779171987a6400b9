/*
 * Tests the descriptors with which a profile describes its message sets: their version, their
 * lists of texts, languages, days and account types, and their copies. The tag of a descriptor
 * fixes its version, which is handed on to the core inside it and decides the elements accepted
 * there. The lists differ in whether an index past the count is refused or leaves a hole, and
 * several tests pin that down. Refusals are checked twice, by return code and by logged warning.
 */
#include "cvfxsd32/cvfxsd32.h"
#include "tests/support/aggregates.h"
#include "tests/support/allocation.h"

namespace {

using test::Lines;
using test::Make;
using test::TakeWarnings;
using test::Written;

TEST(Descriptor, TakesItsVersionFromItsTagAndHandsItToTheCore) {
    // Holds elements of both versions: URL belongs to version 1, URL2 and COUNTRY to version 2.
    // Whichever version reads it refuses the rest.
    const std::string core = "<MSGSETCORE>\n<URL>one\n<URL2>two\n<COUNTRY>USA\n</MSGSETCORE>\n";

    // Made with version 2, but the tag PROFMSGSETV1 wins, so the core refuses URL2 and COUNTRY as
    // version 1 does.
    const auto first = Make<FxProfileMessageSetV1>(2);
    test::ReadInto(*first, "<PROFMSGSETV1>" + core + "</PROFMSGSETV1>");
    EXPECT_EQ(TakeWarnings(), (Lines{"INVALIDELEM URL2 'two'", "INVALIDELEM COUNTRY 'USA'"}));
    EXPECT_EQ(first->GetMsgSetVersion(), 1);

    const auto second = Make<FxProfileMessageSetV2>(1);
    test::ReadInto(*second, "<PROFMSGSETV2>" + core + "</PROFMSGSETV2>");
    EXPECT_EQ(TakeWarnings(), Lines{"INVALIDELEM URL 'one'"});

    EXPECT_EQ(first->DeepCopyFrom(Make<FxSignOnMessageSetV1>().get()), 0);
    // Another version of the same message set is a valid source, unlike the sign-on set above. Tag
    // and version come along, so the object of the V1 class is then written as PROFMSGSETV2.
    EXPECT_EQ(first->DeepCopyFrom(second.get()), 1);
    EXPECT_EQ(first->GetMsgSetVersion(), 2);
    EXPECT_EQ(Written(*first),
              "<PROFMSGSETV2>\n<MSGSETCORE>\n<URL2>two\n<COUNTRY>USA\n</MSGSETCORE>\n</PROFMSGSETV2>\n");
}

TEST(MessageSetCore, TextListsTakeNoEmptyTextAndSetOnlyUpToTheCount) {
    const auto core = Make<FxMessageSetCore>(2);
    // An index equal to the count appends and a higher one is refused: with an empty list 1 fails,
    // while 0 gets as far as the check for empty text.
    EXPECT_EQ(core->SetCountry(1, "USA"), FXSET_REFUSED);
    EXPECT_EQ(core->SetCountry(0, ""), FXSET_EMPTY);
    EXPECT_EQ(core->AppendCountry(""), FXSET_EMPTY);
    EXPECT_EQ(core->GetNumCountry(), 0);
    EXPECT_FALSE(core->ValidateTag(FXTAG_COUNTRY));

    // Four letters are too long for a country, but the text is logged and kept whole. The warning
    // of the setter lacks the tag that the one of the append method names.
    EXPECT_EQ(core->SetCountry(0, "WIDE"), FXSET_OK);
    EXPECT_EQ(core->AppendCountry("WIDER"), FXSET_OK);
    // Empty text does not clear an existing entry; WIDE is still there below.
    EXPECT_EQ(core->SetCountry(0, ""), FXSET_EMPTY);
    EXPECT_EQ(TakeWarnings(), (Lines{"TOOLONG 'WIDE'", "TOOLONG COUNTRY 'WIDER'"}));
    EXPECT_EQ(core->GetCountry(0).View(), "WIDE");
    EXPECT_EQ(core->GetCountry(1).View(), "WIDER");
    EXPECT_EQ(core->GetCountry(2).View(), "");

    core->DeleteAllCountry();
    // Deleting the entries leaves the tag marked, so the mark does not tell whether the list has
    // any.
    EXPECT_TRUE(core->ValidateTag(FXTAG_COUNTRY));
    EXPECT_EQ(Written(*core), "<MSGSETCORE>\n</MSGSETCORE>\n");
}

TEST(MessageSetCore, LanguagesSkipEmptyCodesAndHoles) {
    const auto core = Make<FxMessageSetCore>();
    EXPECT_EQ(core->AppendLanguage(""), FXSET_EMPTY);
    EXPECT_EQ(core->AppendLanguage(nullptr), FXSET_REFUSED);
    EXPECT_EQ(core->AppendLanguage("ENGLISH"), FXSET_OK);
    EXPECT_EQ(TakeWarnings(), Lines{"TOOLONG 'ENGLISH'"});
    EXPECT_EQ(core->GetNumLanguage(), 1);

    *core->GetLanguage(0) = "ENG";
    auto* french = new FxLanguage;
    *french = "FRA";
    // The count is 1, so index 2 leaves a hole at 1. Unlike a country, a language may be set past
    // the count; the hole is skipped in the written copy.
    EXPECT_EQ(core->SetLanguage(2, french), FXSET_OK);
    EXPECT_EQ(Written(FxMessageSetCore(*core)), "<MSGSETCORE>\n<LANGUAGE>ENG\n<LANGUAGE>FRA\n</MSGSETCORE>\n");

    // Without a version the core refuses even a valid code, and the list stays empty.
    FxMessageSetCore withoutVersion;
    EXPECT_EQ(withoutVersion.AppendLanguage("DEU"), FXSET_REFUSED);
    EXPECT_EQ(withoutVersion.GetNumLanguage(), 0);
}

TEST(MessageSetCore, RefusesALanguageWhoseCodeCannotBeStored) {
    const auto core = Make<FxMessageSetCore>();
    const FxString code(std::string(100, 'x').c_str());
    // Declared after the long text, so that making the text does not use up the one allocation let
    // through. That one goes to the language, and the failure then hits the storing of its code.
    // No language without its code may stay in the list.
    const test::FailingAllocations afterTheLanguage(1, test::FailingAllocations::kOnlyOnce);
    EXPECT_EQ(core->AppendLanguage(code), FXSET_REFUSED);
    EXPECT_EQ(core->GetNumLanguage(), 0);
}

TEST(LanguageList, WritesAnElementForEachLanguage) {
    // The list writes elements but needs an object around it, so this minimal parent passes it the
    // builder and the tag.
    struct Root : FxDataObj {
        FxBuildStatus Build(FxBuilder* builder) const override { return languages.Build(builder, FXTAG_LANGUAGE); }
        FxDynamicArrayLanguage languages;
    } root;
    root.SetType(FXTAG_SONRQ);
    // Indexing past the end makes the entry and leaves a hole at 0, which writes nothing.
    root.languages[1] = "ENG";
    EXPECT_EQ(Written(root), "<SONRQ>\n<LANGUAGE>ENG\n</SONRQ>\n");
}

TEST(DaysOff, AreSetOnlyUpToTheCount) {
    const auto profile = Make<FxXferProfile>();
    EXPECT_EQ(profile->AppendDayOfWeek("sunday"), FXSET_OK);
    // With one day in the list, 2 is refused, 1 appends Monday, and 1 once more replaces it with
    // Friday.
    EXPECT_EQ(profile->SetDayOfWeek(2, FXDAY_MONDAY), FXSET_REFUSED);
    EXPECT_EQ(profile->SetDayOfWeek(1, FXDAY_MONDAY), FXSET_OK);
    EXPECT_EQ(profile->SetDayOfWeek(1, "FRIDAY"), FXSET_OK);
    EXPECT_EQ(profile->AppendDayOfWeek("NEVER"), FXSET_REFUSED);
    // A bad word is logged twice, first by the conversion, which knows no tag, then with the tag
    // of the list.
    EXPECT_EQ(TakeWarnings(), (Lines{"BADFORMAT 'NEVER'", "BADFORMAT PROCDAYSOFF 'NEVER'"}));
    EXPECT_EQ(profile->GetDayOfWeek(2), FXDAY_NOTSET);
    EXPECT_EQ(Written(*profile), "<XFERPROF>\n<PROCDAYSOFF>SUNDAY\n<PROCDAYSOFF>FRIDAY\n</XFERPROF>\n");
}

TEST(ValueLists, LogWhatAFullListRefuses) {
    FxBankMessageSetV1 bank;
    // Setting the last index fills the list in one step, since the holes before it count as
    // entries.
    ASSERT_EQ(bank.SetInvalidBankAccountType(FxDynamicArray::kMaxEntries - 1, FXBANKACCT_SAVINGS), FXSET_OK);
    EXPECT_EQ(bank.AppendInvalidBankAccountType("CHECKING"), FXSET_REFUSED);

    const auto core = Make<FxMessageSetCore>();
    ASSERT_EQ(core->SetLanguage(FxDynamicArray::kMaxEntries - 1, new FxLanguage), FXSET_OK);
    EXPECT_EQ(core->AppendLanguage("ENG"), FXSET_REFUSED);
    for (int i = 0; i < FxDynamicArray::kMaxEntries; ++i) core->AppendVelmHRGCertID("id");
    EXPECT_EQ(core->AppendVelmHRGCertID("id"), FXSET_REFUSED);
    EXPECT_EQ(TakeWarnings(),
              (Lines{"NULLPOINTER INVALIDACCTTYPE", "NULLPOINTER LANGUAGE", "NULLPOINTER VELM.HRGCERTID"}));
}

TEST(BankDescriptor, AHoleAmongTheInvalidTypesReadsAsNotSetAndIsNotWritten) {
    FxBankMessageSetV1 bank;
    // Index 1 of an empty list is accepted here, unlike for the days off, and leaves a hole at 0.
    EXPECT_EQ(bank.SetInvalidBankAccountType(1, "checking"), FXSET_OK);
    EXPECT_EQ(bank.AppendInvalidBankAccountType("CMA"), FXSET_REFUSED);
    EXPECT_EQ(TakeWarnings(), (Lines{"BADFORMAT 'CMA'", "BADFORMAT INVALIDACCTTYPE 'CMA'"}));
    EXPECT_EQ(bank.GetInvalidBankAccountType(0), FXBANKACCT_NOTSET);
    EXPECT_EQ(bank.GetInvalidBankAccountType(1), FXBANKACCT_CHECKING);
    EXPECT_EQ(Written(bank, FxBuilder(FXCRLF_CRLF, 1)),
              "<BANKMSGSETV1>\n<INVALIDACCTTYPE>CHECKING\n</INVALIDACCTTYPE>\n</BANKMSGSETV1>\n");
}

TEST(BankDescriptor, OfVersion1CopiesTheListOfVersion2) {
    const std::string text = "<BANKMSGSETV2>\n<INVALIDACCTTYPE2>CMA\n<INVALIDACCTTYPE2>SAVINGS\n</BANKMSGSETV2>\n";
    FxBankMessageSetV2 second;
    EXPECT_EQ(test::ReadInto(second, text), FXPARSE_OK);

    FxBankMessageSetV1 first;
    // The source has no transfer profile, so this one must be gone after the copy for the texts to
    // match.
    first.SetXferProfile(new FxXferProfile);
    EXPECT_EQ(first.DeepCopyFrom(&second), 1);
    EXPECT_EQ(Written(first), text);
}

TEST(StopCheckProfile, ARefusedFeeLeavesNoTrace) {
    const auto profile = Make<FxStopCheckProfile>();
    EXPECT_EQ(profile->SetStopCheckFee(FxString("12x5")), FXSET_REFUSED);
    EXPECT_EQ(TakeWarnings().back(), "BADFORMAT STPCHKFEE '12x5'");
    EXPECT_TRUE(profile->GetStopCheckFee() == FxPrecisionInteger("0"));
}

TEST(SignUpDescriptor, ReadsTheActivationRequestThroughAHostsOverride) {
    struct Watched : FxSignUpMessageSetV1 {
        // The override gets the raw text and stores it nowhere else, so seen is filled only if the
        // reader goes through the virtual setter.
        uint16_t SetActivationRequest(const FxString& text) override {
            seen = text.View();
            return FXSET_OK;
        }
        std::string seen;
    } descriptor;
    EXPECT_EQ(test::ReadInto(descriptor, "<SIGNUPMSGSETV1><CLIENTACTREQ>Y</SIGNUPMSGSETV1>"), FXPARSE_OK);
    EXPECT_EQ(descriptor.seen, "Y");
}

TEST(SignUpDescriptor, ThatAHostMadeFromTheBaseClassIsCopiedWhole) {
    // The class says nothing about the version here; the tag set by hand does. Both ways of
    // copying must therefore keep tag and value without relying on a V1 or V2 class.
    auto descriptor = std::make_unique<FxSignUpMessageSetBase>();
    descriptor->SetType(FXTAG_SIGNUPMSGSETV2);
    descriptor->SetPreAuth(1);
    const auto entry = Make<FxMessageSetProfile>(2);
    entry->AppendMessageSetVersion(descriptor.release());

    const char* expected = "<PROFMSGSET>\n<SIGNUPMSGSETV2>\n<PREAUTH>Y\n</SIGNUPMSGSETV2>\n</PROFMSGSET>\n";
    FxMessageSetProfile copy;
    EXPECT_EQ(copy.DeepCopyFrom(entry.get()), 1);
    EXPECT_EQ(Written(copy), expected);
    EXPECT_EQ(Written(FxMessageSetProfile(*entry)), expected);
}

}  // namespace
