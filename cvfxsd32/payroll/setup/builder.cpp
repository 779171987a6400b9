/*
 * Writes payroll dates and amounts as lines of text, refuses values that would not read back, and
 * offers both operations for builders of any class.
 */
#include "cvfxsd32/payroll/setup/builder.h"

#include "cvfxsd32/core/internal/number_text.h"

namespace {

// The parts are joined bit by bit, so the result is 0 only if all seven are 0. Midnight on a real
// date still counts as set, because its year is not 0.
bool WasNeverSet(const FxDateTime& date) {
    return (date.GetYear() | date.GetMonth() | date.GetDay() | date.GetHour() | date.GetMinute() | date.GetSecond() |
            date.GetMillisecond()) == 0;
}

}  // namespace

FxBuildStatus FxPayrollBuilder::AddPayrollDateTime(const FxPayrollDateTime& date) {
    if (!GetBuffer()) return FXBUILD_NULLPOINTER;
    FxString text;
    if (date.GetDateString(text) || WasNeverSet(date)) return AddLine(text.View());
    // A valid date that gave no text can only have run out of memory; a month of 13, say, is a bad
    // value instead.
    return date.IsValidDate() && date.IsValidTime() ? FXBUILD_NOMEMORY : FXBUILD_BADVALUE;
}

FxBuildStatus FxPayrollBuilder::AddPayrollAmount(const FxPayrollAmount& amount) {
    if (!GetBuffer()) return FXBUILD_NULLPOINTER;
    // A number with too many decimals would print as zero.
    if (!amount.IsEmpty() && !amount.IsValid()) return FXBUILD_BADVALUE;
    const char* text = amount;
    // Empty text is refused here, since an empty amount skips the validity test above.
    if (!text) return FXBUILD_NOMEMORY;
    // An amount of more digits than a reader takes would not read back.
    return *text != '\0' && fx::HasReadableDigits(text) ? AddLine(text) : FXBUILD_BADVALUE;
}

FxBuildStatus FxPayrollBuilder::AddDateTimeWith(FxBuilder& builder, const FxPayrollDateTime& date) {
    auto* payroll = dynamic_cast<FxPayrollBuilder*>(&builder);
    // The cast keeps a derived builder's override in force. Any other builder is wrapped in a
    // temporary that writes into the same buffer.
    return payroll ? payroll->AddPayrollDateTime(date) : FxPayrollBuilder(builder).AddPayrollDateTime(date);
}

FxBuildStatus FxPayrollBuilder::AddAmountWith(FxBuilder& builder, const FxPayrollAmount& amount) {
    auto* payroll = dynamic_cast<FxPayrollBuilder*>(&builder);
    return payroll ? payroll->AddPayrollAmount(amount) : FxPayrollBuilder(builder).AddPayrollAmount(amount);
}
