/*
 * Reads accounts, balances and payees from text with RoundTrip and checks their getters, required
 * tags and copies. The copy tests turn on the difference between DeepCopyFrom, which fills an
 * existing object, and DeepCopyTo, which gets the address of a pointer and can put an object of
 * another kind there.
 */
#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/common/balances.h"
#include "cvfxsd32/common/payee.h"
#include "tests/support/aggregates.h"

namespace {

using test::RoundTrip;

TEST(Account, OfAPaymentHoldsItsExtensionOutsideItsChildren) {
    const auto account = RoundTrip<FxPaymentBankAcctTo>(R"(
        <BANKACCTTO>
          <BANKID>1
          <BRANCHID>2
          <ACCTID>3
          <ACCTTYPE2>CMA
          <ACCTKEY>4
          <EXTBANKACCTTO>
            <BANKNAME>Name
            <BANKBRANCH>Branch
            <BANKCITY>Bern
            <BANKPOSTALCODE>3000
            <CHE.PTTACCTID>5
          </EXTBANKACCTTO>
        </BANKACCTTO>
        )",
                                                        2);
    EXPECT_EQ(account->GetAccountType2(), FXBANKACCT2_CMA);
    EXPECT_EQ(account->GetBranchID(), "2");
    // The EXTBANKACCTTO that was read does not count as a child, so code that walks the children
    // will not meet it.
    EXPECT_EQ(account->GetNumberOfChildren(), 0);
    EXPECT_EQ(test::RequiredTags(*account), "BANKID ACCTID ACCTTYPE/1 ACCTTYPE2/2+");

    FxPaymentBankAcctTo plainCopy;
    // Through a pointer to the base class the copy succeeds but takes only the plain account
    // along, although both objects could hold an extension.
    EXPECT_EQ(plainCopy.DeepCopyFrom(static_cast<FxAccount*>(account.get())), 1);
    EXPECT_EQ(plainCopy.GetExtBankAcctTo(), nullptr);
}

TEST(Account, IsMadeAndCopiedByItsTag) {
    // Each function makes only its own group of accounts and returns null for another tag: a TO
    // account, a tag that is no account, and an investment account.
    EXPECT_EQ(FxAccount::NewAcctFrom(FXTAG_BANKACCTTO), nullptr);
    EXPECT_EQ(FxAccount::NewAcctTo(FXTAG_MEMO), nullptr);
    EXPECT_EQ(FxBankOrCCAccount::NewAcct(FXTAG_INVACCTFROM), nullptr);

    constexpr char kText[] = "<INVACCTTO>\n<BROKERID>b\n<ACCTID>1\n</INVACCTTO>\n";
    // FxInvAcctFrom also reads the TO form; the tag and not the class tells the direction.
    const auto source = RoundTrip<FxInvAcctFrom>(kText);
    FxAccount* target = FxAccount::NewAcct(FXTAG_CCACCTTO);
    EXPECT_EQ(target->GetType(), FXTAG_CCACCTTO);
    // An investment account cannot be copied into a credit card account, so this fails. DeepCopyTo
    // can do it, because it may replace the target.
    EXPECT_EQ(target->DeepCopyFrom(source.get()), 0);
    EXPECT_EQ(FxAccount::DeepCopyTo(source.get(), &target), 1);
    EXPECT_EQ(test::Written(*target), kText);
    // A null source counts as success and sets the target to null.
    EXPECT_EQ(FxAccount::DeepCopyTo(nullptr, &target), 1);
    EXPECT_EQ(target, nullptr);
}

TEST(Balance, HoldsEveryElement) {
    const auto balance = RoundTrip<FxBalance>(R"(
        <BAL>
          <NAME>Margin
          <DESC>Rate on the margin loan
          <BALTYPE>PERCENT
          <VALUE>7.85
          <DTASOF>20240315
          <CURRENCY>
            <CURRATE>1.5
            <CURSYM>EUR
          </CURRENCY>
        </BAL>
        )");
    EXPECT_EQ(balance->GetBalanceType(), FXBALTYPE_PERCENT);
    EXPECT_EQ(balance->GetValue(), "7.85");
    EXPECT_EQ(balance->GetCurrency()->GetCurrencyRate(), "1.5");
    // An aggregate that does not belong in BAL refuses the reading outright, where a bad value
    // only warns.
    EXPECT_EQ(test::ReadInto(*balance, "<BAL><LEDGERBAL></LEDGERBAL></BAL>"), FXPARSE_REFUSED);
}

TEST(Payee, OfVersion2NeedsOnlyANameAndIsCopiedAsItsKind) {
    EXPECT_EQ(test::RequiredTags(FxPayee()), "NAME ADDR1 CITY STATE POSTALCODE PHONE");
    const auto source = RoundTrip<FxPayee2>("<PAYEE2>\n<NAME>n\n</PAYEE2>\n", 2);
    // The copy starts as the kind that needs six elements. It is complete with a name alone only
    // if DeepCopyTo has put a FxPayee2 in its place.
    FxPayee* copy = new FxPayee;
    EXPECT_EQ(source->DeepCopyTo(source.get(), &copy), 1);
    EXPECT_EQ(std::unique_ptr<FxPayee>(copy)->AllRequiredPresent(), 1);
}

TEST(Payee, KnownToTheServerHoldsEveryElement) {
    const auto payee = RoundTrip<FxExtendedPayee>(R"(
        <EXTDPAYEE>
          <PAYEEID>9
          <IDSCOPE>USER
          <NAME>Water
          <DAYSTOPAY>3
          <VELM.DAYSWITH>-1
        </EXTDPAYEE>
        )");
    // The last value may be negative, so it has to be read as a signed number.
    EXPECT_EQ(payee->GetIdScope(), FXPAYEEIDSCOPE_USER);
    EXPECT_EQ(payee->GetDaysToPay(), 3);
    EXPECT_EQ(payee->GetVelmDaysWith(), -1);
}

}  // namespace
