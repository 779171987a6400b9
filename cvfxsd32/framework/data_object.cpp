/*
 * Implements the base behaviour of a node in a tree of OFX aggregates: which tags it allows,
 * requires and holds, how parser events fill it, and how it is written and copied. The allowed
 * tags come from a table that a class gives through its schema or by overriding a virtual method,
 * and presence is one bit per table position, chosen by tag and message set version. Parsing, the
 * Store and Adopt helpers and the missing-tag search therefore all go through the same lookup,
 * GetBitValue. A parser must be attached and the version settled before tags arrive, because both
 * steer what is accepted.
 */
#include "cvfxsd32/framework/data_object.h"

#include <algorithm>

#include "cvfxsd32/framework/builder.h"
#include "cvfxsd32/framework/internal/engine.h"
#include "cvfxsd32/framework/internal/missing_tags.h"
#include "cvfxsd32/framework/parse_logger.h"
#include "cvfxsd32/framework/parser.h"
#include "cvfxsd32/framework/tag_dictionary.h"

using fx::Engine;

namespace {

// Schema() returns this by reference for a class that gives no schema of its own, so it must
// outlive every object.
constexpr FxSchema kNoSchema;

/// The position of the first entry that has the tag and applies to the version, or `fx::kNoIndex`.
inline uint8_t Find(const FxArrayOfTags& table, const FxSchema& schema, FxTagID tag, uint16_t version) {
    // The versions field is a bit mask: an entry with 3 applies to versions 1 and 2. Version 0
    // matches no entry.
    const auto matches = [&](uint8_t i) {
        return table.entries[i].tag == tag && (table.entries[i].versions & version);
    };
    // The prebuilt index holds positions in the schema's own valid table, so it may answer only
    // for that very table. A required table, or one supplied by an override, is scanned instead.
    if (table.entries == schema.valid.entries && table.count == schema.valid.count) [[likely]] {
        return schema.validIndex.Find(tag, matches);
    }
    // The cap bounds the position that can be returned. HasValidTagIn scans a longer table itself
    // for this reason.
    for (uint8_t i = 0; i < std::min<int>(table.count, fx::kMaxTags); ++i) {
        if (matches(i)) return i;
    }
    return fx::kNoIndex;
}

// Asks through the virtual method, so an override counts, and a result of 0 is taken as a table
// that requires nothing.
FxArrayOfTags RequiredTagsOf(const FxDataObj& object) {
    FxArrayOfTags table;
    return object.GetArrayOfRequiredTags(table) ? table : FxArrayOfTags();
}

FxTagID MissingTagAfter(const FxDataObj& object, FxTagID after) {
    return fx::MissingTags(object, after).InRequiredTable().Next();
}

// These two let AnyOfGroup take either a plain list of tags or a table of entries.
constexpr FxTagID TagOf(FxTagID tag) { return tag; }
constexpr FxTagID TagOf(const FxTagEntry& entry) { return entry.tag; }

}  // namespace

fx::MissingTags& fx::MissingTags::InRequiredTable() {
    const uint16_t version = m_object.GetMsgSetVersion();
    for (const FxTagEntry& entry : RequiredTagsOf(m_object)) {
        if (IsDecided()) break;
        if (entry.versions & version) IfAbsent(entry.tag);
    }
    return *this;
}

fx::MissingTags& fx::MissingTags::IfAbsent(FxTagID tag) {
    return PassesOver(tag) || m_object.ValidateTag(tag) ? *this : Add(tag);
}

fx::MissingTags& fx::MissingTags::AnyOf(std::initializer_list<FxTagID> group) { return AnyOfGroup(group); }

fx::MissingTags& fx::MissingTags::AnyOf(const FxArrayOfTags& group) { return AnyOfGroup(group); }

// A group is one requirement that any present member meets. If none is present, the first member
// valid for this object stands for the group: with A, B, C absent and A not valid here, B is
// named. If no member is valid, the lack is only noted in m_lacksInvalid, and an empty group asks
// for nothing.
template <class Group>
fx::MissingTags& fx::MissingTags::AnyOfGroup(const Group& group) {
    if (IsDecided()) return *this;
    if (std::ranges::any_of(group, [&](const auto& member) { return m_object.ValidateTag(TagOf(member)); })) {
        return *this;
    }
    const auto first =
        std::ranges::find_if(group, [&](const auto& member) { return m_object.IsValidTag(TagOf(member)); });
    if (first != std::ranges::end(group)) return Add(TagOf(*first));
    m_lacksInvalid = m_lacksInvalid || std::ranges::begin(group) != std::ranges::end(group);
    return *this;
}

fx::MissingTags& fx::MissingTags::EachAbsentOf(std::initializer_list<FxTagID> group) {
    if (IsDecided()) return *this;
    return EachAbsentOf(group, std::ranges::any_of(group, [&](FxTagID tag) { return m_object.ValidateTag(tag); }));
}

// One present member meets the group, unless m_complete is set; then each absent valid member is
// named even so. The caller may pass its own verdict in met.
fx::MissingTags& fx::MissingTags::EachAbsentOf(std::initializer_list<FxTagID> group, bool met) {
    if (IsDecided() || (met && !m_complete)) return *this;
    bool anyValid = false;
    for (const FxTagID tag : group) {
        if (!m_object.IsValidTag(tag)) continue;
        anyValid = true;
        IfAbsent(tag);
    }
    m_lacksInvalid = m_lacksInvalid || (!anyValid && !met && !m_complete);
    return *this;
}

// A tag named twice, as by a table that lists it for two versions, is passed over the second time.
fx::MissingTags& fx::MissingTags::Add(FxTagID tag) {
    if (tag == FXTAG_NONE || PassesOver(tag)) return *this;
    if (!m_object.IsValidTag(tag)) {
        m_lacksInvalid = true;
        return *this;
    }
    m_namedValid = true;
    // Resumes a search. While m_seeking holds a tag, missing tags are passed until that one comes:
    // with A, B, C missing and B sought, A is passed, B ends the seek and C becomes the result.
    // The sought tag must still be missing, since IfAbsent brings no present tag here.
    if (m_seeking == FXTAG_NONE) {
        if (tag != m_after) m_next = tag;
    } else if (tag == m_seeking) {
        m_seeking = FXTAG_NONE;
    }
    return *this;
}

// A lack that no valid tag can name is reported as the object's own type, but only on the first
// call, when m_after is FXTAG_NONE. Later calls then give FXTAG_NONE, so a caller that loops comes
// to an end. A valid missing tag takes precedence.
FxTagID fx::MissingTags::Next() const {
    if (m_namedValid || !m_lacksInvalid) return m_next;
    return m_after == FXTAG_NONE ? m_object.GetType() : FXTAG_NONE;
}

FxDataObj::~FxDataObj() {
    if (m_namedInWarning) fx::ForgetObject(this);
}

const FxSchema& FxDataObj::Schema() const { return kNoSchema; }

// Parsing

FxParseStatus FxDataObj::SetupForParsing(FxParser* parser) {
    m_parser = parser;
    return FXPARSE_OK;
}

FxParseStatus FxDataObj::HandleTagStart(const FxTagDictionaryEntry* entry) {
    return entry ? Engine::StartAggregate(*this, entry->tag) : FXPARSE_REFUSED;
}

// The two overloads forward to each other, so a subclass may override either one and be reached
// from both. m_forwardingElement breaks the circle: when neither is overridden, the second hop is
// refused instead of recursing for ever.
FxParseStatus FxDataObj::HandleTagElement(const FxTagDictionaryEntry* entry, const char* text) {
    if (m_forwardingElement) return FXPARSE_REFUSED;
    FxString copy(text);
    m_forwardingElement = true;
    const FxParseStatus status = HandleTagElement(entry, copy);
    m_forwardingElement = false;
    copy.Clear();  // it may be a secret
    return status;
}

FxParseStatus FxDataObj::HandleTagElement(const FxTagDictionaryEntry* entry, const FxString& text) {
    if (!entry) return FXPARSE_REFUSED;
    const FxSchema& schema = Schema();
    const fx::Row* row = Engine::FindRow(schema, entry->tag);
    // Only an element row is read here. A tag with another kind of row, or with none, goes on to
    // the other overload.
    if (row && row->kind == fx::Row::kElement) return Engine::ReadElement(*this, *row, text);

    FxParseStatus status = FXPARSE_REFUSED;
    if (!m_forwardingElement) {
        m_forwardingElement = true;
        status = HandleTagElement(entry, static_cast<const char*>(text));
        m_forwardingElement = false;
    }
    // The schema flag turns a refusal into success only now, after an override has had its chance
    // to take the element.
    return status == FXPARSE_REFUSED && schema.Has(fx::kIgnoresOtherElements) ? FXPARSE_OK : status;
}

FxParseStatus FxDataObj::HandleTagEnd(const FxTagDictionaryEntry* entry) {
    if (!m_parser || !entry) return FXPARSE_NOMEMORY;
    // A mismatched end tag returns before the pop, so this object stays on the parser's stack.
    if (entry->tag != GetType()) {
        fx::Warn(FXPW_INVALIDENDAGG, entry->tag, this, {}, entry->name ? entry->name : "");
        return FXPARSE_BADENDTAG;
    }
    m_parser->PopObject();
    return FXPARSE_OK;
}

FxParseStatus FxDataObj::HandleHeader(FxHeaderTag, const FxString&, FxString*) { return FXPARSE_OK; }

FxParseStatus FxDataObj::PushAndSetObject(FxDataObj* child, FxTagID tag) {
    if (!child) return FXPARSE_NOMEMORY;
    if (tag != FXTAG_NONE) {
        child->SetType(tag);
        // The tag is marked before the push, so a tag that is not valid here keeps the child off
        // the stack.
        if (!SetTag(tag)) return FXPARSE_REFUSED;
    }
    // Handed down before the push, because the child judges its own tags by version. Version 0 is
    // not passed on, and the child keeps what it has.
    if (const uint16_t version = GetMsgSetVersion()) child->SetMsgSetVersion(version);
    if (!m_parser) return FXPARSE_NOMEMORY;
    return m_parser->PushObject(child) ? FXPARSE_OK : FXPARSE_STACKFULL;
}

// Writing

FxBuildStatus FxDataObj::Build(FxBuilder* builder) const {
    return builder ? Engine::Build(*this, *builder) : FXBUILD_NULLPOINTER;
}

// Wraps the content in tags. The given tag overrides the object's type, and after a failure no end
// tag is written.
FxBuildStatus FxDataObj::BuildObject(FxBuilder* builder, FxTagID tag) const {
    if (!builder) return FXBUILD_NULLPOINTER;
    if (tag == FXTAG_NONE) tag = GetType();
    FxBuildStatus status = builder->AddTagStart(tag);
    if (status == FXBUILD_OK) status = Build(builder);
    return status == FXBUILD_OK ? builder->AddTagEnd(tag) : status;
}

// Tags

uint16_t FxDataObj::GetArrayOfValidTags(FxArrayOfTags& tags) const {
    tags = Schema().valid;
    return 1;
}

uint16_t FxDataObj::GetArrayOfRequiredTags(FxArrayOfTags& tags) const {
    tags = Schema().required;
    return 1;
}

uint16_t FxDataObj::IsValidTag(FxTagID tag) const { return GetBitValue(tag) != kNoBit; }

uint16_t FxDataObj::IsTagRequired(FxTagID tag) { return HasValidTagIn(RequiredTagsOf(*this), tag); }

uint16_t FxDataObj::AllRequiredPresent() { return !fx::MissingTags(*this, FXTAG_NONE).InRequiredTable().LacksAny(); }

FxTagID FxDataObj::GetFirstMissingRequiredTag(FxTagID after) const { return MissingTagAfter(*this, after); }

uint16_t FxDataObj::AnyValidPresent() { return CountValidPresent() > 0; }

uint16_t FxDataObj::OneValidPresent() { return CountValidPresent() == 1; }

uint16_t FxDataObj::SetTag(FxTagID tag) {
    const int bit = GetBitValue(tag);
    if (bit == kNoBit) return FXSET_REFUSED;
    // The table position picks the bit: position 37 is bit 5 of word 1.
    m_present[bit / 32] |= 1u << (bit % 32);
    return FXSET_OK;
}

uint16_t FxDataObj::ClearTag(FxTagID tag) {
    const int bit = GetBitValue(tag);
    if (bit == kNoBit) {
        // Unlike SetTag, this warns about an unknown tag, which is why callers in this class test
        // ValidateTag first where the tag may be absent.
        fx::Warn(FXPW_UNKNOWNTAG, tag, nullptr);
        return FXSET_REFUSED;
    }
    m_present[bit / 32] &= ~(1u << (bit % 32));
    return FXSET_OK;
}

uint16_t FxDataObj::ValidateTag(FxTagID tag) const {
    const int bit = GetBitValue(tag);
    return bit != kNoBit && IsBitSet(bit);
}

bool FxDataObj::HasValidTagIn(const FxArrayOfTags& table, FxTagID tag) const {
    const uint16_t version = GetMsgSetVersion();
    if (table.count <= fx::kMaxTags) return Find(table, Schema(), tag, version) != fx::kNoIndex;
    return std::ranges::any_of(table, [&](FxTagEntry entry) { return entry.tag == tag && (entry.versions & version); });
}

// The position depends on the table and the version. A tag listed in separate entries for two
// versions has two positions, so a mark set under one version is not found under the other.
int FxDataObj::GetBitValue(FxTagID tag) const {
    FxArrayOfTags table;
    if (!GetArrayOfValidTags(table)) return kNoBit;
    const uint8_t position = Find(table, Schema(), tag, GetMsgSetVersion());
    return position == fx::kNoIndex ? kNoBit : position;
}

int FxDataObj::CountValidPresent() const {
    FxArrayOfTags table;
    if (!GetArrayOfValidTags(table)) return 0;
    return static_cast<int>(std::ranges::count_if(table, [&](FxTagEntry entry) { return ValidateTag(entry.tag); }));
}

int FxDataObj::CountPresent(std::initializer_list<FxTagID> tags) const {
    return static_cast<int>(std::ranges::count_if(tags, [&](FxTagID tag) { return ValidateTag(tag); }));
}

// Identity and children

uint16_t FxDataObj::SetMsgSetVersion(uint16_t version) {
    m_version = version;
    return 1;
}

// Looks only at the last character of the name: BANKMSGSETV1 gives 1, and a name that ends in
// neither 1 nor 2 gives 0.
uint16_t FxDataObj::GetMsgSetVersionFromTag() const {
    const std::string_view name = fx::TagName(GetType());
    return name.ends_with('1') ? 1 : name.ends_with('2') ? 2 : 0;
}

FxDataObj* FxDataObj::GetChild(uint16_t index) const { return Engine::GetChild(*this, index); }

uint16_t FxDataObj::GetNumberOfChildren() const { return Engine::CountChildren(*this); }

// Walks the tree depth first. Empty child positions are skipped and the children's results are
// ignored.
uint16_t FxDataObj::ProcessResponse() {
    for (uint16_t i = 0; i < GetNumberOfChildren(); ++i) {
        if (FxDataObj* child = GetChild(i)) child->ProcessResponse();
    }
    return 1;
}

uint16_t FxDataObj::ProcessRequest(const ServerImpl*) { return 1; }

const char* FxDataObj::GetFXSDKVersion() {
    static constexpr char m_verFXSDK[] = "92";
    return m_verFXSDK;
}

// Accessors

// An empty text clears the element, which would otherwise be written without a value.
uint16_t FxDataObj::ClearForEmptyText(FxTagID tag) {
    if (ValidateTag(tag)) ClearTag(tag);
    return FXSET_EMPTY;
}

uint16_t FxDataObj::StoreString(FxTagID tag, FxString& member, const FxString& text) {
    // A member without a limit must not inherit that of the text.
    const uint16_t limit = member.SpecLength();
    member = text;
    if (limit == FxString::kNoLimit && member.SpecLength() != limit) member.SetSpecLength(limit);

    // The schema flag keeps an element whose given text was itself empty. If the member is empty
    // although the text was not, the element is cleared even with the flag.
    if (member.IsEmpty() && !(text.IsEmpty() && Schema().Has(fx::kKeepsEmptyText))) return ClearForEmptyText(tag);
    // An overlong text is still stored and marked; the limit only causes a warning. For the
    // password tags the warning carries a fixed text instead of the value.
    if (member.ExceedsSpecLength()) [[unlikely]] {
        const bool signsOn = tag == FXTAG_USERPASS || tag == FXTAG_ONETIMEPASS;
        const bool isPassword = signsOn || tag == FXTAG_NEWUSERPASS || tag == FXTAG_TEMPPASS;
        fx::Warn(FXPW_TOOLONG, tag, signsOn ? this : nullptr, isPassword ? fx::kSecretTooLong : member.View());
    }
    return SetTag(tag);
}

uint16_t FxDataObj::RefuseConversion(FxTagID tag, const FxString& text) {
    return Schema().Has(fx::kRefusesQuietly) ? uint16_t{FXSET_REFUSED} : Refuse(tag, text);
}

uint16_t FxDataObj::Refuse(FxTagID tag, const FxString& text, FxParseWarning warning) {
    fx::Warn(warning, tag, this, text.View());
    return FXSET_REFUSED;
}

uint16_t FxDataObj::Adopt(FxTagID tag, fx::ChildSlot& slot, FxDataObj* child) {
    // With this flag the slot lets go of the old child first, so Reset does not find it there.
    if (Schema().Has(fx::kLeavesReplacedChild)) slot.Release();
    slot.Reset(child);
    return child ? SetTag(tag) : ClearTag(tag);
}

// For a slot whose child may be of several types, where the mark follows the child's type.
// Replacing a child of type A with one of type B clears A and sets B, so the old type has to be
// read while the slot still holds that child.
uint16_t FxDataObj::Adopt(fx::ChildSlot& slot, FxDataObj* child) {
    const FxDataObj* held = slot.Get();
    if (!child) return held ? Adopt(held->GetType(), slot, nullptr) : uint16_t{FXSET_OK};
    if (held && ValidateTag(held->GetType())) ClearTag(held->GetType());
    return Adopt(child->GetType(), slot, child);
}

uint16_t FxDataObj::StoreEntry(FxTagID tag, FxDynamicArrayDataObj& list, uint16_t index, FxDataObj* entry) {
    if (!entry) return FXSET_REFUSED;
    // An entry that is stored belongs to the list, so the result must not tell the caller to keep it.
    const FxTagID marked = tag == FXTAG_NONE ? entry->GetType() : tag;
    // Settled before the list takes the entry. SetTag uses the same lookup as IsValidTag, so it
    // does not refuse after a successful Set.
    const bool canMark = IsValidTag(marked);
    if (!canMark && !Schema().Has(fx::kTakesUnmarkedEntries)) return FXSET_REFUSED;
    if (!list.Set(index, entry)) return FXSET_REFUSED;
    return canMark ? SetTag(marked) : uint16_t{FXSET_OK};
}

// Copying

uint16_t FxDataObj::CopyBaseMembersFrom(const FxDataObj* source) {
    if (!source) return 0;
    m_parser = source->m_parser;
    // The bits are table positions, so they mean the same tags only if both objects use the same
    // valid table and version.
    for (size_t i = 0; i < std::size(m_present); ++i) m_present[i] = source->m_present[i];
    m_type = source->m_type;
    m_version = source->m_version;
    return 1;
}

uint16_t FxDataObj::CopyFrom(const FxDataObj* source) { return Engine::Copy(*this, const_cast<FxDataObj*>(source)); }

uint16_t FxDataObj::CopyFromAlike(FxDataObj* source) {
    // Compares schemas by address, so a source with an equal but separate schema is refused with
    // 0, as is null.
    return source && &source->Schema() == &Schema() ? CopyFrom(source) : 0;
}

uint16_t FxDataObj::CopyChild(FxDataObj* source, FxDataObj*& target, const FxClass* kind) {
    return Engine::CopyChild(source, target, kind);
}

// Reports that nothing was copied; a class that supports deep copies has to override this.
uint16_t FxTransBase::DeepCopyFrom(FxTransBase*) { return 0; }
