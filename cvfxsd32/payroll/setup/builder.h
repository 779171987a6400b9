#pragma once

#include "cvfxsd32/framework/builder.h"
#include "cvfxsd32/payroll/setup/values.h"

/// The builder for requests to the payroll service: it writes no element end tags, and knows the payroll values.
class FX_API FxPayrollBuilder : public FxBuilder {
public:
    FxPayrollBuilder() : FxBuilder(FXCRLF_CRLF, 0) {}

    /// The value and a line feed. An impossible date gives `FXBUILD_BADVALUE`; one that was never set has no text.
    virtual FxBuildStatus AddPayrollDateTime(const FxPayrollDateTime& date);
    /// The value and a line feed. An amount that is too long to print, or of more digits than a reader takes
    /// (`FxPrecisionInteger::kMaxDigits`), gives `FXBUILD_BADVALUE`.
    virtual FxBuildStatus AddPayrollAmount(const FxPayrollAmount& amount);

    /// The two operations for a builder of any class. One that is no payroll builder gets the same text.
    static FxBuildStatus AddDateTimeWith(FxBuilder& builder, const FxPayrollDateTime& date);
    static FxBuildStatus AddAmountWith(FxBuilder& builder, const FxPayrollAmount& amount);

private:
    /// Writes into the buffer of `other`.
    explicit FxPayrollBuilder(const FxBuilder& other) : FxBuilder(other) {}
};
