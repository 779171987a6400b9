#pragma once

#include <cstdint>

#include "cvfxsd32/core/export.h"

class FxLanguage;
class FxMIMEHeader;
class FxParseException;
class FxString;
#define FX_CLASS(name, tag) class Fx##name;
#include "cvfxsd32/framework/classes.def"
#undef FX_CLASS

/// Makes every object that the library creates while it parses or copies. A host may derive from it, to have its own
/// subclasses made, and install that with `FxDataObj::SetFactory`.
///
/// There is one operation for each line of classes.def: `FxStatus* NewStatus(uint16_t version)` and so on. The object
/// belongs to the caller and gets the message-set version given, or this factory's for 0. When memory runs out the
/// result is null and the thread's last error is set. Any number of threads may use one factory.
class FX_API FxDataObjFactory {
public:
    constexpr explicit FxDataObjFactory(uint16_t version = 1) : m_version(version) {}
    FxDataObjFactory(const FxDataObjFactory&) = default;
    FxDataObjFactory& operator=(const FxDataObjFactory&) = default;
    virtual ~FxDataObjFactory();

    virtual uint16_t GetVersion() const { return m_version; }

    virtual uint16_t* NewUShort();
    virtual FxString* NewString(uint16_t version = 0);
    virtual FxParseException* NewParseException();
    virtual FxMIMEHeader* NewMIMEHeader();
    virtual FxLanguage* NewLanguage();

#define FX_CLASS(name, tag) virtual Fx##name* New##name(uint16_t version = 0);
#include "cvfxsd32/framework/classes.def"
#undef FX_CLASS

private:
    uint16_t m_version;
};
