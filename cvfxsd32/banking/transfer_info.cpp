/*
 * Holds the rules for a transfer's accounts, amount, dates and memo, and for its processing
 * status. Each side of a transfer has one slot for either a bank or a card account, and the tag
 * that is set tells which kind it holds. The setters keep one tag per side, and the two checks for
 * required tags rely on those tags, not on the slots.
 */
#include "cvfxsd32/banking/transfer_info.h"

#include "cvfxsd32/framework/internal/missing_tags.h"
#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

FxXferInfo::FxXferInfo() { SetType(FXTAG_XFERINFO); }

// The overload chosen decides the tag: the first tag passed is the one to set, the second its
// rival on the same side.
uint16_t FxXferInfo::SetAccountFrom(const FxBankAccount* account) {
    return ReplaceAccount(m_from, account, FXTAG_BANKACCTFROM, FXTAG_CCACCTFROM);
}

uint16_t FxXferInfo::SetAccountFrom(const FxCCAccount* account) {
    return ReplaceAccount(m_from, account, FXTAG_CCACCTFROM, FXTAG_BANKACCTFROM);
}

uint16_t FxXferInfo::SetAccountTo(const FxBankAccount* account) {
    return ReplaceAccount(m_to, account, FXTAG_BANKACCTTO, FXTAG_CCACCTTO);
}

uint16_t FxXferInfo::SetAccountTo(const FxCCAccount* account) {
    return ReplaceAccount(m_to, account, FXTAG_CCACCTTO, FXTAG_BANKACCTTO);
}

// The caller may have deleted the replaced account already, so that is never looked at.
uint16_t FxXferInfo::ReplaceAccount(ChildSlot& side, const FxBankOrCCAccount* account, FxTagID kind,
                                    FxTagID otherKind) {
    // Leaves one kind of account marked per side. After a bank account and then a card account,
    // CountPresent gives 1 for that side; with both tags still set it would give 2, and
    // AllRequiredPresent would fail.
    if (ValidateTag(otherKind)) ClearTag(otherKind);
    // The slot takes ownership, so it needs a pointer without the const of the public setters.
    return Adopt(kind, side, const_cast<FxBankOrCCAccount*>(account));
}

uint16_t FxXferInfo::AllRequiredPresent() {
    // A side with no account counts 0 and a side with both tags counts 2, so either one fails the
    // test.
    return CountPresent({FXTAG_BANKACCTFROM, FXTAG_CCACCTFROM}) == 1 &&
           CountPresent({FXTAG_BANKACCTTO, FXTAG_CCACCTTO}) == 1 && ValidateTag(FXTAG_TRNAMT);
}

// A missing amount is named alone.
FxTagID FxXferInfo::GetFirstMissingRequiredTag(FxTagID after) const {
    if (!ValidateTag(FXTAG_TRNAMT)) return MissingTags(*this, after).Add(FXTAG_TRNAMT).Next();
    // With the amount and a source bank account set but no destination, the candidates are
    // CCACCTFROM, BANKACCTTO and CCACCTTO.
    return MissingTags(*this, after, RuleHolds(*this))
        .EachAbsentOf({FXTAG_BANKACCTFROM, FXTAG_CCACCTFROM})
        .EachAbsentOf({FXTAG_BANKACCTTO, FXTAG_CCACCTTO})
        .Next();
}

const FxSchema& FxXferInfo::Schema() const {
    using Self = FxXferInfo;
    // No row is marked Required, since a single row cannot express "one of two". A change to what
    // is demanded therefore belongs in AllRequiredPresent and GetFirstMissingRequiredTag. Both
    // account rows of a side name the same member and differ in class and tag.
    static constexpr auto description =
        Describe(Child<&Self::m_from, FxBankAccount>(FXTAG_BANKACCTFROM),
                 Child<&Self::m_from, FxCCAccount>(FXTAG_CCACCTFROM),
                 Child<&Self::m_to, FxBankAccount>(FXTAG_BANKACCTTO),
                 Child<&Self::m_to, FxCCAccount>(FXTAG_CCACCTTO),
                 Element<&Self::m_amount>(FXTAG_TRNAMT).WrittenBy<&FxBuilder::AddTagFxAmount>(),
                 Element<&Self::m_due>(FXTAG_DTDUE),
                 Element<&Self::m_available>(FXTAG_DTAVAIL).FromV2(),
                 Element<&Self::m_memo>(FXTAG_MEMO2).FromV2())
            .ValidTags(FXTAG_BANKACCTFROM,
                       FXTAG_BANKACCTTO,
                       FXTAG_CCACCTFROM,
                       FXTAG_CCACCTTO,
                       FXTAG_TRNAMT,
                       FXTAG_DTDUE,
                       FXTAG_DTAVAIL,
                       FXTAG_MEMO2)
            .With(kLeavesReplacedChild | kNeedsParserOnlyToPush);
    return kSchema<description>;
}

FxXferProcessingStatus::FxXferProcessingStatus() { SetType(FXTAG_XFERPRCSTS); }

const FxSchema& FxXferProcessingStatus::Schema() const {
    using Self = FxXferProcessingStatus;
    static constexpr auto description =
        Describe(Element<&Self::m_code>(FXTAG_XFERPRCCODE).Required().WrittenBy<&FxBuilder::AddTagFxProcCode>(),
                 Element<&Self::m_date>(FXTAG_DTXFERPRC).Required());
    return kSchema<description>;
}
