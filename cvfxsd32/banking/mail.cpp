/*
 * Holds mail messages, checks their length and describes them and the messages that wrap them.
 * FxMail sends its body and HTML flag through its own setters, because the flag decides how long
 * the body may be and follows it in the schema. The wrappers add an account to the required mail.
 * Bank mail accepts either of two kinds of account in one member and therefore replaces the checks
 * for required tags. The check and deposit notices share rows but require different ones.
 */
#include "cvfxsd32/banking/mail.h"

#include "cvfxsd32/core/internal/cdata.h"
#include "cvfxsd32/framework/internal/missing_tags.h"
#include "cvfxsd32/framework/internal/schema.h"
#include "cvfxsd32/framework/parse_logger.h"

using namespace fx;

FxMail::FxMail() { SetType(FXTAG_MAIL); }

uint16_t FxMail::SetMessageBody(const FxString& text) {
    const bool isCData = text.GetEncoding() == FXENCODE_CDATA;
    // Measured against the long limit, because the HTML flag may not be known yet; the short one
    // is left to SetUseHTML.
    const bool acceptable = fx::LengthWithinLimit(text.View(), isCData) <= FxEMailMsgBody::kLongLimit;
    // Text that is too long never replaces a body already marked as set. Without one, it goes on
    // to be stored.
    if (!acceptable && ValidateTag(FXTAG_MSGBODY)) return FXSET_REFUSED;
    m_body = text;
    // Each new body starts with the short limit, so the order matters: SetUseHTML(1) raises it
    // only when called after this.
    m_body.SetSpecLength(FxEMailMsgBody::kShortLimit);
    if (m_body.IsEmpty()) {
        // Setting an empty body removes an earlier one, mark included.
        if (ValidateTag(FXTAG_MSGBODY)) ClearTag(FXTAG_MSGBODY);
        return FXSET_EMPTY;
    }
    // Text over the long limit gets here only if no body was marked; it is kept but stays
    // unmarked, and the caller is told of the refusal.
    return acceptable ? SetTag(FXTAG_MSGBODY) : uint16_t{FXSET_REFUSED};
}

uint16_t FxMail::SetUseHTML(uint16_t flag) {
    m_useHtml = flag;
    if (flag == 1) m_body.SetSpecLength(FxEMailMsgBody::kLongLimit);
    // Only a warning, so the flag is still set. After a new body between the two limits, a flag of
    // 1 passes silently and 0 warns.
    if (m_body.ExceedsSpecLength()) Warn(FXPW_TOOLONG, FXTAG_MSGBODY, this, m_body.View());
    return SetTag(FXTAG_USEHTML);
}

uint16_t FxMail::SetUseHTML(const FxString& text) {
    uint16_t flag = 0;
    // Text that is no boolean leaves the flag and the body's limit as they were.
    return FxDataConversion::StringToBoolean(text, flag) ? SetUseHTML(flag) : Refuse(FXTAG_USEHTML, text);
}

/// The body always has its end tag, whether or not other elements get one.
FxBuildStatus FxMail::WriteBody(FxBuilder& builder) const {
    const FxBuildStatus status = builder.AddTagFxString(FXTAG_MSGBODY, m_body);
    if (status != FXBUILD_OK) builder.NoteFailingObject(this);
    // With GetElemEndTags() at 1 the end tag has already been written with the element, and
    // another would double it. After a failure nothing more is added.
    return status == FXBUILD_OK && builder.GetElemEndTags() != 1 ? builder.AddTagEnd(FXTAG_MSGBODY) : status;
}

const FxSchema& FxMail::Schema() const {
    using Self = FxMail;
    // The rows that name a setter pass the element through it, so parsed mail meets the same
    // length checks as mail built by a caller.
    static constexpr auto description = Describe(Element<&Self::m_userId>(FXTAG_USERID).Required(),
                                                 Element<&Self::m_created>(FXTAG_DTCREATED).Required(),
                                                 Element<&Self::m_from>(FXTAG_FROM).Required(),
                                                 Element<&Self::m_to>(FXTAG_TO).Required(),
                                                 Element<&Self::m_subject>(FXTAG_SUBJECT).Required(),
                                                 Element<&Self::m_body, &Self::SetMessageBody>(FXTAG_MSGBODY)
                                                     .Required()
                                                     .WrittenBy<&Self::WriteBody>()
                                                     .With(kNoBlame),
                                                 Element<&Self::m_includeImages>(FXTAG_INCIMAGES).Required(),
                                                 Element<&Self::m_useHtml, &Self::SetUseHTML>(FXTAG_USEHTML).Required())
                                            .ValidTags(FXTAG_MSGBODY,
                                                       FXTAG_USERID,
                                                       FXTAG_DTCREATED,
                                                       FXTAG_FROM,
                                                       FXTAG_TO,
                                                       FXTAG_SUBJECT,
                                                       FXTAG_INCIMAGES,
                                                       FXTAG_USEHTML);
    return kSchema<description>;
}

constexpr auto FxMailBase::Rows() { return Describe(Child<&FxMailBase::m_mail>(FXTAG_MAIL).Required()); }

const FxSchema& FxMailBase::Schema() const {
    // Serves FxMailRq and FxMailRs, whose content is the mail alone.
    static constexpr auto description = Rows();
    return kSchema<description>;
}

FxMailRq::FxMailRq() { SetType(FXTAG_MAILRQ); }

FxMailRs::FxMailRs() { SetType(FXTAG_MAILRS); }

uint16_t FxBankMailBase::SetBankAccountFrom(FxBankOrCCAccount* account) {
    // Parsing may have left both kinds marked.
    for (const FxTagID kind : {FXTAG_BANKACCTFROM, FXTAG_CCACCTFROM}) {
        // Both marks go before the new account is adopted; a leftover one would make
        // AllRequiredPresent count two kinds.
        if (ValidateTag(kind)) ClearTag(kind);
    }
    return Adopt(m_account, account);
}

uint16_t FxBankMailBase::AllRequiredPresent() {
    // Exactly one kind must be marked: none gives 0 and both give 2, and either count fails.
    return FxMailBase::AllRequiredPresent() && CountPresent({FXTAG_BANKACCTFROM, FXTAG_CCACCTFROM}) == 1;
}

FxTagID FxBankMailBase::GetFirstMissingRequiredTag(FxTagID after) const {
    // Adds the pair of account tags to those in the required table, which cannot express a choice
    // between two.
    return MissingTags(*this, after, RuleHolds(*this))
        .InRequiredTable()
        .EachAbsentOf({FXTAG_BANKACCTFROM, FXTAG_CCACCTFROM})
        .Next();
}

const FxSchema& FxBankMailBase::Schema() const {
    using Self = FxBankMailBase;
    // Two tags fill one member, each with its own class. Neither is marked required, since that
    // would demand both.
    static constexpr auto description = Describe(Child<&Self::m_account, FxBankAccount>(FXTAG_BANKACCTFROM),
                                                 Child<&Self::m_account, FxCCAccount>(FXTAG_CCACCTFROM),
                                                 Rows());
    return kSchema<description>;
}

FxBankMailRq::FxBankMailRq() { SetType(FXTAG_BANKMAILRQ); }

FxBankMailRs::FxBankMailRs() { SetType(FXTAG_BANKMAILRS); }

const FxSchema& FxInvMailBase::Schema() const {
    using Self = FxInvMailBase;
    // Only one kind of account is possible here, so the table can require it and no override is
    // needed.
    static constexpr auto description = Describe(Child<&Self::m_account>(FXTAG_INVACCTFROM).Required(), Rows());
    return kSchema<description>;
}

FxInvestmentMailRq::FxInvestmentMailRq() { SetType(FXTAG_INVMAILRQ); }

FxInvestmentMailRs::FxInvestmentMailRs() { SetType(FXTAG_INVMAILRS); }

constexpr auto FxMailNotice::Rows(const auto&... ownRows) {
    using Self = FxMailNotice;
    // Nothing is marked required here, because the two notices differ in what they need; each
    // names its own set with RequiredTags.
    return Describe(Child<&Self::m_account>(FXTAG_BANKACCTFROM),
                    Child<&Self::m_mail>(FXTAG_MAIL),
                    ownRows...,
                    Element<&Self::m_amount>(FXTAG_TRNAMT),
                    Element<&Self::m_userDate>(FXTAG_DTUSER),
                    Element<&Self::m_fee>(FXTAG_FEE));
}

FxCheckMailRs::FxCheckMailRs() { SetType(FXTAG_CHKMAILRS); }

const FxSchema& FxCheckMailRs::Schema() const {
    // The check number is required and the amount stays optional.
    static constexpr auto description = Rows(Element<&FxCheckMailRs::m_checkNum>(FXTAG_CHECKNUM))
                                            .RequiredTags(FXTAG_BANKACCTFROM, FXTAG_MAIL, FXTAG_CHECKNUM);
    return kSchema<description>;
}

FxDepositMailRs::FxDepositMailRs() { SetType(FXTAG_DEPMAILRS); }

const FxSchema& FxDepositMailRs::Schema() const {
    // The reverse of the check notice: the amount is required, and there is no row of its own to
    // add.
    static constexpr auto description = Rows().RequiredTags(FXTAG_BANKACCTFROM, FXTAG_MAIL, FXTAG_TRNAMT);
    return kSchema<description>;
}
