// Fetching a MIME object, such as an image that a mail refers to. These messages are filled by parsing or copying.
#pragma once

#include "cvfxsd32/framework/members.h"

/// The address of the object: URL in version 1, URL2 later.
class FX_API FxGetMimeBase : public FxTransBase {
public:
    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    FxGetMimeBase() = default;

    const FxSchema& Schema() const override;

private:
    FxString255 m_url;
    FxString1024 m_url2;
};

/// Asks for the object (GETMIMERQ).
class FX_API FxGetMimeRq : public FxGetMimeBase {
public:
    FxGetMimeRq();

protected:
    const FxClass& Class() const override;
};

/// Repeats the address (GETMIMERS).
class FX_API FxGetMimeRs : public FxGetMimeBase {
public:
    FxGetMimeRs();

protected:
    const FxClass& Class() const override;
};
