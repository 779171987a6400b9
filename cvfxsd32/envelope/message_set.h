// A root holds message sets (SIGNONMSGSRQV1, BANKMSGSRSV2 ...). One class for each direction serves every kind. A new
// object has no type, and marks nothing until `SetType` has given it one; that also gives it its version.
#pragma once

#include "cvfxsd32/envelope/sign_on.h"
#include "cvfxsd32/envelope/sync.h"
#include "cvfxsd32/envelope/wrapper.h"
#include "cvfxsd32/framework/members.h"

class FxSecList;

/// What the message sets of both directions share. A list entry that the kind does not take is refused and stays the
/// caller's; a sign-on or security list is held all the same.
class FX_API FxMessageSetBase : public FxDataObj {
public:
    /// Installs the process-wide factory; null is refused.
    virtual uint16_t SetFactory(FxDataObjFactory* factory) { return factory && FxDataObj::SetFactory(factory); }

    FxParseStatus HandleTagStart(const FxTagDictionaryEntry* entry) override;
    uint16_t GetMsgSetVersion() const override { return GetMsgSetVersionFromTag(); }

protected:
    FxMessageSetBase() = default;

    /// Each makes the object for a start tag, stores it through its list's setter and pushes it.
    virtual FxParseStatus PushSyncObject(FxTagID tag) = 0;
    virtual FxParseStatus PushTranObject(FxTagID tag) = 0;
};

class FX_API FxMessageSetRq : public FxMessageSetBase {
public:
    FxMessageSetRq();

    uint16_t SetSignOnRq(FxSignOnRq* signOn) { return Adopt(FXTAG_SONRQ, m_signOn, signOn); }
    FxSignOnRq* GetSignOnRq() const { return m_signOn; }

    FX_LIST_OPERATIONS(Trans, FxTransRq, FXTAG_NONE, m_wrappers);

    /// Refuses an index beyond the count, and what `SetTrans` refuses. The object, and the wrappers that it holds by
    /// now, are told this set's kind.
    virtual uint16_t SetSync(uint16_t index, FxSyncRq* sync);
    virtual uint16_t AppendSync(FxSyncRq* sync) { return SetSync(m_syncs.Entries(), sync); }
    virtual FxSyncRq* GetSync(uint16_t index) const { return m_syncs.At(index); }
    virtual uint16_t GetNumSync() const { return m_syncs.Entries(); }
    virtual void DeleteAllSync() { m_syncs.DeleteAll(); }

    /// These leave the object to the caller, who has taken it with its getter. 0 when there is none.
    uint16_t DisconnectSignOnRq();
    uint16_t DisconnectTrans(uint16_t index) { return m_wrappers.UnSet(index); }
    uint16_t DisconnectSync(uint16_t index) { return m_syncs.UnSet(index); }

    /// The entry of the profile that describes the message set serving a request. `FXTAG_NONE` for an unknown one, and
    /// for some known ones: enrollment, for example, and the changes to payees and payments.
    static FxTagID MsgIDToMsgSetID(FxTagID request);

    uint16_t DeepCopyFrom(FxMessageSetRq* source) { return CopyFrom(source); }

    uint16_t GetArrayOfValidTags(FxArrayOfTags& tags) const override;
    uint16_t AllRequiredPresent() override;
    /// The sign-on, or the first tag of the kind when it holds none.
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

    FxParseStatus PushSyncObject(FxTagID tag) override;
    FxParseStatus PushTranObject(FxTagID tag) override;

private:
    FxOwned<FxSignOnRq> m_signOn;
    FxChildList<FxTransRq> m_wrappers;
    FxChildList<FxSyncRq> m_syncs;
};

class FX_API FxMessageSetRs : public FxMessageSetBase {
public:
    FxMessageSetRs();

    uint16_t SetSignOnRs(FxSignOnRs* signOn) { return Adopt(FXTAG_SONRS, m_signOn, signOn); }
    FxSignOnRs* GetSignOnRs() const { return m_signOn; }

    uint16_t SetSecList(FxSecList* list);
    FxSecList* GetSecList() const;

    FX_LIST_OPERATIONS(Trans, FxTransRs, FXTAG_NONE, m_wrappers);

    /// Refuses an index beyond the count, and what `SetTrans` refuses. The object, and the wrappers that it holds by
    /// now, are told this set's kind.
    uint16_t SetSync(uint16_t index, FxSyncRs* sync);
    uint16_t AppendSync(FxSyncRs* sync) { return SetSync(m_syncs.Entries(), sync); }
    FxSyncRs* GetSync(uint16_t index) const { return m_syncs.At(index); }
    uint16_t GetNumSync() const { return m_syncs.Entries(); }

    uint16_t DeepCopyFrom(FxMessageSetRs* source) { return CopyFrom(source); }

    FxBuildStatus Build(FxBuilder* builder) const override;
    uint16_t GetArrayOfValidTags(FxArrayOfTags& tags) const override;
    /// An empty bill-pay, payroll or e-filing set passes, with a warning.
    uint16_t AllRequiredPresent() override;
    /// The sign-on, or the first tag of the kind when it holds none.
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

    FxParseStatus PushSyncObject(FxTagID tag) override;
    FxParseStatus PushTranObject(FxTagID tag) override;

private:
    FxOwned<FxSignOnRs> m_signOn;
    FxOwned<FxDataObj> m_securities;  // an FxSecList, which only the catalog can name in full
    FxChildList<FxTransRs> m_wrappers;
    FxChildList<FxSyncRs> m_syncs;
};
