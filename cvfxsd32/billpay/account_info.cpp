/*
 * Describes a bill-payment account as a required bank account followed by the rows that the shared
 * enrollment base supplies.
 */
#include "cvfxsd32/billpay/account_info.h"

#include "cvfxsd32/enrollment/internal/rows.h"

using namespace fx;

FxBillPayAccountInfo::FxBillPayAccountInfo() { SetType(FXTAG_BPACCTINFO); }

const FxSchema& FxBillPayAccountInfo::Schema() const {
    static constexpr auto description =
        Describe(Child<&FxBillPayAccountInfo::m_account>(FXTAG_BANKACCTFROM).Required(), Rows());
    return kSchema<description>;
}
