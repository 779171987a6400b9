// Payments that the server repeats from a model.
#pragma once

#include "cvfxsd32/billpay/payment_info.h"
#include "cvfxsd32/common/recurrence.h"

/// A model: the recurrence rule, the payment, and the amounts of a first and a last payment that differ from it.
class FX_API FxRecPaymentBase : public FxTransBase {
public:
    uint16_t SetRecInstructions(FxRecInstruction* rule) { return Adopt(FXTAG_RECURRINST, m_rule, rule); }
    FxRecInstruction* GetRecInstructions() const { return m_rule; }

    FX_EITHER_FORM_ACCESSORS(PaymentInfo, FXTAG_PMTINFO, m_info);

    uint16_t SetInitialAmt(const FxPrecisionInteger& amount) {
        return Store(FXTAG_INITIALAMT, m_initialAmount, amount);
    }
    uint16_t SetInitialAmt(const FxString& text) { return StoreText(FXTAG_INITIALAMT, m_initialAmount, text); }
    const FxPrecisionInteger& GetInitialAmt() const { return m_initialAmount; }

    uint16_t SetFinalAmt(const FxPrecisionInteger& amount) { return Store(FXTAG_FINALAMT, m_finalAmount, amount); }
    uint16_t SetFinalAmt(const FxString& text) { return StoreText(FXTAG_FINALAMT, m_finalAmount, text); }
    const FxPrecisionInteger& GetFinalAmt() const { return m_finalAmount; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
    static constexpr auto Rows();

private:
    FxOwned<FxRecInstruction> m_rule;
    FxOwned<FxPaymentInfo> m_info;
    FxPosPrecisionInteger m_initialAmount;
    FxPosPrecisionInteger m_finalAmount;
};

/// Sets up a model (RECPMTRQ).
class FX_API FxRecPaymentRq : public FxRecPaymentBase {
public:
    FxRecPaymentRq();

protected:
    const FxClass& Class() const override;
};

/// Returns a new model (RECPMTRS).
class FX_API FxRecPaymentRs : public FxRecPaymentBase {
public:
    FxRecPaymentRs();

    FX_ID_ACCESSORS(RecServerTransactionID, FXTAG_RECSRVRTID, m_modelId);

    FX_ID_ACCESSORS(PayeeListId, FXTAG_PAYEELSTID, m_payeeListId);

    uint16_t SetCurrencyDefault(const FxString& text) { return StoreText(FXTAG_CURDEF, m_currency, text); }
    const FxString3& GetCurrencyDefault() const { return m_currency; }

    uint16_t SetExtendedPayee(FxExtendedPayee* payee) { return Adopt(FXTAG_EXTDPAYEE, m_extendedPayee, payee); }
    FxExtendedPayee* GetExtendedPayee() const { return m_extendedPayee; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString36 m_modelId;
    FxString36 m_modelId2;
    FxString12 m_payeeListId;
    FxString36 m_payeeListId2;
    FxString3 m_currency;
    FxOwned<FxExtendedPayee> m_extendedPayee;
};

/// A changed model, and whether the payments already scheduled change with it.
class FX_API FxRecPaymentModifyBase : public FxRecPaymentBase {
public:
    FX_SERVER_ID_ACCESSORS(RecServerTransactionID, FXTAG_RECSRVRTID, m_modelId);

    uint16_t SetModifyPending(uint16_t flag) { return Store(FXTAG_MODPENDING, m_modifyPending, flag); }
    uint16_t SetModifyPending(const FxString& text) { return StoreText(FXTAG_MODPENDING, m_modifyPending, text); }
    uint16_t GetModifyPending() const { return m_modifyPending; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString36 m_modelId;
    FxString36 m_modelId2;
    FxFlag m_modifyPending;
};

/// Changes a model (RECPMTMODRQ).
class FX_API FxRecPaymentModifyRq : public FxRecPaymentModifyBase {
public:
    FxRecPaymentModifyRq();

protected:
    const FxClass& Class() const override;
};

/// Confirms that a model is changed (RECPMTMODRS).
class FX_API FxRecPaymentModifyRs : public FxRecPaymentModifyBase {
public:
    FxRecPaymentModifyRs();

protected:
    const FxClass& Class() const override;
};

/// A cancellation or its reply: the model's id, and whether the payments already scheduled are cancelled too.
class FX_API FxRecPaymentCancelBase : public FxTransBase {
public:
    FX_SERVER_ID_ACCESSORS(RecServerTransactionID, FXTAG_RECSRVRTID, m_modelId);

    uint16_t SetCancelPending(uint16_t flag) { return Store(FXTAG_CANPENDING, m_cancelPending, flag); }
    uint16_t SetCancelPending(const FxString& text) { return StoreText(FXTAG_CANPENDING, m_cancelPending, text); }
    uint16_t GetCancelPending() const { return m_cancelPending; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString36 m_modelId;
    FxString36 m_modelId2;
    FxFlag m_cancelPending;
};

/// Cancels a model (RECPMTCANCRQ).
class FX_API FxRecPaymentCancelRq : public FxRecPaymentCancelBase {
public:
    FxRecPaymentCancelRq();

protected:
    const FxClass& Class() const override;
};

/// Confirms that a model is cancelled (RECPMTCANCRS).
class FX_API FxRecPaymentCancelRs : public FxRecPaymentCancelBase {
public:
    FxRecPaymentCancelRs();

protected:
    const FxClass& Class() const override;
};
