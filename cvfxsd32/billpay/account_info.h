/*
 * Adds an owned bank account to the shared enrollment account information, with its own type and
 * schema.
 */
#pragma once

#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/enrollment/account_info.h"

/// The bill-payment service on a bank account (BPACCTINFO).
class FX_API FxBillPayAccountInfo : public FxAccountInfoBase {
public:
    FxBillPayAccountInfo();

    uint16_t SetBankAccountFrom(FxBankAccount* account) { return Adopt(FXTAG_BANKACCTFROM, m_account, account); }
    FxBankAccount* GetBankAccountFrom() const { return m_account; }

    // The source arrives as the base type so that this overrides the base's copy; the template
    // argument names the class wanted.
    uint16_t DeepCopyFrom(FxAccountInfoBase* source) override { return CopyFromRelated<FxBillPayAccountInfo>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxBankAccount> m_account;
};
