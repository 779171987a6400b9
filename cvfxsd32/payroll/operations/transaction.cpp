/*
 * Lays out payroll transactions, their lines and changes to existing transactions as tagged
 * elements. A transaction and its modification share one set of rows and valid tags, built by
 * `Rows`, and each `Schema` then adds its own required tags. Lines have a separate description and
 * reach the transaction through its list row. Everything is worked out at compile time, so `Rows`
 * must stay above the two `Schema` functions that call it.
 */
#include "cvfxsd32/payroll/operations/transaction.h"

#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

FxTxLine::FxTxLine() { SetType(FXTAG_V_TXLINE); }

const FxSchema& FxTxLine::Schema() const {
    using Self = FxTxLine;
    // Only the amount is required among the eleven rows. The item, account, wage and employee
    // details may all be absent, so code that reads a line must cope with unset fields.
    static constexpr auto rows = DescribePayroll(TaggedElement<&Self::m_amount>(FXTAG_V_AMT).Required(),
                                                 TaggedElement<&Self::m_itemID>(FXTAG_V_PITEMID),
                                                 TaggedElement<&Self::m_itemName>(FXTAG_V_PITEMNAME),
                                                 TaggedElement<&Self::m_accountName>(FXTAG_V_ACCTNAME),
                                                 TaggedElement<&Self::m_memo>(FXTAG_V_MEMO),
                                                 TaggedElement<&Self::m_isDirectDeposit>(FXTAG_V_ISDD),
                                                 TaggedElement<&Self::m_wageBase>(FXTAG_V_WB),
                                                 TaggedElement<&Self::m_taxable>(FXTAG_V_TAXABLEWAGE),
                                                 TaggedElement<&Self::m_class>(FXTAG_V_CLASS),
                                                 TaggedElement<&Self::m_tipsWageBase>(FXTAG_V_TIPSWB),
                                                 TaggedElement<&Self::m_employeeID>(FXTAG_V_EMPID));
    // Lists the same eleven tags as the rows, in a different order. A new field needs an entry in
    // both.
    static constexpr auto description = rows.ValidTags(FXTAG_V_AMT,
                                                       FXTAG_V_ISDD,
                                                       FXTAG_V_PITEMID,
                                                       FXTAG_V_PITEMNAME,
                                                       FXTAG_V_ACCTNAME,
                                                       FXTAG_V_MEMO,
                                                       FXTAG_V_WB,
                                                       FXTAG_V_TIPSWB,
                                                       FXTAG_V_TAXABLEWAGE,
                                                       FXTAG_V_CLASS,
                                                       FXTAG_V_EMPID);
    return kSchema<description>;
}

FxPayrollTx::FxPayrollTx() { SetType(FXTAG_V_PAYROLLTX); }

// Ties the eighteen tags to the fields of `FxPayrollTx` and marks none of them as required,
// because the two callers need different sets. Marking a row required here would force it on
// modifications too. The return type is deduced, so the compiler has to see this body before
// either call.
constexpr auto FxPayrollTx::Rows() {
    using Self = FxPayrollTx;
    // A plain constexpr local, not a static one, because a constexpr function could not hold a
    // static variable before C++23. The result is returned by value, so nothing refers to this
    // local afterwards.
    constexpr auto rows = DescribePayroll(TaggedElement<&Self::m_id>(FXTAG_V_PAYROLLTXID),
                                          TaggedElement<&Self::m_uniqueID>(FXTAG_V_CVUNIQUEID),
                                          TaggedElement<&Self::m_created>(FXTAG_V_CREATETIMESTAMP),
                                          TaggedElement<&Self::m_modified>(FXTAG_V_MODTIMESTAMP),
                                          TaggedElement<&Self::m_date>(FXTAG_V_DTTX),
                                          TaggedElement<&Self::m_txType>(FXTAG_V_PAYROLLTXTYPE),
                                          PayrollList<&Self::m_lines>(FXTAG_V_TXLINE),
                                          TaggedElement<&Self::m_employeeID>(FXTAG_V_EMPID),
                                          TaggedElement<&Self::m_employeeName>(FXTAG_V_EMPNAME),
                                          TaggedElement<&Self::m_name>(FXTAG_V_NAME),
                                          TaggedElement<&Self::m_reference>(FXTAG_V_REFNUM),
                                          TaggedElement<&Self::m_accountName>(FXTAG_V_ACCTNAME),
                                          TaggedElement<&Self::m_amount>(FXTAG_V_AMT),
                                          TaggedElement<&Self::m_memo>(FXTAG_V_MEMO),
                                          TaggedElement<&Self::m_periodEnd>(FXTAG_V_DTPAYPDEND),
                                          TaggedElement<&Self::m_void>(FXTAG_V_VOID),
                                          TaggedElement<&Self::m_onService>(FXTAG_V_ONSERVICE),
                                          TaggedElement<&Self::m_cleared>(FXTAG_V_CLEARED));
    // The unique ID and the two timestamps come last here, although they are the second to fourth
    // rows. Keep both lists in step: a tag added to only one of them is either bound but not
    // listed as valid, or listed but bound to no field.
    return rows.ValidTags(FXTAG_V_TXLINE,
                          FXTAG_V_PAYROLLTXID,
                          FXTAG_V_DTTX,
                          FXTAG_V_PAYROLLTXTYPE,
                          FXTAG_V_EMPID,
                          FXTAG_V_EMPNAME,
                          FXTAG_V_NAME,
                          FXTAG_V_REFNUM,
                          FXTAG_V_ACCTNAME,
                          FXTAG_V_AMT,
                          FXTAG_V_MEMO,
                          FXTAG_V_DTPAYPDEND,
                          FXTAG_V_VOID,
                          FXTAG_V_ONSERVICE,
                          FXTAG_V_CLEARED,
                          FXTAG_V_CVUNIQUEID,
                          FXTAG_V_CREATETIMESTAMP,
                          FXTAG_V_MODTIMESTAMP);
}

const FxSchema& FxPayrollTx::Schema() const {
    // Seven tags are required for a full transaction, and the line list is one of them. The
    // amount, the employee and the void flag are not, so a transaction without them can still be
    // complete.
    static constexpr auto description = Rows().RequiredTags(FXTAG_V_TXLINE,
                                                            FXTAG_V_PAYROLLTXID,
                                                            FXTAG_V_DTTX,
                                                            FXTAG_V_REFNUM,
                                                            FXTAG_V_PAYROLLTXTYPE,
                                                            FXTAG_V_ONSERVICE,
                                                            FXTAG_V_CLEARED);
    return kSchema<description>;
}

// The base constructor has already set V.PAYROLLTX, and this call replaces it. Without it a
// modification would carry the tag of a full transaction.
FxPayrollTxMod::FxPayrollTxMod() { SetType(FXTAG_V_PAYROLLTXMOD); }

const FxSchema& FxPayrollTxMod::Schema() const {
    // A modification needs only the ID of the transaction it changes. One with just an ID and a
    // memo is complete here, while a full transaction with the same two fields would lack six of
    // its seven required tags. All other rows stay valid, so any of them can be sent as a change.
    static constexpr auto description = Rows().RequiredTags(FXTAG_V_PAYROLLTXID);
    return kSchema<description>;
}
