#pragma once

#include <cstdint>

/// The id of an OFX tag: `FXTAG_STMTTRN`, `FXTAG_VELM_BID`, `FXTAG_V_PAYCHK`.
enum FxTagID : int32_t {
    FXTAG_NONE = 0,
#define FX_TAG(id, name) FXTAG_##name = id,
#define FX_UNNAMED_TAG(id)
#include "cvfxsd32/framework/tags.def"
#undef FX_TAG
#undef FX_UNNAMED_TAG
};

/// A tag with its name as it is written between the angle brackets.
struct FxTagDictionaryEntry {
    FxTagID tag;
    const char* name;
};

/// The message-set versions that a tag belongs to. A mask applies when it shares a bit with an object's version, so
/// version 0 matches nothing.
enum FxVersionMask : uint16_t {
    FXVERSIONS_NONE = 0x0000,
    FXVERSIONS_ONLY_V1 = 0x0001,
    FXVERSIONS_ONLY_V2 = 0x0002,
    FXVERSIONS_FROM_V2 = 0xFFFE,
    FXVERSIONS_ALL = 0xFFFF,
};

struct FxTagEntry {
    FxTagID tag;
    uint16_t versions;
};

/// A class's constant table of valid or required tags.
struct FxArrayOfTags {
    const FxTagEntry* entries = nullptr;
    uint16_t count = 0;

    constexpr const FxTagEntry* begin() const { return entries; }
    constexpr const FxTagEntry* end() const { return entries + count; }
};

namespace fx {

/// Whether the element holds a secret. Its text never enters a warning, and temporary copies of it are wiped.
constexpr bool IsSecret(FxTagID tag) {
    switch (tag) {
        case FXTAG_USERPASS:
        case FXTAG_NEWUSERPASS:
        case FXTAG_TEMPPASS:
        case FXTAG_ONETIMEPASS:
        case FXTAG_USERKEY:
        case FXTAG_SESSCOOKIE:
        case FXTAG_TAN:
        case FXTAG_PREAUTHTOKEN:
        case FXTAG_SECURITYNAME:
        case FXTAG_OAUTH2SIGNON:
        case FXTAG_V_PIN: return true;
        default: return false;
    }
}

}  // namespace fx
