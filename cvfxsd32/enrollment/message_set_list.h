// The message sets that an institution serves, and their versions.
#pragma once

#include "cvfxsd32/enrollment/descriptor.h"

/// The descriptors of one message set, one for each version. The type says which set: it is PROFMSGSET until a host
/// sets BANKMSGSET or another. Any descriptor is accepted under any type, but one of version 2 only from version 2 on.
class FX_API FxMessageSetProfile : public FxDataObj {
public:
    FxMessageSetProfile();

    FX_LIST_OPERATIONS(MessageSetVersion, FxMessageSetVersion, FXTAG_NONE, m_descriptors);

    /// Stores a new descriptor for the tag at the index, and marks nothing. `FXPARSE_REFUSED` when the tag is no
    /// descriptor's; `FXPARSE_NOMEMORY` when it cannot be made or stored.
    FxParseStatus NewMsgSetVersion(FxTagID tag, uint16_t index);

    /// Refuses a source that holds an entry whose type is no descriptor's tag.
    uint16_t DeepCopyFrom(FxMessageSetProfile* source);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxChildList<FxMessageSetVersion> m_descriptors{1, 2};
};

/// MSGSETLIST. An entry's type must be set before it is added; entries are written in a fixed order of types.
class FX_API FxMessageSetList : public FxDataObj {
public:
    FxMessageSetList();

    FX_LIST_OPERATIONS(MessageSetProfile, FxMessageSetProfile, FXTAG_NONE, m_sets);

    uint16_t DeepCopyFrom(FxMessageSetList* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxChildList<FxMessageSetProfile> m_sets{1, 2};
};
