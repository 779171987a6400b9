#pragma once

#include <cstdint>

#include "cvfxsd32/core/export.h"
#include "cvfxsd32/core/string.h"
#include "cvfxsd32/framework/status_codes.h"
#include "cvfxsd32/framework/tags.h"

class FxBuffer;
class FxDataObj;
class FxDynamicArrayDataObj;

/// The library's free-standing helpers. What they keep is process-wide, and safe to use from several threads.
class FX_API FxUtility {
public:
    // Transaction ids

    static constexpr uint16_t kTransactionIDLength = 36;

    /// Writes a new id, laid out as a time-based UUID, and a terminator: `kTransactionIDLength + 1` bytes.
    static uint16_t GenerateTransactionID(char* out);
    /// The clock sequence and the node are chosen at random for the first id, unless they were set.
    uint16_t GetGUIDClockSequence() const;
    /// Keeps the low 14 bits.
    uint16_t SetGUIDClockSequence(uint16_t sequence);
    /// 0, with nothing filled, unless both pointers are given.
    uint16_t GetGUIDNode(uint16_t* node01, uint32_t* node25) const;
    uint16_t SetGUIDNode(uint16_t node01, uint32_t node25);

    // Entities: "nbsp", "gt", "lt" and "amp", and with the XML-quote switch on also "quot" and "apos"

    /// Every build and parse sets the switch, so those that run side by side must agree on it.
    static uint16_t SetXmlQuoteMacros(uint16_t on);
    static uint16_t GetXmlQuoteMacros();
    /// The character that the name stands for, in either case; 0 when there is none.
    static char GetMacroChar(const char* name);
    /// The name to write for a character that needs escaping, else null. A blank never does.
    static const char* GetMacroString(char c);
    /// The first character that needs escaping, or null.
    static char* ContainsMacro(const char* text);

    // Trees, walked depth first: an object, then its children

    /// 0 when the tree at `*object` lacks something required. `*object` then becomes the first object that does, and
    /// `*tag`, if given, its first missing tag: `FXTAG_NONE` when it breaks a rule that names none.
    static uint16_t AllRequiredPresent(FxDataObj** object, FxTagID* tag);
    /// Walks every tag that the tree lacks, once: the first for `FXTAG_NONE`, else the one after `after`, and
    /// `FXTAG_NONE` after the last. The incomplete objects come depth first, each with the tags that its own walk
    /// names, less those named before; one whose walk names none, as one that breaks its rule by too much, with its own
    /// tag.
    /// `*found` becomes the first object that lacks the tag; null, with `FXTAG_NONE`, when there is none. `*found` is
    /// only written.
    ///
    /// A whole loop costs about two walks of the tree, one as it goes and one at the end, for what may have moved into
    /// a place that the first had passed, and at each call the way from the root to where the last call stood. A loop
    /// is told from other loops over the same tree by the variable that `found` points at, and by `after`; the cursors
    /// of at least 64 loops at once are kept for the process, within 64 MB beyond the one used last, so that a loop may
    /// go on from any thread and take turns with others. A host may change the tree between calls; each answer still
    /// holds when it is given, a call reads only objects that it reaches from the root, and once the loop has ended the
    /// tree lacks no tag that it has not named. A callback that throws leaves the loop as it was before the call. For a
    /// loop whose cursor is no longer kept, the tree is walked afresh: the answer is the tag after `after` where the
    /// tree lacks it, else the first tag that the tree lacks. Without memory, `FXTAG_NONE` with the last error set.
    static FxTagID GetNextMissingRequiredTag(FxDataObj* object, FxDataObj** found, FxTagID after);
    /// Fills in what CheckFree's replies leave out. An incomplete INVOICE gets a description and a number, and an
    /// incomplete DISCOUNT a description and, in place of a rate outside 0 to 100, 0.0. `*tag`, if given, becomes
    /// `FXTAG_NONE`; the result is always 1. Defined with the invoices, in billpay/.
    static uint16_t PatchCheckFreeOFX(FxDataObj** object, FxTagID* tag);
    /// The position, counted from 1, of the first entry of that type from position `start` on. 0 when the end or a
    /// hole comes first.
    static uint16_t Find(const FxDynamicArrayDataObj* array, FxTagID tag, uint16_t start = 0);

    // Texts and bytes

    /// "TAG UNKNOWN" for `FXTAG_NONE`; empty for an id without a name.
    static FxString TagToString(FxTagID tag);
    /// The name of the object's type, or "OBJECT NULL".
    static FxString ObjectToString(const FxDataObj* object);

    /// Turns every byte but printable ASCII, CR and LF into a blank, and leaves the cursor at the end.
    static uint16_t RemoveBadCharFromBuffer(FxBuffer* buffer);

    /// Reads up to five digits (exactly `digits`, if that is positive) and pads them with zeros to `scale` digits.
    /// Any other text, and a result above 65,535, gives `FXPARSE_REFUSED` and leaves `value` alone.
    static FxParseStatus AscToUInt(const char* text, uint16_t* value, int16_t digits, uint16_t scale);

    /// Least significant byte first.
    static uint16_t PackByte(char* bytes, char value);
    static uint16_t PackShort(char* bytes, uint16_t value);
    static uint16_t PackLong(char* bytes, uint32_t value);
    static char UnPackByte(const char* bytes);
    static uint16_t UnPackShort(const char* bytes);
    static uint32_t UnPackLong(const char* bytes);
};
