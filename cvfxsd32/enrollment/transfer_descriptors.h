// What a profile says of the message sets for interbank and wire transfers.
#pragma once

#include "cvfxsd32/enrollment/bank_profiles.h"
#include "cvfxsd32/enrollment/descriptor.h"

/// INTERXFERMSGSETV1.
class FX_API FxInterXferMessageSetV1 : public FxMessageSetVersion {
public:
    FxInterXferMessageSetV1();

    uint16_t SetXferProfile(FxXferProfile* profile) { return Adopt(FXTAG_XFERPROF, m_xferProfile, profile); }
    FxXferProfile* GetXferProfile() const { return m_xferProfile; }

    uint16_t SetCanBillPay(uint16_t flag) { return Store(FXTAG_CANBILLPAY, m_canBillPay, flag); }
    uint16_t SetCanBillPay(const FxString& text) { return StoreText(FXTAG_CANBILLPAY, m_canBillPay, text); }
    uint16_t GetCanBillPay() const { return m_canBillPay; }

    uint16_t SetCancelWindow(uint16_t days) { return Store(FXTAG_CANCELWND, m_cancelWindow, days); }
    uint16_t SetCancelWindow(const FxString& text) { return StoreText(FXTAG_CANCELWND, m_cancelWindow, text); }
    uint16_t GetCancelWindow() const { return m_cancelWindow; }

    uint16_t SetDomesticXferFee(const FxPrecisionInteger& fee) { return Store(FXTAG_DOMXFERFEE, m_domesticFee, fee); }
    uint16_t SetDomesticXferFee(const FxString& text) { return StoreText(FXTAG_DOMXFERFEE, m_domesticFee, text); }
    const FxPrecisionInteger& GetDomesticXferFee() const { return m_domesticFee; }

    uint16_t SetInternationalXferFee(const FxPrecisionInteger& fee) {
        return Store(FXTAG_INTLXFERFEE, m_internationalFee, fee);
    }
    uint16_t SetInternationalXferFee(const FxString& text) {
        return StoreText(FXTAG_INTLXFERFEE, m_internationalFee, text);
    }
    const FxPrecisionInteger& GetInternationalXferFee() const { return m_internationalFee; }

    /// From version 2 on.
    uint16_t SetCanMulti(uint16_t flag) { return Store(FXTAG_CANMULTI, m_canMulti, flag); }
    uint16_t SetCanMulti(const FxString& text) { return StoreText(FXTAG_CANMULTI, m_canMulti, text); }
    uint16_t GetCanMulti() const { return m_canMulti; }

    uint16_t DeepCopyFrom(FxMessageSetVersion* source) override {
        return CopyFromRelated<FxInterXferMessageSetV1>(source);
    }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxXferProfile> m_xferProfile;
    FxFlag m_canBillPay;
    uint16_t m_cancelWindow = 0;
    FxPrecisionInteger m_domesticFee;
    FxPrecisionInteger m_internationalFee;
    FxFlag m_canMulti;
};

/// INTERXFERMSGSETV2.
class FX_API FxInterXferMessageSetV2 : public FxInterXferMessageSetV1 {
public:
    FxInterXferMessageSetV2();

protected:
    const FxClass& Class() const override;
};

/// WIREXFERMSGSETV1. It is filled by parsing or copying.
class FX_API FxWireXferMessageSetV1 : public FxMessageSetVersion {
public:
    FxWireXferMessageSetV1();

    uint16_t DeepCopyFrom(FxMessageSetVersion* source) override {
        return CopyFromRelated<FxWireXferMessageSetV1>(source);
    }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxDynamicArrayDayOfWeek m_daysOff{1, 6};
    FxTime m_processEnd;
    FxFlag m_canSchedule;
    FxPrecisionInteger m_domesticFee;
    FxPrecisionInteger m_internationalFee;
};

/// WIREXFERMSGSETV2.
class FX_API FxWireXferMessageSetV2 : public FxWireXferMessageSetV1 {
public:
    FxWireXferMessageSetV2();

protected:
    const FxClass& Class() const override;
};
