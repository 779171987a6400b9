/*
 * Reads, computes, compares and writes signed decimals kept as a whole magnitude and a count of
 * decimals. Work is done in 128-bit integers, and `SetMagnitude` cuts each result back to 96 bits
 * when it is stored. Sums and comparisons bring both sides to a common scale, while products and
 * quotients combine the two scales. Text comes in through `ReadText`, which stores what it read
 * before judging it, and goes out through `WriteText`, shared by the `char*` operator and
 * `Format`.
 */
#include "cvfxsd32/core/precision_integer.h"

#include <algorithm>
#include <typeinfo>

#include "cvfxsd32/core/internal/ascii.h"
#include "cvfxsd32/core/internal/little_endian.h"
#include "cvfxsd32/core/warning.h"

namespace {

constexpr uint16_t kRecordVersion = 1;
constexpr unsigned kMagnitudeBits = 96;
constexpr __uint128_t kMagnitudeMask = (__uint128_t{1} << kMagnitudeBits) - 1;

// Masking after each step keeps the value below 2^96, so the next product fits in 128 bits. An
// exponent of zero or less returns the magnitude unchanged, which `operator/` relies on.
constexpr __uint128_t TimesPowerOfTen(__uint128_t magnitude, int exponent) {
    for (; exponent > 0 && magnitude != 0; --exponent) magnitude = magnitude * 10 & kMagnitudeMask;
    return magnitude;
}

constexpr __uint128_t OverPowerOfTen(__uint128_t magnitude, int exponent) {
    for (; exponent > 0 && magnitude != 0; --exponent) magnitude /= 10;
    return magnitude;
}

/// Orders `a` * 10^`exponent` against `b`. Scaling stops once `a` is ahead, so it cannot wrap.
constexpr std::weak_ordering CompareScaled(__uint128_t a, int exponent, __uint128_t b) {
    // Swaps the sides so that the scaling is again a multiplication, then reverses the answer. For
    // 1.5 against 2, (15, -1, 2) becomes (2, 1, 15): 20 is greater than 15, so 1.5 is less.
    if (exponent < 0) return 0 <=> CompareScaled(b, -exponent, a);
    for (; exponent > 0 && a != 0 && a <= b; --exponent) a *= 10;
    return a <=> b;
}

/// The smallest number of as many digits as its index.
constexpr unsigned kSmallestOfDigits[] = {0, 1, 10, 100};

/// Whether the `count` digits that make up `value` can stand before the first grouping mark: one to `longest`, and no
/// leading zero.
constexpr bool CanLeadGroups(__uint128_t value, size_t count, size_t longest) {
    // The count is tested first, which keeps the index inside the table. "05" has two digits but a
    // value below 10, so it cannot lead; neither can a single "0".
    return count >= 1 && count <= longest && value >= kSmallestOfDigits[count];
}

constexpr int16_t SignOfProduct(int16_t a, int16_t b) { return a == b ? 1 : -1; }

/// Writes the digits, if any, so that they end at `end`, and returns where they begin.
char* WriteDigitsBefore(char* end, __uint128_t magnitude) {
    // Takes digits off in 128 bits only until the rest fits in 64, where division is cheaper. Zero
    // writes no digit at all, so `WriteText` handles it apart.
    for (; magnitude > UINT64_MAX; magnitude /= 10) *--end = static_cast<char>('0' + magnitude % 10);
    for (auto rest = static_cast<uint64_t>(magnitude); rest != 0; rest /= 10) {
        *--end = static_cast<char>('0' + rest % 10);
    }
    return end;
}

}  // namespace

// `constinit` fixes these values at compile time, so the initialisers of other static objects can
// use them in any order.
constinit const FxPrecisionInteger FxPrecisionInteger::FxZero;
constinit const FxPrecisionInteger FxPrecisionInteger::FxOneHundred(100, 0);
constinit const FxPrecisionInteger FxPrecisionInteger::FxPIOctillion(TimesPowerOfTen(1, 27), 1, 0);
constinit const FxPrecisionInteger FxPrecisionInteger::FxPITenPentillion(TimesPowerOfTen(1, 19), 1, 0);

// The status is dropped here; a caller who needs it must call the conversion itself. The call is
// virtual, so an override of the conversion also serves assignment.
FxPrecisionInteger& FxPrecisionInteger::operator=(const char* text) {
    ConvertStringToFxPrecisionInteger(text);
    return *this;
}

// The qualified name calls this class's copy assignment directly, past any override. Text and
// record blocks already lent out stay with the object.
FxPrecisionInteger& FxPrecisionInteger::operator=(int64_t value) {
    return FxPrecisionInteger::operator=(FxPrecisionInteger(value, 0));
}

FxPrecisionInteger& FxPrecisionInteger::operator=(int32_t value) {
    return FxPrecisionInteger::operator=(FxPrecisionInteger(value, 0));
}

uint16_t FxPrecisionInteger::ConvertStringToFxPrecisionInteger(const char* text) { return ReadText(text, true); }

// One pass reads the digits and notes where the marks stand; which mark is the point is known only at the end.
uint16_t FxPrecisionInteger::ReadText(const char* text, bool commaMayBePoint) {
    if (!text) text = "";
    Wide magnitude = 0;
    size_t digits = 0;
    bool negative = *text == '-';
    bool malformed = false;
    bool tooLong = false;

    size_t pointAt = 0;  // digits before the first point
    size_t markAt = 0;   // digits before the last mark
    unsigned points = 0;
    unsigned commas = 0;
    bool lastIsComma = false;
    bool groupsOpen = true;  // the digits before the first mark, and those between two marks, can be grouped
    // Commas may also group in lakhs and crores, "12,34,567.00": one or two digits, then pairs, then a last three.
    bool lakhsOpen = true;   // every mark so far is a comma, after the lead and then after each pair
    bool lakhsDone = false;  // the last mark is a point that ends such groups with their three

    for (const char* next = text + (negative || *text == '+'); *next != '\0'; ++next) {
        if (fx::ascii::IsDigit(*next)) {
            // 28 digits reach at most 10^28 - 1, which is below 2^96, so an accepted text never
            // wraps. Once the text is malformed the count no longer stops the loop, and the
            // warning is then about the format.
            tooLong = ++digits > kMaxDigits && !malformed;
            if (tooLong) break;
            magnitude = magnitude * 10 + static_cast<unsigned>(*next - '0');
        } else if (*next == '.' || *next == ',') {
            // At the first mark, the magnitude holds just the digits before it.
            const size_t run = digits - markAt;
            // For "12,34,567.50" the first comma closes a lead of 2, the second a pair, which ends
            // plain grouping but not lakhs, and the point a run of 3, which sets `lakhsDone`. The
            // result is 123456750 with scale 2.
            const bool first = points + commas == 0;
            groupsOpen &= first ? CanLeadGroups(magnitude, run, 3) : run == 3;
            // Must come before the next line, which clears `lakhsOpen` at a point. A further mark
            // after that point sets this back to false.
            lakhsDone = lakhsOpen && !first && run == 3 && *next == '.';
            lakhsOpen &= (first ? CanLeadGroups(magnitude, run, 2) : run == 2) && *next == ',';
            markAt = digits;
            lastIsComma = *next == ',';
            if (lastIsComma) {
                ++commas;
            } else if (points++ == 0) {
                pointAt = digits;
            }
        } else {
            // Reading goes on after a stray character, and a minus anywhere counts: "12-" leaves
            // -12 in the object although the status is 0.
            malformed = true;
            negative |= *next == '-';
        }
    }
    digits -= tooLong;  // the digit that was one too many is not read

    size_t decimals = points != 0 ? digits - pointAt : 0;
    bool marksFit = points <= 1;
    if (commas != 0) {
        // Every mark groups but the point, which is the kind that comes last, standing once. Commas alone may all
        // group; a lone comma that cannot is the point.
        const size_t run = digits - markAt;
        const bool commasOnly = points == 0;
        // The flags are updated only at marks, so with commas alone the digits after the last one
        // still need checking: they must be three. After a point they are decimals, of any number.
        const bool grouped = commasOnly ? (groupsOpen || lakhsOpen) && run == 3 : groupsOpen || lakhsDone;
        // "12,5" cannot group, so its comma is the point and the scale is 1. In "1.234.567,89" the
        // points group and the single last comma is the point, giving 1234567.89.
        const bool commaIsPoint = commaMayBePoint && lastIsComma && commas == 1 && !(commasOnly && grouped);
        if (commaIsPoint) decimals = run;
        marksFit = commasOnly ? grouped || commaIsPoint : grouped && (lastIsComma ? commaIsPoint : points == 1);
    }
    // Stored before the check below because `IsValid` reads the members. It is virtual: assigning
    // "150" to an `FxPercent` fails, yet leaves 150 in it.
    SetMagnitude(magnitude);
    m_sign = negative ? -1 : 1;
    m_decimals = static_cast<uint16_t>(decimals);

    if (digits != 0 && marksFit && !malformed && !tooLong && IsValid()) return 1;
    fx::WarnAboutValue(tooLong ? FXPW_TOOLONG : FXPW_BADFORMAT, text);
    return 0;
}

// This and `operator>` are the two that ask `Compare`. The other four are built from them through
// virtual calls, so overriding these two changes all six.
uint16_t FxPrecisionInteger::operator==(const FxPrecisionInteger& other) const { return std::is_eq(Compare(other)); }
uint16_t FxPrecisionInteger::operator!=(const FxPrecisionInteger& other) const { return !(*this == other); }
uint16_t FxPrecisionInteger::operator>(const FxPrecisionInteger& other) const { return std::is_gt(Compare(other)); }
uint16_t FxPrecisionInteger::operator<(const FxPrecisionInteger& other) const { return !(*this >= other); }
uint16_t FxPrecisionInteger::operator<=(const FxPrecisionInteger& other) const { return !(*this > other); }
uint16_t FxPrecisionInteger::operator>=(const FxPrecisionInteger& other) const {
    return *this == other || *this > other;
}

std::weak_ordering FxPrecisionInteger::Compare(const FxPrecisionInteger& other) const {
    // Differing signs settle the order before any magnitude is looked at, which is why a negative
    // zero ranks below zero.
    if (m_sign != other.m_sign) return m_sign == 1 ? std::weak_ordering::greater : std::weak_ordering::less;
    const std::weak_ordering order = CompareScaled(Magnitude(), other.m_decimals - m_decimals, other.Magnitude());
    return m_sign == 1 ? order : 0 <=> order;
}

FxPrecisionInteger& FxPrecisionInteger::operator<<(uint16_t bits) { return *this <<= bits; }

FxPrecisionInteger& FxPrecisionInteger::operator>>(uint16_t bits) { return *this >>= bits; }

FxPrecisionInteger& FxPrecisionInteger::operator<<=(uint16_t bits) {
    // Shifting a 128-bit value by 128 or more is undefined, so the count is tested first. Sign and
    // scale are left alone.
    SetMagnitude(bits < kMagnitudeBits ? Magnitude() << bits : 0);
    return *this;
}

FxPrecisionInteger& FxPrecisionInteger::operator>>=(uint16_t bits) {
    SetMagnitude(bits < kMagnitudeBits ? Magnitude() >> bits : 0);
    return *this;
}

FxPrecisionInteger& FxPrecisionInteger::operator+=(const FxPrecisionInteger& other) {
    // The copy is rescaled in place of the caller's operand, and also makes `x += x` work.
    FxPrecisionInteger addend(other);
    RightAlign(*this, addend);
    // Magnitudes are unsigned, so the smaller is taken from the larger, whose sign wins: 1.5 +
    // -2.25 aligns to 150 and 225 and gives -.75.
    if (m_sign == addend.m_sign) {
        SetMagnitude(Magnitude() + addend.Magnitude());
    } else if (Magnitude() >= addend.Magnitude()) {
        SetMagnitude(Magnitude() - addend.Magnitude());
    } else {
        SetMagnitude(addend.Magnitude() - Magnitude());
        m_sign = addend.m_sign;
    }
    if (Magnitude() == 0) m_sign = 1;
    return *this;
}

FxPrecisionInteger& FxPrecisionInteger::operator-=(const FxPrecisionInteger& other) {
    FxPrecisionInteger negated(other);
    negated.Negate();
    return *this += negated;
}

// The working copy is a plain `FxPrecisionInteger`, so a sum of two `FxPercent` values is not
// bound to their range.
FxPrecisionInteger FxPrecisionInteger::operator+(const FxPrecisionInteger& other) const {
    return FxPrecisionInteger(*this) += other;
}

FxPrecisionInteger FxPrecisionInteger::operator-(const FxPrecisionInteger& other) const {
    return FxPrecisionInteger(*this) -= other;
}

FxPrecisionInteger FxPrecisionInteger::operator/(const FxPrecisionInteger& divisor) const {
    if (Magnitude() == 0 || divisor.Magnitude() == 0) return *this;
    const int decimals = m_decimals - divisor.m_decimals;
    // A divisor with more decimals scales the dividend up first: 1 / 0.25 becomes 100 / 25, which
    // is 4 with scale 0.
    return {TimesPowerOfTen(Magnitude(), -decimals) / divisor.Magnitude(),
            SignOfProduct(m_sign, divisor.m_sign),
            static_cast<uint16_t>(std::max(decimals, 0))};
}

// 1.5 * 0.25 is 15 * 25 with scale 3, or .375. The summed scale may pass `kMaxDecimals`, which
// makes the product invalid until `Decimal` lowers it.
FxPrecisionInteger FxPrecisionInteger::operator*(const FxPrecisionInteger& other) const {
    return {Magnitude() * other.Magnitude(),
            SignOfProduct(m_sign, other.m_sign),
            static_cast<uint16_t>(m_decimals + other.m_decimals)};
}

FxPrecisionInteger FxPrecisionInteger::Mul10() const { return {Magnitude() * 10, m_sign, m_decimals}; }

void FxPrecisionInteger::Mul10InPlace() { SetMagnitude(Magnitude() * 10); }

FxPrecisionInteger FxPrecisionInteger::Div10() const { return {Magnitude() / 10, m_sign, m_decimals}; }

FxPrecisionInteger FxPrecisionInteger::abs() const { return {Magnitude(), 1, m_decimals}; }

// Zero always comes out with the positive sign, so this also turns a negative zero into a plain
// one.
void FxPrecisionInteger::Negate() { m_sign = m_sign == 1 && Magnitude() != 0 ? -1 : 1; }

FxPrecisionInteger FxPrecisionInteger::Integer() const { return {OverPowerOfTen(Magnitude(), m_decimals), m_sign, 0}; }

FxPrecisionInteger FxPrecisionInteger::Fraction() const { return *this; }

FxPrecisionInteger::operator char*() const {
    char* text = m_text.Get();
    if (text) WriteText(text);
    return text;
}

std::string_view FxPrecisionInteger::Format(char (&scratch)[kTextSize]) const {
    const std::type_info& type = typeid(*this);
    // The match must be exact: a class derived from one of these may override the `char*`
    // operator, and `WriteText` would bypass it.
    if (type == typeid(FxPrecisionInteger) || type == typeid(FxPosPrecisionInteger) || type == typeid(FxPercent)) {
        return WriteText(scratch);
    }
    return fx::ascii::ViewOf(operator char*());
}

// The longest text is a sign, a point, 29 digits and the terminator, which fills `kTextSize`
// exactly.
std::string_view FxPrecisionInteger::WriteText(char* text) const {
    char* out = text;
    if (m_sign == -1 && m_decimals <= kMaxDecimals) *out++ = '-';
    if (m_decimals > kMaxDecimals || Magnitude() == 0) {
        *out++ = '0';
    } else {
        char digits[kTextSize];
        std::ranges::fill(digits, '0');
        const char* end = std::end(digits);
        const char* point = end - m_decimals;
        // Starting no later than the point uses the zeros filled in above as the fraction's
        // leading zeros: 5 with scale 3 gives ".005".
        const char* next = std::min<const char*>(WriteDigitsBefore(std::end(digits), Magnitude()), point);
        while (end > point && end[-1] == '0') --end;
        for (; next < end; ++next) {
            // Reached only if a decimal is left after trailing zeros are dropped, so 1.00 is
            // written "1", without a point.
            if (next == point) *out++ = '.';
            *out++ = *next;
        }
    }
    *out = '\0';
    return {text, out};
}

void FxPrecisionInteger::Decimal(uint16_t decimals) {
    const int added = decimals - m_decimals;
    SetMagnitude(added > 0 ? TimesPowerOfTen(Magnitude(), added) : OverPowerOfTen(Magnitude(), -added));
    m_decimals = decimals;
}

uint16_t FxPrecisionInteger::SetDecimal(uint16_t decimals) {
    if (decimals > kMaxDecimals) return 0;
    m_decimals = decimals;
    return 1;
}

void FxPrecisionInteger::ExportBinary(void* record, uint16_t* length) const {
    using fx::little_endian::Pack;
    if (!record) return;
    // The fields lie at offsets 0, 2, 10, 14 and 16. `ImportBinary` takes them in this same order,
    // so a change here needs one there and a new version.
    char* out = Pack(static_cast<char*>(record), kRecordVersion);
    out = Pack(out, m_low);
    out = Pack(out, m_high);
    out = Pack(out, m_sign);
    Pack(out, m_decimals);
    if (length) *length = m_binaryLen;
}

void FxPrecisionInteger::ImportBinary(const void* record) {
    using fx::little_endian::Take;
    const char* in = static_cast<const char*>(record);
    // The test itself moves `in` past the version. No length is passed, so the caller must supply
    // at least 18 readable bytes, and the scale read is not validated.
    if (!in || Take<uint16_t>(in) != kRecordVersion) return;
    m_low = Take<uint64_t>(in);
    m_high = Take<uint32_t>(in);
    // A value has only the two signs, and is written and read with them.
    m_sign = Take<int16_t>(in) == -1 ? -1 : 1;
    m_decimals = Take<uint16_t>(in);
}

void FxPrecisionInteger::RightAlign(FxPrecisionInteger& a, FxPrecisionInteger& b) {
    const uint16_t decimals = std::max(a.m_decimals, b.m_decimals);
    a.FxPrecisionInteger::Decimal(decimals);
    b.FxPrecisionInteger::Decimal(decimals);
}

uint32_t FxPrecisionInteger::Bit(uint16_t position) const {
    // The bit keeps its place within its 32-bit word: bit 33, when set, gives 2, not 1.
    return position < kMagnitudeBits ? static_cast<uint32_t>(Magnitude() >> position & 1) << position % 32 : 0;
}

uint16_t FxPrecisionInteger::MSD() const {
    uint16_t digits = 0;
    // Counts whole digits only: 123.45 gives 3 and .5 gives 0.
    for (Wide whole = OverPowerOfTen(Magnitude(), m_decimals); whole != 0; whole /= 10) ++digits;
    return m_sign == 1 && digits <= kMaxDigits ? digits : 0;
}

uint16_t FxPosPrecisionInteger::IsValid() const { return IsPositive() && FxPrecisionInteger::IsValid(); }

// The bounds are compared by value at any scale: 100.00 passes, 100.01 does not, and a negative
// zero fails the lower bound.
uint16_t FxPercent::IsValid() const { return *this >= 0 && *this <= 100 && FxPrecisionInteger::IsValid(); }
