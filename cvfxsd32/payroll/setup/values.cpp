#include "cvfxsd32/payroll/setup/values.h"

#include <cstring>
#include <string_view>

#include "cvfxsd32/core/internal/ascii.h"

namespace {

constexpr char kEmptyMarker[] = "^@~*";
constexpr char kLongEmptyMarker[] = "__OFX_EMPTY_STRING__";  // read, but never written

bool IsEmptyMarker(std::string_view text) { return text == kEmptyMarker || text == kLongEmptyMarker; }

/// Edits the text of a number in the block that holds it.
class AmountText {
public:
    explicit AmountText(char* text) : m_text(text), m_length(std::strlen(text)) {}

    void AddLeadingZero() {
        const size_t first = m_text[0] == '-';
        if (m_text[first] == '.' && m_length + 1 < kLongest) Insert(first, "0");
    }

    void PadToCents() {
        const char* point = std::strchr(m_text, '.');
        if (!point) {
            Insert(m_length, ".00");
        } else if (m_text + m_length - point == 2) {
            Insert(m_length, "0");
        }
    }

    bool Prepend(std::string_view piece) { return Insert(0, piece); }
    bool Append(std::string_view piece) { return Insert(m_length, piece); }

private:
    static constexpr size_t kLongest = 30;
    static_assert(kLongest < FxPrecisionInteger::kTextSize);

    /// False, with nothing changed, when the text would grow too long.
    bool Insert(size_t position, std::string_view piece) {
        if (m_length + piece.size() > kLongest) return false;
        std::memmove(m_text + position + piece.size(), m_text + position, m_length - position + 1);
        piece.copy(m_text + position, piece.size());
        m_length += piece.size();
        return true;
    }

    char* m_text;
    size_t m_length;
};

/// Moves the point, and so loses digits only where there would be more decimals than a number can have.
FxPrecisionInteger Hundredth(FxPrecisionInteger number) {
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

uint16_t FxPayrollAmount::ConvertStringToFxPrecisionInteger(const char* text) {
    std::string_view number = fx::ascii::ViewOf(text);
    m_empty = IsEmptyMarker(number);
    if (m_empty) return 1;

    m_dollar = number.starts_with('$');
    number.remove_prefix(m_dollar);
    SetPercent(number.ends_with('%'));
    // In a payroll amount, a comma only ever groups digits.
    if (!m_percent) return ReadText(number.data(), false);

    FxString digits;
    return digits.Assign(number.substr(0, number.size() - 1)) && ReadText(digits, false);
}

FxPayrollAmount::operator char*() const {
    if (m_empty) return const_cast<char*>(kEmptyMarker);
    char* block = FxPrecisionInteger::operator char*();
    if (!block) return nullptr;

    AmountText text(block);
    text.AddLeadingZero();
    bool fits = !m_dollar || !OutputDollarSign() || text.Prepend("$");
    if (m_dollar) text.PadToCents();
    if (m_percent) fits = fits && text.Append("%");
    if (!fits) *block = '\0';
    return block;
}

uint16_t FxPayrollAmount::IsCompatible(const FxPayrollAmount& other) const {
    return !m_empty && !other.m_empty && m_dollar == other.m_dollar && m_percent == other.m_percent;
}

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
    if (IsCompatible(other)) *this += other.Number();
    return *this;
}

FxPayrollAmount& FxPayrollAmount::operator-=(const FxPayrollAmount& other) {
    if (IsCompatible(other)) *this -= other.Number();
    return *this;
}

FxPayrollAmount FxPayrollAmount::operator+(const FxPayrollAmount& other) const {
    return FxPayrollAmount(*this) += other;
}

FxPayrollAmount FxPayrollAmount::operator-(const FxPayrollAmount& other) const {
    return FxPayrollAmount(*this) -= other;
}

FxPayrollAmount FxPayrollAmount::operator/(const FxPayrollAmount& divisor) const {
    // Scaling first keeps the digits that the division would truncate.
    const FxPrecisionInteger dividend = divisor.m_percent ? Number() * FxOneHundred : Number();
    return {dividend / divisor.Number(), m_percent, m_dollar};
}

FxPayrollAmount FxPayrollAmount::operator*(const FxPayrollAmount& factor) const {
    const FxPrecisionInteger product = Number() * factor.Number();
    return {factor.m_percent ? Hundredth(product) : product, m_percent, m_dollar};
}

FxPayrollAmount FxPayrollAmount::absval() const {
    FxPayrollAmount positive(*this);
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
    FxPrecisionInteger::operator=(other);
    return *this;
}

uint16_t FxPayrollDateTime::operator=(const char* text) {
    if (!IsEmptyMarker(fx::ascii::ViewOf(text))) return ConvertStringToFxDateTime(text);
    m_empty = 1;
    return 1;
}

uint16_t FxPayrollDateTime::ConvertStringToFxDateTime(const char* text) {
    if (!FxDateTime::ConvertStringToFxDateTime(text ? text : "")) return 0;
    m_empty = 0;
    return 1;
}

uint16_t FxPayrollDateTime::GetDateString(FxString& text) const {
    return m_empty ? text.Assign(kEmptyMarker) : FxDateTime::GetDateString(text);
}
