/*
 * Describes the elements of the enrollment request and of its response. The constructors set the
 * message type, and Schema() returns the table that joins tags to members. Plain values go out in
 * the bare style, as a start tag and the value with no end tag; the company is a child aggregate.
 */
#include "cvfxsd32/payroll/setup/enrollment.h"

#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

FxPayrollEnrollRq::FxPayrollEnrollRq() { SetType(FXTAG_V_PAYROLLENROLLRQ); }

const FxSchema& FxPayrollEnrollRq::Schema() const {
    using Self = FxPayrollEnrollRq;
    // The date of the next payroll is the one optional element.
    static constexpr auto description =
        DescribePayroll(Child<&Self::m_company>(FXTAG_V_COINFO).Required(),
                        BareElement<&Self::m_taxService>(FXTAG_V_TAXSERVICE).Required(),
                        BareElement<&Self::m_directDeposit>(FXTAG_V_DIRECTDEPOSIT).Required(),
                        BareElement<&Self::m_next>(FXTAG_V_DTNEXTPAYROLL),
                        BareElement<&Self::m_appKey>(FXTAG_V_APPKEY).Required());
    return kSchema<description>;
}

FxPayrollEnrollRs::FxPayrollEnrollRs() { SetType(FXTAG_V_PAYROLLENROLLRS); }

const FxSchema& FxPayrollEnrollRs::Schema() const {
    using Self = FxPayrollEnrollRs;
    static constexpr auto description = DescribePayroll(BareElement<&Self::m_userId>(FXTAG_V_USERID).Required());
    return kSchema<description>;
}
