#pragma once

#include <cstdint>

#include "cvfxsd32/core/buffer.h"
#include "cvfxsd32/core/export.h"
#include "cvfxsd32/framework/parse_logger.h"
#include "cvfxsd32/framework/status_codes.h"
#include "cvfxsd32/framework/tags.h"

class FxParseEngine;
struct FxSchema;

/// The stack of the objects that are open during a parse, and the way to the calling thread's warnings. It owns no
/// object, and serves one thread at a time. `FxSimpleParser` is the form that reads.
class FX_API FxParser {
public:
    /// The root and this many objects beneath it can be open at once.
    static constexpr uint16_t kMaxDepth = 10;

    /// Empties the calling thread's logger and turns logging on.
    FxParser();
    virtual ~FxParser() = default;

    /// Makes the root the current object and sets the process-wide XML-quote switch; reads nothing.
    virtual FxParseStatus Parse(FxBuffer* buffer, FxDataObj* root, uint16_t checkRequired = 0,
                                uint16_t xmlQuoteMacros = 0);

    /// Makes the object the current one, with its own valid tags. 0 when the stack is full.
    virtual uint16_t PushObject(FxDataObj* object);
    /// 0 when only the root is open.
    virtual uint16_t PopObject();

    /// Before a parse, this restricts the tags taken at the root's level. A null table takes every tag.
    virtual uint16_t SetValidTags(const FxArrayOfTags& tags);
    virtual uint16_t IsValidTag(FxTagID tag);

    /// The object that receives the tokens.
    FxDataObj* GetCurrentObject() const { return m_current.object; }

    // These act on the calling thread's logger. A thread that is not attached has an empty list that takes nothing.

    void EnableLogging(uint16_t on);
    uint16_t GetAnyParseExceptionsLogged() const;
    uint16_t GetNumberParseExceptions() const;
    /// Null outside the list. The record lives until the thread parses again or makes a parser.
    FxParseException* GetParseException(uint16_t index) const;
    uint16_t CopyExceptionListTo(FxParseLogger* target) const;

protected:
    uint16_t AppendParseException(FxParseWarning warning, const FxString& value, const FxString& tagText, FxTagID tag,
                                  FxDataObj* object);
    uint16_t AppendParseException(FxParseException* record);

    uint16_t GetDepth() const { return m_depth; }
    /// What the current object holds.
    const FxSchema* GetCurrentSchema() const { return m_current.schema; }
    /// Drops what a failed parse left open, without touching those objects.
    void EmptyStack();

private:
    struct Frame {
        FxDataObj* object = nullptr;
        FxArrayOfTags validTags;
        const FxSchema* schema = nullptr;  // the object's, for the reader's own look-ups
    };

    Frame m_current;
    Frame m_stack[kMaxDepth];
    uint16_t m_depth = 0;
};

/// Reads OFX text into a tree of objects. It can be used for any number of parses, one after the other.
class FX_API FxSimpleParser : public FxParser {
public:
    /// Hands the header lines and then the body to `root`, up to the end tag of OFX. With `checkRequired`, the first
    /// missing required tag of the tree is logged as a warning. `xmlQuoteMacros` also decodes "&quot;" and "&apos;".
    ///
    /// Replies are read as institutions write them. A start tag without a value, as in "<MEMO></STMTTRN>" or
    /// "<NAME></NAME>", is that element with an empty text when the open object's class has it as an element, in any
    /// version: the setter decides what an empty text does. An end tag that names such an element and closes nothing,
    /// as in "<CODE>0<SEVERITY>INFO</SEVERITY></CODE></STATUS>", is skipped. An entry beyond the 65,535th of a list
    /// gives `FXPARSE_REFUSED`, with a warning that names the list's holder. The lines of the first header block come
    /// with their names, and those of an OFX block after MIME headers without; a line whose name MIME would not read
    /// as one, such as a name with a blank or a byte beyond ASCII in it, comes with an empty name.
    ///
    /// Whatever the status, the objects made so far are the root's, and the calling thread's logger holds the warnings
    /// of this parse alone. A thread that is not attached, a null buffer and a null root give `FXPARSE_NOMEMORY`.
    FxParseStatus Parse(FxBuffer* buffer, FxDataObj* root, uint16_t checkRequired = 0,
                        uint16_t xmlQuoteMacros = 0) override;

    /// The object that was open when the last parse failed; the root after mere warnings or lack of memory; else null.
    virtual FxDataObj* GetObjectWithError() { return m_objectWithError; }
    /// Ignores the table.
    virtual uint16_t SetParseTable(FxTagDictionaryEntry* table);
    /// Parses read from this engine, which stays the host's and is never rewound. With null each makes its own.
    virtual uint16_t SetParseEngine(FxParseEngine* engine);

private:
    FxParseStatus Read(FxParseEngine& engine, FxDataObj& root);
    FxParseStatus ReadHeaderBlock(FxParseEngine& engine, FxString* name);
    FxParseStatus ReadBody(FxParseEngine& engine);
    FxParseStatus TakeAggregate(FxParseEngine& engine, const FxTagDictionaryEntry& entry);
    FxParseStatus TakeElement(const FxTagDictionaryEntry& entry, FxString& value);
    bool HasElement(FxTagID tag) const;

    FxParseEngine* m_engine = nullptr;
    FxDataObj* m_objectWithError = nullptr;
};
