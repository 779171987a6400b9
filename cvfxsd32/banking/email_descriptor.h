/*
 * Adds two flags to a message set's description, each set from a number or from the element's
 * text. Version 2 has the same data and schema and differs in its type and class.
 */
#pragma once

#include "cvfxsd32/enrollment/descriptor.h"

/// Describes the e-mail message set: whether it carries mail, and whether it serves MIME objects (EMAILMSGSETV1).
class FX_API FxEMailMessageSetV1 : public FxMessageSetVersion {
public:
    FxEMailMessageSetV1();

    uint16_t SetEMailSup(uint16_t flag) { return Store(FXTAG_MAILSUP, m_supportsMail, flag); }
    uint16_t SetEMailSup(const FxString& text) { return StoreText(FXTAG_MAILSUP, m_supportsMail, text); }
    uint16_t GetEMailSup() const { return m_supportsMail; }

    uint16_t SetGetMimeSup(uint16_t flag) { return Store(FXTAG_GETMIMESUP, m_supportsMime, flag); }
    uint16_t SetGetMimeSup(const FxString& text) { return StoreText(FXTAG_GETMIMESUP, m_supportsMime, text); }
    uint16_t GetGetMimeSup() const { return m_supportsMime; }

    // Version 2 inherits this too. The source comes as the general type, so its class is only
    // known at run time.
    uint16_t DeepCopyFrom(FxMessageSetVersion* source) override { return CopyFromAlike(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // From MAILSUP, required; `m_supportsMime` comes from GETMIMESUP.
    FxFlag m_supportsMail;
    FxFlag m_supportsMime;
};

/// The same for version 2 (EMAILMSGSETV2).
class FX_API FxEMailMessageSetV2 : public FxEMailMessageSetV1 {
public:
    FxEMailMessageSetV2();

protected:
    const FxClass& Class() const override;
};
