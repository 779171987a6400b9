#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string_view>

#include "cvfxsd32/core/export.h"
#include "cvfxsd32/core/lazy_block.h"

/// The exact decimal number behind every amount, price, quantity and rate: a sign, a 96-bit magnitude and a scale (the
/// number of decimals), so that 1.50 is 150 with scale 2.
///
/// Nothing is ever rounded, and no operation reports overflow: magnitudes wrap at 2^96. Parsing, multiplying, dividing
/// and dropping decimals can give a negative zero, which is less than zero.
class FX_API FxPrecisionInteger {
public:
    static constexpr uint16_t kMaxDigits = 28;    ///< In a text that is read.
    static constexpr uint16_t kMaxDecimals = 29;  ///< In a valid value.
    static constexpr uint16_t kTextSize = 32;     ///< Holds any value's text with its terminator.
    static constexpr uint16_t m_binaryLen = 20;

    static const FxPrecisionInteger FxZero;
    static const FxPrecisionInteger FxOneHundred;
    static const FxPrecisionInteger FxPIOctillion;      ///< 10^27
    static const FxPrecisionInteger FxPITenPentillion;  ///< 10^19

    constexpr FxPrecisionInteger() = default;
    /// `scaled` / 10^`decimals`.
    template <std::integral T>
    constexpr FxPrecisionInteger(T scaled, uint16_t decimals)
        : m_low(static_cast<uint64_t>(scaled)), m_decimals(decimals) {
        if (scaled < T{}) {
            m_low = 0 - m_low;
            m_sign = -1;
        }
    }
    /// Only the scale is validated here, whichever class is being constructed.
    FxPrecisionInteger(const char* text) { FxPrecisionInteger::ConvertStringToFxPrecisionInteger(text); }
    FxPrecisionInteger(const FxPrecisionInteger& other)
        : m_low(other.m_low), m_high(other.m_high), m_sign(other.m_sign), m_decimals(other.m_decimals) {}
    virtual ~FxPrecisionInteger() = default;

    virtual FxPrecisionInteger& operator=(const char* text);
    virtual FxPrecisionInteger& operator=(int64_t value);
    virtual FxPrecisionInteger& operator=(int32_t value);
    virtual FxPrecisionInteger& operator=(const FxPrecisionInteger&) = default;
    template <std::integral T>
    FxPrecisionInteger& operator=(T value) {
        return *this = FxPrecisionInteger(value, 0);
    }

    /// Reads an optional sign and digits with at most one point. In a text with both points and commas, the kind
    /// that comes last is the point and stands once, and the other groups digits: "1.234,56" is 1234.56. Grouping
    /// marks stand after one to three digits that do not begin with 0, then after every three digits up to the point
    /// or the end. Commas may also group in lakhs: after one or two digits that do not begin with 0, then after every
    /// two, with three left before the point or the end ("12,34,567.50"). A lone comma that cannot group is the point:
    /// "1,234" is 1234, but "0,125" is .125 and "-100,00" -100.00. Gives 0 and logs a warning for any other text, for
    /// one without a digit, or for a value that `IsValid` refuses. What was read stays in the object either way.
    virtual uint16_t ConvertStringToFxPrecisionInteger(const char* text);

    virtual uint16_t operator==(const FxPrecisionInteger& other) const;
    virtual uint16_t operator!=(const FxPrecisionInteger& other) const;
    virtual uint16_t operator>(const FxPrecisionInteger& other) const;
    virtual uint16_t operator>=(const FxPrecisionInteger& other) const;
    virtual uint16_t operator<(const FxPrecisionInteger& other) const;
    virtual uint16_t operator<=(const FxPrecisionInteger& other) const;

    // Without these, `operator char*` would turn `value == 0` or `value + 1` into an operation on a pointer.
    template <std::integral T>
    bool operator==(T whole) const {
        return *this == FxPrecisionInteger(whole, 0);
    }
    template <std::integral T>
    std::weak_ordering operator<=>(T whole) const {
        return Compare(FxPrecisionInteger(whole, 0));
    }
    bool operator==(const char* text) const { return *this == FxPrecisionInteger(text); }
    std::weak_ordering operator<=>(const char* text) const { return Compare(text); }
    void operator+(std::integral auto) const = delete;
    void operator-(std::integral auto) const = delete;

    /// All four shift the magnitude of this very object.
    virtual FxPrecisionInteger& operator<<(uint16_t bits);
    virtual FxPrecisionInteger& operator>>(uint16_t bits);
    virtual FxPrecisionInteger& operator<<=(uint16_t bits);
    virtual FxPrecisionInteger& operator>>=(uint16_t bits);

    /// A sum or difference has the larger of the two scales.
    virtual FxPrecisionInteger& operator+=(const FxPrecisionInteger& other);
    virtual FxPrecisionInteger& operator-=(const FxPrecisionInteger& other);
    virtual FxPrecisionInteger operator+(const FxPrecisionInteger& other) const;
    virtual FxPrecisionInteger operator-(const FxPrecisionInteger& other) const;
    /// Truncates to this scale less the divisor's (10.00 / 3 is 3.33, 1 / 3 is 0). Dividing by zero gives the dividend.
    virtual FxPrecisionInteger operator/(const FxPrecisionInteger& divisor) const;
    /// A product has the sum of the two scales.
    virtual FxPrecisionInteger operator*(const FxPrecisionInteger& other) const;

    virtual FxPrecisionInteger Mul10() const;
    virtual void Mul10InPlace();
    /// Keeps the scale, so the last digit is lost.
    virtual FxPrecisionInteger Div10() const;
    virtual FxPrecisionInteger abs() const;
    virtual void Negate();
    /// Truncates toward zero.
    virtual FxPrecisionInteger Integer() const;
    /// An unchanged copy.
    virtual FxPrecisionInteger Fraction() const;

    /// The shortest exact text: 0.50 gives ".5", and an invalid scale "0". It lies in a block of `kTextSize` bytes that
    /// the object owns and rewrites at the next call; null when there is no memory for that block.
    virtual operator char*() const;
    /// The text of `operator char*`, or an empty one in place of null. The library's own three classes form it in
    /// `scratch` and allocate nothing; any other class is asked through the operator.
    std::string_view Format(char (&scratch)[kTextSize]) const;

    /// Rescales, truncating toward zero.
    virtual void Decimal(uint16_t decimals);
    virtual uint16_t Decimal() const { return m_decimals; }
    /// Moves the point and keeps the digits. Refuses more than `kMaxDecimals` with 0.
    uint16_t SetDecimal(uint16_t decimals);

    /// These look at the magnitude alone, not at the sign or the scale.
    virtual uint16_t FitInASInt64() const { return Magnitude() <= INT64_MAX; }
    virtual uint16_t FitInAUInt64() const { return Magnitude() <= UINT64_MAX; }
    virtual uint16_t FitInASLong() const { return Magnitude() <= INT32_MAX; }
    virtual uint16_t FitInAULong() const { return Magnitude() <= UINT32_MAX; }
    virtual uint16_t FitInASShort() const { return Magnitude() <= INT16_MAX; }
    virtual uint16_t FitInAUShort() const { return Magnitude() <= UINT16_MAX; }

    virtual int16_t Sign() const { return m_sign; }
    virtual uint16_t IsZero() const { return Magnitude() == 0; }
    /// Includes zero.
    virtual uint16_t IsPositive() const { return m_sign == 1; }
    virtual uint16_t IsNegative() const { return m_sign == -1; }
    virtual uint16_t IsValid() const { return m_decimals <= kMaxDecimals; }

    /// The low bits of the magnitude, with the sign for the signed types. The scale is ignored: -3.25 gives -325.
    virtual uint64_t GetFxUINT64() const { return m_low; }
    virtual int64_t GetFxINT64() const { return static_cast<int64_t>(SignedLow()); }
    virtual uint32_t GetFxULong() const { return static_cast<uint32_t>(m_low); }
    virtual int32_t GetFxSLong() const { return static_cast<int32_t>(SignedLow()); }
    virtual uint16_t GetFxUShort() const { return static_cast<uint16_t>(m_low); }
    virtual int16_t GetFxSShort() const { return static_cast<int16_t>(SignedLow()); }
    /// The three words of the magnitude, lowest first.
    virtual uint32_t GetLSBytes() const { return static_cast<uint32_t>(m_low); }
    virtual uint32_t GetSSBytes() const { return static_cast<uint32_t>(m_low >> 32); }
    virtual uint32_t GetMSBytes() const { return m_high; }

    /// Room for `ExportBinary`, owned by the object until `UnLockBuffer`; null when there is no memory.
    char* LockBuffer() { return m_record.Get(); }
    void UnLockBuffer() { m_record.Free(); }
    /// Fills a record of `m_binaryLen` bytes, but for its last two, which are reserved.
    void ExportBinary(void* record, uint16_t* length) const;
    /// A null record, or one of an unknown version, changes nothing. A sign other than -1 is taken as +1.
    void ImportBinary(const void* record);

protected:
    /// The conversion. Unless `commaMayBePoint`, every comma must group digits.
    uint16_t ReadText(const char* text, bool commaMayBePoint);

    /// Raises the smaller of the two scales to the larger.
    static void RightAlign(FxPrecisionInteger& a, FxPrecisionInteger& b);
    /// Non-zero when that bit of the magnitude is set.
    uint32_t Bit(uint16_t position) const;
    /// The number of digits before the point; 0 for a negative value and for more than `kMaxDigits`.
    uint16_t MSD() const;

private:
    using Wide = __uint128_t;

    constexpr FxPrecisionInteger(Wide magnitude, int16_t sign, uint16_t decimals) : m_sign(sign), m_decimals(decimals) {
        SetMagnitude(magnitude);
    }

    constexpr Wide Magnitude() const { return Wide{m_high} << 64 | m_low; }
    constexpr void SetMagnitude(Wide magnitude) {
        m_low = static_cast<uint64_t>(magnitude);
        m_high = static_cast<uint32_t>(magnitude >> 64);
    }
    uint64_t SignedLow() const { return m_low * static_cast<uint64_t>(m_sign); }
    std::weak_ordering Compare(const FxPrecisionInteger& other) const;
    std::string_view WriteText(char* text) const;

    uint64_t m_low = 0;
    uint32_t m_high = 0;
    int16_t m_sign = 1;
    uint16_t m_decimals = 0;
    mutable fx::LazyBlock<kTextSize> m_text;
    fx::LazyBlock<m_binaryLen> m_record;
};

/// A number that is valid only when it is not negative.
class FX_API FxPosPrecisionInteger : public FxPrecisionInteger {
public:
    using FxPrecisionInteger::FxPrecisionInteger;
    using FxPrecisionInteger::operator=;
    FxPosPrecisionInteger() = default;
    FxPosPrecisionInteger(const FxPrecisionInteger& value) : FxPrecisionInteger(value) {}

    uint16_t IsValid() const override;
};

/// A number that is valid only from 0 to 100.
class FX_API FxPercent : public FxPrecisionInteger {
public:
    using FxPrecisionInteger::FxPrecisionInteger;
    using FxPrecisionInteger::operator=;
    FxPercent() = default;
    FxPercent(const FxPrecisionInteger& value) : FxPrecisionInteger(value) {}

    uint16_t IsValid() const override;
};
