/*
 * Gives each kind of earning item its type tag and a schema built at compile time, whose rows pair
 * a tag with the member that holds the value. A constructor sets the tag, and Schema() returns a
 * reference to the finished table through a virtual of the base class. Hourly items share the
 * salary schema, so the tag set at construction decides at write time whether the overtime
 * multiplier goes out.
 */
#include "cvfxsd32/payroll/setup/earning_items.h"

#include "cvfxsd32/payroll/setup/internal/item_rows.h"

using namespace fx;

FxSalaryItem::FxSalaryItem() { SetType(FXTAG_V_SALARYITEM); }

FxBuildStatus FxSalaryItem::WriteOvertime(FxBuilder& builder) const {
    // A multiplier on a plain salary is left out without an error: with 1.5 stored, V.SALARYITEM
    // returns FXBUILD_OK and writes nothing, while V.HRLYITEM goes on to write it.
    if (GetType() != FXTAG_V_HRLYITEM) return FXBUILD_OK;
    return ValueWriter<FxPayrollAmount>::Write(builder, FXTAG_V_OTMULTIPLIER, m_overtime);
}

const FxSchema& FxSalaryItem::Schema() const {
    using Self = FxSalaryItem;
    static constexpr auto description =
        DescribePayroll(BareElement<&Self::m_expenseAccount>(FXTAG_V_EXPACCT).Required(),
                        BareElement<&Self::m_payType>(FXTAG_V_PAYTYPE).Required(),
                        BareElement<&Self::m_overtime>(FXTAG_V_OTMULTIPLIER).WrittenBy<&Self::WriteOvertime>());
    return kSchema<description>;
}

// The FxSalaryItem constructor has already set V.SALARYITEM by now; this call replaces it, and
// WriteOvertime depends on the new tag.
FxHourlyItem::FxHourlyItem() { SetType(FXTAG_V_HRLYITEM); }

FxCommissionItem::FxCommissionItem() : FxCalculatedItem(FXCALC_NOTSET) { SetType(FXTAG_V_COMMITEM); }

const FxSchema& FxCommissionItem::Schema() const {
    using Self = FxCommissionItem;
    static constexpr auto rows =
        DescribePayroll(CalculationRows(),
                        BareElement<&Self::m_earningsTable>(FXTAG_V_EARNINGSTABLE),
                        BareElement<&Self::m_expenseAccount>(FXTAG_V_EXPACCT).Required(),
                        BareElement<&Self::m_defaultRate>(FXTAG_V_DEFRATE).Required(),
                        BareElement<&Self::m_byJob, &Self::SetExpensesByJob>(FXTAG_V_EXPBYJOB));
    // A second list beside the rows, in an order of its own: V.EARNINGSTABLE comes before
    // V.EXPACCT in the rows but last here.
    static constexpr auto description = rows.ValidTags(FXTAG_V_CALCTYPE,
                                                       FXTAG_V_ADJGROSS,
                                                       FXTAG_V_BASEDONQTY,
                                                       FXTAG_V_EXPACCT,
                                                       FXTAG_V_DEFRATE,
                                                       FXTAG_V_EXPBYJOB,
                                                       FXTAG_V_EARNINGSTABLE);
    return kSchema<description>;
}

FxBonusItem::FxBonusItem() { SetType(FXTAG_V_BONUSITEM); }

const FxSchema& FxBonusItem::Schema() const {
    using Self = FxBonusItem;
    static constexpr auto description =
        DescribePayroll(BareElement<&Self::m_expenseAccount>(FXTAG_V_EXPACCT).Required());
    return kSchema<description>;
}
