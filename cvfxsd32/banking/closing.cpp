/*
 * Ties the closing aggregates, and the requests and responses around them, to their OFX tags. Each
 * Schema override describes its class as a constexpr table of rows, pairing a tag with a data
 * member, and returns the schema made from that table. Rows that several classes need come from
 * Rows and PeriodRows, which have deduced return types and so must be defined above the functions
 * that call them. Constructors record the object's own tag. The two bank messages also filter the
 * source of a deep copy by the kind of account it holds.
 */
#include "cvfxsd32/banking/closing.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

namespace {

/// The source, when it is a `Message` whose account, if it has one, is a bank account.
template <class Message>
Message* WithBankAccount(FxTransBase* source) {
    // The cast gives null for a null source and for one of another class.
    auto* message = dynamic_cast<Message*>(source);
    const FxAccount* account = message ? message->GetAccountFrom() : nullptr;
    // A null message has a null `account` too, so the first test already picks `message` and the
    // result stays null. A message without an account passes; one whose account is of another kind
    // turns into null.
    return !account || dynamic_cast<const FxBankAccount*>(account) ? message : nullptr;
}

}  // namespace

// Builds the rows here because the members are private to this class, so a derived Schema could
// not name them. A derived class passes its own rows, and the pack expansion puts them in the
// middle: for FxClosing, BALMIN to TOTALINT land between BALCLOSE and DTPOSTSTART.
constexpr auto FxGenericClosing::Rows(const auto&... ownRows) {
    using Self = FxGenericClosing;
    // Both currency tags at the end lead to the one member `m_currency`, so a closing holds a
    // single currency child whichever tag it came under. Neither is required.
    return Describe(Element<&Self::m_fitId>(FXTAG_FITID).Required(),
                    Element<&Self::m_opened>(FXTAG_DTOPEN),
                    Element<&Self::m_closed>(FXTAG_DTCLOSE).Required(),
                    Element<&Self::m_next>(FXTAG_DTNEXT),
                    Element<&Self::m_openingBalance>(FXTAG_BALOPEN),
                    Element<&Self::m_closingBalance>(FXTAG_BALCLOSE).Required(),
                    ownRows...,
                    Element<&Self::m_postStart>(FXTAG_DTPOSTSTART).Required(),
                    Element<&Self::m_postEnd>(FXTAG_DTPOSTEND).Required(),
                    Element<&Self::m_marketing>(FXTAG_MKTGINFO),
                    Child<&Self::m_currency>(FXTAG_CURRENCY),
                    Child<&Self::m_currency>(FXTAG_ORIGCURRENCY));
}

FxClosing::FxClosing() { SetType(FXTAG_CLOSING); }

const FxSchema& FxClosing::Schema() const {
    using Self = FxClosing;
    // ValidTags names the shared tags as well as the class's own: 11 from Rows and 5 from here
    // make 16. A new row here or in Rows needs its tag added to this list too, and the list keeps
    // its own order, with the currencies first.
    static constexpr auto description = Rows(Element<&Self::m_minimumBalance>(FXTAG_BALMIN),
                                             Element<&Self::m_credits>(FXTAG_DEPANDCREDIT),
                                             Element<&Self::m_debits>(FXTAG_CHKANDDEB),
                                             Element<&Self::m_fees>(FXTAG_TOTALFEES),
                                             Element<&Self::m_interest>(FXTAG_TOTALINT))
                                            .ValidTags(FXTAG_CURRENCY,
                                                       FXTAG_ORIGCURRENCY,
                                                       FXTAG_FITID,
                                                       FXTAG_DTOPEN,
                                                       FXTAG_DTCLOSE,
                                                       FXTAG_DTNEXT,
                                                       FXTAG_BALOPEN,
                                                       FXTAG_BALCLOSE,
                                                       FXTAG_BALMIN,
                                                       FXTAG_DEPANDCREDIT,
                                                       FXTAG_CHKANDDEB,
                                                       FXTAG_TOTALFEES,
                                                       FXTAG_TOTALINT,
                                                       FXTAG_DTPOSTSTART,
                                                       FXTAG_DTPOSTEND,
                                                       FXTAG_MKTGINFO);
    // `description` has to be constexpr to serve as a template argument. The schema depends on the
    // class alone, so its objects share one.
    return kSchema<description>;
}

FxCCClosing::FxCCClosing() { SetType(FXTAG_CCCLOSING); }

const FxSchema& FxCCClosing::Schema() const {
    using Self = FxCCClosing;
    // None of these seven rows is required. With the 11 shared tags they make the 18 that
    // ValidTags lists, so a change to Rows touches this list as well as the one in FxClosing.
    static constexpr auto description = Rows(Element<&Self::m_paymentDue>(FXTAG_DTPMTDUE),
                                             Element<&Self::m_minimumDue>(FXTAG_MINPMTDUE),
                                             Element<&Self::m_financeCharge>(FXTAG_FINCHG),
                                             Element<&Self::m_payments>(FXTAG_PAYANDCREDIT),
                                             Element<&Self::m_purchases>(FXTAG_PURANDADV),
                                             Element<&Self::m_adjustments>(FXTAG_DEBADJ),
                                             Element<&Self::m_creditLimit>(FXTAG_CREDITLIMIT))
                                            .ValidTags(FXTAG_CURRENCY,
                                                       FXTAG_ORIGCURRENCY,
                                                       FXTAG_FITID,
                                                       FXTAG_DTOPEN,
                                                       FXTAG_DTCLOSE,
                                                       FXTAG_DTNEXT,
                                                       FXTAG_BALOPEN,
                                                       FXTAG_BALCLOSE,
                                                       FXTAG_DTPMTDUE,
                                                       FXTAG_MINPMTDUE,
                                                       FXTAG_FINCHG,
                                                       FXTAG_PAYANDCREDIT,
                                                       FXTAG_PURANDADV,
                                                       FXTAG_DEBADJ,
                                                       FXTAG_CREDITLIMIT,
                                                       FXTAG_DTPOSTSTART,
                                                       FXTAG_DTPOSTEND,
                                                       FXTAG_MKTGINFO);
    return kSchema<description>;
}

constexpr auto FxGenericStatementEndRq::PeriodRows() {
    using Self = FxGenericStatementEndRq;
    // Neither date is required, so a request may leave its period open at either end.
    return Describe(Element<&Self::m_start>(FXTAG_DTSTART), Element<&Self::m_end>(FXTAG_DTEND));
}

FxStatementEndRq::FxStatementEndRq() { SetType(FXTAG_STMTENDRQ); }

uint16_t FxStatementEndRq::DeepCopyFrom(FxTransBase* source) {
    // CopyFrom gets null when the source is another message or holds another kind of account.
    return CopyFrom(WithBankAccount<FxStatementEndRq>(source));
}

const FxSchema& FxStatementEndRq::Schema() const {
    using Self = FxStatementEndRq;
    // The member is a pointer to the general FxAccount, so the row names FxBankAccount as the
    // class that stands for this tag. PeriodRows goes in as a nested description.
    static constexpr auto description =
        Describe(Child<&Self::m_account, FxBankAccount>(FXTAG_BANKACCTFROM).Required(), PeriodRows());
    return kSchema<description>;
}

FxCCStatementEndRq::FxCCStatementEndRq() { SetType(FXTAG_CCSTMTENDRQ); }

const FxSchema& FxCCStatementEndRq::Schema() const {
    using Self = FxCCStatementEndRq;
    // No class is named for the account, because the member's type is already FxCCAccount.
    static constexpr auto description = Describe(Child<&Self::m_account>(FXTAG_CCACCTFROM).Required(), PeriodRows());
    return kSchema<description>;
}

FxStatementEndRs::FxStatementEndRs() { SetType(FXTAG_STMTENDRS); }

uint16_t FxStatementEndRs::DeepCopyFrom(FxTransBase* source) {
    // Same filter as for the request, on the response's account.
    return CopyFrom(WithBankAccount<FxStatementEndRs>(source));
}

const FxSchema& FxStatementEndRs::Schema() const {
    using Self = FxStatementEndRs;
    // Children collects repeated CLOSING aggregates in the list. The row is not required, so a
    // response without closings is complete. ValidTags has an order of its own, with CURDEF last.
    static constexpr auto description = Describe(Element<&Self::m_currency>(FXTAG_CURDEF).Required(),
                                                 Child<&Self::m_account, FxBankAccount>(FXTAG_BANKACCTFROM).Required(),
                                                 Children<&Self::m_closings>(FXTAG_CLOSING))
                                            .ValidTags(FXTAG_BANKACCTFROM, FXTAG_CLOSING, FXTAG_CURDEF);
    return kSchema<description>;
}

FxCCStatementEndRs::FxCCStatementEndRs() { SetType(FXTAG_CCSTMTENDRS); }

const FxSchema& FxCCStatementEndRs::Schema() const {
    using Self = FxCCStatementEndRs;
    // Differs from the bank response in the tags of the account and closings, and in needing no
    // class name for the account.
    static constexpr auto description = Describe(Element<&Self::m_currency>(FXTAG_CURDEF).Required(),
                                                 Child<&Self::m_account>(FXTAG_CCACCTFROM).Required(),
                                                 Children<&Self::m_closings>(FXTAG_CCCLOSING))
                                            .ValidTags(FXTAG_CCACCTFROM, FXTAG_CCCLOSING, FXTAG_CURDEF);
    return kSchema<description>;
}
