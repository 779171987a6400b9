// The OFX aggregate. A root of version 1 or 2 takes the message sets of that version, and one of version 0xFFFF both.
// Its own start and end tags are written and read by the file that holds it.
#pragma once

#include "cvfxsd32/envelope/message_set.h"
#include "cvfxsd32/framework/members.h"

/// What both roots share.
class FX_API FxRootBase : public FxDataObj {
public:
    /// Installs the process-wide factory; null is refused.
    virtual uint16_t SetFactory(FxDataObjFactory* factory) { return factory && FxDataObj::SetFactory(factory); }

    /// A second message set of one kind ends the parse.
    FxParseStatus HandleTagStart(const FxTagDictionaryEntry* entry) override;

protected:
    FxRootBase();

private:
    virtual FxParseStatus PushMsgObject(FxTagID tag) = 0;
};

class FX_API FxRequest : public FxRootBase {
public:
    FxRequest();

    /// A set that the root's version does not take gives 0; it is held, but not written.
    FX_LIST_OPERATIONS(MessageSet, FxMessageSetRq, FXTAG_NONE, m_sets);

    virtual uint16_t DeepCopyFrom(FxRequest* source) { return CopyFrom(source); }

    /// Writes the sets in a fixed order, the sign-on first. Two of one kind give `FXBUILD_DUPLICATESET`.
    FxBuildStatus Build(FxBuilder* builder) const override;
    /// Needs a sign-on message set.
    uint16_t AllRequiredPresent() override;
    /// The sign-on message set of the first version that the root takes, when it has none.
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxParseStatus PushMsgObject(FxTagID tag) override;

    FxChildList<FxMessageSetRq> m_sets;
};

class FX_API FxResponse : public FxRootBase {
public:
    FxResponse();

    /// A set that the root's version does not take gives 0; it is held, but not written.
    FX_LIST_OPERATIONS(MessageSet, FxMessageSetRs, FXTAG_NONE, m_sets);

    virtual uint16_t DeepCopyFrom(FxResponse* source) { return CopyFrom(source); }

    /// Writes the sets in a fixed order, the sign-on first. Two of one kind give `FXBUILD_DUPLICATESET`.
    FxBuildStatus Build(FxBuilder* builder) const override;
    /// Needs a sign-on message set.
    uint16_t AllRequiredPresent() override;
    /// The sign-on message set of the first version that the root takes, when it has none.
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxParseStatus PushMsgObject(FxTagID tag) override;

    FxChildList<FxMessageSetRs> m_sets;
};

/// The request root of the payroll filing and payment service.
class FX_API FxXptRequest : public FxRequest {
public:
    FxXptRequest();

    /// Writes every set, in the order of the list.
    FxBuildStatus Build(FxBuilder* builder) const override;

protected:
    const FxClass& Class() const override;
};
