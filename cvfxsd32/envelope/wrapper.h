// Every message travels in a transaction wrapper (STMTTRNRQ, PMTTRNRS ...). One class for each direction serves them
// all. A new wrapper has no type, and marks nothing until `SetType` has given it one.
#pragma once

#include "cvfxsd32/envelope/status.h"
#include "cvfxsd32/framework/members.h"

/// What the wrappers of both directions share.
class FX_API FxTransWrapper : public FxTransBase {
public:
    uint16_t SetTransUserID(const FxString& text) { return StoreText(FXTAG_TRNUID, m_transactionId, text); }
    const FxString& GetTransUserID() const { return m_transactionId; }

    uint16_t SetClientCookie(const FxString& text) { return StoreText(FXTAG_CLTCOOKIE, m_clientCookie, text); }
    const FxString& GetClientCookie() const { return m_clientCookie; }

    /// The message that the wrapper carries.
    uint16_t SetActualTrans(FxTransBase* message) { return Adopt(m_payload, message); }
    FxTransBase* GetActualTrans() const { return m_payload; }

protected:
    FxTransWrapper() = default;

    /// Replaces the payload by a new one of this class.
    FxParseStatus MakePayload(const FxClass& kind);
    /// Reads a payload that `make` makes.
    template <class Make>
    FxParseStatus StartPayload(FxTagID tag, bool isPayload, Make make);
    template <class Make>
    uint16_t CopyWithPayload(FxTransWrapper* source, Make make);

    FxString36 m_transactionId;
    FxString255 m_clientCookie;
    FxOwned<FxTransBase> m_payload;
    FxTagID m_messageSetTag = FXTAG_NONE;
};

class FX_API FxTransRq : public FxTransWrapper {
public:
    FxTransRq();

    uint16_t SetSyncCompleteInfo(uint16_t info) { return Store(FXTAG_SYNCCOMPLETEINFO, m_syncCompleteInfo, info); }
    uint16_t SetSyncCompleteInfo(const FxString& text) {
        return StoreText(FXTAG_SYNCCOMPLETEINFO, m_syncCompleteInfo, text);
    }
    uint16_t GetSyncCompleteInfo() const { return m_syncCompleteInfo; }

    uint16_t SetTAN(const FxString& text) { return StoreText(FXTAG_TAN, m_tan, text); }
    const FxString& GetTAN() const { return m_tan; }

    /// A note of the message set that the wrapper belongs to. The library only copies it.
    uint16_t SetMsgsRqTag(FxTagID tag);
    FxTagID GetMsgsRqTag() const { return m_messageSetTag; }

    /// The wrapper for a request. `FXTAG_NONE` for an unknown one, and also for the e-mail, enrollment,
    /// account-service, user-information and e-filing requests.
    static FxTagID MsgIDToTranWrapper(FxTagID request);

    /// The form that takes any message copies nothing.
    using FxTransBase::DeepCopyFrom;
    /// 0 when the payload is one that cannot be copied, as those of payroll are.
    virtual uint16_t DeepCopyFrom(FxTransRq* source);

    FxParseStatus HandleTagStart(const FxTagDictionaryEntry* entry) override;
    uint16_t GetArrayOfValidTags(FxArrayOfTags& tags) const override;
    uint16_t AllRequiredPresent() override;
    /// TRNUID, then the first payload that the kind takes.
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;
    /// The payload, whatever the index.
    FxDataObj* GetChild(uint16_t) const override { return m_payload; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
    static constexpr auto Rows();

    FxParseStatus NewRq(FxTagID tag);

private:
    uint16_t m_syncCompleteInfo = 0;
    FxSecretString<80> m_tan;
};

class FX_API FxTransRs : public FxTransWrapper {
public:
    FxTransRs();

    uint16_t SetStatus(FxStatus* status) { return Adopt(FXTAG_STATUS, m_status, status); }
    FxStatus* GetStatus() const { return m_status; }

    uint16_t SetWarning(FxWarning* warning) { return Adopt(FXTAG_WARNING, m_warning, warning); }
    FxWarning* GetWarning() const { return m_warning; }

    /// Leaves the payload to the caller, who has taken it with `GetActualTrans`. Its tag stays marked.
    void DisconnectActualTrans() { m_payload.Release(); }

    /// A note of the message set that the wrapper belongs to. The library only copies it.
    uint16_t SetMsgsRsTag(FxTagID tag);
    FxTagID GetMsgsRsTag() const { return m_messageSetTag; }

    /// The form that takes any message copies nothing.
    using FxTransBase::DeepCopyFrom;
    /// 0 when the payload is one that cannot be copied, as those of payroll are.
    virtual uint16_t DeepCopyFrom(FxTransRs* source);

    FxParseStatus HandleTagStart(const FxTagDictionaryEntry* entry) override;
    uint16_t GetArrayOfValidTags(FxArrayOfTags& tags) const override;
    /// Most kinds need no payload when the status reports an error.
    uint16_t AllRequiredPresent() override;
    /// TRNUID, STATUS, then the first payload that the kind takes.
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
    static constexpr auto Rows();

    FxParseStatus NewRs(FxTagID tag);
    uint16_t IsErrorStatus() const;
    uint16_t IsUpToDate() const;

private:
    FxOwned<FxStatus> m_status;
    FxOwned<FxWarning> m_warning;
};
