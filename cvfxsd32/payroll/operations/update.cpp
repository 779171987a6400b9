/*
 * Describes how the payroll update response and its block of changed records map to elements, and
 * gives the response its own rules for ids and children. Each Schema method builds a constant
 * table that ties tags to members, and for ids to the setters that fill them. The response holds
 * the block as one of its children, next to the service states. The deletion queries search the id
 * lists that the block's rows fill.
 */
#include "cvfxsd32/payroll/operations/update.h"

#include "cvfxsd32/envelope/internal/sync_rows.h"
#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

namespace {

/// A next id, which is kept and written even when empty.
template <auto Member, TextSetter<Member> Setter>
constexpr RowBuilder<Member> NextId(FxTagID tag) {
    // The word template is needed because the type of Element depends on the template parameters;
    // without it the compiler would read the angle bracket as a comparison.
    return Element<Member, Setter>(tag).template WrittenBy<WriteKeptText>();
}

bool Contains(const FxDynamicArrayString& ids, const FxString& id) {
    for (uint16_t i = 0; i < ids.Entries(); ++i) {
        // An entry may be null, so the pointer is tested before the comparison, and a null entry
        // is passed over without ending the search.
        if (ids.Get(i) && *ids.Get(i) == id) return true;
    }
    return false;
}

}  // namespace

FxPayrollUpdateData::FxPayrollUpdateData() { SetType(FXTAG_V_PAYROLLUPDATEDATA); }

// The bool becomes 1 or 0. An empty list gives 0, so the answer covers only deletions that this
// block itself carries.
uint16_t FxPayrollUpdateData::EmployeeWasDeleted(const FxString& id) const { return Contains(m_deletedEmployees, id); }

uint16_t FxPayrollUpdateData::PayrollItemWasDeleted(const FxString& id) const { return Contains(m_deletedItems, id); }

const FxSchema& FxPayrollUpdateData::Schema() const {
    using Self = FxPayrollUpdateData;
    // The rows have a name of their own because the description below is derived from them in a
    // second step.
    static constexpr auto rows =
        DescribePayroll(PayrollList<&Self::m_paycheckMods>(FXTAG_V_PAYCHKMOD),
                        PayrollList<&Self::m_transactionMods>(FXTAG_V_PAYROLLTXMOD),
                        BareElement<&Self::m_deletedTransactions, &Self::AppendPayrollTxDelID>(FXTAG_V_PAYROLLTXDELID),
                        BareElement<&Self::m_deletedPaychecks, &Self::AppendPaycheckDelID>(FXTAG_V_PAYCHKDELID),
                        PayrollList<&Self::m_employeeMods>(FXTAG_V_EMPMOD),
                        BareElement<&Self::m_deletedEmployees, &Self::AppendEmployeeDelID>(FXTAG_V_EMPDELID),
                        PayrollList<&Self::m_itemMods>(FXTAG_V_PITEMMOD),
                        BareElement<&Self::m_deletedItems, &Self::AppendPayrollItemDelID>(FXTAG_V_PITEMDELID),
                        Child<&Self::m_companyMod>(FXTAG_V_COINFOMOD));
    // These are the same nine tags as in the rows, in another order: V.PAYCHKDELID is second here
    // and fourth there. A new element needs an entry in both lists.
    static constexpr auto description = rows.ValidTags(FXTAG_V_PAYCHKMOD,
                                                       FXTAG_V_PAYCHKDELID,
                                                       FXTAG_V_PAYROLLTXMOD,
                                                       FXTAG_V_PAYROLLTXDELID,
                                                       FXTAG_V_EMPMOD,
                                                       FXTAG_V_EMPDELID,
                                                       FXTAG_V_PITEMMOD,
                                                       FXTAG_V_PITEMDELID,
                                                       FXTAG_V_COINFOMOD);
    return kSchema<description>;
}

FxPayrollUpdateRs::FxPayrollUpdateRs() { SetType(FXTAG_V_PAYROLLUPDATERS); }

// The text is stored in either case, but for an empty id the result of StoreText is dropped and
// that of SetTag returned. An id of "17" returns what StoreText gave.
uint16_t FxPayrollUpdateRs::StoreID(FxTagID tag, FxString& member, const FxString& id) {
    const uint16_t result = StoreText(tag, member, id);
    return id.IsEmpty() ? SetTag(tag) : result;
}

uint16_t FxPayrollUpdateRs::Hold(FxTagID tag, ChildSlot& slot, FxDataObj* child) {
    // The slot lets go of the old child before Adopt sees it, so pointers to that child stay good
    // and its deletion falls to the caller. This holds whatever Adopt returns.
    slot.Release();
    return Adopt(tag, slot, child);
}

const FxSchema& FxPayrollUpdateRs::Schema() const {
    using Self = FxPayrollUpdateRs;
    // The inherited rows come first. The guideline status has no public setter in this class, so
    // its row here is what gives it a way in.
    static constexpr auto description =
        Describe(Rows(),
                 NextId<&Self::m_nextPaycheck, &Self::SetPayCheckNextID>(FXTAG_V_PAYCHKNEXTID),
                 NextId<&Self::m_nextTransaction, &Self::SetPayrollTxNextID>(FXTAG_V_PAYROLLTXNEXTID),
                 NextId<&Self::m_nextEmployee, &Self::SetEmployeeNextID>(FXTAG_V_EMPNEXTID),
                 NextId<&Self::m_nextItem, &Self::SetPayrollItemNextID>(FXTAG_V_PITEMNEXTID),
                 Child<&Self::m_data>(FXTAG_V_PAYROLLUPDATEDATA),
                 Child<&Self::m_taxes>(FXTAG_V_TAXSERVSTATUS),
                 Child<&Self::m_deposits>(FXTAG_V_DDSTATUS),
                 Child<&Self::m_guideline>(FXTAG_V_GLSERVSTATUS))
            .With(kIgnoresOtherElements | kRefusesToBeCopied);
    return kSchema<description>;
}
