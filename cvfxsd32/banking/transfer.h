// Single transfers: intrabank, between two accounts at one institution, and interbank, to an account at another.
#pragma once

#include "cvfxsd32/banking/transfer_info.h"
#include "cvfxsd32/framework/members.h"

/// Asks for a transfer.
class FX_API FxTransferRq : public FxTransBase {
public:
    uint16_t SetXferInfo(FxXferInfo* info) { return Adopt(FXTAG_XFERINFO, m_info, info); }
    FxXferInfo* GetXferInfo() const { return m_info; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

    /// A new request, for the caller; null unless the tag is INTRARQ or INTERRQ.
    static FxTransferRq* NewTransferRq(FxTagID tag);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxXferInfo> m_info;
};

/// Asks for an intrabank transfer (INTRARQ).
class FX_API FxIntraRq : public FxTransferRq {
public:
    FxIntraRq();

protected:
    const FxClass& Class() const override;
};

/// Asks for an interbank transfer (INTERRQ).
class FX_API FxInterRq : public FxTransferRq {
public:
    FxInterRq();

protected:
    const FxClass& Class() const override;
};

/// Echoes a transfer, with what the server decided.
class FX_API FxTransferRs : public FxTransBase {
public:
    uint16_t SetCurrencyDefault(const FxString& text) { return StoreText(FXTAG_CURDEF, m_currency, text); }
    const FxString& GetCurrencyDefault() const { return m_currency; }

    uint16_t SetServerTransactionID(const FxString& text) { return StoreText(FXTAG_SRVRTID, m_serverId, text); }
    const FxString& GetServerTransactionID() const { return m_serverId; }

    uint16_t SetServerTransactionID2(const FxString& text) { return StoreText(FXTAG_SRVRTID2, m_serverId2, text); }
    const FxString& GetServerTransactionID2() const { return m_serverId2; }

    uint16_t SetXferInfo(FxXferInfo* info) { return Adopt(FXTAG_XFERINFO, m_info, info); }
    FxXferInfo* GetXferInfo() const { return m_info; }

    uint16_t SetDateTimeXferProjected(const FxDateTime& date) { return Store(FXTAG_DTXFERPRJ, m_projected, date); }
    uint16_t SetDateTimeXferProjected(const FxString& text) { return StoreText(FXTAG_DTXFERPRJ, m_projected, text); }
    const FxDateTime& GetDateTimeXferProjected() const { return m_projected; }

    uint16_t SetDateTimePosted(const FxDateTime& date) { return Store(FXTAG_DTPOSTED, m_posted, date); }
    uint16_t SetDateTimePosted(const FxString& text) { return StoreText(FXTAG_DTPOSTED, m_posted, text); }
    const FxDateTime& GetDateTimePosted() const { return m_posted; }

    uint16_t SetRecServerTransactionID(const FxString& text) { return StoreText(FXTAG_RECSRVRTID, m_modelId, text); }
    const FxString& GetRecServerTransactionID() const { return m_modelId; }

    uint16_t SetRecServerTransactionID2(const FxString& text) { return StoreText(FXTAG_RECSRVRTID2, m_modelId2, text); }
    const FxString& GetRecServerTransactionID2() const { return m_modelId2; }

    uint16_t SetXferProcessingStatus(FxXferProcessingStatus* status) {
        return Adopt(FXTAG_XFERPRCSTS, m_status, status);
    }
    FxXferProcessingStatus* GetXferProcessingStatus() const { return m_status; }

    FxBuildStatus Build(FxBuilder* builder) const override;
    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

    /// A new reply, for the caller; null unless the tag is INTRARS or INTERRS.
    static FxTransferRs* NewTransferRs(FxTagID tag);

protected:
    /// Writes everything up to DTPOSTED.
    virtual FxBuildStatus BuildFirstHalf(FxBuilder* builder) const;
    /// Writes everything from RECSRVRTID on.
    virtual FxBuildStatus BuildSecondHalf(FxBuilder* builder) const;

    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
    static constexpr auto Rows(const auto&... betweenHalves);

private:
    FxString3 m_currency;
    FxString36 m_serverId;
    FxString36 m_serverId2;
    FxOwned<FxXferInfo> m_info;
    FxDateTime m_projected;
    FxDateTime m_posted;
    FxString36 m_modelId;
    FxString36 m_modelId2;
    FxOwned<FxXferProcessingStatus> m_status;
};

/// Echoes an intrabank transfer (INTRARS).
class FX_API FxIntraRs : public FxTransferRs {
public:
    FxIntraRs();

protected:
    const FxClass& Class() const override;
};

/// Echoes an interbank transfer (INTERRS). Its reference number is set by parsing or copying.
class FX_API FxInterRs : public FxTransferRs {
public:
    FxInterRs();

    FxBuildStatus Build(FxBuilder* builder) const override;

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_referenceNum;
};
