#pragma once

#include <cstdint>
#include <string_view>

#include "cvfxsd32/core/buffer.h"
#include "cvfxsd32/core/export.h"
#include "cvfxsd32/core/string.h"
#include "cvfxsd32/framework/tags.h"

enum FxHeaderTag : int32_t;

namespace fx {
class EndTagIndex;
}

/// What `FxParseEngine::NextToken` found.
enum FxParseToken : int32_t {
    FXTOKEN_UNUSABLE = -1,  ///< A start tag at the very end, or with a value that no string can hold. Fills nothing.
    FXTOKEN_AGGREGATE = 0,  ///< A start tag followed by another tag. Fills the entry.
    FXTOKEN_ENDTAG = 1,     ///< Fills the entry.
    FXTOKEN_ELEMENT = 2,    ///< A start tag followed by text or a CDATA section. Fills the entry and the value.
    FXTOKEN_END = 3,        ///< The end of the input. Fills nothing.
};

/// The tokenizer under the parser: first the header lines, then the tokens of the body. It hands out known tags only,
/// and reports what it skips to the calling thread's logger.
///
/// It reads its buffer once, from the start to the first zero byte, and does not move the cursor. The buffer must
/// outlive it. A host's subclass of `FxBuffer` is read through `GetCh`, into a private copy.
class FX_API FxParseEngine {
public:
    explicit FxParseEngine(FxBuffer* buffer);
    virtual ~FxParseEngine();
    FxParseEngine(const FxParseEngine&) = delete;
    FxParseEngine& operator=(const FxParseEngine&) = delete;

    /// Reads a line "name:value"; 0 at an empty line, which ends a block, and at the body. `name` may be null. It stays
    /// empty for a name that MIME would not read as one, with a blank, a control character or a byte beyond ASCII in it
    /// or at its ends; the tag is that of the trimmed name all the same. An unknown name gives
    /// `FXHEADER_UNKNOWN` and a warning. A line whose name or value no string can hold is skipped with `FXPW_TOOLONG`,
    /// whose tag text is the name, or as much of it as a string holds.
    uint16_t NextHeader(FxHeaderTag* tag, FxString* value, FxString* name);
    /// Makes the tokens start where the headers ended, instead of at the first "<".
    void BeginBody();

    /// Gives an `FxParseToken`. A value is trimmed and its entities are decoded; a CDATA section keeps its markers and,
    /// when nothing follows it, carries the CDATA flag.
    virtual int32_t NextToken(FxTagDictionaryEntry* entry, FxString* value);

    /// Skips what belongs to the start tag just read: its value, or everything through the first end tag of its name.
    /// Without one it warns and skips nothing. 0 when the input ends after the start tag, or memory runs out.
    uint16_t SkipElement();

    /// Finds the first item of the buffer: trimmed text, the content of a CDATA section, or the name of a tag. 0 when
    /// there is none, or its length does not fit.
    static uint16_t FindContentItem(FxBuffer* buffer, uint32_t* start, uint16_t* length);

private:
    enum ItemKind : int32_t { kNoItem = -1, kStartTag, kEndTag, kText, kCData };

    struct FxTagItemInfo {
        ItemKind kind = kNoItem;
        uint32_t length = 0;  // of the tag's name, of the trimmed text, or of the section with any text after it
        uint32_t start = 0;
        uint32_t end = 0;  // where scanning resumes

        bool IsValue() const { return kind >= kText; }
    };

    /// The last answer to one kind of search. It holds for every start from `from` to `found`, so that a mark which is
    /// far away or absent is looked for only once.
    struct Sighting {
        uint32_t from = 1;
        uint32_t found = 0;

        bool Answers(uint32_t position) const { return position >= from && position <= found; }
    };
    struct Sightings {
        Sighting lineFeed, carriageReturn, colon, tagOpen, commentEnd, cdataEnd;
    };

    // The text. Searches give `Size()` when they find nothing.
    void FollowBuffer();
    void LoadText();
    uint32_t Size() const { return static_cast<uint32_t>(m_text.size()); }
    char At(uint32_t position) const { return position < Size() ? m_text[position] : '\0'; }
    std::string_view TextOf(const FxTagItemInfo& item) const { return {m_text.data() + item.start, item.length}; }
    std::string_view Trimmed(uint32_t start, uint32_t end) const;
    uint32_t SkipWhiteSpace(uint32_t position) const;
    uint32_t TrimBack(uint32_t position, uint32_t start) const;
    uint32_t Find(char c, uint32_t position) const;
    uint32_t Find(std::string_view mark, uint32_t position, Sighting& sighting) const;
    uint32_t After(uint32_t position) const { return position < Size() ? position + 1 : Size(); }

    // Items
    bool NextItem(FxTagItemInfo& item, bool contentOnly = false);
    FxTagItemInfo ReadCData(uint32_t open, uint32_t bang, bool contentOnly);
    uint32_t FindCDataEnd(uint32_t position);
    bool NextMarkup(FxTagItemInfo& item);
    uint32_t FindCommentClose(uint32_t bang);
    bool TakeItem();

    // Tokens
    FxTagID NextTag();
    FxTagID ResolveUnknownName();
    bool SkipToEndTag(std::string_view name);
    bool IndexEndTags();
    bool GetElementValue(const FxTagItemInfo& item, FxString& value);

    FxBuffer* m_buffer;
    std::string_view m_block;    // the buffer's data when the text was loaded
    FxBuffer* m_copy = nullptr;  // of a subclass's text
    bool m_isLoaded = false;
    std::string_view m_text;

    FxTagItemInfo m_current;
    FxTagItemInfo m_lookAhead;
    uint32_t m_headerPosition = 0;

    Sightings m_seen;
    bool m_anyTagUnclosed = false;
    fx::EndTagIndex* m_endTags = nullptr;  // made once a search for an end tag has failed
};
