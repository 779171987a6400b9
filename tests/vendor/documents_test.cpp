// Every vendor message with every element, in documents of both versions.
#include "tests/support/documents.h"
#include "cvfxsd32/cvfxsd32.h"

using namespace test;

namespace {

// Each test runs once for each version, and each run builds a new fixture object. Both files are
// therefore parsed and round-tripped before the test body starts, and a document that fails the
// round trip fails every test of its version. The messages that tests look at belong to these
// files and live as long as the fixture object.
class VendorDocument : public testing::TestWithParam<uint16_t> {
protected:
    bool IsV1() const { return GetParam() == 1; }

    // Finds the one message of class T without being told which file holds it. A default T gives
    // the tag, and the tag's name decides: VELM.BRANDRQ ends in RQ and is looked up in the
    // request, VELM.BRANDRS in the reply. The first match in depth-first order is taken.
    template <class T>
    const T* Message() const {
        const FxTagID type = T().GetType();
        return &Find<T>(FxUtility::TagToString(type).View().ends_with("RQ") ? *m_request : *m_reply, type);
    }

private:
    // Must stay above the two files, since members are initialised in the order of their
    // declaration and both use this name. Version 1 gives "vendor/services_v1_rq" and
    // "vendor/services_v1_rs", whose endings also choose the class of file to parse into.
    const std::string m_name = "vendor/services_v" + std::to_string(GetParam());
    const std::unique_ptr<FxFileOFX> m_request = RoundTripFixture(m_name + "_rq");
    const std::unique_ptr<FxFileOFX> m_reply = RoundTripFixture(m_name + "_rs");
};

// The generator puts the version itself into the test name, as in
// "Version/VendorDocument.BrandRequest/2".
INSTANTIATE_TEST_SUITE_P(Version, VendorDocument, testing::Values(1, 2), testing::PrintToStringParamName());

// Copies the texts into one list in the order of the arguments, so a single comparison covers many
// getters and a failure prints all the values together. Every argument needs a View().
template <class... Texts>
Lines TextsOf(const Texts&... texts) {
    return {std::string(texts.View())...};
}

// Gives the date as its own class spells it, so tests can compare it with the text in the
// document.
std::string Spelled(const FxDateTime& date) {
    FxString text;
    date.GetDateString(text);
    return std::string(text.View());
}

TEST_P(VendorDocument, BrandRequest) {
    const auto request = Message<FxVelmBrandRq>();
    const FxVelmSoftware& software = *request->GetVelmoraSoftware();
    EXPECT_EQ(TextsOf(software.GetSoftwareProductCode(), software.GetSoftwareVersion(), software.GetSoftwareOSCode()),
              (Lines{"BOOKS", "0900", "LINUX"}));
    EXPECT_EQ(software.GetVelmDistMethod(), 0);
    // Ends the test on a wrong count, before an entry is dereferenced.
    ASSERT_EQ(request->GetVelmSelectByBid()->GetNumVelmBIDInfo(), 2);
    const FxVelmBIDInfo& info = *request->GetVelmSelectByBid()->GetVelmBIDInfo(0);
    // The three ids differ, so a getter that reads its neighbour's field is noticed.
    EXPECT_EQ(std::tuple(info.GetBid(), info.GetDataID(), info.GetMasterID()), std::tuple(101u, 102u, 103u));
    EXPECT_EQ(Spelled(info.GetDateTimeUpdate()), "20240105");
}

TEST_P(VendorDocument, BrandReply) {
    const auto reply = Message<FxVelmBrandRs>();
    ASSERT_EQ(reply->GetVelmBrandDataList()->GetNumVelmBrandData(), 2);
    // The second entry has a bid but no details, shown by the dash. Details may therefore be read
    // from entry 0 only.
    EXPECT_EQ(ChildTypes(*reply->GetVelmBrandDataList()->GetVelmBrandData(1)), "VELM.BIDINFO -");

    const FxVelmBrandDetails& bank = *reply->GetVelmBrandDataList()->GetVelmBrandData(0)->GetVelmBrandDetails();
    // Where an element has a form for each version, the test asks the getter of the version at
    // hand. The indexes count from 0, so "CN=two" is the second of the distinguished names.
    EXPECT_EQ(TextsOf(bank.GetVelmBrandName(),
                      bank.GetVelmDistinguishedName(1),
                      bank.GetVelmFIShortName(),
                      bank.GetVelmTierCode(),
                      bank.GetAddress1(),
                      bank.GetAddress2(),
                      bank.GetCity(),
                      bank.GetState(),
                      bank.GetPostalCode(),
                      bank.GetCountry(),
                      bank.GetCSPhone(),
                      bank.GetTSPhone(),
                      bank.GetFAXPhone(),
                      bank.GetEMail(),
                      bank.GetVelmProfileCertID(0),
                      IsV1() ? bank.GetURL() : bank.GetURL2()),
              (Lines{"Harbor Bank",
                     "CN=two",
                     "Harbor",
                     "T1",
                     "2 Quay Street",
                     "Suite 4",
                     "Astoria",
                     "Oregon",
                     "97103",
                     "United States",
                     "555-0111",
                     "555-0112",
                     "555-0113",
                     "help@bank.example",
                     "cert-1",
                     "https://bank.example"}));
    // Converting the results to int lets one vector hold them all. The expected numbers follow the
    // order of the getters, so the 4 belongs to the KRL flag and the 2 to the brand category.
    EXPECT_EQ((std::vector<int>{bank.GetVelmBrandStatus(),
                                bank.GetVelmKRLFlag(),
                                bank.GetVelmTierType(),
                                bank.GetVelmDistMethod(),
                                bank.GetBrandCategory(),
                                bank.GetUserSpecificProfile()}),
              (std::vector{1, 4, 1, 1, 2, 1}));
    EXPECT_EQ(bank.GetBIDRef1(), 104u);
    EXPECT_STREQ(bank.GetFI()->GetFId(), "105");

    const FxVelmServiceList& services = *bank.GetVelmServiceList();
    // The document lists the services in the order of their numbers, so entry i holds i, from 0 to
    // 4. The plus turns either getter's result into a plain integer, which gives both branches one
    // type.
    for (uint16_t i = 0; i < 5; ++i) EXPECT_EQ(IsV1() ? +services.GetService(i) : +services.GetService2(i), i);
    const FxVelmSPURLList& urls = *bank.GetVelmSPURLList();
    EXPECT_STREQ(IsV1() ? urls.GetServiceProviderURL(1) : urls.GetServiceProviderURL2(1), "https://two.example");

    const FxVelmSPChange& change = *bank.GetSpChange();
    EXPECT_EQ(
        TextsOf(
            IsV1() ? change.GetSpProfileURL() : change.GetSpProfileURL2(), change.GetCleanMsg(), change.GetDirtyMsg()),
        (Lines{"https://new.example", "Rates < 1%", "Please update"}));
    EXPECT_EQ(Spelled(change.GetDtDirtyMsg()), "20240113");
    // The two neighbouring flags have opposite values, so one read in place of the other would
    // fail.
    EXPECT_EQ(change.GetRetainMerchantAddr(), 0);
    EXPECT_EQ(change.GetHaltSession(), 1);

    const FxVelmBrowserCentric& feature = *bank.GetVelmBrowserCentric(0);
    EXPECT_EQ(TextsOf(feature.GetVelmWebFeatureName(), feature.GetVelmAccessURL()),
              (Lines{"statements", "https://bank.example/files"}));
    EXPECT_EQ(feature.GetVelmAccessMethod(), 2);
}

TEST_P(VendorDocument, MarketTiers) {
    // The request and the reply carry different dates, 7 and 14 January, so neither can pass with
    // the value of the other.
    EXPECT_EQ(Spelled(Message<FxVelmMktTierRq>()->GetTierDTUpdate()), "20240107");

    const auto reply = Message<FxVelmMktTierRs>();
    EXPECT_EQ(Spelled(reply->GetTierDTUpdate()), "20240114");
    ASSERT_EQ(reply->GetNumTierDef(), 2);
    const FxVelmTierDef& tier = *reply->GetTierDef(0);
    EXPECT_EQ(tier.GetVelmTierType(), 1);
    EXPECT_EQ(tier.GetVelmDistMethod(), 1);
    EXPECT_EQ(TextsOf(tier.GetVelmTierCode(), tier.GetFeatureName(0), tier.GetFeatureName(1)),
              (Lines{"T1", "quotes", "trading"}));
    // The first tier has 1 here, so this also shows that each entry keeps a value of its own.
    EXPECT_EQ(reply->GetTierDef(1)->GetVelmDistMethod(), 0);
}

TEST_P(VendorDocument, ClientLogAndSurvey) {
    const auto log = Message<FxVelmClientLogRq>();
    EXPECT_STREQ(log->GetVelmRegid(), "reg-1");
    ASSERT_EQ(log->GetNumPlatformInfo(), 2);
    // No dash appears: all four children are set, among them the hardware information that is
    // dereferenced next.
    EXPECT_EQ(ChildTypes(*log->GetPlatformInfo(0)), "VELM.SWINFO VELM.HWINFO VELM.OSINFO VELM.INTERNETCONFIG");
    const FxVelmHwInfo& machine = *log->GetPlatformInfo(0)->GetVelmHwInfo();
    // Speed, memory and colour are kept as texts, not numbers, which is why a value such as "24
    // bits" comes back with its unit.
    EXPECT_EQ(TextsOf(machine.GetVelmHwPlatform(),
                      machine.GetVelmMfg(),
                      machine.GetVelmColor(),
                      machine.GetVelmModemSpd(),
                      machine.GetVelmCpu(),
                      machine.GetVelmRam(),
                      machine.GetVelmScreenResolution()),
              (Lines{"PC", "Acme", "24 bits", "56000", "x86-64", "16384", "1920x1080"}));

    // This message is in the same request file as the log above. Its own registration id, reg-2
    // against reg-1, tells the two apart.
    const auto survey = Message<FxVelmSurveyRq>();
    const FxVelmSurveyInfo& answers = *survey->GetVelmSurveyInfo();
    ASSERT_EQ(answers.GetNumSurveyItem(), 2);
    const FxVelmSurveyItem& answer = *answers.GetSurveyItem(0);
    EXPECT_EQ(TextsOf(survey->GetVelmRegid(),
                      answers.GetVelmSurveyId(),
                      answer.GetVelmKwnLabel(),
                      answer.GetVelmAswLabel(),
                      answer.GetVelmAddAsw()),
              (Lines{"reg-2", "spring", "Q1", "A3", "Faster, please"}));
}

TEST_P(VendorDocument, InstitutionUsageLog) {
    const auto log = Message<FxVelmFiUsageLogRQ>();
    const FxVelmFiUsage& usage = *log->GetVelmFiUsage(0);
    // Only the URL depends on the version; the other elements have one getter for both.
    EXPECT_EQ(TextsOf(usage.GetVelmUid2(),
                      IsV1() ? usage.GetURL() : usage.GetURL2(),
                      usage.GetVelmSp(),
                      usage.GetPostalCode(),
                      usage.GetVelmSessionId()),
              (Lines{"user", "https://ofx.example", "Provider", "97301", "session-1"}));
    EXPECT_EQ(usage.GetVelmBid(), 101u);
    EXPECT_EQ(usage.GetVelmStatus(), 503);
    // Joined into one text, so that start and end cannot be exchanged unnoticed.
    EXPECT_EQ(Spelled(usage.GetVelmDtStart()) + " " + Spelled(usage.GetVelmDtEnd()), "20240108 20240109");
    const FxVelmOfxMessage& message = *usage.GetOfxMsgSetInfo(0)->GetOfxMessage(0);
    EXPECT_STREQ(IsV1() ? message.GetVelmMessage() : message.GetVelmMessage2(), "STMTRQ");
    // The message has a status of its own, apart from the 503 of the usage record that contains
    // it.
    EXPECT_EQ(message.GetVelmStatus(), 2000);
}

TEST_P(VendorDocument, CustomerUsageLog) {
    const auto log = Message<FxVelmCuUsageLogRQ>();
    const FxVelmCuUsage& usage = *log->GetVelmCuUsage(0);
    EXPECT_STREQ(usage.GetVelmRegid(), "reg-3");
    // Has to end the test on a mismatch, because the cast below relies on child 0 being present
    // and being the customer.
    ASSERT_EQ(ChildTypes(usage), "VELM.CUSTINFO VELM.PLATFORMINFO VELM.OFXMSGSETINFO");
    // Reached through the general child interface. A cast to a reference throws std::bad_cast if
    // the object is of another class.
    const auto& ada = dynamic_cast<const FxVelmCustInfo&>(*usage.GetChild(0));
    // Similar fields hold different texts, such as the phone numbers ending in 0101 and 0102, so
    // mixed-up getters show. The language is an object and is asked for its text first.
    EXPECT_EQ(TextsOf(ada.GetFirstName(),
                      ada.GetMiddleName(),
                      ada.GetLastName(),
                      ada.GetDayPhone(),
                      ada.GetEveningPhone(),
                      ada.GetAddress1(),
                      ada.GetAddress2(),
                      ada.GetAddress3(),
                      ada.GetCity(),
                      ada.GetState(),
                      ada.GetPostalCode(),
                      ada.GetCountry(),
                      ada.GetVelmSex(),
                      ada.GetVelmEmail(),
                      ada.GetLanguage().GetString()),
              (Lines{"Ada",
                     "B",
                     "Cole",
                     "555-0101",
                     "555-0102",
                     "1 Mill Lane",
                     "Floor 2",
                     "Room 3",
                     "Salem",
                     "OR",
                     "97301",
                     "USA",
                     "F",
                     "ada@example.com",
                     "FRA"}));
    // Not an individual, whose number is 1.
    EXPECT_EQ(ada.GetVelmCustTypeEnum(), 2);
    EXPECT_EQ(ada.GetVelmBirthYear(), 1970);
    EXPECT_EQ(ada.GetVelmCanSell(), 1);
    EXPECT_EQ(Spelled(ada.GetVelmDTRegister()), "20230110");
}

}  // namespace
