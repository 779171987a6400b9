// The amounts and dates of the payroll service. Either can be explicitly empty, which travels as the text "^@~*".
#pragma once

#include <cstdint>

#include "cvfxsd32/framework/members.h"

enum FxPayrollAmountType : int32_t {
    FXAMOUNT_EMPTY,
    FXAMOUNT_DOLLAR,
    FXAMOUNT_PLAIN,
};

/// A dollar amount, a percentage or a plain number. Amounts of different kinds neither compare nor add, and an empty
/// amount equals nothing, not even another empty one.
class FX_API FxPayrollAmount : public FxPrecisionInteger {
public:
    /// Zero. As a dollar amount it has two decimals.
    explicit FxPayrollAmount(FxPayrollAmountType type = FXAMOUNT_DOLLAR);
    FxPayrollAmount(const FxPrecisionInteger& number, uint16_t percent, uint16_t dollar)
        : FxPrecisionInteger(number), m_percent(percent), m_dollar(dollar) {}
    /// `scaled` / 10^`decimals`.
    FxPayrollAmount(int64_t scaled, uint16_t decimals, uint16_t percent)
        : FxPrecisionInteger(scaled, decimals), m_percent(percent) {}
    FxPayrollAmount(const char* text) { FxPayrollAmount::ConvertStringToFxPrecisionInteger(text); }
    FxPayrollAmount(const FxPayrollAmount&) = default;

    // Against a bare number, an amount acts as its number alone.
    using FxPrecisionInteger::operator=;
    using FxPrecisionInteger::operator==;
    using FxPrecisionInteger::operator!=;
    using FxPrecisionInteger::operator>;
    using FxPrecisionInteger::operator>=;
    using FxPrecisionInteger::operator<;
    using FxPrecisionInteger::operator<=;
    using FxPrecisionInteger::operator+=;
    using FxPrecisionInteger::operator-=;
    using FxPrecisionInteger::operator+;
    using FxPrecisionInteger::operator-;
    using FxPrecisionInteger::operator/;
    using FxPrecisionInteger::operator*;

    /// The text decides the kind: "$12.5", "7.65%", "-3". An empty marker changes only the empty flag.
    uint16_t ConvertStringToFxPrecisionInteger(const char* text) override;
    /// "$-0.25", "7.65%", "0.5" or the empty marker. Where the object's block has no room for them, the zero before a
    /// point and the padding to cents are left out, so that every amount that was read prints as it reads. One whose
    /// digits and marks alone do not fit, as only arithmetic or a host can make, gives an empty text.
    operator char*() const override;

    virtual FxPayrollAmount& operator=(const FxPayrollAmount&) = default;

    virtual uint16_t operator==(const FxPayrollAmount& other) const;
    virtual uint16_t operator!=(const FxPayrollAmount& other) const;
    virtual uint16_t operator>(const FxPayrollAmount& other) const;
    virtual uint16_t operator>=(const FxPayrollAmount& other) const;
    virtual uint16_t operator<(const FxPayrollAmount& other) const;
    virtual uint16_t operator<=(const FxPayrollAmount& other) const;
    bool operator==(const char* text) const { return *this == FxPayrollAmount(text); }

    /// These four ignore an amount of another kind.
    virtual FxPayrollAmount& operator+=(const FxPayrollAmount& other);
    virtual FxPayrollAmount& operator-=(const FxPayrollAmount& other);
    virtual FxPayrollAmount operator+(const FxPayrollAmount& other) const;
    virtual FxPayrollAmount operator-(const FxPayrollAmount& other) const;
    /// A percentage on the right counts as hundredths. The result is of this amount's kind, and never empty.
    virtual FxPayrollAmount operator/(const FxPayrollAmount& divisor) const;
    virtual FxPayrollAmount operator*(const FxPayrollAmount& factor) const;
    virtual FxPayrollAmount absval() const;

    /// Making an amount one kind ends its being the other.
    void SetPercent(uint16_t percent);
    void SetDollarKind(uint16_t dollar);
    void SetEmpty(uint16_t empty) { m_empty = empty; }
    uint16_t IsPercent() const { return m_percent; }
    uint16_t IsDollarKind() const { return m_dollar; }
    uint16_t IsEmpty() const { return m_empty; }

protected:
    virtual uint16_t OutputDollarSign() const { return 1; }
    uint16_t IsCompatible(const FxPayrollAmount& other) const;

private:
    const FxPrecisionInteger& Number() const { return *this; }

    uint16_t m_percent = 0;
    uint16_t m_empty = 0;
    uint16_t m_dollar = 0;
};

/// The amount of the tax forms, which prints no dollar sign.
class FX_API FxPayrollAmountXPT : public FxPayrollAmount {
public:
    using FxPayrollAmount::FxPayrollAmount;
    FxPayrollAmountXPT(const FxPayrollAmountXPT&) = default;

    using FxPayrollAmount::operator=;
    /// Takes the number only: this amount keeps its kind and its empty flag.
    virtual FxPayrollAmountXPT& operator=(const FxPayrollAmountXPT& other);

protected:
    uint16_t OutputDollarSign() const override { return 0; }
};

/// A date-time that can be empty.
class FX_API FxPayrollDateTime : public FxDateTime {
public:
    FxPayrollDateTime() {}
    /// In UTC. Validates nothing.
    FxPayrollDateTime(int16_t year, int16_t month, int16_t day, int16_t hour = 0, int16_t minute = 0,
                      int16_t second = 0, int16_t millisecond = 0)
        : FxDateTime(year, month, day, hour, minute, second, millisecond) {}
    FxPayrollDateTime(const char* text) { FxPayrollDateTime::operator=(text); }
    FxPayrollDateTime(const FxPayrollDateTime&) = default;

    FxPayrollDateTime& operator=(const FxPayrollDateTime&) = default;
    /// Also takes an empty marker, which changes only the empty flag.
    uint16_t operator=(const char* text) override;
    /// A date that is accepted clears the empty flag.
    uint16_t ConvertStringToFxDateTime(const char* text);

    uint16_t GetDateString(FxString& text) const override;

    void SetEmpty(uint16_t empty) { m_empty = empty; }
    uint16_t IsEmpty() const { return m_empty; }

private:
    uint16_t m_empty = 0;
};

namespace fx {

// A member keeps nothing of its earlier value, not even behind an empty marker.

template <>
struct ValueReader<FxPayrollAmount> {
    static bool Read(const FxString& text, FxPayrollAmount& value) {
        value = FxPayrollAmount(FXAMOUNT_DOLLAR);
        return value.ConvertStringToFxPrecisionInteger(text);
    }
};

template <>
struct ValueReader<FxPayrollDateTime> {
    static bool Read(const FxString& text, FxPayrollDateTime& value) {
        value = FxPayrollDateTime();
        return value = static_cast<const char*>(text);
    }
};

}  // namespace fx
