/*
 * Checks how a mail's body, its HTML flag and the length limits act on each other, and when a bank
 * mail request counts as complete. The order of calls matters: setting the flag judges the body
 * already held, and setting the body again undoes that judgement. Warnings gather in a list shared
 * by the checks, and TakeWarnings empties it, so each step sees only its own.
 */
#include "cvfxsd32/banking/mail.h"

#include "tests/banking/banking_support.h"

namespace {

using namespace test;

TEST(Mail, BodyIsJudgedWhenTheHtmlFlagIsSet) {
    const struct {
        size_t length;
        const char* useHtml;
        uint16_t bodyResult;
        // Tells whether setting the flag warns. Setting the body is silent in each case, even when
        // it is refused.
        bool warns;
    } cases[] = {
        {2000, "N", FXSET_OK, false},
        {2001, "N", FXSET_OK, true},
        {5000, "N", FXSET_OK, true},
        {10000, "Y", FXSET_OK, false},
        {10001, "Y", FXSET_REFUSED, true},
    };
    for (const auto& [length, useHtml, bodyResult, warns] : cases) {
        SCOPED_TRACE(length);
        const std::string body(length, 'x');
        const auto mail = Make<FxMail>();
        EXPECT_EQ(mail->SetMessageBody(body.c_str()), bodyResult);
        EXPECT_EQ(mail->ValidateTag(FXTAG_MSGBODY), bodyResult);
        EXPECT_EQ(TakeWarnings(), Lines{});

        EXPECT_EQ(mail->SetUseHTML(FxString(useHtml)), FXSET_OK);
        // With 2001 characters the body is accepted silently, and "N" then warns because the limit
        // without HTML is 2000; with "Y" the limit is 10000. The flag itself is accepted either
        // way, and the body stays readable.
        EXPECT_EQ(TakeWarnings(), warns ? Lines{"TOOLONG MSGBODY '" + body + "'"} : Lines{});
        EXPECT_EQ(mail->GetMessageBody().View(), body);
    }
}

TEST(Mail, HtmlFlagNeedsNoBodyButAnExactText) {
    const auto mail = Make<FxMail>();
    EXPECT_EQ(mail->SetUseHTML(FxString("n")), FXSET_REFUSED);
    EXPECT_EQ(TakeWarnings(), (Lines{"BADFORMAT 'n'", "BADFORMAT USEHTML 'n'"}));
    EXPECT_EQ(mail->ValidateTag(FXTAG_USEHTML), 0);

    EXPECT_EQ(mail->SetUseHTML(1), FXSET_OK);
    EXPECT_EQ(TakeWarnings(), Lines{});
    EXPECT_EQ(mail->SetUseHTML(FxString("n")), FXSET_REFUSED);
    // Drops the warnings of the refused call. The flag set before it must survive.
    TakeWarnings();
    EXPECT_EQ(mail->GetUseHTML(), 1);
    EXPECT_EQ(Written(*mail), "<MAIL>\n<USEHTML>Y\n</MAIL>\n");
}

TEST(Mail, LongBodyIsWrittenOnlyUnderTheHtmlLimitWhichACopyKeeps) {
    const std::string body(5000, 'x');
    const auto mail = Make<FxMail>();
    mail->SetMessageBody(body.c_str());
    mail->SetUseHTML(1);
    FxMail copy;
    copy.DeepCopyFrom(mail.get());
    EXPECT_EQ(Written(copy), "<MAIL>\n<MSGBODY>" + body + "\n</MSGBODY>\n<USEHTML>Y\n</MAIL>\n");

    // The flag is not touched here, yet 5000 characters can no longer be written: a new body falls
    // back to the shorter limit until the flag is set again.
    mail->SetMessageBody(body.c_str());
    std::string text;
    FxBuilder builder;
    EXPECT_NE(Write(*mail, text, builder), FXBUILD_OK);
    EXPECT_EQ(builder.GetFailingObject(), mail.get());
    TakeWarnings();
}

TEST(Mail, BodyOutlivesAnOverlongOneHasOneEndTagAndIsClearedByAnEmptyText) {
    const auto mail = Make<FxMail>();
    mail->SetMessageBody("Hello");
    EXPECT_EQ(mail->SetMessageBody(std::string(10001, 'x').c_str()), FXSET_REFUSED);
    // Other elements get an end tag only when the builder is told to write them, but the body gets
    // exactly one under both settings.
    for (const uint16_t endTags : {0, 1}) {
        EXPECT_EQ(Written(*mail, FxBuilder(FXCRLF_CRLF, endTags)), "<MAIL>\n<MSGBODY>Hello\n</MSGBODY>\n</MAIL>\n");
    }
    EXPECT_EQ(mail->SetMessageBody(""), FXSET_EMPTY);
    EXPECT_EQ(mail->GetMessageBody(), "");
    EXPECT_EQ(Written(*mail), "<MAIL>\n</MAIL>\n");
}

TEST(BankMail, NeedsExactlyOneKindOfAccount) {
    const auto request = Make<FxBankMailRq>();
    EXPECT_EQ(MissingTags(*request), (Tags{FXTAG_MAIL, FXTAG_BANKACCTFROM, FXTAG_CCACCTFROM}));
    request->SetMail(Make<FxMail>().release());
    EXPECT_EQ(request->AllRequiredPresent(), 0);

    request->SetBankAccountFrom(NewBankAccount());
    request->SetBankAccountFrom(NewCardAccount());
    EXPECT_EQ(request->AllRequiredPresent(), 1);
    // One account is enough, so the kind not in use is still listed as missing although the
    // request is complete.
    EXPECT_EQ(MissingTags(*request), Tags{FXTAG_BANKACCTFROM});

    // Unlike the setter, parsing leaves the replaced kind marked.
    ReadInto(*request, "<BANKMAILRQ>\n<BANKACCTFROM>\n<ACCTID>1\n</BANKACCTFROM>\n</BANKMAILRQ>\n");
    EXPECT_EQ(TakeWarnings(), Lines{"EXTRAAGG BANKACCTFROM"});
    EXPECT_EQ(ChildTypes(*request), "BANKACCTFROM MAIL");
    // Both kinds are now marked as present, and exactly one is required, so the request fails the
    // check until the setter clears the other mark.
    EXPECT_EQ(request->AllRequiredPresent(), 0);

    request->SetBankAccountFrom(NewBankAccount());
    EXPECT_EQ(request->AllRequiredPresent(), 1);
}

}  // namespace
