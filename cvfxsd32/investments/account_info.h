/*
 * Holds the data of one investment account: the account itself, its product type, a checking flag,
 * an account type and an option level. The setters pass the tag along with the member to shared
 * helpers of the base classes, and the schema names the same members for the same tags, so the two
 * must be kept in step.
 */
#pragma once

#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/enrollment/account_info.h"
#include "cvfxsd32/framework/members.h"

/// An investment account in the list of a user's accounts (INVACCTINFO).
class FX_API FxInvAcctInfo : public FxAccountInfoBase {
public:
    FxInvAcctInfo();

    uint16_t SetInvAcctFrom(FxInvAcctFrom* account) { return Adopt(FXTAG_INVACCTFROM, m_account, account); }
    FxInvAcctFrom* GetInvAcctFrom() const { return m_account; }

    uint16_t SetUSProductType(FxUSProductType type) { return Store(FXTAG_USPRODUCTTYPE, m_productType, type); }
    // Takes the value as text, under the same tag and into the same member as the typed setter.
    uint16_t SetUSProductType(const FxString& text) { return StoreText(FXTAG_USPRODUCTTYPE, m_productType, text); }
    FxUSProductType GetUSProductType() const { return m_productType; }

    uint16_t SetChecking(uint16_t flag) { return Store(FXTAG_CHECKING, m_hasChecking, flag); }
    uint16_t SetChecking(const FxString& text) { return StoreText(FXTAG_CHECKING, m_hasChecking, text); }
    uint16_t GetChecking() const { return m_hasChecking; }

    uint16_t SetInvAcctType(FxInvAcctType type) { return Store(FXTAG_INVACCTTYPE, m_accountType, type); }
    uint16_t SetInvAcctType(const FxString& text) { return StoreText(FXTAG_INVACCTTYPE, m_accountType, text); }
    FxInvAcctType GetInvAcctType() const { return m_accountType; }

    uint16_t SetOptionLevel(const FxString& text) { return StoreText(FXTAG_OPTIONLEVEL, m_optionLevel, text); }
    // Refers to the member itself, so it must not be used after the object is gone.
    const FxString& GetOptionLevel() const { return m_optionLevel; }

    uint16_t DeepCopyFrom(FxAccountInfoBase* source) override { return CopyFromRelated<FxInvAcctInfo>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxInvAcctFrom> m_account;
    // Starts as not set, so a new object claims no product type.
    FxUSProductType m_productType = FXUSPRODUCT_NOTSET;
    FxFlag m_hasChecking;
    FxInvAcctType m_accountType = FXINVACCT_NOTSET;
    FxString40 m_optionLevel;
};
