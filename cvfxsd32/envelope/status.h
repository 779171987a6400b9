#pragma once

#include "cvfxsd32/framework/members.h"

/// The outcome of a sign-on or of one transaction (STATUS).
class FX_API FxStatus : public FxDataObj {
public:
    /// The range of a code that is read from text: at most six characters.
    static constexpr int32_t kLowestCode = -99'999;
    static constexpr int32_t kHighestCode = 999'999;
    static constexpr int32_t kUpToDate = 1;

    FxStatus();

    uint16_t SetCode(int32_t code) { return Store(FXTAG_CODE, m_code, code); }
    uint16_t SetCode(const FxString& text) {
        return StoreInRange(FXTAG_CODE, m_code, text, kLowestCode, kHighestCode, FXPW_TOOLONG);
    }
    int32_t GetCode() const { return m_code; }

    uint16_t SetSeverity(FxStatusSeverity severity) { return Store(FXTAG_SEVERITY, m_severity, severity); }
    uint16_t SetSeverity(const FxString& text) { return StoreText(FXTAG_SEVERITY, m_severity, text); }
    FxStatusSeverity GetSeverity() const { return m_severity; }

    uint16_t SetMessageText(const FxString& text) { return StoreText(FXTAG_MESSAGE, m_message, text); }
    const FxString& GetMessageText() const { return m_message; }

    uint16_t SetMessage2Text(const FxString& text) { return StoreText(FXTAG_MESSAGE2, m_message2, text); }
    const FxString& GetMessage2Text() const { return m_message2; }

    uint16_t DeepCopyFrom(FxStatus* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxBuildStatus WriteSeverity(FxBuilder& builder) const;

    int32_t m_code = 0;
    FxStatusSeverity m_severity = FXSEVERITY_NOTSET;
    FxString255 m_message;
    FxString2000 m_message2;
};

/// A notice for the user that comes with a payroll reply (WARNING). Its texts may be empty, and of any length.
class FX_API FxWarning : public FxDataObj {
public:
    FxWarning();

    uint16_t SetMsgTitle(const FxString& text) { return StoreText(FXTAG_TITLE, m_title, text); }
    const FxString& GetMsgTitle() const { return m_title; }

    uint16_t SetMsgBody(const FxString& text) { return StoreText(FXTAG_MSG, m_body, text); }
    const FxString& GetMsgBody() const { return m_body; }

    uint16_t DeepCopyFrom(FxWarning* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_title;
    FxString m_body;
};
