// The accessors of what the bill-payment messages hold in two forms: one for version 1, and one whose name, tag and
// member end in 2 for later versions.
#pragma once

#include "cvfxsd32/framework/members.h"

/// `Set<Name>(text)`, `Get<Name>()`, `Set<Name>2(text)` and `Get<Name>2()`.
#define FX_ID_ACCESSORS(Name, tag, member)                                                     \
    uint16_t Set##Name(const FxString& text) { return StoreText(tag, member, text); }          \
    const auto& Get##Name() const { return member; }                                           \
    uint16_t Set##Name##2(const FxString& text) { return StoreText(tag##2, member##2, text); } \
    const auto& Get##Name##2() const { return member##2; }                                     \
    static_assert(true)

/// Those, and setters that take an `FxString36` as it is, even an empty or over-long one.
#define FX_SERVER_ID_ACCESSORS(Name, tag, member)                                        \
    uint16_t Set##Name(const FxString36& id) { return Store(tag, member, id); }          \
    uint16_t Set##Name##2(const FxString36& id) { return Store(tag##2, member##2, id); } \
    FX_ID_ACCESSORS(Name, tag, member)

/// `Set<Name>(Fx<Name>*)` and `Set<Name>2(Fx<Name>2*)`, which replace each other's child, and `Get<Name>()` and
/// `Get<Name>2()`, which both give the child held, of either form.
#define FX_EITHER_FORM_ACCESSORS(Name, tag, slot)                                     \
    uint16_t Set##Name(Fx##Name* child) { return Adopt(tag, slot, child); }           \
    Fx##Name* Get##Name() const { return slot; }                                      \
    uint16_t Set##Name##2(Fx##Name##2 * child) { return Adopt(tag##2, slot, child); } \
    Fx##Name* Get##Name##2() const { return slot; }                                   \
    static_assert(true)
