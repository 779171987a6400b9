#include "cvfxsd32/framework/internal/engine.h"

#include <algorithm>
#include <typeinfo>

#include "cvfxsd32/framework/builder.h"
#include "cvfxsd32/framework/parse_logger.h"
#include "cvfxsd32/framework/parser.h"
#include "cvfxsd32/framework/thread_state.h"

namespace fx {
namespace {

ChildSlot& SlotOf(const FxDataObj& object, const Row& row) {
    return *static_cast<ChildSlot*>(row.locate(const_cast<FxDataObj&>(object)));
}

FxDynamicArrayDataObj& ListOf(const FxDataObj& object, const Row& row) {
    return *static_cast<FxDynamicArrayDataObj*>(row.locate(const_cast<FxDataObj&>(object)));
}

bool IsFirstOfMember(const FxSchema& schema, const Row& row) { return &schema.rows[row.firstOfMember] == &row; }

/// How many child numbers the row's member takes.
uint16_t NumbersTaken(const FxDataObj& object, const Row& row) {
    if (row.kind == Row::kList) return ListOf(object, row).Entries();
    return !row.Has(kCountedIfHeld) || SlotOf(object, row).Get();
}

/// The class that the member's rows give to a child of this type, or null.
const FxClass* ClassOfKind(const FxSchema& schema, const Row& first, const FxDataObj* child) {
    if (!child) return nullptr;
    const Row* row = Engine::FindRow(schema, child->GetType());
    return row && row->firstOfMember == first.firstOfMember ? row->childClass : nullptr;
}

/// A bare data object is no copy of an object whose classes the factory does not know.
bool CanStandFor(const FxClass& kind, const FxDataObj& object) {
    return &kind != kClassOf<FxDataObj> || typeid(object) == typeid(FxDataObj);
}

}  // namespace

FxDataObj* Engine::Make(const FxClass& kind) {
    FxDataObj* object = kind.make(*FxDataObj::GetFactory());
    if (!object) NoteOutOfMemory();
    return object;
}

FxParseStatus Engine::ReadElement(FxDataObj& object, const Row& row, const FxString& text) {
    const uint16_t result = row.set(object, row.tag, text);
    // An element without a value stays absent, as it does in every class.
    if (row.Has(kMarkedByParsing) && !text.IsEmpty()) object.SetTag(row.tag);
    return result == FXSET_REFUSED && row.Has(kRefusalEndsParse) ? FXPARSE_REFUSED : FXPARSE_OK;
}

FxParseStatus Engine::StartAggregate(FxDataObj& object, FxTagID tag) {
    const FxSchema& schema = object.Schema();
    if (schema.takesAggregates && !object.m_parser && !schema.Has(kNeedsParserOnlyToPush)) return FXPARSE_NOMEMORY;
    const Row* row = FindRow(schema, tag);
    if (!row || row->kind == Row::kElement) return schema.Has(kIgnoresOtherAggregates) ? FXPARSE_OK : FXPARSE_REFUSED;
    ChildSlot* slot = row->kind == Row::kChild ? &SlotOf(object, *row) : nullptr;
    FxDynamicArrayDataObj* list = slot ? nullptr : &ListOf(object, *row);
    // A full list refuses the entry, which the parser reports as an aggregate that the holder does not take.
    if (list && list->Entries() == FxDynamicArray::kMaxEntries) return FXPARSE_REFUSED;

    if (slot) DropEarlierChild(object, *slot, tag);
    FxDataObj* child = Make(*row->childClass);
    if (!child) return FXPARSE_NOMEMORY;
    if (slot) {
        slot->Reset(child);
    } else if (!list->Append(child)) {
        delete child;
        return FXPARSE_NOMEMORY;
    }
    return Push(object, *row, child);
}

void Engine::DropEarlierChild(FxDataObj& holder, ChildSlot& slot, FxTagID tag) {
    if (!slot.Get()) return;
    if (!holder.Schema().Has(kReplacesQuietly)) Warn(FXPW_EXTRAAGG, tag, &holder);
    const WarningHeir heir(&holder);
    slot.Reset();
}

FxParseStatus Engine::Push(FxDataObj& holder, const Row& row, FxDataObj* child) {
    if (!row.Has(kKeepsOwnVersion)) return holder.PushAndSetObject(child, row.tag);
    child->SetType(row.tag);
    holder.SetTag(row.tag);
    if (!holder.m_parser) return FXPARSE_NOMEMORY;
    return holder.m_parser->PushObject(child) ? FXPARSE_OK : FXPARSE_STACKFULL;
}

FxBuildStatus Engine::Build(const FxDataObj& object, FxBuilder& builder) {
    const FxSchema& schema = object.Schema();
    return Build(object, builder, schema, schema.rows);
}

FxBuildStatus Engine::BuildRows(const FxDataObj& object, FxBuilder* builder, FxTagID first, FxTagID last) {
    if (!builder) return FXBUILD_NULLPOINTER;
    const FxSchema& schema = object.Schema();
    const Row* begin = FindRow(schema, first);
    return Build(object, *builder, schema, {begin, static_cast<int>(FindRow(schema, last) - begin) + 1});
}

FxBuildStatus Engine::Build(const FxDataObj& object, FxBuilder& builder, const FxSchema& schema, Span<Row> rows) {
    // The rows know their presence bits, unless a subclass has put another table in the place of theirs.
    FxArrayOfTags valid;
    const bool ownTable =
        object.GetArrayOfValidTags(valid) && valid.entries == schema.valid.entries && valid.count == schema.valid.count;
    const uint16_t version = object.GetMsgSetVersion();
    const auto isMarked = [&](const Row& row) -> bool {
        if (ownTable && row.bit != kNoIndex) return object.IsBitSet(row.bit) && (row.bitVersions & version);
        return object.ValidateTag(row.tag);
    };

    for (const Row& row : rows) {
        if (row.Has(kNotWritten)) continue;
        FxBuildStatus status = FXBUILD_OK;
        if (row.kind == Row::kElement) {
            if (!isMarked(row)) continue;
            status = row.write(object, builder, row);
            if (status != FXBUILD_OK && !row.Has(kNoBlame)) builder.NoteFailingObject(&object);
        } else if (row.kind == Row::kChild) {
            const FxDataObj* child = IsFirstOfMember(schema, row) ? SlotOf(object, row).Get() : nullptr;
            if (child && (!row.Has(kWrittenOnlyIfMarked) || isMarked(row))) {
                status = child->BuildObject(&builder, FXTAG_NONE);
            }
        } else if (row.Has(kWritesWholeList)) {
            if (IsFirstOfMember(schema, row)) status = ListOf(object, row).Build(&builder, FXTAG_NONE);
        } else if (isMarked(row)) {
            status = ListOf(object, row).Build(&builder, row.tag);
        }
        if (status != FXBUILD_OK) return status;
    }
    return FXBUILD_OK;
}

FxDataObj* Engine::GetChild(const FxDataObj& object, uint16_t index) {
    const FxSchema& schema = object.Schema();
    for (const uint8_t child : schema.children) {
        const Row& row = schema.rows[child];
        const uint16_t taken = NumbersTaken(object, row);
        if (index < taken) return row.kind == Row::kList ? ListOf(object, row).Get(index) : SlotOf(object, row).Get();
        index -= taken;
    }
    return nullptr;
}

uint16_t Engine::CountChildren(const FxDataObj& object) {
    const FxSchema& schema = object.Schema();
    uint32_t count = 0;
    for (const uint8_t child : schema.children) count += NumbersTaken(object, schema.rows[child]);
    return static_cast<uint16_t>(std::min<uint32_t>(count, UINT16_MAX));
}

uint16_t Engine::Copy(FxDataObj& target, FxDataObj* source) {
    if (source == &target) return 1;
    if (!source || source->Schema().Has(kRefusesToBeCopied)) return 0;

    // A source of a related class may lack some of the target's members.
    const FxSchema& schema = target.Schema();
    const bool alike = &source->Schema() == &schema;
    const auto isCopied = [&](const Row& row) {
        return !row.Has(kNotCopied) && IsFirstOfMember(schema, row) && (alike || row.isOwner(*source));
    };

    for (const Row& row : schema.rows) {
        if (row.kind == Row::kChild && isCopied(row) && !CopySlot(schema, row, target, *source)) return 0;
        if (row.kind == Row::kList && isCopied(row) && !CopyList(schema, row, target, *source)) return 0;
    }
    for (const Row& row : schema.rows) {
        if (row.kind == Row::kElement && isCopied(row) && !row.copy(target, *source)) return 0;
    }
    return schema.Has(kCopiesValuesOnly) ? 1 : target.CopyBaseMembersFrom(source);
}

uint16_t Engine::CopyChild(FxDataObj* source, FxDataObj*& target, const FxClass* kind) {
    if (source == target) return 1;
    if (!source) {
        delete std::exchange(target, nullptr);
        return 1;
    }
    if (!kind || !kind->isInstance(*source)) kind = &source->Class();
    if (!CanStandFor(*kind, *source)) return 0;

    if (!target || &target->Class() != kind) {
        FxDataObj* made = Make(*kind);
        if (!made) return 0;
        if (made->GetType() == FXTAG_NONE) made->SetType(source->GetType());
        delete std::exchange(target, made);
    }
    return kind->deepCopy(*target, *source);
}

uint16_t Engine::CopySlot(const FxSchema& schema, const Row& row, FxDataObj& target, FxDataObj& source) {
    ChildSlot& slot = SlotOf(target, row);
    FxDataObj* original = SlotOf(source, row).Get();
    FxDataObj* child = slot.Release();
    if (child && !original && target.ValidateTag(child->GetType())) target.ClearTag(child->GetType());
    const uint16_t result = CopyChild(original, child, ClassOfKind(schema, row, original));
    slot.Reset(child);
    return result;
}

uint16_t Engine::CopyList(const FxSchema& schema, const Row& row, FxDataObj& target, FxDataObj& source) {
    FxDynamicArrayDataObj& list = ListOf(target, row);
    const FxDynamicArrayDataObj& originals = ListOf(source, row);
    if (!row.Has(kCopyRefusesSurplus)) list.DeleteFrom(originals.Entries());

    for (uint16_t i = 0; i < originals.Entries(); ++i) {
        if (!list.AllocatedTo(i)) return 0;
        // Values alone would not bring an entry's marks in line, so such a copy starts from a new entry.
        if (schema.Has(kCopiesValuesOnly)) list.Delete(i);
        FxDataObj* entry = list.Release(i);
        const uint16_t result = CopyChild(originals.Get(i), entry, ClassOfKind(schema, row, originals.Get(i)));
        list.Set(i, entry);
        if (!result) return 0;
    }
    return list.Entries() == originals.Entries();
}

FxDataObj* Duplicate(const FxDataObj& source) {
    const FxClass& kind = Engine::ClassOf(source);
    if (!CanStandFor(kind, source)) return nullptr;
    FxDataObj* copy = Engine::Make(kind);
    if (!copy) return nullptr;

    // An assignment has no result: only the thread's error tells that it lost something. An unattached thread has none.
    const uint32_t earlierError = FxGetThreadError();
    FxSetThreadError(FXTHREAD_OK);
    const uint32_t withoutFailure = FxGetThreadError();
    kind.assign(*copy, source);
    if (FxGetThreadError() != withoutFailure) {
        delete copy;
        return nullptr;
    }
    FxSetThreadError(earlierError);
    return copy;
}

}  // namespace fx
