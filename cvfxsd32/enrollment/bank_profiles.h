// What an institution's profile says of transfers, stop checks and banking e-mail.
#pragma once

#include "cvfxsd32/framework/members.h"

/// When an institution processes requests of some kind: its days off, and the time at which a day ends.
class FX_API FxProcessingProfile : public FxDataObj {
public:
    /// An index equal to the count appends; a higher one is refused.
    uint16_t SetDayOfWeek(uint16_t index, FxDayOfWeek day);
    // Follows the index rule of the overload above. A text that is not a day keyword returns
    // FXSET_REFUSED and leaves the list alone.
    uint16_t SetDayOfWeek(uint16_t index, const FxString& text);
    // Passing the count as the index selects the append case: with three days stored the index is
    // 3, which equals the count and is accepted.
    uint16_t AppendDayOfWeek(FxDayOfWeek day) { return SetDayOfWeek(m_daysOff.Entries(), day); }
    uint16_t AppendDayOfWeek(const FxString& text) { return SetDayOfWeek(m_daysOff.Entries(), text); }
    /// `FXDAY_NOTSET` beyond the count.
    FxDayOfWeek GetDayOfWeek(uint16_t index) const { return m_daysOff.ValueOr(index, FXDAY_NOTSET); }
    // Valid indexes run from 0 to one less than this. For an empty list it is 0, and
    // GetDayOfWeek(0) then gives FXDAY_NOTSET.
    uint16_t GetNumberDayOfWeek() const { return m_daysOff.Entries(); }

    uint16_t SetTimeProcessEnd(const FxTime& time) { return Store(FXTAG_PROCENDTM, m_processEnd, time); }
    uint16_t SetTimeProcessEnd(const FxString& text) { return StoreText(FXTAG_PROCENDTM, m_processEnd, text); }
    // Refers to the member itself, so it shows later changes and ends with the profile. Copy the
    // time to keep it.
    const FxTime& GetTimeProcessEnd() const { return m_processEnd; }

protected:
    // Protected, because this class serves only as a base. It sets no type tag; the derived
    // constructors do that.
    FxProcessingProfile() = default;
    // Has a deduced return type and its body in the .cpp, so only schemas placed below that body
    // can use it.
    static constexpr auto Rows();

private:
    // Entries() of this array serves as both the number of days and the next index to append at,
    // which the bound check in SetDayOfWeek relies on.
    FxDynamicArrayDayOfWeek m_daysOff{1, 6};
    FxTime m_processEnd;
};

/// Which transfers can be made and changed (XFERPROF). Windows and periods are in days.
class FX_API FxXferProfile : public FxProcessingProfile {
public:
    // Sets the type tag only. The day counts start at 0 through their initialisers.
    FxXferProfile();

    // Each setting of this class has this pair of setters: one for a value, one for text as it
    // stands in a message. Both return the helper's result, which tells the caller how the store
    // went.
    uint16_t SetCanSchedule(uint16_t flag) { return Store(FXTAG_CANSCHED, m_canSchedule, flag); }
    uint16_t SetCanSchedule(const FxString& text) { return StoreText(FXTAG_CANSCHED, m_canSchedule, text); }
    uint16_t GetCanSchedule() const { return m_canSchedule; }

    uint16_t SetCanRecure(uint16_t flag) { return Store(FXTAG_CANRECUR, m_canRecur, flag); }
    uint16_t SetCanRecure(const FxString& text) { return StoreText(FXTAG_CANRECUR, m_canRecur, text); }
    uint16_t GetCanRecure() const { return m_canRecur; }

    // Transfers and models have separate flags and separate required elements, so setting this one
    // does not set CANMODMDLS.
    uint16_t SetCanModifyXfer(uint16_t flag) { return Store(FXTAG_CANMODXFERS, m_canModifyXfer, flag); }
    uint16_t SetCanModifyXfer(const FxString& text) { return StoreText(FXTAG_CANMODXFERS, m_canModifyXfer, text); }
    uint16_t GetCanModifyXfer() const { return m_canModifyXfer; }

    uint16_t SetCanModifyModel(uint16_t flag) { return Store(FXTAG_CANMODMDLS, m_canModifyModel, flag); }
    uint16_t SetCanModifyModel(const FxString& text) { return StoreText(FXTAG_CANMODMDLS, m_canModifyModel, text); }
    uint16_t GetCanModifyModel() const { return m_canModifyModel; }

    // The member starts at 0, so the getter cannot tell a window that was never set from one set
    // to 0.
    uint16_t SetModelWindow(uint16_t days) { return Store(FXTAG_MODELWND, m_modelWindow, days); }
    uint16_t SetModelWindow(const FxString& text) { return StoreText(FXTAG_MODELWND, m_modelWindow, text); }
    uint16_t GetModelWindow() const { return m_modelWindow; }

    // Signed, unlike the other two day counts: the member can hold -32768 to 32767, where those
    // hold 0 to 65535. Keep the getter's type in step, or negative values would change on the way
    // out.
    uint16_t SetDaysWithdrawn(int16_t days) { return Store(FXTAG_DAYSWITH, m_daysWithdrawn, days); }
    uint16_t SetDaysWithdrawn(const FxString& text) { return StoreText(FXTAG_DAYSWITH, m_daysWithdrawn, text); }
    int16_t GetDaysWithdrawn() const { return m_daysWithdrawn; }

    // Takes an unsigned number, so a negative argument wraps before the call: -1 arrives as 65535.
    uint16_t SetDefaultDaysToPay(uint16_t days) { return Store(FXTAG_DFLTDAYSTOPAY, m_defaultDaysToPay, days); }
    uint16_t SetDefaultDaysToPay(const FxString& text) {
        return StoreText(FXTAG_DFLTDAYSTOPAY, m_defaultDaysToPay, text);
    }
    uint16_t GetDefaultDaysToPay() const { return m_defaultDaysToPay; }

    // This flag and SUPPORTDTAVAIL are marked FromV2 in the schema and are not required there.
    uint16_t SetNeedTANTransfer(uint16_t flag) { return Store(FXTAG_NEEDTANTRANSFER, m_needTANTransfer, flag); }
    uint16_t SetNeedTANTransfer(const FxString& text) {
        return StoreText(FXTAG_NEEDTANTRANSFER, m_needTANTransfer, text);
    }
    uint16_t GetNeedTANTransfer() const { return m_needTANTransfer; }

    uint16_t SetSupportDtAvail(uint16_t flag) { return Store(FXTAG_SUPPORTDTAVAIL, m_supportDtAvail, flag); }
    uint16_t SetSupportDtAvail(const FxString& text) { return StoreText(FXTAG_SUPPORTDTAVAIL, m_supportDtAvail, text); }
    uint16_t GetSupportDtAvail() const { return m_supportDtAvail; }

    // Takes exactly this class and is not an override, so passing a stop-check profile fails to
    // compile. The account entries differ: their DeepCopyFrom accepts a base pointer.
    uint16_t DeepCopyFrom(FxXferProfile* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxFlag m_canSchedule;
    FxFlag m_canRecur;
    FxFlag m_canModifyXfer;
    FxFlag m_canModifyModel;
    // The plain integers need these initialisers. Without them a new profile would return
    // indeterminate values until each was set.
    uint16_t m_modelWindow = 0;
    int16_t m_daysWithdrawn = 0;
    uint16_t m_defaultDaysToPay = 0;
    FxFlag m_needTANTransfer;
    FxFlag m_supportDtAvail;
};

/// How checks can be stopped, and at what fee (STPCHKPROF).
class FX_API FxStopCheckProfile : public FxProcessingProfile {
public:
    FxStopCheckProfile();

    // Independent of CANUSEDESC. The schema requires both elements, so setting one does not make
    // up for the other.
    uint16_t SetCanUseRange(uint16_t flag) { return Store(FXTAG_CANUSERANGE, m_canUseRange, flag); }
    uint16_t SetCanUseRange(const FxString& text) { return StoreText(FXTAG_CANUSERANGE, m_canUseRange, text); }
    uint16_t GetCanUseRange() const { return m_canUseRange; }

    uint16_t SetCanUseDescription(uint16_t flag) { return Store(FXTAG_CANUSEDESC, m_canUseDescription, flag); }
    uint16_t SetCanUseDescription(const FxString& text) {
        return StoreText(FXTAG_CANUSEDESC, m_canUseDescription, text);
    }
    uint16_t GetCanUseDescription() const { return m_canUseDescription; }

    // The fee travels as an FxPrecisionInteger instead of a floating-point number, so callers need
    // not pass it through a binary fraction.
    uint16_t SetStopCheckFee(const FxPrecisionInteger& fee) { return Store(FXTAG_STPCHKFEE, m_fee, fee); }
    uint16_t SetStopCheckFee(const FxString& text) { return StoreText(FXTAG_STPCHKFEE, m_fee, text); }
    const FxPrecisionInteger& GetStopCheckFee() const { return m_fee; }

    uint16_t DeepCopyFrom(FxStopCheckProfile* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxFlag m_canUseRange;
    FxFlag m_canUseDescription;
    FxPrecisionInteger m_fee;
};

/// Whether the bank takes e-mail and sends notifications (EMAILPROF).
class FX_API FxEMailProfile : public FxDataObj {
public:
    // The class derives straight from FxDataObj, so this profile has no days off and no processing
    // end time.
    FxEMailProfile();

    uint16_t SetCanEMail(uint16_t flag) { return Store(FXTAG_CANEMAIL, m_canEMail, flag); }
    uint16_t SetCanEMail(const FxString& text) { return StoreText(FXTAG_CANEMAIL, m_canEMail, text); }
    uint16_t GetCanEMail() const { return m_canEMail; }

    uint16_t SetCanNotify(uint16_t flag) { return Store(FXTAG_CANNOTIFY, m_canNotify, flag); }
    uint16_t SetCanNotify(const FxString& text) { return StoreText(FXTAG_CANNOTIFY, m_canNotify, text); }
    uint16_t GetCanNotify() const { return m_canNotify; }

    uint16_t DeepCopyFrom(FxEMailProfile* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Both flags back required elements, so a complete profile has to give an answer for each.
    FxFlag m_canEMail;
    FxFlag m_canNotify;
};
