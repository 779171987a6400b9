// Synchronisation fetches the transactions that the server has seen since a token (PMTSYNCRQ, MAILSYNCRS ...). One
// class for each direction serves every kind. A new object has no type, and marks nothing until `SetType` has given it
// one.
#pragma once

#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/envelope/wrapper.h"
#include "cvfxsd32/framework/members.h"

/// What the synchronisation aggregates of both directions share.
class FX_API FxSyncBase : public FxDataObj {
public:
    uint16_t SetToken(const FxString& text) { return StoreText(FXTAG_TOKEN, m_token, text); }
    const FxString& GetToken() const { return m_token; }

    uint16_t SetToken2(const FxString& text) { return StoreText(FXTAG_TOKEN2, m_token2, text); }
    const FxString& GetToken2() const { return m_token2; }

    uint16_t SetVelmRefresh(uint16_t flag) { return Store(FXTAG_VELM_REFRESH, m_vendorRefresh, flag); }
    uint16_t SetVelmRefresh(const FxString& text) { return StoreText(FXTAG_VELM_REFRESH, m_vendorRefresh, text); }
    uint16_t GetVelmRefresh() const { return m_vendorRefresh; }

    /// Only a response can mark the two errors.
    uint16_t SetSyncError(int32_t code) { return Store(FXTAG_SYNCERROR, m_error, code); }
    uint16_t SetSyncError(const FxString& text) { return StoreError(FXTAG_SYNCERROR, m_error, text); }
    int32_t GetSyncError() const { return m_error; }

    uint16_t SetVelmSyncError(int32_t code) { return Store(FXTAG_VELM_SYNCERROR, m_vendorError, code); }
    uint16_t SetVelmSyncError(const FxString& text) { return StoreError(FXTAG_VELM_SYNCERROR, m_vendorError, text); }
    int32_t GetVelmSyncError() const { return m_vendorError; }

    uint16_t SetAccount(FxAccount* account) { return Adopt(m_account, account); }
    FxAccount* GetAccount() const { return m_account; }

    /// Installs the process-wide factory; null is refused.
    virtual uint16_t SetFactory(FxDataObjFactory* factory) { return factory && FxDataObj::SetFactory(factory); }

    FxParseStatus HandleTagStart(const FxTagDictionaryEntry* entry) override;

protected:
    FxSyncBase() = default;
    static constexpr auto AccountRows();

    /// Makes the wrapper for a start tag, stores it through `SetTrans` and pushes it.
    virtual FxParseStatus PushTranObject(FxTagID tag) = 0;
    uint16_t SetMessageSetTag(FxTagID tag);

    FxString10 m_token;
    FxString36 m_token2;
    FxFlag m_vendorRefresh;
    int32_t m_error = 0;
    int32_t m_vendorError = 0;
    FxTagID m_messageSetTag = FXTAG_NONE;

private:
    uint16_t StoreError(FxTagID tag, int32_t& member, const FxString& text) {
        return StoreInRange(tag, member, text, FxStatus::kLowestCode, FxStatus::kHighestCode, FXPW_TOOLONG);
    }

    FxOwned<FxAccount> m_account;
};

class FX_API FxSyncRq : public FxSyncBase {
public:
    FxSyncRq();

    uint16_t SetTokenOnly(uint16_t flag) { return Store(FXTAG_TOKENONLY, m_tokenOnly, flag); }
    uint16_t SetTokenOnly(const FxString& text) { return StoreText(FXTAG_TOKENONLY, m_tokenOnly, text); }
    uint16_t GetTokenOnly() const { return m_tokenOnly; }

    uint16_t SetRefresh(uint16_t flag) { return Store(FXTAG_REFRESH, m_refresh, flag); }
    uint16_t SetRefresh(const FxString& text) { return StoreText(FXTAG_REFRESH, m_refresh, text); }
    uint16_t GetRefresh() const { return m_refresh; }

    uint16_t SetRejectIfMissing(uint16_t flag) { return Store(FXTAG_REJECTIFMISSING, m_rejectsIfMissing, flag); }
    uint16_t SetRejectIfMissing(const FxString& text) {
        return StoreText(FXTAG_REJECTIFMISSING, m_rejectsIfMissing, text);
    }
    uint16_t GetRejectIfMissing() const { return m_rejectsIfMissing; }

    uint16_t SetIncludeImages(uint16_t flag) { return Store(FXTAG_INCIMAGES, m_includesImages, flag); }
    uint16_t SetIncludeImages(const FxString& text) { return StoreText(FXTAG_INCIMAGES, m_includesImages, text); }
    uint16_t GetIncludeImages() const { return m_includesImages; }

    uint16_t SetUseHTML(uint16_t flag) { return Store(FXTAG_USEHTML, m_usesHtml, flag); }
    uint16_t SetUseHTML(const FxString& text) { return StoreText(FXTAG_USEHTML, m_usesHtml, text); }
    uint16_t GetUseHTML() const { return m_usesHtml; }

    /// The synchronisation that covers a request. `FXTAG_NONE` for an unknown one, and also for the e-mail,
    /// account-service and user-information requests.
    static FxTagID MsgIDToSyncWrapper(FxTagID request);

    FX_LIST_OPERATIONS(Trans, FxTransRq, FXTAG_NONE, m_wrappers);

    /// The kind of the message set that took this object.
    uint16_t SetMsgsRqTag(FxTagID tag) { return SetMessageSetTag(tag); }
    FxTagID GetMsgsRqTag() const { return m_messageSetTag; }

    uint16_t DeepCopyFrom(FxSyncRq* source) { return CopyFrom(source); }

    uint16_t GetArrayOfValidTags(FxArrayOfTags& tags) const override;
    uint16_t AllRequiredPresent() override;
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
    static constexpr auto Rows();

    FxParseStatus PushTranObject(FxTagID tag) override;

private:
    FxChildList<FxTransRq> m_wrappers;
    FxFlag m_tokenOnly;
    FxFlag m_refresh;
    FxFlag m_rejectsIfMissing;
    FxFlag m_includesImages;
    FxFlag m_usesHtml;
};

class FX_API FxSyncRs : public FxSyncBase {
public:
    FxSyncRs();

    uint16_t SetLostSync(uint16_t flag) { return Store(FXTAG_LOSTSYNC, m_lostSync, flag); }
    uint16_t SetLostSync(const FxString& text) { return StoreText(FXTAG_LOSTSYNC, m_lostSync, text); }
    uint16_t GetLostSync() const { return m_lostSync; }

    uint16_t SetTranUID(const FxString& text) { return StoreText(FXTAG_TRNUID, m_transactionId, text); }
    const FxString& GetTranUID() const { return m_transactionId; }

    FX_LIST_OPERATIONS(Trans, FxTransRs, FXTAG_NONE, m_wrappers);

    /// The kind of the message set that took this object.
    uint16_t SetMsgsRsTag(FxTagID tag) { return SetMessageSetTag(tag); }
    FxTagID GetMsgsRsTag() const { return m_messageSetTag; }

    /// 0 for a payroll update, whose own members would be lost.
    uint16_t DeepCopyFrom(FxSyncRs* source) { return CopyFrom(source); }

    uint16_t GetArrayOfValidTags(FxArrayOfTags& tags) const override;
    uint16_t AllRequiredPresent() override;
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
    static constexpr auto Rows();

    FxParseStatus PushTranObject(FxTagID tag) override;

private:
    FxChildList<FxTransRs> m_wrappers;
    FxFlag m_lostSync;
    FxString36 m_transactionId;
};
