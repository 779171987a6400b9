// What a profile says of the message sets for bank, credit-card and investment accounts.
#pragma once

#include "cvfxsd32/enrollment/bank_profiles.h"
#include "cvfxsd32/enrollment/descriptor.h"

/// BANKMSGSETV1.
class FX_API FxBankMessageSetV1 : public FxMessageSetVersion {
public:
    FxBankMessageSetV1();

    /// The types of account that the institution does not serve. An index above the count leaves holes.
    uint16_t SetInvalidBankAccountType(uint16_t index, FxBankAccountType type);
    uint16_t SetInvalidBankAccountType(uint16_t index, const FxString& text);
    uint16_t AppendInvalidBankAccountType(FxBankAccountType type) {
        return SetInvalidBankAccountType(m_invalidTypes.Entries(), type);
    }
    uint16_t AppendInvalidBankAccountType(const FxString& text) {
        return SetInvalidBankAccountType(m_invalidTypes.Entries(), text);
    }
    /// `FXBANKACCT_NOTSET` for a hole and beyond the count.
    FxBankAccountType GetInvalidBankAccountType(uint16_t index) const {
        return m_invalidTypes.ValueOr(index, FXBANKACCT_NOTSET);
    }
    uint16_t GetNumInvalidBankAccountType() const { return m_invalidTypes.Entries(); }
    /// Leaves the mark.
    void DeleteAllInvalidBankAccountType() { m_invalidTypes.DeleteAll(); }

    uint16_t SetClosingAvailable(uint16_t flag) { return Store(FXTAG_CLOSINGAVAIL, m_closingAvailable, flag); }
    uint16_t SetClosingAvailable(const FxString& text) {
        return StoreText(FXTAG_CLOSINGAVAIL, m_closingAvailable, text);
    }
    uint16_t GetClosingAvailable() const { return m_closingAvailable; }

    uint16_t SetXferProfile(FxXferProfile* profile) { return Adopt(FXTAG_XFERPROF, m_xferProfile, profile); }
    FxXferProfile* GetXferProfile() const { return m_xferProfile; }

    uint16_t SetStopCheckProfile(FxStopCheckProfile* profile) {
        return Adopt(FXTAG_STPCHKPROF, m_stopCheckProfile, profile);
    }
    FxStopCheckProfile* GetStopCheckProfile() const { return m_stopCheckProfile; }

    uint16_t SetEMailProfile(FxEMailProfile* profile) { return Adopt(FXTAG_EMAILPROF, m_emailProfile, profile); }
    FxEMailProfile* GetEMailProfile() const { return m_emailProfile; }

    uint16_t DeepCopyFrom(FxMessageSetVersion* source) override { return CopyFromRelated<FxBankMessageSetV1>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
    /// Both versions hold, write and copy INVALIDACCTTYPE2, but only the second reads it.
    static constexpr auto Layout(bool readsVersion2);

private:
    FxDynamicArrayBankAccountType m_invalidTypes;
    FxDynamicArrayBankAccountType2 m_invalidTypes2;
    FxFlag m_closingAvailable;
    FxOwned<FxXferProfile> m_xferProfile;
    FxOwned<FxStopCheckProfile> m_stopCheckProfile;
    FxOwned<FxEMailProfile> m_emailProfile;
};

/// BANKMSGSETV2. Its list of invalid account types is filled only by parsing or copying.
class FX_API FxBankMessageSetV2 : public FxBankMessageSetV1 {
public:
    FxBankMessageSetV2();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// CREDITCARDMSGSETV1.
class FX_API FxCreditCardMessageSetV1 : public FxMessageSetVersion {
public:
    FxCreditCardMessageSetV1();

    uint16_t SetClosingAvailable(uint16_t flag) { return Store(FXTAG_CLOSINGAVAIL, m_closingAvailable, flag); }
    uint16_t SetClosingAvailable(const FxString& text) {
        return StoreText(FXTAG_CLOSINGAVAIL, m_closingAvailable, text);
    }
    uint16_t GetClosingAvailable() const { return m_closingAvailable; }

    uint16_t DeepCopyFrom(FxMessageSetVersion* source) override {
        return CopyFromRelated<FxCreditCardMessageSetV1>(source);
    }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxFlag m_closingAvailable;
};

/// CREDITCARDMSGSETV2.
class FX_API FxCreditCardMessageSetV2 : public FxCreditCardMessageSetV1 {
public:
    FxCreditCardMessageSetV2();

protected:
    const FxClass& Class() const override;
};

/// Whether an investment statement can carry transactions, open orders, positions and balances (INVSTMTMSGSETV1).
class FX_API FxInvStmtMsgSetV1 : public FxMessageSetVersion {
public:
    FxInvStmtMsgSetV1();

    uint16_t SetTranDnld(uint16_t flag) { return Store(FXTAG_TRANDNLD, m_transactions, flag); }
    uint16_t SetTranDnld(const FxString& text) { return StoreText(FXTAG_TRANDNLD, m_transactions, text); }
    uint16_t GetTranDnld() const { return m_transactions; }

    uint16_t SetOODnld(uint16_t flag) { return Store(FXTAG_OODNLD, m_openOrders, flag); }
    uint16_t SetOODnld(const FxString& text) { return StoreText(FXTAG_OODNLD, m_openOrders, text); }
    uint16_t GetOODnld() const { return m_openOrders; }

    uint16_t SetPosDnld(uint16_t flag) { return Store(FXTAG_POSDNLD, m_positions, flag); }
    uint16_t SetPosDnld(const FxString& text) { return StoreText(FXTAG_POSDNLD, m_positions, text); }
    uint16_t GetPosDnld() const { return m_positions; }

    uint16_t SetBalDnld(uint16_t flag) { return Store(FXTAG_BALDNLD, m_balances, flag); }
    uint16_t SetBalDnld(const FxString& text) { return StoreText(FXTAG_BALDNLD, m_balances, text); }
    uint16_t GetBalDnld() const { return m_balances; }

    uint16_t SetCanEmail(uint16_t flag) { return Store(FXTAG_CANEMAIL, m_canEmail, flag); }
    uint16_t SetCanEmail(const FxString& text) { return StoreText(FXTAG_CANEMAIL, m_canEmail, text); }
    uint16_t GetCanEmail() const { return m_canEmail; }

    uint16_t DeepCopyFrom(FxMessageSetVersion* source) override { return CopyFromRelated<FxInvStmtMsgSetV1>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxFlag m_transactions;
    FxFlag m_openOrders;
    FxFlag m_positions;
    FxFlag m_balances;
    FxFlag m_canEmail;
};

/// INVSTMTMSGSETV2.
class FX_API FxInvStmtMsgSetV2 : public FxInvStmtMsgSetV1 {
public:
    FxInvStmtMsgSetV2();

protected:
    const FxClass& Class() const override;
};
