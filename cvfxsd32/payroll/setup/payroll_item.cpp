/*
 * Describes payroll items, their direct deposit kind and the message that changes an item.
 * FxPayrollItem::Rows() holds the complete table with its valid tags and child order;
 * FxPayrollItem takes it as it is, and FxPayrollItemMod narrows what is required. Two values are
 * read through text setters defined here, which store by StoreOrWarn.
 */
#include "cvfxsd32/payroll/setup/payroll_item.h"

#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

FxDirectDepositItem::FxDirectDepositItem() { SetType(FXTAG_V_DDITEM); }

const FxSchema& FxDirectDepositItem::Schema() const {
    using Self = FxDirectDepositItem;
    // The company id is the one optional element.
    static constexpr auto description = DescribePayroll(BareElement<&Self::m_account>(FXTAG_V_LIABACCT).Required(),
                                                        BareElement<&Self::m_agency>(FXTAG_V_LIABAGENCY).Required(),
                                                        BareElement<&Self::m_companyID>(FXTAG_V_COMPID));
    return kSchema<description>;
}

FxPayrollItem::FxPayrollItem() { SetType(FXTAG_V_PITEM); }

// Uses StoreOrWarn where most text setters of this class use StoreText. The row for INACTIVE names
// this setter, so a message being read takes the same path as a host's call.
uint16_t FxPayrollItem::SetInactive(const FxString& text) { return StoreOrWarn(FXTAG_V_INACTIVE, m_inactive, text); }

uint16_t FxPayrollItem::SetDetailType(const FxString& text) {
    // Read through its row in the same way; the text has to convert to a signed 32-bit number.
    return StoreOrWarn(FXTAG_V_DETAILTYPE, m_detailType, text);
}

// The return type is deduced, so this body must stay above both Schema() functions that call it.
constexpr auto FxPayrollItem::Rows() {
    using Self = FxPayrollItem;
    // Id, name, inactive and the employee flag are required, but none of the nine children is.
    // Where a row names a setter, the TextSetter type picks the text overload from the two of that
    // name.
    constexpr auto rows =
        DescribePayroll(BareElement<&Self::m_id>(FXTAG_V_PITEMID).Required(),
                        BareElement<&Self::m_uniqueID>(FXTAG_V_CVUNIQUEID),
                        BareElement<&Self::m_created>(FXTAG_V_CREATETIMESTAMP),
                        BareElement<&Self::m_modified>(FXTAG_V_MODTIMESTAMP),
                        BareElement<&Self::m_name>(FXTAG_V_PITEMNAME).Required(),
                        BareElement<&Self::m_inactive, &Self::SetInactive>(FXTAG_V_INACTIVE).Required(),
                        BareElement<&Self::m_isEmployees>(FXTAG_V_ISEMP).Required(),
                        BareElement<&Self::m_special>(FXTAG_V_SPECIALTYPE),
                        BareElement<&Self::m_detailType, &Self::SetDetailType>(FXTAG_V_DETAILTYPE),
                        BareElement<&Self::m_frequency>(FXTAG_V_PMTFREQUENCY),
                        Child<&Self::m_salary>(FXTAG_V_SALARYITEM),
                        Child<&Self::m_hourly>(FXTAG_V_HRLYITEM),
                        Child<&Self::m_addition>(FXTAG_V_ADDITEM),
                        Child<&Self::m_deduction>(FXTAG_V_DEDUCTITEM),
                        Child<&Self::m_contribution>(FXTAG_V_CONTRIBITEM),
                        Child<&Self::m_commission>(FXTAG_V_COMMITEM),
                        Child<&Self::m_bonus>(FXTAG_V_BONUSITEM),
                        Child<&Self::m_tax>(FXTAG_V_TAXITEM),
                        Child<&Self::m_directDeposit>(FXTAG_V_DDITEM));
    // The rows, the valid tags and the child order are three separate sequences. The bonus is the
    // seventh child row, the sixth valid tag and the last in the child order, so a new kind needs
    // its own place in each.
    return rows
        .ValidTags(FXTAG_V_SALARYITEM,
                   FXTAG_V_HRLYITEM,
                   FXTAG_V_ADDITEM,
                   FXTAG_V_DEDUCTITEM,
                   FXTAG_V_CONTRIBITEM,
                   FXTAG_V_BONUSITEM,
                   FXTAG_V_COMMITEM,
                   FXTAG_V_TAXITEM,
                   FXTAG_V_DDITEM,
                   FXTAG_V_PITEMID,
                   FXTAG_V_PITEMNAME,
                   FXTAG_V_INACTIVE,
                   FXTAG_V_ISEMP,
                   FXTAG_V_SPECIALTYPE,
                   FXTAG_V_DETAILTYPE,
                   FXTAG_V_PMTFREQUENCY,
                   FXTAG_V_CVUNIQUEID,
                   FXTAG_V_CREATETIMESTAMP,
                   FXTAG_V_MODTIMESTAMP)
        .ChildOrder(FXTAG_V_SALARYITEM,
                    FXTAG_V_HRLYITEM,
                    FXTAG_V_ADDITEM,
                    FXTAG_V_DEDUCTITEM,
                    FXTAG_V_CONTRIBITEM,
                    FXTAG_V_COMMITEM,
                    FXTAG_V_TAXITEM,
                    FXTAG_V_DDITEM,
                    FXTAG_V_BONUSITEM);
}

const FxSchema& FxPayrollItem::Schema() const {
    static constexpr auto description = Rows();
    return kSchema<description>;
}

// The base constructor runs first and sets PITEM; this call then replaces it with PITEMMOD.
FxPayrollItemMod::FxPayrollItemMod() { SetType(FXTAG_V_PITEMMOD); }

const FxSchema& FxPayrollItemMod::Schema() const {
    // Replaces the required set of the full item: name, inactive and the employee flag become
    // optional, while the elements and their order stay the same.
    static constexpr auto description = Rows().RequiredTags(FXTAG_V_PITEMID);
    return kSchema<description>;
}
