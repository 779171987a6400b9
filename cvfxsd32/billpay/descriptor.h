// What an institution's profile says of its bill-payment service.
#pragma once

#include "cvfxsd32/enrollment/descriptor.h"

/// Which date of a payment its due date stands for.
FX_KEYWORDS(FxVelmDateModel, FXDATEMODEL, DELDATE, PROCDATE1, PROCDATE2, MIXED, PROCDATE3);

/// Describes the bill-payment message set (BILLPAYMSGSETV1). Windows and periods are in days.
class FX_API FxBillPayMessageSetV1 : public FxMessageSetVersion {
public:
    FxBillPayMessageSetV1();

    uint16_t SetDaysWithdrawn(int16_t days) { return Store(FXTAG_DAYSWITH, m_daysWithdrawn, days); }
    uint16_t SetDaysWithdrawn(const FxString& text) { return StoreText(FXTAG_DAYSWITH, m_daysWithdrawn, text); }
    int16_t GetDaysWithdrawn() const { return m_daysWithdrawn; }

    uint16_t SetDefaultDaysToPay(uint16_t days) { return Store(FXTAG_DFLTDAYSTOPAY, m_defaultDaysToPay, days); }
    uint16_t SetDefaultDaysToPay(const FxString& text) {
        return StoreText(FXTAG_DFLTDAYSTOPAY, m_defaultDaysToPay, text);
    }
    uint16_t GetDefaultDaysToPay() const { return m_defaultDaysToPay; }

    uint16_t SetXferDaysWithdrawn(uint16_t days) { return Store(FXTAG_XFERDAYSWITH, m_xferDaysWithdrawn, days); }
    uint16_t SetXferDaysWithdrawn(const FxString& text) {
        return StoreText(FXTAG_XFERDAYSWITH, m_xferDaysWithdrawn, text);
    }
    uint16_t GetXferDaysWithdrawn() const { return m_xferDaysWithdrawn; }

    uint16_t SetXferDefaultDaysToPay(uint16_t days) {
        return Store(FXTAG_XFERDFLTDAYSTOPAY, m_xferDefaultDaysToPay, days);
    }
    uint16_t SetXferDefaultDaysToPay(const FxString& text) {
        return StoreText(FXTAG_XFERDFLTDAYSTOPAY, m_xferDefaultDaysToPay, text);
    }
    uint16_t GetXferDefaultDaysToPay() const { return m_xferDefaultDaysToPay; }

    /// An index above the count leaves holes, which are not written.
    uint16_t SetProcessingDaysOff(uint16_t index, FxDayOfWeek day);
    uint16_t SetProcessingDaysOff(uint16_t index, const FxString& text);
    uint16_t AppendProcessingDaysOff(FxDayOfWeek day) { return SetProcessingDaysOff(m_daysOff.Entries(), day); }
    uint16_t AppendProcessingDaysOff(const FxString& text) { return SetProcessingDaysOff(m_daysOff.Entries(), text); }
    /// `FXDAY_NOTSET` for a hole and beyond the count.
    FxDayOfWeek GetProcessingDaysOff(uint16_t index) const { return m_daysOff.ValueOr(index, FXDAY_NOTSET); }
    uint16_t GetNumProcessingDaysOff() const { return m_daysOff.Entries(); }
    /// Leaves the mark.
    void DeleteAllProcessingDaysOff() { m_daysOff.DeleteAll(); }

    uint16_t SetProcessingEndTime(const FxTime& time) { return Store(FXTAG_PROCENDTM, m_processingEndTime, time); }
    uint16_t SetProcessingEndTime(const FxString& text) {
        return StoreText(FXTAG_PROCENDTM, m_processingEndTime, text);
    }
    const FxTime& GetProcessingEndTime() const { return m_processingEndTime; }

    uint16_t SetModelWindow(uint16_t days) { return Store(FXTAG_MODELWND, m_modelWindow, days); }
    uint16_t SetModelWindow(const FxString& text) { return StoreText(FXTAG_MODELWND, m_modelWindow, text); }
    uint16_t GetModelWindow() const { return m_modelWindow; }

    uint16_t SetPostProcessingWindow(uint16_t days) { return Store(FXTAG_POSTPROCWND, m_postProcessingWindow, days); }
    uint16_t SetPostProcessingWindow(const FxString& text) {
        return StoreText(FXTAG_POSTPROCWND, m_postProcessingWindow, text);
    }
    uint16_t GetPostProcessingWindow() const { return m_postProcessingWindow; }

    uint16_t SetStatusViaMods(uint16_t flag) { return Store(FXTAG_STSVIAMODS, m_statusViaMods, flag); }
    uint16_t SetStatusViaMods(const FxString& text) { return StoreText(FXTAG_STSVIAMODS, m_statusViaMods, text); }
    uint16_t GetStatusViaMods() const { return m_statusViaMods; }

    uint16_t SetPaymentByAddress(uint16_t flag) { return Store(FXTAG_PMTBYADDR, m_paymentByAddress, flag); }
    uint16_t SetPaymentByAddress(const FxString& text) { return StoreText(FXTAG_PMTBYADDR, m_paymentByAddress, text); }
    uint16_t GetPaymentByAddress() const { return m_paymentByAddress; }

    uint16_t SetPaymentByTransfer(uint16_t flag) { return Store(FXTAG_PMTBYXFER, m_paymentByTransfer, flag); }
    uint16_t SetPaymentByTransfer(const FxString& text) {
        return StoreText(FXTAG_PMTBYXFER, m_paymentByTransfer, text);
    }
    uint16_t GetPaymentByTransfer() const { return m_paymentByTransfer; }

    uint16_t SetPaymentByPayeeID(uint16_t flag) { return Store(FXTAG_PMTBYPAYEEID, m_paymentByPayeeID, flag); }
    uint16_t SetPaymentByPayeeID(const FxString& text) {
        return StoreText(FXTAG_PMTBYPAYEEID, m_paymentByPayeeID, text);
    }
    uint16_t GetPaymentByPayeeID() const { return m_paymentByPayeeID; }

    uint16_t SetCanAddPayee(uint16_t flag) { return Store(FXTAG_CANADDPAYEE, m_canAddPayee, flag); }
    uint16_t SetCanAddPayee(const FxString& text) { return StoreText(FXTAG_CANADDPAYEE, m_canAddPayee, text); }
    uint16_t GetCanAddPayee() const { return m_canAddPayee; }

    uint16_t SetHasExtendedPayments(uint16_t flag) { return Store(FXTAG_HASEXTDPMT, m_hasExtendedPayments, flag); }
    uint16_t SetHasExtendedPayments(const FxString& text) {
        return StoreText(FXTAG_HASEXTDPMT, m_hasExtendedPayments, text);
    }
    uint16_t GetHasExtendedPayments() const { return m_hasExtendedPayments; }

    uint16_t SetCanModifyPayments(uint16_t flag) { return Store(FXTAG_CANMODPMTS, m_canModifyPayments, flag); }
    uint16_t SetCanModifyPayments(const FxString& text) {
        return StoreText(FXTAG_CANMODPMTS, m_canModifyPayments, text);
    }
    uint16_t GetCanModifyPayments() const { return m_canModifyPayments; }

    uint16_t SetCanModifyModels(uint16_t flag) { return Store(FXTAG_CANMODMDLS, m_canModifyModels, flag); }
    uint16_t SetCanModifyModels(const FxString& text) { return StoreText(FXTAG_CANMODMDLS, m_canModifyModels, text); }
    uint16_t GetCanModifyModels() const { return m_canModifyModels; }

    uint16_t SetDifferentFirstPayment(uint16_t flag) {
        return Store(FXTAG_DIFFFIRSTPMT, m_differentFirstPayment, flag);
    }
    uint16_t SetDifferentFirstPayment(const FxString& text) {
        return StoreText(FXTAG_DIFFFIRSTPMT, m_differentFirstPayment, text);
    }
    uint16_t GetDifferentFirstPayment() const { return m_differentFirstPayment; }

    uint16_t SetDifferentLastPayment(uint16_t flag) { return Store(FXTAG_DIFFLASTPMT, m_differentLastPayment, flag); }
    uint16_t SetDifferentLastPayment(const FxString& text) {
        return StoreText(FXTAG_DIFFLASTPMT, m_differentLastPayment, text);
    }
    uint16_t GetDifferentLastPayment() const { return m_differentLastPayment; }

    uint16_t SetVelmCanRecur(uint16_t flag) { return Store(FXTAG_VELM_CANRECUR, m_canRecur, flag); }
    uint16_t SetVelmCanRecur(const FxString& text) { return StoreText(FXTAG_VELM_CANRECUR, m_canRecur, text); }
    uint16_t GetVelmCanRecur() const { return m_canRecur; }

    uint16_t SetVelmJustOnePayacct(uint16_t flag) { return Store(FXTAG_VELM_JUSTONEPAYACCT, m_justOnePayacct, flag); }
    uint16_t SetVelmJustOnePayacct(const FxString& text) {
        return StoreText(FXTAG_VELM_JUSTONEPAYACCT, m_justOnePayacct, text);
    }
    uint16_t GetVelmJustOnePayacct() const { return m_justOnePayacct; }

    uint16_t SetVelmDateModel(FxVelmDateModel model) { return Store(FXTAG_VELM_DATEMODEL, m_dateModel, model); }
    uint16_t SetVelmDateModel(const FxString& text) { return StoreText(FXTAG_VELM_DATEMODEL, m_dateModel, text); }
    FxVelmDateModel GetVelmDateModel() const { return m_dateModel; }

    uint16_t SetVelmDfltDaysWith(int16_t days) { return Store(FXTAG_VELM_DFLTDAYSWITH, m_dfltDaysWith, days); }
    uint16_t SetVelmDfltDaysWith(const FxString& text) {
        return StoreText(FXTAG_VELM_DFLTDAYSWITH, m_dfltDaysWith, text);
    }
    int16_t GetVelmDfltDaysWith() const { return m_dfltDaysWith; }

    /// 0 for a descriptor of the other version.
    uint16_t DeepCopyFrom(FxMessageSetVersion* source) override { return CopyFromAlike(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
    /// The rows, with those of a later version behind HASEXTDPMT.
    static constexpr auto RowsWith(const auto&... laterRows);

private:
    int16_t m_daysWithdrawn = 0;
    uint16_t m_defaultDaysToPay = 0;
    uint16_t m_xferDaysWithdrawn = 0;
    uint16_t m_xferDefaultDaysToPay = 0;
    FxDynamicArrayDayOfWeek m_daysOff{5, 5};
    FxTime m_processingEndTime;
    uint16_t m_modelWindow = 0;
    uint16_t m_postProcessingWindow = 0;
    FxFlag m_statusViaMods;
    FxFlag m_paymentByAddress;
    FxFlag m_paymentByTransfer;
    FxFlag m_paymentByPayeeID;
    FxFlag m_canAddPayee;
    FxFlag m_hasExtendedPayments;
    FxFlag m_canModifyPayments;
    FxFlag m_canModifyModels;
    FxFlag m_differentFirstPayment;
    FxFlag m_differentLastPayment;
    FxFlag m_canRecur;
    FxFlag m_justOnePayacct;
    FxVelmDateModel m_dateModel = FXDATEMODEL_NOTSET;
    int16_t m_dfltDaysWith = 0;
};

/// The same for version 2, with four more flags that are filled by parsing or copying (BILLPAYMSGSETV2).
class FX_API FxBillPayMessageSetV2 : public FxBillPayMessageSetV1 {
public:
    FxBillPayMessageSetV2();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxFlag m_hasRecurringExtendedPayments;
    FxFlag m_needTANPayment;
    FxFlag m_needTANPayee;
    FxFlag m_supportDtAvail;
};
