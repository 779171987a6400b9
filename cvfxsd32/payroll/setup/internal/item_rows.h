/*
 * Defines the calculation rows in a header, because a deduced return type must be known wherever
 * the function is called.
 */
#pragma once

#include "cvfxsd32/payroll/setup/calculated_item.h"
#include "cvfxsd32/payroll/setup/internal/rules.h"

constexpr auto FxCalculatedItem::CalculationRows() {
    using Self = FxCalculatedItem;
    /* Plain Describe attaches no payroll rules; a table gets those from DescribePayroll. */
    return fx::Describe(fx::BareElement<&Self::m_calculation>(FXTAG_V_CALCTYPE),
                        fx::BareElement<&Self::m_adjustGross>(FXTAG_V_ADJGROSS),
                        fx::BareElement<&Self::m_basedOnQuantity>(FXTAG_V_BASEDONQTY));
}
