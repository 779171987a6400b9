// How an enrolled user changes personal details and the password.
#pragma once

#include "cvfxsd32/enrollment/contact.h"

/// The details that change. None is required, and the user id is valid from version 2 on.
class FX_API FxChangeUserInfoBase : public FxPersonMessage {
protected:
    FxChangeUserInfoBase() = default;
    static constexpr auto Rows();
};

/// CHGUSERINFORQ.
class FX_API FxChangeUserInfoRq : public FxChangeUserInfoBase {
public:
    FxChangeUserInfoRq();

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxChangeUserInfoRq>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// Confirms the details, with the date of the change (CHGUSERINFORS).
class FX_API FxChangeUserInfoRs : public FxChangeUserInfoBase {
public:
    FxChangeUserInfoRs();

    uint16_t SetDateTimeInfoChanged(const FxDateTime& date) { return Store(FXTAG_DTINFOCHG, m_changed, date); }
    uint16_t SetDateTimeInfoChanged(const FxString& text) { return StoreText(FXTAG_DTINFOCHG, m_changed, text); }
    const FxDateTime& GetDateTimeInfoChanged() const { return m_changed; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxChangeUserInfoRs>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxDateTime m_changed;
};

/// Sends a new password (PINCHRQ).
class FX_API FxPinChangeRq : public FxTransBase {
public:
    FxPinChangeRq();

    uint16_t SetUserId(const FxString& text) { return StoreText(FXTAG_USERID, m_userId, text); }
    const FxString& GetUserId() const { return m_userId; }

    /// The password is wiped when it is replaced or destroyed, and never enters a warning.
    uint16_t SetNewUserPass(const FxString& text) { return StoreText(FXTAG_NEWUSERPASS, m_newUserPass, text); }
    const FxString& GetNewUserPass() const { return m_newUserPass; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxPinChangeRq>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_userId;
    FxUserPassword m_newUserPass;
};

/// Confirms the new password (PINCHRS).
class FX_API FxPinChangeRs : public FxTransBase {
public:
    FxPinChangeRs();

    uint16_t SetUserId(const FxString& text) { return StoreText(FXTAG_USERID, m_userId, text); }
    const FxString& GetUserId() const { return m_userId; }

    uint16_t SetDateTimeChanged(const FxDateTime& date) { return Store(FXTAG_DTCHANGED, m_changed, date); }
    uint16_t SetDateTimeChanged(const FxString& text) { return StoreText(FXTAG_DTCHANGED, m_changed, text); }
    const FxDateTime& GetDateTimeChanged() const { return m_changed; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxPinChangeRs>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_userId;
    FxDateTime m_changed;
};
