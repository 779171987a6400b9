#include "cvfxsd32/payroll/setup/sign_on.h"

#include "cvfxsd32/payroll/setup/builder.h"
#include "tests/support/documents.h"

namespace {

using namespace test;

PayrollSignOnRq* NewSignOn() {
    auto* signOn = new PayrollSignOnRq;
    signOn->SetDtClient(FxDateTime(2024, 3, 1));
    signOn->SetUserId("ada");
    signOn->SetUserPass("secret");
    signOn->SetLanguage(FxString("ENG"));
    signOn->SetOAuth2("token-1");
    signOn->SetSubsNum("");
    signOn->SetRqEIN("12-3456789");
    signOn->SetCVUserName("Admin");
    signOn->SetIPAddress("192.0.2.7");
    signOn->SetUniqueFileID("f-1");
    signOn->SetFullFilename("Reed & Sons");
    signOn->SetAppIdString("BOOKKEEPER");
    signOn->SetAppVerString("34.0.R5");
    return signOn;
}

constexpr char kSignOn[] = R"(
    <SONRQ>
        <DTCLIENT>20240301
        <USERID>ada
        <USERPASS>secret
        <LANGUAGE>ENG
        <APPVER>34.0.R5
        <APPID>BOOKKEEPER
        <V.CVFILENAME>Reed &amp; Sons
        <V.CVFILEID>f-1
        <V.IPADDRESS>192.0.2.7
        <V.CVUSERNAME>Admin
        <V.RQEIN>12-3456789
        <V.SUBSCRIPTIONNUM>
        <OAUTH2SIGNON>token-1
    </SONRQ>
)";

TEST(PayrollSignOn, TakesThePlaceOfThePlainOneInAnEnrollment) {
    const auto file = RoundTripFixture("payroll_setup/enrollment_rq", {.deepCopies = false});
    Find<FxMessageSetRq>(*file, FXTAG_SIGNONMSGSRQV1).SetSignOnRq(NewSignOn());

    const std::string plain = Fixture("payroll_setup/enrollment_rq");
    const std::string expected =
        plain.substr(0, plain.find("<SONRQ>")) + Unindented(kSignOn) + plain.substr(plain.find("</SIGNONMSGSRQV1>"));
    FxPayrollBuilder builder;
    builder.SetCRLFoption(FXCRLF_LF);
    FxBuffer buffer(0, 0);
    EXPECT_EQ(builder.Build(&buffer, file.get()), FXBUILD_OK);
    EXPECT_EQ(buffer.View(), expected);
}

TEST(PayrollSignOn, ItsApplicationIsApartFromTheBasesAndItClosesItsElements) {
    PayrollSignOnRq signOn;
    signOn.SetAppVerString("34.0");
    EXPECT_EQ(signOn.ValidateTag(FXTAG_V_PAYROLL), 1);
    EXPECT_EQ(signOn.ValidateTag(FXTAG_APPVER), 0);
    signOn.SetAppVer(9);
    EXPECT_EQ(Written(signOn, FxBuilder(FXCRLF_CRLF, 1)),
              "<SONRQ>\n<APPVER>0009\n</APPVER>\n<APPVER>34.0\n</APPVER>\n</SONRQ>\n");
    EXPECT_EQ(RequiredTags(signOn),
              "DTCLIENT LANGUAGE V.PAYROLL V.ONSERVICE V.CVFILENAME V.CVFILEID V.IPADDRESS V.CVUSERNAME");
}

TEST(PayrollSignOn, IsCopiedWholeOrNotAtAll) {
    FxMessageSetRq set;
    set.SetType(FXTAG_SIGNONMSGSRQV1);
    set.SetSignOnRq(NewSignOn());
    EXPECT_EQ(Written(*FxMessageSetRq(set).GetSignOnRq()), Unindented(kSignOn));
    EXPECT_EQ(FxMessageSetRq().DeepCopyFrom(&set), 0);
}

}  // namespace
