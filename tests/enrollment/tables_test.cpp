// The tag tables and child numbers that do not simply follow the writing order.
#include "cvfxsd32/cvfxsd32.h"
#include "tests/support/aggregates.h"

namespace {

// One row of the comparison: an aggregate and the tags that its tables should give, separated by
// blanks. A suffix such as /1 or /2+ gives the versions that a tag belongs to, and a tag without
// one has no such limit. In the list of children a dash stands for a place that holds no object
// yet.
struct Tables {
    // The rows bind this reference to temporaries. They live as long as the array only because the
    // rows are initialised as plain aggregates with braces; a constructor in this struct would end
    // that and leave the references dangling.
    const FxDataObj& object;
    std::string valid;
    std::string required;
    std::string children;
};

TEST(EnrollmentTables, KeepTheirOrderAndVersions) {
    // Two rows share this run of valid tags, but neither takes its required tags from it:
    // FxEnrollRq requires MIDDLENAME yet not ADDR2 or ADDR3, and FxChangeUserInfoRq requires none.
    const std::string person =
        "FIRSTNAME MIDDLENAME LASTNAME ADDR1 ADDR2 ADDR3 CITY STATE POSTALCODE COUNTRY DAYPHONE EVEPHONE EMAIL";
    // The two tags replace each other by version, so both stand in a required list although a
    // single version uses just one: SVCSTATUS in version 1, SVCSTATUS2 from version 2.
    const std::string status = "SVCSTATUS/1 SVCSTATUS2/2+";
    // The required tags are spelled out because their order is a table of its own.
    // FxMessageSetList has SIGNONMSGSET before PROFMSGSET there, but after it among its valid
    // tags.
    const Tables cases[] = {
        {FxAccountInfoRs(), "ACCTINFO DTACCTUP", "DTACCTUP", ""},
        {FxBankOrCCAccountInfo(), status + " REASON/2+", status, ""},
        {FxCCAccountInfo(),
         "CCACCTFROM SUPTXDL XFERSRC XFERDEST " + status + " REASON/2+",
         "CCACCTFROM SUPTXDL XFERSRC XFERDEST " + status,
         "-"},
        {FxAccountServiceRs(),
         "SVCADD SVCCHG SVCDEL SVC/1 SVC2/2+ " + status + " REASON/2+",
         "SVC/1 SVC2/2+ " + status,
         "-"},
        {FxAction(), "BANKACCTTO BANKACCTFROM CCACCTTO CCACCTFROM INVACCTTO INVACCTFROM PREAUTHTOKEN/2+", "", "- -"},
        {FxEnrollRq(),
         "BANKACCTFROM INVACCTFROM CCACCTFROM " + person + " USERID TAXID SECURITYNAME DATEBIRTH",
         "FIRSTNAME MIDDLENAME LASTNAME ADDR1 CITY STATE POSTALCODE COUNTRY DAYPHONE EVEPHONE EMAIL TAXID SECURITYNAME "
         "DATEBIRTH",
         "-"},
        {FxChangeUserInfoRq(), "USERID/2+ " + person, "", ""},
        {FxChangeUserInfoRs(), "USERID/2+ " + person + " DTINFOCHG", "DTINFOCHG", ""},
        {FxPinChangeRs(), "USERID DTCHANGED", "USERID", ""},
        {FxSignUpMessageSetV2(),
         "MSGSETCORE CLIENTENROLL WEBENROLL OTHERENROLL CHGUSERINFO AVAILACCTS CLIENTACTREQ PREAUTH/2+",
         "MSGSETCORE CHGUSERINFO AVAILACCTS CLIENTACTREQ PREAUTH/2+",
         "- - - -"},
        {FxProfileRs(),
         "MSGSETLIST SIGNONINFOLIST DTPROFUP FINAME ADDR1 ADDR2 ADDR3 CITY STATE POSTALCODE COUNTRY CSPHONE TSPHONE "
         "FAXPHONE URL/1 URL2/2+ URLGETREDIRECT/2+ EMAIL VELM.RTN VELM.BROKERID VELM.KRL VELM.ZMT",
         "MSGSETLIST SIGNONINFOLIST DTPROFUP FINAME ADDR1 CITY STATE POSTALCODE COUNTRY",
         "- -"},
        {FxMessageSetList(),
         "SIGNUPMSGSET BANKMSGSET CREDITCARDMSGSET INVSTMTMSGSET SECLISTMSGSET INTERXFERMSGSET WIREXFERMSGSET "
         "BILLPAYMSGSET EMAILMSGSET PROFMSGSET SIGNONMSGSET",
         "SIGNONMSGSET PROFMSGSET",
         ""},
        {FxSignOnInfo(),
         "SIGNONREALM CLIENTUIDREQ MIN MAX CHARTYPE CASESEN SPECIAL SPACES PINCH CHGPINFIRST PWTYPE/2+",
         "SIGNONREALM MIN MAX CHARTYPE CASESEN SPECIAL SPACES PINCH CHGPINFIRST",
         ""},
        {FxMessageSetCore(),
         "VER URL/1 URL2/2+ OFXSEC TRANSPSEC SIGNONREALM LANGUAGE SYNCMODE RESPFILEER SPNAME COUNTRY/2+ VELM.TIMEOUT "
         "VELM.HRGCERTID VELM.TYPE1CERTID",
         "VER URL/1 URL2/2+ OFXSEC TRANSPSEC SIGNONREALM LANGUAGE SYNCMODE RESPFILEER",
         ""},
        {FxBankMessageSetV1(),
         "MSGSETCORE XFERPROF STPCHKPROF EMAILPROF INVALIDACCTTYPE/1 INVALIDACCTTYPE2/2+ CLOSINGAVAIL",
         "MSGSETCORE EMAILPROF CLOSINGAVAIL",
         "- - - -"},
        {FxInterXferMessageSetV2(),
         "MSGSETCORE XFERPROF CANBILLPAY CANCELWND DOMXFERFEE INTLXFERFEE CANMULTI/2+",
         "MSGSETCORE XFERPROF CANBILLPAY CANCELWND DOMXFERFEE INTLXFERFEE",
         "- -"},
        {FxWireXferMessageSetV1(),
         "MSGSETCORE PROCDAYSOFF PROCENDTM CANSCHED DOMXFERFEE INTLXFERFEE",
         "MSGSETCORE PROCENDTM CANSCHED DOMXFERFEE INTLXFERFEE",
         "-"},
    };
    for (const Tables& expected : cases) {
        // The list of valid tags tells the rows apart in a failure message.
        SCOPED_TRACE(expected.valid);
        EXPECT_EQ(test::ValidTags(expected.object), expected.valid);
        EXPECT_EQ(test::RequiredTags(expected.object), expected.required);
        EXPECT_EQ(test::ChildTypes(expected.object), expected.children);
    }
}

}  // namespace
