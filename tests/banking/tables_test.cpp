// The tag tables and child numbering that hosts see. Their order often differs from the writing order.
#include "cvfxsd32/cvfxsd32.h"
#include "tests/support/aggregates.h"

namespace {

// Each row pairs a newly made object with space-separated lists that must match in content and
// order. A suffix ties a tag to versions: DTAVAIL/2+ belongs to version 2 onwards, which is why
// the transfer tests see version 1 refuse that date.
TEST(BankingTables, ListTheValidAndRequiredTagsAndTheChildSlots) {
    // A null pointer here says that the required list equals the valid one. It differs from an
    // empty string, which expects no required tags, as for FxXferInfo. The check below compares
    // addresses, so this must stay null and not become some text.
    constexpr const char* kSame = nullptr;
    const struct {
        // The reference binds to the temporary in each row. Brace initialisation of an aggregate
        // extends that temporary's life to the life of the array, so the objects still exist in
        // the loop. Giving the struct a constructor would end that and leave dangling references.
        const FxDataObj& object;
        const char* valid;
        const char* required;
        // A dash is a child slot that is still empty, and an empty string means that no slot is
        // counted yet. Slots are not tags: FxXferInfo lists four account tags but shows two slots,
        // one for each side, since a side holds either a bank or a card account.
        const char* slots;
    } cases[] = {
        {FxStatementEndRq(), "BANKACCTFROM DTSTART DTEND", "BANKACCTFROM", "-"},
        {FxCCStatementEndRq(), "CCACCTFROM DTSTART DTEND", "CCACCTFROM", "-"},
        {FxStatementEndRs(), "BANKACCTFROM CLOSING CURDEF", "BANKACCTFROM CURDEF", "-"},
        {FxCCStatementEndRs(), "CCACCTFROM CCCLOSING CURDEF", "CCACCTFROM CURDEF", "-"},
        {FxClosing(),
         "CURRENCY ORIGCURRENCY FITID DTOPEN DTCLOSE DTNEXT BALOPEN BALCLOSE BALMIN DEPANDCREDIT CHKANDDEB TOTALFEES "
         "TOTALINT DTPOSTSTART DTPOSTEND MKTGINFO",
         "FITID DTCLOSE BALCLOSE DTPOSTSTART DTPOSTEND",
         "-"},
        {FxCCClosing(),
         "CURRENCY ORIGCURRENCY FITID DTOPEN DTCLOSE DTNEXT BALOPEN BALCLOSE DTPMTDUE MINPMTDUE FINCHG PAYANDCREDIT "
         "PURANDADV DEBADJ CREDITLIMIT DTPOSTSTART DTPOSTEND MKTGINFO",
         "FITID DTCLOSE BALCLOSE DTPOSTSTART DTPOSTEND",
         "-"},

        {FxStopCheckRq(), "BANKACCTFROM CHKRANGE CHKDESC", "BANKACCTFROM", "- - -"},
        {FxStopCheckRs(), "BANKACCTFROM STPCHKNUM CURDEF FEE FEEMSG", kSame, ""},
        {FxCheckRange(), "CHKNUMSTART CHKNUMEND", "CHKNUMSTART", ""},
        {FxCheckDescription(), "NAME CHECKNUM DTUSER TRNAMT", "NAME", ""},
        {FxStopCheckNumber(),
         "CURRENCY ORIGCURRENCY CHECKNUM NAME DTUSER TRNAMT CHKSTATUS CHKERROR",
         "CHECKNUM CHKSTATUS",
         "-"},

        {FxMail(), "MSGBODY USERID DTCREATED FROM TO SUBJECT INCIMAGES USEHTML", kSame, ""},
        {FxMailRq(), "MAIL", kSame, "-"},
        {FxBankMailRs(), "BANKACCTFROM CCACCTFROM MAIL", "MAIL", "- -"},
        {FxInvestmentMailRq(), "INVACCTFROM MAIL", kSame, "- -"},
        {FxCheckMailRs(), "BANKACCTFROM MAIL CHECKNUM TRNAMT DTUSER FEE", "BANKACCTFROM MAIL CHECKNUM", "- -"},
        {FxDepositMailRs(), "BANKACCTFROM MAIL TRNAMT DTUSER FEE", "BANKACCTFROM MAIL TRNAMT", "- -"},
        {FxGetMimeRq(), "URL/1 URL2/2+", kSame, ""},
        {FxEMailMessageSetV2(), "MSGSETCORE MAILSUP GETMIMESUP", kSame, "-"},

        {FxXferInfo(), "BANKACCTFROM BANKACCTTO CCACCTFROM CCACCTTO TRNAMT DTDUE DTAVAIL/2+ MEMO2/2+", "", "- -"},
        {FxXferProcessingStatus(), "XFERPRCCODE DTXFERPRC", kSame, ""},
        {FxIntraRq(), "XFERINFO", kSame, "-"},
        {FxIntraRs(),
         "XFERINFO CURDEF SRVRTID/1 SRVRTID2/2+ DTXFERPRJ DTPOSTED RECSRVRTID/1 RECSRVRTID2/2+ XFERPRCSTS",
         "XFERINFO CURDEF SRVRTID/1 SRVRTID2/2+",
         "- -"},
        {FxInterRs(),
         "XFERINFO CURDEF SRVRTID/1 SRVRTID2/2+ DTXFERPRJ DTPOSTED RECSRVRTID/1 RECSRVRTID2/2+ REFNUM XFERPRCSTS",
         "XFERINFO CURDEF SRVRTID/1 SRVRTID2/2+",
         "- -"},
        {FxInterModifyRq(), "XFERINFO SRVRTID/1 SRVRTID2/2+", kSame, "-"},
        {FxIntraModifyRs(), "XFERINFO XFERPRCSTS SRVRTID/1 SRVRTID2/2+", "XFERINFO SRVRTID/1 SRVRTID2/2+", "- -"},
        {FxWireCancelRq(), "SRVRTID/1 SRVRTID2/2+", kSame, ""},

        {FxWireRq(),
         "BANKACCTFROM WIREBENEFICIARY WIREDESTBANK TRNAMT DTDUE PAYINSTRUCT",
         "BANKACCTFROM WIREBENEFICIARY WIREDESTBANK TRNAMT",
         "- - -"},
        {FxWireRs(),
         "BANKACCTFROM WIREBENEFICIARY WIREDESTBANK CURDEF SRVRTID/1 SRVRTID2/2+ TRNAMT DTDUE PAYINSTRUCT DTXFERPRJ "
         "DTPOSTED FEE CONFMSG",
         "BANKACCTFROM WIREBENEFICIARY CURDEF SRVRTID/1 SRVRTID2/2+ TRNAMT",
         "- - -"},
        {FxWireBeneficiary(), "BANKACCTTO NAME MEMO/1 MEMO2/2+", "BANKACCTTO NAME", "-"},
        {FxWireDestinationBank(), "EXTBANKDESC", kSame, "-"},
        {FxExtBankDesc(),
         "NAME BANKID ADDR1 ADDR2 ADDR3 CITY STATE POSTALCODE COUNTRY PHONE",
         "NAME BANKID ADDR1 CITY STATE POSTALCODE",
         ""},

        {FxRecInstruction(), "FREQ NINSTS", "FREQ", ""},
        {FxRecTransferRq(), "", "", ""},
        {FxRecIntraRq(), "RECURRINST INTRARQ/1 XFERINFO/2+", kSame, ""},
        {FxRecInterRq(), "RECURRINST INTERRQ/1 XFERINFO/2+", kSame, ""},
        {FxRecIntraRs(), "RECURRINST INTRARS/1 XFERINFO/2+ RECSRVRTID/1 RECSRVRTID2/2+", kSame, ""},
        {FxRecInterRs(), "RECURRINST INTERRS/1 XFERINFO/2+ RECSRVRTID/1 RECSRVRTID2/2+", kSame, ""},
        {FxRecIntraModifyRq(), "RECURRINST INTRARQ/1 XFERINFO/2+ RECSRVRTID/1 RECSRVRTID2/2+ MODPENDING", kSame, ""},
        {FxRecInterModifyRq(),
         "RECURRINST INTERRQ RECSRVRTID/1 RECSRVRTID2/2+ MODPENDING XFERINFO/2+",
         "RECURRINST RECSRVRTID/1 RECSRVRTID2/2+ MODPENDING XFERINFO/2+",
         ""},
        {FxRecIntraModifyRs(),
         "RECURRINST INTRARS RECSRVRTID/1 RECSRVRTID2/2+ MODPENDING XFERINFO/2+",
         "RECURRINST RECSRVRTID/1 RECSRVRTID2/2+ MODPENDING XFERINFO/2+",
         ""},
        {FxRecInterModifyRs(),
         "RECURRINST INTERRS RECSRVRTID/1 RECSRVRTID2/2+ MODPENDING XFERINFO/2+",
         "RECURRINST RECSRVRTID/1 RECSRVRTID2/2+ MODPENDING XFERINFO/2+",
         ""},
        {FxRecInterCancelRs(), "RECSRVRTID/1 RECSRVRTID2/2+ CANPENDING", kSame, ""},
    };
    for (const auto& [object, valid, required, slots] : cases) {
        // The valid list labels a failure, because the row itself carries no name for its object.
        SCOPED_TRACE(valid);
        EXPECT_EQ(test::ValidTags(object), valid);
        EXPECT_EQ(test::RequiredTags(object), required == kSame ? valid : required);
        EXPECT_EQ(test::ChildTypes(object), slots);
    }
}

// Which answer a handler gives to an unknown tag depends on the class. The single transfer
// messages accept both an element and an aggregate, while the recurring messages, FxWireRq and
// FxXferInfo refuse both. FxWireCancelRq splits the two: it accepts the element but refuses the
// aggregate, so one answer cannot be derived from the other.
TEST(BankingHandlers, AnswerAForeignTagWithSuccessOnlyInSingleTransfers) {
    const struct {
        // The handlers change the object, so a const reference would not do. An rvalue reference
        // can bind to the temporary, and the const of the loop variable does not reach through a
        // reference member, so non-const methods can still be called.
        FxDataObj&& object;
        FxParseStatus toElement;
        FxParseStatus toAggregate;
    } cases[] = {
        {FxInterRq(), FXPARSE_OK, FXPARSE_OK},
        {FxInterRs(), FXPARSE_OK, FXPARSE_OK},
        {FxIntraModifyRq(), FXPARSE_OK, FXPARSE_OK},
        {FxIntraModifyRs(), FXPARSE_OK, FXPARSE_OK},
        {FxWireCancelRq(), FXPARSE_OK, FXPARSE_REFUSED},
        {FxWireRq(), FXPARSE_REFUSED, FXPARSE_REFUSED},
        {FxRecIntraRs(), FXPARSE_REFUSED, FXPARSE_REFUSED},
        {FxRecIntraCancelRq(), FXPARSE_REFUSED, FXPARSE_REFUSED},
        {FxXferInfo(), FXPARSE_REFUSED, FXPARSE_REFUSED},
    };
    FxSimpleParser parser;
    // SUBJECT appears in the table above under FxMail alone, which makes it foreign to the
    // transfer and wire messages used here.
    const FxTagDictionaryEntry foreign{FXTAG_SUBJECT, "SUBJECT"};
    for (const auto& c : cases) {
        SCOPED_TRACE(test::ValidTags(c.object));
        // The object is given its parser before either handler runs. The aggregate is then offered
        // to the same object that has just answered the element, so the second result also shows
        // that the first left it able to answer.
        c.object.SetupForParsing(&parser);
        EXPECT_EQ(c.object.HandleTagElement(&foreign, FxString("x")), c.toElement);
        EXPECT_EQ(c.object.HandleTagStart(&foreign), c.toAggregate);
    }
}

// The paired classes share a base, so the compiler accepts the call and the refusal has to come at
// run time. Similar tables are not enough: FxIntraRs and FxInterRs differ in the table above by
// REFNUM alone, and the copy still returns 0.
TEST(BankingCopies, RefuseARelativeWithOtherTables) {
    const struct {
        FxTransBase&& target;
        FxTransBase&& source;
    } cases[] = {
        {FxMailRq(), FxBankMailRq()},
        {FxCheckMailRs(), FxDepositMailRs()},
        {FxIntraRs(), FxInterRs()},
        {FxRecIntraRq(), FxRecInterRq()},
        {FxIntraCancelRq(), FxIntraModifyRq()},
        {FxStatementEndRq(), FxCCStatementEndRq()},
    };
    for (const auto& c : cases) {
        // The type is read before the copies, so that the last check can show that a refused copy
        // did not take over the source's type. A null source is refused in the same way, with 0.
        const FxTagID type = c.target.GetType();
        EXPECT_EQ(c.target.DeepCopyFrom(&c.source), 0);
        EXPECT_EQ(c.target.DeepCopyFrom(nullptr), 0);
        EXPECT_EQ(c.target.GetType(), type);
    }
}

}  // namespace
