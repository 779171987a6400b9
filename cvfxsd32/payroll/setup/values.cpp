/*
 * Converts payroll amounts and dates between text and value, and does arithmetic that respects the
 * kind of an amount. Reading looks for an empty marker first, then takes the dollar or percent
 * mark off and leaves the digits to the base class. Printing goes the other way: the base class
 * writes the digits into the object's block, and AmountText edits them in place. Comparisons, sums
 * and differences go through IsCompatible, while products and quotients accept any mix of kinds
 * and keep the kind of the left side.
 */
#include "cvfxsd32/payroll/setup/values.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "cvfxsd32/core/internal/ascii.h"

namespace {

constexpr char kEmptyMarker[] = "^@~*";
constexpr char kLongEmptyMarker[] = "__OFX_EMPTY_STRING__";  // read, but never written

bool IsEmptyMarker(std::string_view text) { return text == kEmptyMarker || text == kLongEmptyMarker; }

/// Edits the text of a number in the block that holds it. The marks of the amount's kind go in first, since a text
/// without them reads as another kind. The zero before a point and the padding to cents do not change the value, so
/// they go in only where they fit and leave the number no more digits than a reader takes.
class AmountText {
public:
    // The text must be in a block of kTextSize characters, since Insert lengthens it in place. At
    // first the number spans the whole text.
    explicit AmountText(char* text)
        : m_text(text), m_length(std::strlen(text)), m_numberEnd(m_length), m_digits(DigitsIn({text, m_length})) {}

    /// These two are false, with nothing changed, when there is no room.
    bool AddDollarSign() {
        // The sign goes in before the number, so both ends of the number move by one. The percent
        // sign comes after it and moves neither.
        if (!Insert(0, "$")) return false;
        ++m_numberBegin;
        ++m_numberEnd;
        return true;
    }
    bool AddPercentSign() { return Insert(m_length, "%"); }

    void AddLeadingZero() {
        // Skips a minus sign: in "$-.25" the number begins at 1 and the point is at 2, which gives
        // "$-0.25".
        const size_t first = m_numberBegin + (m_text[m_numberBegin] == '-');
        if (m_text[first] == '.') Grow(first, "0");
    }

    void PadToCents() {
        const std::string_view number(m_text + m_numberBegin, m_numberEnd - m_numberBegin);
        const size_t point = number.find('.');
        if (point == number.npos) {
            // "$12" becomes "$12.00". Below, "$12.5" has two characters from the point on and
            // becomes "$12.50". A number with two or more decimals stays as it is.
            Grow(m_numberEnd, ".00");
        } else if (number.size() - point == 2) {
            Grow(m_numberEnd, "0");
        }
    }

private:
    // Leaves one character of the block for the terminating null.
    static constexpr size_t kLongest = FxPrecisionInteger::kTextSize - 1;

    static size_t DigitsIn(std::string_view text) { return std::ranges::count_if(text, fx::ascii::IsDigit); }

    // Leaves the text alone if the piece would bring too many digits or does not fit. Only pieces
    // that belong to the number come this way, so its end moves along.
    void Grow(size_t position, std::string_view piece) {
        const size_t digits = m_digits + DigitsIn(piece);
        if (digits > FxPrecisionInteger::kMaxDigits || !Insert(position, piece)) return;
        m_digits = digits;
        m_numberEnd += piece.size();
    }

    bool Insert(size_t position, std::string_view piece) {
        if (m_length + piece.size() > kLongest) return false;
        // The extra 1 moves the terminating null too. The ranges overlap, which memcpy does not
        // allow.
        std::memmove(m_text + position + piece.size(), m_text + position, m_length - position + 1);
        piece.copy(m_text + position, piece.size());
        m_length += piece.size();
        return true;
    }

    char* m_text;
    size_t m_length;
    size_t m_numberBegin = 0;
    size_t m_numberEnd;
    size_t m_digits;
};

/// Moves the point, and so loses digits only where there would be more decimals than a number can have.
FxPrecisionInteger Hundredth(FxPrecisionInteger number) {
    // Leaves space for the two decimals added below. With 15.30, held as 1530 with two decimals,
    // the result is 1530 with four, or 0.1530.
    constexpr uint16_t kMostDecimals = FxPrecisionInteger::kMaxDecimals - 2;
    if (number.Decimal() > kMostDecimals) number.Decimal(kMostDecimals);
    number.SetDecimal(number.Decimal() + 2);
    return number;
}

}  // namespace

FxPayrollAmount::FxPayrollAmount(FxPayrollAmountType type)
    : FxPrecisionInteger(0, type == FXAMOUNT_DOLLAR ? 2 : 0),
      m_empty(type == FXAMOUNT_EMPTY),
      m_dollar(type == FXAMOUNT_DOLLAR) {}

// On a marker, the number and its kind stay as they were. Otherwise the flags are set before the
// digits are read, so they have changed even when the read fails.
uint16_t FxPayrollAmount::ConvertStringToFxPrecisionInteger(const char* text) {
    std::string_view number = fx::ascii::ViewOf(text);
    m_empty = IsEmptyMarker(number);
    if (m_empty) return 1;

    m_dollar = number.starts_with('$');
    number.remove_prefix(m_dollar);
    // Comes after the dollar flag is set, because a percent sign clears it: "$5%" reads as a
    // percentage. Without the sign, SetPercent(0) leaves the dollar flag alone.
    SetPercent(number.ends_with('%'));
    // In a payroll amount, a comma only ever groups digits.
    if (!m_percent) return ReadText(number.data(), false);

    // The digits need a copy, since a view that stops before the percent sign has no null at its
    // end.
    FxString digits;
    return digits.Assign(number.substr(0, number.size() - 1)) && ReadText(digits, false);
}

FxPayrollAmount::operator char*() const {
    // The marker is a shared constant, so callers must not write through the pointer they get.
    if (m_empty) return const_cast<char*>(kEmptyMarker);
    char* block = FxPrecisionInteger::operator char*();
    if (!block) return nullptr;

    AmountText text(block);
    const bool marked =
        (!m_dollar || !OutputDollarSign() || text.AddDollarSign()) && (!m_percent || text.AddPercentSign());
    if (!marked) {
        *block = '\0';
        // A number without its mark would read back as another kind, so no text is given instead.
        return block;
    }
    text.AddLeadingZero();
    if (m_dollar) text.PadToCents();
    return block;
}

uint16_t FxPayrollAmount::IsCompatible(const FxPayrollAmount& other) const {
    return !m_empty && !other.m_empty && m_dollar == other.m_dollar && m_percent == other.m_percent;
}

// For amounts that are not compatible, != is true and the other five comparisons are false. So a <
// b being false does not mean that a >= b.
uint16_t FxPayrollAmount::operator==(const FxPayrollAmount& other) const {
    return IsCompatible(other) && Number() == other.Number();
}

uint16_t FxPayrollAmount::operator!=(const FxPayrollAmount& other) const {
    return !IsCompatible(other) || Number() != other.Number();
}

uint16_t FxPayrollAmount::operator>(const FxPayrollAmount& other) const {
    return IsCompatible(other) && Number() > other.Number();
}

uint16_t FxPayrollAmount::operator>=(const FxPayrollAmount& other) const {
    return IsCompatible(other) && Number() >= other.Number();
}

uint16_t FxPayrollAmount::operator<(const FxPayrollAmount& other) const {
    return IsCompatible(other) && Number() < other.Number();
}

uint16_t FxPayrollAmount::operator<=(const FxPayrollAmount& other) const {
    return IsCompatible(other) && Number() <= other.Number();
}

FxPayrollAmount& FxPayrollAmount::operator+=(const FxPayrollAmount& other) {
    // Number() picks the inherited operator for bare numbers; passing the amount itself would call
    // this function again without end.
    if (IsCompatible(other)) *this += other.Number();
    return *this;
}

FxPayrollAmount& FxPayrollAmount::operator-=(const FxPayrollAmount& other) {
    if (IsCompatible(other)) *this -= other.Number();
    return *this;
}

FxPayrollAmount FxPayrollAmount::operator+(const FxPayrollAmount& other) const {
    // If the kinds differ, the result is a plain copy of the left side: $5 + 3% gives $5.
    return FxPayrollAmount(*this) += other;
}

FxPayrollAmount FxPayrollAmount::operator-(const FxPayrollAmount& other) const {
    return FxPayrollAmount(*this) -= other;
}

FxPayrollAmount FxPayrollAmount::operator/(const FxPayrollAmount& divisor) const {
    // Scaling first keeps the digits that the division would truncate.
    const FxPrecisionInteger dividend = divisor.m_percent ? Number() * FxOneHundred : Number();
    // $10 / 50% is 1000 / 50, so $20.
    return {dividend / divisor.Number(), m_percent, m_dollar};
}

FxPayrollAmount FxPayrollAmount::operator*(const FxPayrollAmount& factor) const {
    const FxPrecisionInteger product = Number() * factor.Number();
    // $200 * 7.65% multiplies to 1530, and a hundredth of that is $15.30. For 50% * 50% the result
    // stays a percentage: 25%.
    return {factor.m_percent ? Hundredth(product) : product, m_percent, m_dollar};
}

FxPayrollAmount FxPayrollAmount::absval() const {
    FxPayrollAmount positive(*this);
    // Replaces only the number; the kind and the empty flag come from the copy.
    positive = abs();
    return positive;
}

void FxPayrollAmount::SetPercent(uint16_t percent) {
    m_percent = percent;
    if (percent) m_dollar = 0;
}

void FxPayrollAmount::SetDollarKind(uint16_t dollar) {
    m_dollar = dollar;
    if (dollar) m_percent = 0;
}

FxPayrollAmountXPT& FxPayrollAmountXPT::operator=(const FxPayrollAmountXPT& other) {
    // Skips the assignment of FxPayrollAmount, which would copy the flags as well.
    FxPrecisionInteger::operator=(other);
    return *this;
}

uint16_t FxPayrollDateTime::operator=(const char* text) {
    if (!IsEmptyMarker(fx::ascii::ViewOf(text))) return ConvertStringToFxDateTime(text);
    m_empty = 1;
    return 1;
}

uint16_t FxPayrollDateTime::ConvertStringToFxDateTime(const char* text) {
    // A refused date leaves the empty flag as it was. A null pointer is read as an empty text.
    if (!FxDateTime::ConvertStringToFxDateTime(text ? text : "")) return 0;
    m_empty = 0;
    return 1;
}

uint16_t FxPayrollDateTime::GetDateString(FxString& text) const {
    return m_empty ? text.Assign(kEmptyMarker) : FxDateTime::GetDateString(text);
}
