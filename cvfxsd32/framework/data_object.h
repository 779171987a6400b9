#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "cvfxsd32/core/array.h"
#include "cvfxsd32/core/export.h"
#include "cvfxsd32/core/string.h"
#include "cvfxsd32/core/warning.h"
#include "cvfxsd32/framework/status_codes.h"
#include "cvfxsd32/framework/tags.h"

class FxParser;
class ServerImpl;
enum FxHeaderTag : int32_t;

struct FxClass;   // how the library makes and copies the objects of one class
struct FxSchema;  // what the objects of one class hold

namespace fx {

class ChildSlot;
class Engine;

/// How a text becomes a value of type `T`. Specialised in members.h.
template <class T>
struct ValueReader;

}  // namespace fx

class FxDynamicArrayDataObj;

/// The base of every aggregate.
///
/// An object knows which of its tags are present. A setter stores its value, marks the tag and returns an
/// `FxSetResult`; only marked elements are written. Whether a tag can be marked depends on the object's message-set
/// version, so an object that was not made by the factory needs `SetMsgSetVersion` first: version 0 marks nothing.
/// A list stores no entry whose tag cannot be marked, save the e-file lists of aggregates, which take it unmarked.
///
/// An aggregate owns its children, and a child handed to a setter is the parent's from then on, unless a list refused
/// it with 0. Copies are deep. An object is used by one thread at a time; what it refuses, it reports to that thread's
/// parse logger.
class FX_API FxDataObj {
public:
    explicit FxDataObj(uint16_t version = 0) : m_version(version) {}
    FxDataObj(const FxDataObj& other) { CopyBaseMembersFrom(&other); }
    FxDataObj& operator=(const FxDataObj& other) {
        CopyBaseMembersFrom(&other);
        return *this;
    }
    virtual ~FxDataObj();

    // Parsing

    virtual FxParseStatus SetupForParsing(FxParser* parser);
    /// Makes the child for a start tag and pushes it on the parser.
    virtual FxParseStatus HandleTagStart(const FxTagDictionaryEntry* entry);
    /// The two forms hand an element that they do not take to each other, once, so a subclass may override either.
    virtual FxParseStatus HandleTagElement(const FxTagDictionaryEntry* entry, const char* text);
    virtual FxParseStatus HandleTagElement(const FxTagDictionaryEntry* entry, const FxString& text);
    virtual FxParseStatus HandleTagEnd(const FxTagDictionaryEntry* entry);
    virtual FxParseStatus HandleHeader(FxHeaderTag tag, const FxString& value, FxString* name);
    /// Gives `child` the tag (unless that is `FXTAG_NONE`) and this object's version, marks the tag and pushes it.
    virtual FxParseStatus PushAndSetObject(FxDataObj* child, FxTagID tag);

    // Writing

    /// Writes the content, without the object's own tags.
    virtual FxBuildStatus Build(FxBuilder* builder) const;
    /// Writes the content between start and end tags: `tag`, or the object's type for `FXTAG_NONE`.
    virtual FxBuildStatus BuildObject(FxBuilder* builder, FxTagID tag) const;

    // Tags

    virtual uint16_t GetArrayOfValidTags(FxArrayOfTags& tags) const;
    virtual uint16_t GetArrayOfRequiredTags(FxArrayOfTags& tags) const;
    virtual uint16_t IsValidTag(FxTagID tag) const;
    virtual uint16_t IsTagRequired(FxTagID tag);
    /// Checks this object alone; `FxUtility::AllRequiredPresent` checks a tree.
    virtual uint16_t AllRequiredPresent();
    /// The first missing tag for `FXTAG_NONE`, else the one that follows the missing tag `after`; `FXTAG_NONE` after
    /// the last and after a tag that the object does not lack.
    virtual FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const;
    virtual uint16_t AnyValidPresent();
    virtual uint16_t OneValidPresent();

    /// 0 when the tag is not valid for this object.
    uint16_t SetTag(FxTagID tag);
    /// 0, with a warning, when the tag is not valid for this object.
    uint16_t ClearTag(FxTagID tag);
    /// 1 when the tag is present.
    uint16_t ValidateTag(FxTagID tag) const;
    /// Whether the table has the tag for this object's version.
    bool HasValidTagIn(const FxArrayOfTags& table, FxTagID tag) const;

    // Identity and children

    virtual uint16_t SetMsgSetVersion(uint16_t version);
    virtual uint16_t GetMsgSetVersion() const { return m_version; }
    /// 1 or 2 when the name of the object's type ends in that digit, else 0.
    virtual uint16_t GetMsgSetVersionFromTag() const;
    virtual FxTagID GetType() const { return m_type; }
    virtual void SetType(FxTagID type) { m_type = type; }

    /// Null for an empty slot and beyond the count.
    virtual FxDataObj* GetChild(uint16_t index) const;
    virtual uint16_t GetNumberOfChildren() const;

    /// Calls the same operation of every child.
    virtual uint16_t ProcessResponse();
    virtual uint16_t ProcessRequest(const ServerImpl* server);

    /// Copies the marks, the type, the version and the parser link.
    uint16_t CopyBaseMembersFrom(const FxDataObj* source);
    FxParser* GetParser() const { return m_parser; }
    void SetParser(FxParser* parser) { m_parser = parser; }

    /// Has the thread's logger told when this object dies, because a warning points at it.
    void NoteNamedInWarning() { m_namedInWarning = true; }
    bool IsNamedInWarning() const { return m_namedInWarning; }

    /// The installed factory, or else the library's own, of version 1. Never null.
    static FxDataObjFactory* GetFactory();
    /// Installs a factory that stays the host's, or the library's own for null. It must not race with other users of
    /// the library.
    static uint16_t SetFactory(FxDataObjFactory* factory);
    static const char* GetFXSDKVersion();

protected:
    // What the accessors of an aggregate are made of.

    /// Assigns and marks.
    template <class Member, class Value>
    uint16_t Store(FxTagID tag, Member& member, const Value& value) {
        member = value;
        return SetTag(tag);
    }

    /// The setter from text. A string takes an over-long text whole, with a warning; an empty one clears the element
    /// and gives `FXSET_EMPTY`, and so does an empty language code, which would be written as a blank element. Any
    /// other member is converted, and a text that does not convert is refused with a warning.
    template <class Member>
    uint16_t StoreText(FxTagID tag, Member& member, const FxString& text) {
        if constexpr (std::is_base_of_v<FxString, Member>) {
            return StoreString(tag, member, text);
        } else if constexpr (std::is_same_v<Member, FxLanguage>) {
            if (!text.IsEmpty()) return StoreConverted(tag, member, text);
            member = Member();
            return ClearForEmptyText(tag);
        } else {
            return StoreConverted(tag, member, text);
        }
    }

    /// Converts into the member and marks nothing. A refused text leaves the member as it was, present or absent.
    template <class Member>
    static bool Convert(Member& member, const FxString& text) {
        Member value = member;
        if (!fx::ValueReader<Member>::Read(text, value)) return false;
        member = value;
        return true;
    }

    /// For the odd element of a class that otherwise refuses quietly: a text that does not convert gets the setter's
    /// warning too.
    template <class Member>
    uint16_t StoreOrWarn(FxTagID tag, Member& member, const FxString& text) {
        return Convert(member, text) ? SetTag(tag) : Refuse(tag, text);
    }

    /// Converts a whole number, and refuses one outside the range with `warning`. That number is stored all the same
    /// while the tag is absent.
    template <class Number>
    uint16_t StoreInRange(FxTagID tag, Number& member, const FxString& text, int64_t low, int64_t high,
                          FxParseWarning warning) {
        Number value = member;
        if (!fx::ValueReader<Number>::Read(text, value)) return Refuse(tag, text);
        if (value >= low && value <= high) return Store(tag, member, value);
        if (!ValidateTag(tag)) member = value;
        return Refuse(tag, text, warning);
    }

    /// Logs a warning that names the text, the tag and this object; gives `FXSET_REFUSED`.
    uint16_t Refuse(FxTagID tag, const FxString& text, FxParseWarning warning = FXPW_BADFORMAT);

    /// Takes ownership, deletes the child held before and marks the tag; null clears it.
    uint16_t Adopt(FxTagID tag, fx::ChildSlot& slot, FxDataObj* child);
    /// `Adopt` for a slot of several kinds: marks the child's own type, and clears that of the child it replaces.
    uint16_t Adopt(fx::ChildSlot& slot, FxDataObj* child);
    /// Stores a list entry and marks the tag, or for `FXTAG_NONE` the entry's own type. Refuses an entry whose tag this
    /// object cannot mark, which then stays the caller's, unless the class takes unmarked entries.
    uint16_t StoreEntry(FxTagID tag, FxDynamicArrayDataObj& list, uint16_t index, FxDataObj* entry);

    /// The deep copy: values, children made through the factory, then the base members. 0 for a null source, and when a
    /// child cannot be made or copied.
    uint16_t CopyFrom(const FxDataObj* source);
    /// `CopyFrom` that also refuses a source that is not a `Related`.
    template <class Related>
    uint16_t CopyFromRelated(FxDataObj* source) {
        return CopyFrom(dynamic_cast<Related*>(source));
    }
    /// `CopyFrom` that also refuses a source with other tag tables, whose marks would mean something else here.
    uint16_t CopyFromAlike(FxDataObj* source);
    /// Makes `*target` a deep copy of `source`, creating, replacing or deleting it as needed. A new one is of class
    /// `kind` if the source suits that, else of the source's class.
    template <class T>
    static uint16_t CopyInto(T* source, T** target, const FxClass* kind = nullptr) {
        if (!target) return 0;
        FxDataObj* object = *target;
        const uint16_t result = CopyChild(source, object, kind);
        *target = static_cast<T*>(object);
        return result;
    }

    /// How many of the tags are present, for either-or rules.
    int CountPresent(std::initializer_list<FxTagID> tags) const;

    /// Defined by every class that holds something; see internal/schema.h.
    virtual const FxSchema& Schema() const;
    /// Defined in the catalog for every class of classes.def.
    virtual const FxClass& Class() const;

private:
    friend class fx::Engine;

    static constexpr int kNoBit = -1;

    template <class Member>
    [[gnu::noinline]] uint16_t StoreConverted(FxTagID tag, Member& member, const FxString& text) {
        return Convert(member, text) ? SetTag(tag) : RefuseConversion(tag, text);
    }
    uint16_t StoreString(FxTagID tag, FxString& member, const FxString& text);
    /// Clears the element that an empty text leaves without a value; gives `FXSET_EMPTY`.
    uint16_t ClearForEmptyText(FxTagID tag);
    uint16_t RefuseConversion(FxTagID tag, const FxString& text);
    static uint16_t CopyChild(FxDataObj* source, FxDataObj*& target, const FxClass* kind);

    /// The position of the tag's presence bit, which is that of its entry in the valid table.
    int GetBitValue(FxTagID tag) const;
    bool IsBitSet(int bit) const { return (m_present[bit / 32] >> (bit % 32)) & 1; }
    int CountValidPresent() const;

    FxParser* m_parser = nullptr;
    uint32_t m_present[3] = {};
    FxTagID m_type = FXTAG_NONE;
    uint16_t m_version = 0;
    bool m_forwardingElement = false;
    bool m_namedInWarning = false;
};

/// The base of every message: an aggregate that a transaction wrapper can carry and copy.
class FX_API FxTransBase : public FxDataObj {
public:
    FxTransBase() {}

    /// 1 when this is now a deep copy of `source`. The base form copies nothing and gives 0.
    virtual uint16_t DeepCopyFrom(FxTransBase* source);
};

/// A list that owns aggregates of any class.
class FX_API FxDynamicArrayDataObj : public FxTypedArray<FxDataObj> {
public:
    explicit FxDynamicArrayDataObj(uint16_t initial = 1, uint16_t increment = 1) : FxTypedArray(initial, increment) {}

    /// 1 for an index below the count.
    uint16_t OkToAlloc(uint16_t index) const override;
    virtual FxDataObj* Get(uint16_t index) const { return FxTypedArray::Get(index); }
    virtual void Clear() { FxTypedArray::Clear(); }
    virtual void DeleteAll() { FxTypedArray::DeleteAll(); }
    /// Writes the entries of type `tag`, or all for `FXTAG_NONE`, and skips holes.
    virtual FxBuildStatus Build(FxBuilder* builder, FxTagID tag) const;
};
