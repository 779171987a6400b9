// The account entries of banking and of credit cards.
#pragma once

#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/enrollment/account_info.h"

/// What may be done with a bank or credit-card account.
class FX_API FxBankOrCCAccountInfo : public FxAccountInfoBase {
public:
    // The number and text forms end in the same member under the same tag. Both hand back the
    // helper's result, so a caller must look at it to learn whether the value was taken.
    uint16_t SetSupportTransDownload(uint16_t flag) { return Store(FXTAG_SUPTXDL, m_supportTransDownload, flag); }
    uint16_t SetSupportTransDownload(const FxString& text) {
        return StoreText(FXTAG_SUPTXDL, m_supportTransDownload, text);
    }
    uint16_t GetSupportTransDownload() const { return m_supportTransDownload; }

    uint16_t SetXferSource(uint16_t flag) { return Store(FXTAG_XFERSRC, m_xferSource, flag); }
    uint16_t SetXferSource(const FxString& text) { return StoreText(FXTAG_XFERSRC, m_xferSource, text); }
    uint16_t GetXferSource() const { return m_xferSource; }

    uint16_t SetXferDestination(uint16_t flag) { return Store(FXTAG_XFERDEST, m_xferDestination, flag); }
    uint16_t SetXferDestination(const FxString& text) { return StoreText(FXTAG_XFERDEST, m_xferDestination, text); }
    uint16_t GetXferDestination() const { return m_xferDestination; }

    // Names the class of this level. The two derived classes override it with their own class, so
    // that a copy through a base pointer is made as the target's actual class, account included.
    uint16_t DeepCopyFrom(FxAccountInfoBase* source) override { return CopyFromRelated<FxBankOrCCAccountInfo>(source); }

protected:
    const FxSchema& Schema() const override;
    // Defined in the .cpp with a deduced return type, so only code below that definition can call
    // it.
    static constexpr auto Rows();

private:
    // Private, so the derived classes reach the flags through Rows() and the public accessors.
    FxFlag m_supportTransDownload;
    FxFlag m_xferSource;
    FxFlag m_xferDestination;
};

/// The banking service on a bank account (BANKACCTINFO).
class FX_API FxBankAccountInfo : public FxBankOrCCAccountInfo {
public:
    FxBankAccountInfo();

    // The tag states the role, because an FxBankAccount can also stand for BANKACCTTO, as it does
    // in FxAction.
    uint16_t SetBankAccountFrom(FxBankAccount* account) { return Adopt(FXTAG_BANKACCTFROM, m_account, account); }
    // The entry keeps ownership. The caller must not delete the account or use the pointer after
    // the entry is gone.
    FxBankAccount* GetBankAccountFrom() const { return m_account; }

    uint16_t DeepCopyFrom(FxAccountInfoBase* source) override { return CopyFromRelated<FxBankAccountInfo>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxBankAccount> m_account;
};

/// The banking service on a credit-card account (CCACCTINFO).
class FX_API FxCCAccountInfo : public FxBankOrCCAccountInfo {
public:
    FxCCAccountInfo();

    uint16_t SetCCAccountFrom(FxCCAccount* account) { return Adopt(FXTAG_CCACCTFROM, m_account, account); }
    FxCCAccount* GetCCAccountFrom() const { return m_account; }

    uint16_t DeepCopyFrom(FxAccountInfoBase* source) override { return CopyFromRelated<FxCCAccountInfo>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxCCAccount> m_account;
};
