// The operations that every aggregate shares. They are the bodies of FxDataObj's virtual operations; a class that
// hand-writes one of those builds it from the pieces here.
#pragma once

#include "cvfxsd32/framework/internal/row.h"

namespace fx {

/// The class whose new objects carry this tag, or null. Defined in the catalog.
const FxClass* ClassForTag(FxTagID tag);

class Engine {
public:
    /// A new object from the installed factory; null, with the failure noted, when it made none.
    static FxDataObj* Make(const FxClass& kind);
    template <class T>
    static T* Make() {
        return static_cast<T*>(Make(*kClassOf<T>));
    }

    static const FxClass& ClassOf(const FxDataObj& object) { return object.Class(); }
    static const FxSchema& SchemaOf(const FxDataObj& object) { return object.Schema(); }

    // Parsing

    /// The row that reads the tag, or null.
    static const Row* FindRow(const FxSchema& schema, FxTagID tag) {
        const uint8_t index = schema.rowIndex.Find(tag, [&](uint8_t i) { return schema.rows[i].tag == tag; });
        return index == kNoIndex ? nullptr : &schema.rows[index];
    }
    /// Whether the class has a row that reads the tag as an element.
    static bool ReadsAsElement(const FxSchema& schema, FxTagID tag) {
        const Row* row = FindRow(schema, tag);
        return row && row->kind == Row::kElement;
    }
    static FxParseStatus ReadElement(FxDataObj& object, const Row& row, const FxString& text);
    static FxParseStatus StartAggregate(FxDataObj& object, FxTagID tag);
    /// Empties the slot for a child that is about to be read, with a warning if it held one.
    static void DropEarlierChild(FxDataObj& holder, ChildSlot& slot, FxTagID tag);

    template <class Member>
    static uint16_t StoreText(FxDataObj& object, FxTagID tag, Member& member, const FxString& text) {
        return object.StoreText(tag, member, text);
    }

    // Writing

    static FxBuildStatus Build(const FxDataObj& object, FxBuilder& builder);
    /// Writes the rows from that of `first` to that of `last`. Both must be rows that are read.
    static FxBuildStatus BuildRows(const FxDataObj& object, FxBuilder* builder, FxTagID first, FxTagID last);

    // Children

    static FxDataObj* GetChild(const FxDataObj& object, uint16_t index);
    static uint16_t CountChildren(const FxDataObj& object);

    // Copying

    static uint16_t Copy(FxDataObj& target, FxDataObj* source);
    /// See `FxDataObj::CopyInto`.
    static uint16_t CopyChild(FxDataObj* source, FxDataObj*& target, const FxClass* kind);

private:
    static FxBuildStatus Build(const FxDataObj& object, FxBuilder& builder, const FxSchema& schema, Span<Row> rows);
    static FxParseStatus Push(FxDataObj& holder, const Row& row, FxDataObj* child);
    static uint16_t CopySlot(const FxSchema& schema, const Row& row, FxDataObj& target, FxDataObj& source);
    static uint16_t CopyList(const FxSchema& schema, const Row& row, FxDataObj& target, FxDataObj& source);
};

}  // namespace fx
