// Whole sign-up and profile documents of both versions. Neighbouring flags differ in at least one of the two.
#include "tests/support/documents.h"
#include "cvfxsd32/cvfxsd32.h"

namespace {

template <class... Flags>
std::string YesNo(Flags... flags) {
    // One letter per flag, in the order of the arguments, so a failed comparison shows which flag
    // is wrong: 1, 0, 1 gives YNY. Any value other than zero counts as yes.
    return {(flags ? 'Y' : 'N')...};
}

template <class... Texts>
std::string Joined(const Texts&... texts) {
    // Each text is closed by a bar, so an empty one stays visible: "Call us" and "" give "Call
    // us||". The fold needs at least one text.
    return ((std::string(texts.View()) + "|") + ...);
}

// Runs every test for version 1 and for version 2. A test calls Load before it uses Message or
// Descriptor, as m_file is null until then.
class EnrollmentDocument : public testing::TestWithParam<uint16_t> {
protected:
    uint16_t Version() const { return GetParam(); }
    // Both values are evaluated whatever the version, so a getter of the other version is called
    // as well and must cope with an absent element.
    template <class T>
    T ByVersion(T first, T second) const {
        return Version() == 1 ? first : second;
    }

    void Load(const std::string& topic, const std::string& direction) {
        // Topic signup and direction rq of version 2 give enrollment/signup_v2_rq. The name is
        // kept because the test of the setters compares with the same fixture again.
        m_name = "enrollment/" + topic + "_v" + std::to_string(Version()) + "_" + direction;
        m_file = test::RoundTripFixture(m_name);
    }

    /// The document's first message of the class.
    template <class T>
    const T& Message() {
        // The tag comes from a default object, so this works only for classes that know their tag
        // from the start. The transaction wrappers below are looked up with an explicit tag
        // instead.
        return test::Find<T>(*m_file, T().GetType());
    }

    template <class T>
    const T& Descriptor(uint16_t entry) {
        const FxMessageSetList& list = *Message<FxProfileRs>().GetMessageSetList();
        // A descriptor of another class throws std::bad_cast instead of giving null. Tests ask for
        // V1 classes in both versions, so a version 2 document passes only if its descriptor is of
        // that class or derived from it.
        return dynamic_cast<const T&>(*list.GetMessageSetProfile(entry)->GetMessageSetVersion(0));
    }

    std::string m_name;
    std::unique_ptr<FxFileOFX> m_file;
};

// The parameter becomes the end of the test name, so a failure names the version.
INSTANTIATE_TEST_SUITE_P(Version, EnrollmentDocument, testing::Values(1, 2), testing::PrintToStringParamName());

TEST_P(EnrollmentDocument, AHostsSettersFillAnEnrollmentAndAPinChange) {
    auto enroll = test::Make<FxEnrollRq>(Version());
    // The tag decides the class: a card account in version 1, a bank account in version 2. Both
    // kinds thus go through the same setter of the enrollment.
    FxBankOrCCAccount* account = FxBankOrCCAccount::NewAcctFrom(ByVersion(FXTAG_CCACCTFROM, FXTAG_BANKACCTFROM));
    account->SetMsgSetVersion(Version());
    account->SetAccountID(ByVersion("2002", "1001"));
    // A card account has no bank ID or account type, so this runs in version 2 only.
    if (auto* bank = dynamic_cast<FxBankAccount*>(account)) {
        bank->SetBankID("121099999");
        bank->SetAccountType2(FXBANKACCT2_CHECKING);
    }
    enroll->SetAccountFrom(account);
    enroll->SetUserId("ada");
    enroll->SetFirstName("Ada");
    enroll->SetMiddleName("B");
    enroll->SetLastName("Cole");
    enroll->SetAddress1("1 Mill Lane");
    enroll->SetAddress2("Floor 2");
    enroll->SetAddress3("Room 3");
    enroll->SetCity("Salem");
    enroll->SetState("OR");
    enroll->SetPostalCode("97301");
    enroll->SetCountry("USA");
    enroll->SetDayPhone("555-0101");
    enroll->SetEvePhone("555-0102");
    enroll->SetEMail("ada@example.com");
    enroll->SetTaxID("000-00-0000");
    enroll->SetSecurityName("Dale");
    enroll->SetDateBirth(FxDateTime(1980, 2, 15));

    auto pinChange = test::Make<FxPinChangeRq>(Version());
    pinChange->SetNewUserPass("new secret");
    pinChange->SetUserId("ada");

    // The fixture already holds both messages. They are replaced by the ones filled above, and the
    // document must still be written as the fixture's text. Every value set here therefore has to
    // equal the one in the fixture; change them together.
    Load("signup", "rq");
    // Releasing the pointer hands the message to its transaction, which owns it from here on.
    test::Find<FxTransRq>(*m_file, FXTAG_ENROLLTRNRQ).SetActualTrans(enroll.release());
    test::Find<FxTransRq>(*m_file, FXTAG_PINCHTRNRQ).SetActualTrans(pinChange.release());
    FxFileRq copy;
    // The cast is unchecked and holds because Load has read a request document. The copy is made
    // after the messages are replaced, so it covers them too.
    EXPECT_EQ(copy.DeepCopyFrom(static_cast<FxFileRq*>(m_file.get())), 1);
    EXPECT_EQ(test::WrittenDocument(*m_file), test::Fixture(m_name));
    EXPECT_EQ(test::WrittenDocument(copy), test::Fixture(m_name));
}

TEST_P(EnrollmentDocument, RequestsAreReadIntoTypedValues) {
    Load("signup", "rq");
    EXPECT_EQ(Message<FxAccountInfoRq>().GetDateTimeAccountUp().GetYear(), 2023);
    // Version 1 expects an empty text, as the user ID stands only in the version 2 document.
    EXPECT_EQ(Message<FxChangeUserInfoRq>().GetUserId().View(), ByVersion("", "ada"));
    EXPECT_EQ(Message<FxProfileRq>().GetClientRouting(), ByVersion(FXROUTING_MSGSET, FXROUTING_SERVICE));

    const auto& service = Message<FxAccountServiceRq>();
    // Each version has its own service element. The getter of the other one reports NOTSET, so a
    // value stored under the wrong version fails one of these two checks.
    EXPECT_EQ(service.GetService(), ByVersion(FXSERVICE_INVSVC, FXSERVICE_NOTSET));
    EXPECT_EQ(service.GetService2(), ByVersion(FXSERVICE2_NOTSET, FXSERVICE2_PRESSVC));
    EXPECT_EQ(service.GetAction()->GetAccountTo()->GetAccountID().View(), ByVersion("3003", "2002"));
    EXPECT_EQ(service.GetAction()->GetPreAuthToken().View(), ByVersion("", "token"));
}

TEST_P(EnrollmentDocument, RepliesAreReadIntoTypedValues) {
    Load("signup", "rs");
    EXPECT_EQ(Message<FxPinChangeRs>().GetDateTimeChanged().GetYear(), 2024);
    EXPECT_EQ(Message<FxChangeUserInfoRs>().GetDateTimeInfoChanged().GetYear(), 2024);

    const auto& enrolled = Message<FxEnrollRs>();
    EXPECT_EQ(Joined(enrolled.GetTempPass(), enrolled.GetUserId()), "for now|ada|");
    EXPECT_EQ(enrolled.GetDateTimeExpire().GetYear(), 2025);

    const auto& service = Message<FxAccountServiceRs>();
    EXPECT_EQ(service.GetServiceStatus(), ByVersion(FXSVCSTATUS_PEND, FXSVCSTATUS_NOTSET));
    EXPECT_EQ(service.GetServiceStatus2(), ByVersion(FXSVCSTATUS2_NOTSET, FXSVCSTATUS2_REJECTED));
    EXPECT_EQ(service.GetReason().View(), ByVersion("", "Account is closed"));
}

TEST_P(EnrollmentDocument, AnAccountListKeepsItsEntriesInDocumentOrder) {
    Load("signup", "rs");
    const auto& list = Message<FxAccountInfoRs>();
    // Stops the test on a wrong count, since both entries are dereferenced below.
    ASSERT_EQ(list.GetNumAccountInfo(), 2);
    const FxAccountInfo& household = *list.GetAccountInfo(0);
    EXPECT_EQ(Joined(household.GetDescription(), household.GetPhone()), "Household|555-0100|");
    // The order is that of the document and not grouped by class. The check also guards the casts
    // below, which rely on the card at 0 and the bank account at 1.
    ASSERT_EQ(test::ChildTypes(household), "CCACCTINFO BANKACCTINFO BPACCTINFO");
    EXPECT_EQ(test::ChildTypes(*list.GetAccountInfo(1)), "INVACCTINFO");

    const auto& card = dynamic_cast<FxCCAccountInfo&>(*household.GetAccountInfoBase(0));
    EXPECT_EQ(card.GetCCAccountFrom()->GetAccountID().View(), "2002");
    EXPECT_EQ(card.GetServiceStatus(), ByVersion(FXSVCSTATUS_PEND, FXSVCSTATUS_NOTSET));
    EXPECT_EQ(card.GetServiceStatus2(), ByVersion(FXSVCSTATUS2_NOTSET, FXSVCSTATUS2_REJECTED));

    const auto& bank = dynamic_cast<FxBankAccountInfo&>(*household.GetAccountInfoBase(1));
    EXPECT_EQ(bank.GetBankAccountFrom()->GetAccountID().View(), "1001");
    // Download and source are both Y in version 1, and only version 2 with Y and N would show them
    // swapped. Compare such strings by column across both versions.
    EXPECT_EQ(YesNo(bank.GetSupportTransDownload(), bank.GetXferSource(), bank.GetXferDestination()),
              ByVersion("YYN", "YNY"));
}

TEST_P(EnrollmentDocument, AProfileTellsOfTheInstitutionAndItsPasswords) {
    Load("profile", "rs");
    const auto& profile = Message<FxProfileRs>();
    EXPECT_EQ(Joined(profile.GetFIName(),
                     profile.GetCity(),
                     profile.GetCSPhone(),
                     profile.GetTSPhone(),
                     profile.GetFAXPhone(),
                     profile.GetEMail()),
              "Example Bank|Salem|555-0110|555-0111|555-0112|help@bank.example|");
    // The address moves from URL to URL2 with the version, so the bar before or after it shows
    // which element was filled.
    EXPECT_EQ(Joined(profile.GetURL(), profile.GetURL2()),
              ByVersion("https://bank.example||", "|https://bank.example|"));
    // Index 1 is the second routing number, which shows that a repeated element is collected and
    // not overwritten.
    EXPECT_EQ(Joined(profile.GetVelmRoutingNumber(1), profile.GetVelmBrokerID()), "121099998|broker.example|");
    EXPECT_EQ(YesNo(profile.GetURLGetRedirect(), profile.GetVelmKRL(), profile.GetVelmZMT()), ByVersion("NYN", "YYN"));

    const FxSignOnInfo& rules = *profile.GetSignOnInfoList()->GetSignOnInfo(0);
    EXPECT_EQ(rules.GetMinPassword(), 6);
    EXPECT_EQ(rules.GetMaxPassword(), 32);
    EXPECT_EQ(rules.GetCharacterType(), FXCHARTYPE_ALPHAANDNUMERIC);
    EXPECT_EQ(rules.GetPwType(), ByVersion(FXPWTYPE_FIXED, FXPWTYPE_ONETIME));
    // CaseSensitive and SpecialChar are both Y in version 1, and SpecialChar is N in version 2, so
    // each pair of neighbours is told apart by at least one run.
    EXPECT_EQ(YesNo(rules.GetCaseSensitive(),
                    rules.GetSpecialChar(),
                    rules.GetSpaceChar(),
                    rules.GetPinChange(),
                    rules.GetChangePinFirst(),
                    rules.GetClientUIdReq()),
              ByVersion("YYNNYN", "YNYNNY"));
}

TEST_P(EnrollmentDocument, AProfileDescribesSignOnAndSignUp) {
    Load("profile", "rs");
    // Entries 0 to 5 are sign-on, sign-up, bank, credit card, investments and interbank transfers
    // in both versions. These numbers and those of the next test depend on that order.
    const FxMessageSetCore& core = *Descriptor<FxSignOnMessageSetV1>(0).GetMessageSetCore();
    // This number is read from the document and has nothing to do with version 1 or 2 of the
    // descriptor, so both runs expect 12.
    EXPECT_EQ(core.GetVer(), 12);
    EXPECT_EQ(ByVersion(core.GetURL(), core.GetURL2()).View(), "https://bank.example/signon");
    EXPECT_EQ(core.GetOFXSecurity(), FXSECURITY_TYPE1);
    EXPECT_EQ(core.GetSyncMode(), FXSYNCMODE_LITE);
    EXPECT_EQ(core.GetVelmTimeout(), 90);
    EXPECT_EQ(YesNo(core.GetTransportSecurity(), core.GetRespFileer()), "NY");
    EXPECT_EQ(Joined(core.GetSignOnRealm(),
                     core.GetServiceProviderName(),
                     core.GetLanguage(1)->GetString(),
                     core.GetVelmHRGCertID(1),
                     core.GetVelmType1CertID(0)),
              "main|Provider|FRA|h2|t1|");
    // Version 1 has no countries, and an index past the end reads as empty text.
    EXPECT_EQ(core.GetCountry(1).View(), ByVersion("", "CAN"));

    // Asked for by the base class, since web and other enrollment are reached through it in both
    // versions.
    const auto& signUp = Descriptor<FxSignUpMessageSetBase>(1);
    EXPECT_TRUE(signUp.GetClientEnroll()->GetAccountRequired());
    EXPECT_EQ(ByVersion(signUp.GetWebEnroll()->GetURL(), signUp.GetWebEnroll()->GetURL2()).View(),
              "https://bank.example/enroll");
    EXPECT_EQ(Joined(signUp.GetOtherEnroll()->GetMessageX(), signUp.GetOtherEnroll()->GetMessage2()),
              ByVersion("Call us||", "|Call us|"));
    EXPECT_EQ(YesNo(signUp.GetChangeUserInfo(),
                    signUp.GetAvailableAccounts(),
                    signUp.GetActivationRequest(),
                    signUp.GetPreAuth()),
              ByVersion("YNNN", "NYNY"));
}

TEST_P(EnrollmentDocument, AProfileDescribesBankingInvestmentsAndTransfers) {
    Load("profile", "rs");
    const auto& bank = Descriptor<FxBankMessageSetV1>(2);
    // This getter covers the list of version 1 only. Version 2 names its types in another element,
    // so the entry reads as not set.
    EXPECT_EQ(bank.GetInvalidBankAccountType(1), ByVersion(FXBANKACCT_CREDITLINE, FXBANKACCT_NOTSET));
    EXPECT_EQ(
        YesNo(
            bank.GetClosingAvailable(), bank.GetEMailProfile()->GetCanEMail(), bank.GetEMailProfile()->GetCanNotify()),
        "YNY");

    const FxXferProfile& transfers = *bank.GetXferProfile();
    EXPECT_EQ(transfers.GetDayOfWeek(1), FXDAY_SUNDAY);
    EXPECT_EQ(transfers.GetTimeProcessEnd().GetHour(), 17);
    EXPECT_EQ(transfers.GetModelWindow(), 30);
    // The value is signed and must keep its minus.
    EXPECT_EQ(transfers.GetDaysWithdrawn(), -3);
    EXPECT_EQ(transfers.GetDefaultDaysToPay(), 4);
    EXPECT_EQ(YesNo(transfers.GetCanSchedule(),
                    transfers.GetCanRecure(),
                    transfers.GetCanModifyXfer(),
                    transfers.GetCanModifyModel(),
                    transfers.GetNeedTANTransfer(),
                    transfers.GetSupportDtAvail()),
              ByVersion("YYNNNN", "YNYNNY"));

    const FxStopCheckProfile& stopChecks = *bank.GetStopCheckProfile();
    EXPECT_EQ(YesNo(stopChecks.GetCanUseRange(), stopChecks.GetCanUseDescription()), "YN");
    // Amounts are compared as numbers with their own operator, so a failure does not print them.
    EXPECT_TRUE(stopChecks.GetStopCheckFee() == FxPrecisionInteger("12.25"));

    EXPECT_TRUE(Descriptor<FxCreditCardMessageSetV1>(3).GetClosingAvailable());

    const auto& investments = Descriptor<FxInvStmtMsgSetV1>(4);
    EXPECT_EQ(YesNo(investments.GetTranDnld(),
                    investments.GetOODnld(),
                    investments.GetPosDnld(),
                    investments.GetBalDnld(),
                    investments.GetCanEmail()),
              ByVersion("YYNNY", "YNYNN"));

    const auto& interbank = Descriptor<FxInterXferMessageSetV1>(5);
    // Both flags are N in version 1; only version 2 tells them apart.
    EXPECT_EQ(YesNo(interbank.GetCanBillPay(), interbank.GetCanMulti()), ByVersion("NN", "NY"));
    EXPECT_EQ(interbank.GetCancelWindow(), 2);
    EXPECT_TRUE(interbank.GetDomesticXferFee() == FxPrecisionInteger("1.75"));
    EXPECT_TRUE(interbank.GetInternationalXferFee() == FxPrecisionInteger("9.95"));
}

}  // namespace
