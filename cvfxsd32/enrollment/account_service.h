// Adding a service to an account, moving it to another, and deleting it.
#pragma once

#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/framework/members.h"

/// What is to be done. The type, which a host sets, decides which accounts are read, written and required: SVCADD has
/// an account-to, SVCDEL an account-from and SVCCHG both. An action without a type is never complete.
class FX_API FxAction : public FxDataObj {
public:
    /// The account's type must be BANKACCTFROM, CCACCTFROM or INVACCTFROM.
    uint16_t SetAccountFrom(FxAccount* account) { return Adopt(m_accountFrom, account); }
    FxAccount* GetAccountFrom() const { return m_accountFrom; }

    /// The account's type must be BANKACCTTO, CCACCTTO or INVACCTTO.
    uint16_t SetAccountTo(FxAccount* account) { return Adopt(m_accountTo, account); }
    FxAccount* GetAccountTo() const { return m_accountTo; }

    uint16_t SetPreAuthToken(const FxString& text) { return StoreText(FXTAG_PREAUTHTOKEN, m_preAuthToken, text); }
    const FxString& GetPreAuthToken() const { return m_preAuthToken; }

    /// An account of a direction that the type does not have is logged and refused.
    FxParseStatus HandleTagStart(const FxTagDictionaryEntry* entry) override;
    /// Wants exactly one kind of account for each direction of the type.
    uint16_t AllRequiredPresent() override;
    /// Names the absent kinds of account. They are alternatives, so a complete action has some too.
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

    uint16_t DeepCopyFrom(FxAction* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    template <bool WritesFrom, bool WritesTo>
    static const FxSchema& SchemaFor();

    bool TakesAccountFrom() const { return GetType() == FXTAG_SVCDEL || GetType() == FXTAG_SVCCHG; }
    bool TakesAccountTo() const { return GetType() == FXTAG_SVCADD || GetType() == FXTAG_SVCCHG; }

    FxOwned<FxAccount> m_accountFrom;
    FxOwned<FxAccount> m_accountTo;
    FxSecretString<32> m_preAuthToken;
};

/// What the request says and the reply repeats: the action, and the service as SVC (version 1) or SVC2.
class FX_API FxAccountServiceBase : public FxTransBase {
public:
    /// The action's type must be set first.
    uint16_t SetAction(FxAction* action) { return Adopt(m_action, action); }
    FxAction* GetAction() const { return m_action; }

    uint16_t SetService(FxService service) { return Store(FXTAG_SVC, m_service, service); }
    uint16_t SetService(const FxString& text) { return StoreText(FXTAG_SVC, m_service, text); }
    FxService GetService() const { return m_service; }

    uint16_t SetService2(FxService2 service) { return Store(FXTAG_SVC2, m_service2, service); }
    uint16_t SetService2(const FxString& text) { return StoreText(FXTAG_SVC2, m_service2, text); }
    FxService2 GetService2() const { return m_service2; }

protected:
    FxAccountServiceBase() = default;
    static constexpr auto Rows();

private:
    FxOwned<FxAction> m_action;
    FxService m_service = FXSERVICE_NOTSET;
    FxService2 m_service2 = FXSERVICE2_NOTSET;
};

/// ACCTRQ.
class FX_API FxAccountServiceRq : public FxAccountServiceBase {
public:
    FxAccountServiceRq();

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxAccountServiceRq>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// Adds the state that the service is now in (ACCTRS).
class FX_API FxAccountServiceRs : public FxAccountServiceBase {
public:
    FxAccountServiceRs();

    uint16_t SetServiceStatus(FxServiceStatus status) { return Store(FXTAG_SVCSTATUS, m_status, status); }
    uint16_t SetServiceStatus(const FxString& text) { return StoreText(FXTAG_SVCSTATUS, m_status, text); }
    FxServiceStatus GetServiceStatus() const { return m_status; }

    uint16_t SetServiceStatus2(FxServiceStatus2 status) { return Store(FXTAG_SVCSTATUS2, m_status2, status); }
    uint16_t SetServiceStatus2(const FxString& text) { return StoreText(FXTAG_SVCSTATUS2, m_status2, text); }
    FxServiceStatus2 GetServiceStatus2() const { return m_status2; }

    uint16_t SetReason(const FxString& text) { return StoreText(FXTAG_REASON, m_reason, text); }
    const FxString& GetReason() const { return m_reason; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxAccountServiceRs>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxServiceStatus m_status = FXSVCSTATUS_NOTSET;
    FxServiceStatus2 m_status2 = FXSVCSTATUS2_NOTSET;
    FxString255 m_reason;
};
