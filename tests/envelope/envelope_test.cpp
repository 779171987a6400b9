/*
 * Reads snippets and fixtures into the aggregates that enclose a message, or fills them through
 * their setters, and checks which tags they demand, which they refuse and how they write
 * themselves. Going inwards, a root holds message sets, these hold transaction and synchronisation
 * wrappers, and a transaction wrapper holds its payload. One class serves many tags, so an
 * object's type and version decide the rules it follows. Warnings gather in shared state until
 * TakeWarnings takes them, so each comparison of warnings covers everything logged since the last
 * one.
 */
#include "cvfxsd32/banking/statement.h"
#include "cvfxsd32/framework/utility.h"
#include "tests/support/documents.h"

namespace {

using test::Find;
using test::Lines;
using test::TakeWarnings;

// Gives a bare pointer because the setters under test take over what they accept. An object that
// is to be refused stays with the caller, who must keep it in a smart pointer.
template <class T>
T* NewOfType(FxTagID type, uint16_t version = 1) {
    T* object = test::Make<T>(version).release();
    object->SetType(type);
    return object;
}

/// Whether the aggregate in the text passes its own required check.
template <class T>
bool IsComplete(const std::string& type, const std::string& content, uint16_t version = 1) {
    // The version is set before reading because it decides which tags count: PMTSYNCRQ is content
    // with TOKEN in version 1 but wants TOKEN2 in version 2.
    const auto object = test::Make<T>(version);
    const FxParseStatus status = test::ReadInto(*object, "<" + type + ">" + content + "</" + type + ">");
    // Without this check a refused text would leave the object unfilled, and a test that expects
    // an incomplete aggregate would pass for the wrong reason.
    EXPECT_TRUE(status == FXPARSE_OK || status == FXPARSE_WARNINGS) << type << content;
    return object->AllRequiredPresent();
}

/// The tags that the aggregate in the text, which must fail its own required check, names as missing one after the
/// other, separated by blanks.
template <class T>
std::string Missing(const std::string& type, const std::string& content, uint16_t version = 1) {
    const auto object = test::Make<T>(version);
    test::ReadInto(*object, "<" + type + ">" + content + "</" + type + ">");
    // As the aggregate must be incomplete here, an empty result means that the rule is broken
    // though no single tag is missing, not that all is well.
    EXPECT_EQ(object->AllRequiredPresent(), 0) << type << content;
    std::string names;
    int steps = 0;
    // Each call continues after the tag found last, so an empty INTRATRNRQ gives TRNUID, then
    // INTRARQ, then FXTAG_NONE. The step count stops after nine names, in case a search keeps
    // returning tags without end.
    for (FxTagID tag = object->GetFirstMissingRequiredTag(FXTAG_NONE); tag != FXTAG_NONE && ++steps < 10;
         tag = object->GetFirstMissingRequiredTag(tag)) {
        names += (names.empty() ? "" : " ") + std::string(FxUtility::TagToString(tag).View());
    }
    return names;
}

TEST(Envelope, HoldsEveryElementOfARequest) {
    const auto file = test::RoundTripFixture("envelope/statement_v1_rq");
    const auto& signOn = Find<FxSignOnRq>(*file, FXTAG_SONRQ);
    EXPECT_EQ(signOn.GetUserPass(), "open sesame");
    EXPECT_EQ(signOn.GetAppVer(), 900);
    EXPECT_EQ(signOn.GetFI()->GetFId(), "1001");
    EXPECT_EQ(Find<FxTransRq>(*file, FXTAG_STMTTRNRQ).GetTAN(), "4711");
    EXPECT_EQ(Find<FxBankStatementRq>(*file, FXTAG_STMTRQ).GetIncTransaction()->GetDtEnd().GetDay(), 31);
    const auto& sync = Find<FxSyncRq>(*file, FXTAG_BANKMAILSYNCRQ);
    EXPECT_EQ(sync.GetUseHTML(), 1);
    EXPECT_EQ(sync.GetIncludeImages(), 0);
    // The wrapper derives the message set from its own tag, as the set is not among its elements.
    EXPECT_EQ(sync.GetMsgsRqTag(), FXTAG_BANKMSGSRQV1);
}

TEST(Envelope, HoldsEveryElementOfAReply) {
    const auto file = test::RoundTripFixture("envelope/statement_v2_rs");
    const auto& signOn = Find<FxSignOnRs>(*file, FXTAG_SONRS);
    EXPECT_EQ(signOn.GetStatus()->GetSeverity(), FXSEVERITY_WARN);
    // The value is beyond the 2,147,483,647 that a signed 32-bit number can hold, so a narrower or
    // signed field would show here.
    EXPECT_EQ(signOn.GetVelmBid(), 4'000'000'000);
    EXPECT_EQ(signOn.GetDtAcctUp().GetDay(), 2);
    EXPECT_EQ(Find<FxTransRs>(*file, FXTAG_STMTTRNRS).GetStatus()->GetCode(), 2003);
    // A negative error number must keep its sign.
    EXPECT_EQ(Find<FxSyncRs>(*file, FXTAG_INTRASYNCRS).GetSyncError(), -5);
    EXPECT_EQ(Find<FxBankStatementTx>(*file, FXTAG_STMTTRN).GetMsgSetVersion(), 2);
    EXPECT_EQ(test::ChildTypes(Find<FxMessageSetRs>(*file, FXTAG_BANKMSGSRSV2)), "- - STMTTRNRS INTRASYNCRS");
}

TEST(Envelope, WrappersNeedTheirPayloadUnlessTheStatusExcusesIt) {
    const auto reply = [](const char* code, const char* severity) {
        return std::string("<TRNUID>1<STATUS><CODE>") + code + "<SEVERITY>" + severity + "</STATUS>";
    };
    // The three replies lack a payload and differ only in code and severity, so differing results
    // below come from the status and the wrapper's type.
    const std::string fine = reply("0", "INFO"), error = reply("2000", "ERROR"), upToDate = reply("1", "INFO");
    // A successful statement reply must bring its STMTRS.
    EXPECT_FALSE(IsComplete<FxTransRs>("STMTTRNRS", fine));
    EXPECT_TRUE(IsComplete<FxTransRs>("STMTTRNRS", error));
    // Code 1 excuses the missing payload of a profile reply below, but not that of a statement
    // reply.
    EXPECT_FALSE(IsComplete<FxTransRs>("STMTTRNRS", upToDate));
    // A payload does not make up for a missing status either.
    EXPECT_FALSE(IsComplete<FxTransRs>("STMTTRNRS", "<TRNUID>1<STMTRS></STMTRS>"));
    EXPECT_TRUE(IsComplete<FxTransRs>("PROFTRNRS", upToDate));
    // For this type not even an error excuses the missing payload.
    EXPECT_FALSE(IsComplete<FxTransRs>("MULTIINTERTRNRS", error, 2));
    // This type is complete without a payload although the status reports success.
    EXPECT_TRUE(IsComplete<FxTransRs>("VELM.SURVEYTRNRS", fine));
    // Two payloads side by side are fine here, unlike in the INTRATRNRQ below.
    EXPECT_TRUE(IsComplete<FxTransRs>("BANKMAILTRNRS", fine + "<CHKMAILRS></CHKMAILRS><DEPMAILRS></DEPMAILRS>"));

    EXPECT_TRUE(IsComplete<FxTransRq>("INTRATRNRQ", "<TRNUID>1<INTRAMODRQ></INTRAMODRQ>"));
    // The second payload does not stop the reading. It is logged as extra, and the wrapper then
    // fails its check because it may hold only one.
    EXPECT_FALSE(IsComplete<FxTransRq>("INTRATRNRQ", "<TRNUID>1<INTRARQ></INTRARQ><INTRAMODRQ></INTRAMODRQ>"));
    EXPECT_EQ(TakeWarnings(), Lines{"EXTRAAGG INTRAMODRQ"});
}

TEST(Envelope, SynchronisationNeedsOneStartingPointAndItsAccount) {
    const std::string bank = "<BANKACCTFROM></BANKACCTFROM>", card = "<CCACCTFROM></CCACCTFROM>";
    const std::string token = "<REJECTIFMISSING>N<TOKEN>1";
    EXPECT_TRUE(IsComplete<FxSyncRq>("PMTSYNCRQ", token + bank));
    // TOKEN and REFRESH are two starting points, and exactly one is allowed.
    EXPECT_FALSE(IsComplete<FxSyncRq>("PMTSYNCRQ", token + "<REFRESH>Y" + bank));
    EXPECT_FALSE(IsComplete<FxSyncRq>("PMTSYNCRQ", token + bank, 2));
    // Payments need an account to synchronise, whereas the payees in the next line do not.
    EXPECT_FALSE(IsComplete<FxSyncRq>("PMTSYNCRQ", token));
    EXPECT_TRUE(IsComplete<FxSyncRq>("PAYEESYNCRQ", token));
    // Mail also has to say whether images are wanted, so INCIMAGES is still missing.
    EXPECT_FALSE(IsComplete<FxSyncRq>("MAILSYNCRQ", token + "<USEHTML>N"));
    EXPECT_FALSE(IsComplete<FxSyncRq>("V.EFILESYNCRQ", token + "<TOKEN2>1", 2));
    EXPECT_TRUE(IsComplete<FxSyncRs>("INTERSYNCRS", "<TOKEN2>1" + card, 2));
    // Either account will do, as the line before shows for the card, but both together are too
    // many.
    EXPECT_FALSE(IsComplete<FxSyncRs>("INTERSYNCRS", "<TOKEN2>1" + bank + card, 2));
}

// Of a group of which one will do the first is named, and nothing where too many are given.
TEST(Envelope, NamesWhatItsRuleFindsMissing) {
    const std::string bank = "<BANKACCTFROM></BANKACCTFROM>", card = "<CCACCTFROM></CCACCTFROM>";
    EXPECT_EQ(Missing<FxRequest>("OFX", ""), "SIGNONMSGSRQV1");
    EXPECT_EQ(Missing<FxResponse>("OFX", "", 2), "SIGNONMSGSRSV2");
    EXPECT_EQ(Missing<FxMessageSetRq>("SIGNONMSGSRQV1", ""), "SONRQ");
    // Another transaction of the same set does not stand in for the sign-on reply.
    EXPECT_EQ(Missing<FxMessageSetRs>("SIGNONMSGSRSV1", "<PINCHTRNRS></PINCHTRNRS>"), "SONRS");
    EXPECT_EQ(Missing<FxMessageSetRq>("BANKMSGSRQV1", ""), "STMTTRNRQ");
    EXPECT_EQ(Missing<FxMessageSetRq>("BILLPAYMSGSRQV1", ""), "PAYEETRNRQ");
    EXPECT_EQ(Missing<FxMessageSetRq>("SECLISTMSGSRQV1", ""), "SECLISTTRNRQ");
    EXPECT_EQ(Missing<FxMessageSetRs>("SECLISTMSGSRSV1", ""), "SECLISTTRNRS");

    EXPECT_EQ(Missing<FxTransRq>("INTRATRNRQ", ""), "TRNUID INTRARQ");
    // Nothing could be added to repair this wrapper, so the search ends at once with an empty
    // list.
    EXPECT_EQ(Missing<FxTransRq>("INTRATRNRQ", "<TRNUID>1<INTRARQ></INTRARQ><INTRAMODRQ></INTRAMODRQ>"), "");
    EXPECT_EQ(TakeWarnings(), Lines{"EXTRAAGG INTRAMODRQ"});
    // The first of a group follows the order of the class's own table: the reply names INTRACANRS
    // where the request above names INTRARQ.
    EXPECT_EQ(Missing<FxTransRs>("INTRATRNRS", ""), "TRNUID STATUS INTRACANRS");
    EXPECT_EQ(Missing<FxTransRs>("STMTTRNRS", "<TRNUID>1<STMTRS></STMTRS>"), "STATUS");
    // With a successful status the payload is required, so its tag is named.
    EXPECT_EQ(Missing<FxTransRs>("STMTTRNRS", "<TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>"), "STMTRS");

    EXPECT_EQ(Missing<FxSyncRq>("PMTSYNCRQ", ""), "REJECTIFMISSING TOKEN BANKACCTFROM");
    EXPECT_EQ(Missing<FxSyncRq>("PMTSYNCRQ", "<REJECTIFMISSING>N" + bank, 2), "TOKEN2");
    EXPECT_EQ(Missing<FxSyncRq>("PMTSYNCRQ", "<REJECTIFMISSING>N<TOKEN>1<REFRESH>Y" + bank), "");
    // TOKENONLY counts as the starting point, so neither a token nor an account is asked for, just
    // the missing INCIMAGES.
    EXPECT_EQ(Missing<FxSyncRq>("MAILSYNCRQ", "<REJECTIFMISSING>N<TOKENONLY>Y<USEHTML>N"), "INCIMAGES");
    EXPECT_EQ(Missing<FxSyncRs>("INTERSYNCRS", "", 2), "TOKEN2 BANKACCTFROM");
    EXPECT_EQ(Missing<FxSyncRs>("INTERSYNCRS", "<TOKEN2>1" + bank + card, 2), "");

    const std::string client = "<DTCLIENT>20240101<LANGUAGE>ENG<APPID>a<APPVER>1";
    // Here both alternatives are named one after the other, although either is enough, as the next
    // test shows.
    EXPECT_EQ(Missing<FxSignOnRq>("SONRQ", client + "<USERID>u"), "USERPASS USERKEY");
    // Neither reading these incomplete aggregates nor asking for their missing tags logs anything.
    EXPECT_EQ(TakeWarnings(), Lines{});
}

TEST(Envelope, SignOnNeedsCredentialsAndKeepsThemOutOfWarnings) {
    const std::string client = "<DTCLIENT>20240101<LANGUAGE>ENG<APPID>a<APPVER>1";
    EXPECT_FALSE(IsComplete<FxSignOnRq>("SONRQ", client + "<USERID>u"));
    EXPECT_TRUE(IsComplete<FxSignOnRq>("SONRQ", client + "<USERKEY>k"));

    const auto signOn = test::Make<FxSignOnRq>();
    // Long enough to set off the length warning of both fields. They still accept the value,
    // unlike the language below, which is refused.
    const std::string secret(200, 's');
    EXPECT_EQ(signOn->SetUserPass(secret.c_str()), FXSET_OK);
    EXPECT_EQ(signOn->SetUserKey(secret.c_str()), FXSET_OK);
    EXPECT_EQ(signOn->SetLanguage("ENGL"), FXSET_REFUSED);
    // A fixed text replaces the password and the key is left out altogether, while the language,
    // which is no secret, is quoted.
    EXPECT_EQ(TakeWarnings(),
              (Lines{"TOOLONG USERPASS 'Password too long'", "TOOLONG USERKEY", "BADFORMAT LANGUAGE 'ENGL'"}));
    EXPECT_EQ(signOn->GetLanguage().GetString(), "");
}

TEST(Envelope, AStatusCodeHasAtMostSixCharacters) {
    const auto status = test::Make<FxStatus>();
    // Drops whatever was logged before, so the last comparison sees only what SetCode reports.
    TakeWarnings();
    EXPECT_EQ(status->SetCode("-99999"), FXSET_OK);
    // The sign counts: "-99999" just fits with six characters, while "1000000" has seven. The
    // refused value leaves the earlier code in place.
    EXPECT_EQ(status->SetCode("1000000"), FXSET_REFUSED);
    EXPECT_EQ(status->GetCode(), -99999);
    EXPECT_EQ(TakeWarnings(), Lines{"TOOLONG CODE '1000000'"});
}

TEST(Envelope, AWrapperClearsAReplacedPayloadAndListsAWarningWithoutStatus) {
    const std::unique_ptr<FxTransRs> wrapper(NewOfType<FxTransRs>(FXTAG_WIRETRNRS));
    wrapper->SetActualTrans(NewOfType<FxTransBase>(FXTAG_WIRERS));
    // The wrapper keeps each kind of payload apart, so it must drop the WIRERS when the WIRECANRS
    // arrives. Otherwise two would be present and OneValidPresent would fail.
    wrapper->SetActualTrans(NewOfType<FxTransBase>(FXTAG_WIRECANRS));
    EXPECT_EQ(wrapper->OneValidPresent(), 1);
    wrapper->SetWarning(new FxWarning);
    // The warning is listed though no status was set, and the missing status leaves no dash.
    EXPECT_EQ(test::ChildTypes(*wrapper), "WIRECANRS WARNING");
}

TEST(Envelope, AMessageSetWritesItsOwnKindsInItsOwnOrder) {
    const std::unique_ptr<FxMessageSetRq> set(NewOfType<FxMessageSetRq>(FXTAG_BANKMSGSRQV1));
    // The three wrappers are added in the reverse of the order in which they must be written.
    EXPECT_EQ(set->AppendSync(NewOfType<FxSyncRq>(FXTAG_STPCHKSYNCRQ)), FXSET_OK);
    EXPECT_EQ(set->AppendTrans(NewOfType<FxTransRq>(FXTAG_STMTENDTRNRQ)), FXSET_OK);
    // A payment does not belong in a bank set. The refused wrapper is not taken over, so the smart
    // pointer still has to free it.
    const std::unique_ptr<FxTransRq> foreign(NewOfType<FxTransRq>(FXTAG_PMTTRNRQ));
    EXPECT_EQ(set->AppendTrans(foreign.get()), FXSET_REFUSED);
    EXPECT_EQ(set->AppendTrans(NewOfType<FxTransRq>(FXTAG_STMTTRNRQ)), FXSET_OK);
    FxSyncRq beyond;
    // The set holds one synchronisation at index 0, so index 2 would leave a gap. The object is on
    // the stack, which is only possible because it is refused.
    EXPECT_EQ(set->SetSync(2, &beyond), FXSET_REFUSED);
    EXPECT_EQ(test::Written(*set),
              "<BANKMSGSRQV1>\n<STMTTRNRQ>\n</STMTTRNRQ>\n<STMTENDTRNRQ>\n</STMTENDTRNRQ>\n"
              "<STPCHKSYNCRQ>\n</STPCHKSYNCRQ>\n</BANKMSGSRQV1>\n");

    EXPECT_FALSE(IsComplete<FxMessageSetRq>("BILLPAYMSGSRQV1", ""));
    // An empty reply set passes with a warning where the empty request set fails.
    EXPECT_TRUE(IsComplete<FxMessageSetRs>("BILLPAYMSGSRSV1", ""));
    EXPECT_EQ(TakeWarnings(), Lines{"MISSINGTAG BILLPAYMSGSRSV1"});
}

TEST(Envelope, ARootTakesEachKindOfItsVersionOnce) {
    // Adds the bank set first, so the written text shows whether the root moves the sign-on set to
    // the front. FxRequest does, FxXptRequest keeps the order of adding.
    const auto fill = [](FxRequest& root) {
        root.AppendMessageSet(NewOfType<FxMessageSetRq>(FXTAG_BANKMSGSRQV1));
        root.AppendMessageSet(NewOfType<FxMessageSetRq>(FXTAG_SIGNONMSGSRQV1));
    };
    const std::string bank = "<BANKMSGSRQV1>\n</BANKMSGSRQV1>\n", signOn = "<SIGNONMSGSRQV1>\n</SIGNONMSGSRQV1>\n";
    const auto root = test::Make<FxRequest>();
    const auto unordered = test::Make<FxXptRequest>();
    fill(*root);
    fill(*unordered);
    const std::unique_ptr<FxMessageSetRq> ofVersion2(NewOfType<FxMessageSetRq>(FXTAG_BANKMSGSRQV2));
    EXPECT_EQ(root->AppendMessageSet(ofVersion2.get()), FXSET_REFUSED);
    EXPECT_EQ(test::Written(*root), "<OFX>\n" + signOn + bank + "</OFX>\n");
    EXPECT_EQ(test::Written(*unordered), "<OFX>\n" + bank + signOn + "</OFX>\n");

    // Adding a second set of the same kind goes through, and only building reports it. Reading is
    // stricter and refuses the text at the second set.
    fill(*root);
    std::string text;
    FxBuilder builder;
    EXPECT_EQ(test::Write(*root, text, builder), FXBUILD_DUPLICATESET);
    EXPECT_EQ(test::ReadInto(*test::Make<FxRequest>(), "<OFX>" + bank + bank + "</OFX>"), FXPARSE_REFUSED);
    EXPECT_EQ(TakeWarnings(), (Lines{"EXTRAAGG BANKMSGSRQV1", "INVALIDAGG BANKMSGSRQV1"}));
}

TEST(Envelope, MapsRequestsToWhatCarriesThem) {
    EXPECT_EQ(FxTransRq::MsgIDToTranWrapper(FXTAG_PMTCANCRQ), FXTAG_PMTTRNRQ);
    EXPECT_EQ(FxTransRq::MsgIDToTranWrapper(FXTAG_INTERRQ), FXTAG_INTERTRNRQ);
    // Some requests have no wrapper to map to, and an element or a reply is no request at all.
    for (const FxTagID none : {FXTAG_MAILRQ, FXTAG_V_EFILERQ, FXTAG_V_IRS940, FXTAG_TRNUID, FXTAG_STMTRS}) {
        EXPECT_EQ(FxTransRq::MsgIDToTranWrapper(none), FXTAG_NONE);
    }
    EXPECT_EQ(FxSyncRq::MsgIDToSyncWrapper(FXTAG_PMTCANCRQ), FXTAG_PMTSYNCRQ);
    EXPECT_EQ(FxMessageSetRq::MsgIDToMsgSetID(FXTAG_MAILTRNRQ), FXTAG_EMAILMSGSET);
    // The message set is looked up by the wrapper's tag; the request inside it gives nothing.
    EXPECT_EQ(FxMessageSetRq::MsgIDToMsgSetID(FXTAG_MAILRQ), FXTAG_NONE);
}

}  // namespace
