/*
 * Gives sick and vacation hours one shared element table and tells them apart by type. FxHours
 * supplies the Schema(), and the two derived classes set their tags in their constructors.
 */
#include "cvfxsd32/payroll/setup/hours.h"

#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

const FxSchema& FxHours::Schema() const {
    using Self = FxHours;
    // The balance is the one required element; those about accrual may be left out.
    static constexpr auto description = DescribePayroll(TaggedElement<&Self::m_balance>(FXTAG_V_HRS).Required(),
                                                        TaggedElement<&Self::m_accrualPeriod>(FXTAG_V_ACCRUALPD),
                                                        TaggedElement<&Self::m_hoursPerPeriod>(FXTAG_V_HRSPERPD),
                                                        TaggedElement<&Self::m_maxHours>(FXTAG_V_MAXHRS),
                                                        TaggedElement<&Self::m_newYearReset>(FXTAG_V_NEWYRRESET));
    return kSchema<description>;
}

FxSick::FxSick() { SetType(FXTAG_V_SICK); }

FxVacation::FxVacation() { SetType(FXTAG_V_VAC); }
