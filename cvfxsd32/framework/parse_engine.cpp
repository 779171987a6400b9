/*
 * Splits the text of a buffer into header fields and then into tags and element values. The body
 * is read in layers: NextItem finds the next text, section or tag, NextMarkup drops comments,
 * TakeItem adds one item of look-ahead, and NextTag passes known tags on for NextToken to
 * classify. Items are offsets into m_text, and scanning resumes at m_current.end, so NextHeader,
 * NextToken and SkipElement first run FollowBuffer in case the block has moved. BeginBody moves
 * the token position to where the headers ended; without it tokens start at the first "<".
 */
#include "cvfxsd32/framework/parse_engine.h"

#include <algorithm>
#include <array>
#include <typeinfo>
#include <utility>

#include "cvfxsd32/core/conversion.h"
#include "cvfxsd32/core/internal/ascii.h"
#include "cvfxsd32/core/internal/cdata.h"
#include "cvfxsd32/core/internal/word_scan.h"
#include "cvfxsd32/framework/internal/end_tag_index.h"
#include "cvfxsd32/framework/internal/entities.h"
#include "cvfxsd32/framework/internal/file_headers.h"
#include "cvfxsd32/framework/internal/tag_lookup.h"
#include "cvfxsd32/framework/parse_logger.h"

namespace {

enum CharacterClass : uint8_t {
    kWhiteSpace = 1,
    kEndsName = 2,
};

// White space also ends a name, so those four characters carry both bits, while ">" ends a name
// without being white space. Form feed and vertical tab are in neither class.
constexpr auto kCharacterClasses = [] {
    std::array<uint8_t, 256> classes{};
    for (char c : {' ', '\n', '\r', '\t'}) classes[c] = kWhiteSpace | kEndsName;
    classes['>'] = kEndsName;
    return classes;
}();

// Plain char may be signed; the cast keeps a byte beyond ASCII from becoming a negative index.
bool Is(CharacterClass wanted, char c) { return kCharacterClasses[static_cast<uint8_t>(c)] & wanted; }

/// Positions in a buffer are signed.
constexpr size_t kLongestText = INT32_MAX;

bool CopyThroughGetCh(const FxBuffer& source, FxBuffer& copy) {
    for (int32_t position = 0; static_cast<size_t>(position) < kLongestText; ++position) {
        const char c = source.GetCh(position);
        if (c == '\0') break;
        if (copy.Write(c) != FXBUFFER_OK) return false;
    }
    return true;
}

/// Hands `take` the pieces that the text consists of once its entities are decoded, until it refuses one.
template <class Take>
bool Decode(std::string_view text, Take take) {
    // In "a&lt;b" the "&" is at 1 and `ampersand` moves to 2, where `rest` starts with "lt;" and
    // `length` is 2. "a" and "<" are handed over, 2 + 2 + 1 = 5 characters are dropped, and the
    // search restarts in "b". Decoded characters are not scanned again, so "&amp;lt;" gives
    // "&lt;".
    for (size_t ampersand = text.find('&'); ampersand != text.npos; ampersand = text.find('&', ampersand)) {
        const std::string_view rest = text.substr(++ampersand, fx::kLongestEntityName + 1);
        const size_t length = rest.find(';');
        const char character = length != rest.npos ? fx::EntityCharacter(rest.substr(0, length)) : '\0';
        // Not an entity: the "&" stays in the text and the search goes on behind it, so a later
        // piece carries it as written.
        if (character == '\0') continue;
        if (!take(text.substr(0, ampersand - 1)) || !take({&character, 1})) return false;
        text.remove_prefix(std::exchange(ampersand, 0) + length + 1);
    }
    return take(text);
}

// Decoding straight into the value leaves no temporary copy of a secret behind. White space that entities such as
// "&nbsp;" put at either edge is trimmed as the white space around the raw text is, so that what reads is what a write
// of it reads back; a value that is only white space once decoded reads as an empty one.
bool ReadValue(std::string_view text, bool decode, FxString& value) {
    const bool hasEntities =
        decode && fx::scan::Any(text, [](fx::scan::Word word) { return fx::scan::Equal(word, '&'); });
    if (!hasEntities) return text.size() <= FxString::kMaxLength && value.Assign(text);

    size_t length = 0;
    const auto fits = [&](std::string_view piece) { return (length += piece.size()) <= FxString::kMaxLength; };
    // An entity shrinks to one character, so a raw text that is too long may still fit. This first
    // pass only counts, which lets an overlong value be refused before `value` is touched.
    if (text.size() > FxString::kMaxLength && !Decode(text, fits)) return false;
    value.Truncate(0);
    const auto append = [&](std::string_view piece) {
        // While nothing has been kept, leading white space is dropped from each piece. A piece
        // that is all white space leaves the value empty, so the next one is trimmed too.
        if (value.IsEmpty())
            piece.remove_prefix(std::ranges::find_if_not(piece, fx::ascii::IsWhiteSpace) - piece.begin());
        return value.Append(piece);
    };
    if (!Decode(text, append)) return false;
    const std::string_view decoded = value.View();
    // The distance from the last character that is not white space to the reverse end is the
    // length to keep: 2 for "ab ", and 0 when there is no such character.
    value.Truncate(static_cast<uint16_t>(
        decoded.rend() - std::ranges::find_if_not(decoded.rbegin(), decoded.rend(), fx::ascii::IsWhiteSpace)));
    return true;
}

}  // namespace

// A null buffer is accepted: FollowBuffer returns at once and the text stays empty.
FxParseEngine::FxParseEngine(FxBuffer* buffer) : m_buffer(buffer) {
    FollowBuffer();
    m_current.end = Find('<', 0);
}

// The copy and the index are owned here; m_buffer belongs to the caller.
FxParseEngine::~FxParseEngine() {
    delete m_copy;
    delete m_endTags;
}

// The text

// A host may write to the buffer between two calls, and the block may then move.
inline void FxParseEngine::FollowBuffer() {
    if (!m_buffer) return;
    const std::string_view block = m_buffer->View();
    if (!m_isLoaded || block.data() != m_block.data() || block.size() != m_block.size()) [[unlikely]]
        LoadText();
}

void FxParseEngine::LoadText() {
    m_block = m_buffer->View();
    // This compares the exact dynamic type, so any derived class takes the other branch, even one
    // that overrides nothing.
    if (typeid(*m_buffer) == typeid(FxBuffer)) {
        m_text = m_block.substr(0, std::min(m_block.find('\0'), kLongestText));
        m_isLoaded = true;
    } else {
        delete std::exchange(m_copy, fx::New<FxBuffer>(0u, 0u));
        // If the copy fails, the text is empty and m_isLoaded stays false, which makes the next
        // FollowBuffer try again.
        m_isLoaded = m_copy && CopyThroughGetCh(*m_buffer, *m_copy);
        m_text = m_isLoaded ? m_copy->View() : std::string_view();
    }

    // Remembered searches and the end tag index describe the earlier text and must go. Reading
    // positions are offsets, so they survive a move or growth of the block and are given up only
    // where they lie beyond the new end.
    m_seen = {};
    delete std::exchange(m_endTags, nullptr);
    m_headerPosition = std::min(m_headerPosition, Size());
    if (m_lookAhead.end > Size()) m_lookAhead = {};
    if (m_current.end > Size()) m_current = {.end = Size()};
}

std::string_view FxParseEngine::Trimmed(uint32_t start, uint32_t end) const {
    // The end is trimmed first. If the range is blank, `start` then equals `end`, and the forward
    // skip, which stops only at the end of the whole text, must not run.
    end = TrimBack(end, start);
    if (start < end) start = SkipWhiteSpace(start);
    return m_text.substr(start, end - start);
}

inline uint32_t FxParseEngine::SkipWhiteSpace(uint32_t position) const {
    while (position < Size() && Is(kWhiteSpace, m_text[position])) ++position;
    return position;
}

inline uint32_t FxParseEngine::TrimBack(uint32_t position, uint32_t start) const {
    while (position > start && Is(kWhiteSpace, m_text[position - 1])) --position;
    return position;
}

inline uint32_t FxParseEngine::Find(char c, uint32_t position) const {
    return static_cast<uint32_t>(
        fx::scan::Find(m_text, position, [c](fx::scan::Word word) { return fx::scan::Equal(word, c); }));
}

uint32_t FxParseEngine::Find(std::string_view mark, uint32_t position, Sighting& sighting) const {
    // With a line feed at 40, a search from 10 stores {10, 40}. One from 25 is answered from that,
    // one from 41 searches anew. An absent mark is stored as Size(), which answers every later
    // start.
    if (!sighting.Answers(position)) {
        sighting = {position, static_cast<uint32_t>(std::min(m_text.find(mark, position), m_text.size()))};
    }
    return sighting.found;
}

// Headers

uint16_t FxParseEngine::NextHeader(FxHeaderTag* tag, FxString* value, FxString* name) {
    FollowBuffer();
    if (name) *name = "";
    if (!tag || !value) return 0;

    for (;;) {
        const uint32_t start = m_headerPosition;
        const uint32_t open = Find("<", start, m_seen.tagOpen);
        const uint32_t colon = Find(":", start, m_seen.colon);
        const uint32_t lineFeed = Find("\n", start, m_seen.lineFeed);
        const uint32_t carriageReturn = Find("\r", start, m_seen.carriageReturn);
        // A carriage return ends the line if no line feed is left, or if the first line feed comes
        // after a "<" that itself follows the return. With "\r\n" the line feed ends the line, and
        // the return before it is trimmed off as white space.
        const bool endsWithReturn = lineFeed == Size() || (carriageReturn < open && open < lineFeed);
        const uint32_t lineEnd = endsWithReturn ? carriageReturn : lineFeed;
        if (lineEnd == Size() || colon == Size()) return 0;

        uint32_t textEnd = lineEnd;
        uint32_t next = lineEnd + 1;
        if (open < lineEnd) {
            // A "<" without "!" starts the body. The header position has not moved, so BeginBody
            // starts from this line.
            if (At(open + 1) != '!') return 0;
            const uint32_t commentClose = FindCommentClose(open + 1);
            const uint32_t afterDeclaration = After(commentClose < Size() ? commentClose : Find('>', open));
            // A declaration before the colon is passed over and the rest is read as a new line.
            // One after the colon cuts the value short, and as it may span several lines, the next
            // read starts behind both it and this line.
            if (open < colon) {
                m_headerPosition = afterDeclaration;
                continue;
            }
            textEnd = open;
            next = std::max(next, afterDeclaration);
        }
        // Set before the exits below, so that an empty line is consumed and the following call
        // reads the next block.
        m_headerPosition = next;
        if (colon > lineEnd) {
            if (Trimmed(start, lineEnd).empty()) return 0;
            continue;
        }

        const std::string_view written = m_text.substr(start, colon - start);
        const std::string_view text = Trimmed(colon + 1, textEnd);
        if (std::max(written.size(), text.size()) > FxString::kMaxLength) {
            fx::WarnAboutValue(FXPW_TOOLONG, {}, Trimmed(start, colon));
            continue;
        }
        // A name that MIME would not read as one, as one with a blank at its end, comes as none
        if (name && fx::IsFieldName(written)) name->Assign(written);
        if (!FxDataConversion::StringToHeaderTag(FxString(Trimmed(start, colon)), *tag)) *tag = FXHEADER_UNKNOWN;
        value->Assign(text);
        return 1;
    }
}

void FxParseEngine::BeginBody() {
    // The index covers only end tags from the item at which it was built, so it is dropped when
    // the position is set anew.
    m_current = {.end = m_headerPosition};
    delete std::exchange(m_endTags, nullptr);
}

// Items

[[gnu::always_inline]] inline bool FxParseEngine::NextItem(FxTagItemInfo& item, bool contentOnly) {
    // `item` is both cursor and result: its `end` says where to start, and the rest is
    // overwritten.
    const uint32_t first = SkipWhiteSpace(item.end);
    if (first == Size()) {
        item = {.start = first, .end = first};
        return false;
    }
    if (m_text[first] != '<') {
        const uint32_t end = Find('<', first);
        // The length leaves out trailing white space, but `end` is the untrimmed position of the
        // next "<".
        item = {kText, TrimBack(end, first) - first, first, end};
        return true;
    }

    ItemKind kind = kStartTag;
    // White space is allowed around the slash, so "< / A >" is an end tag named "A".
    uint32_t start = SkipWhiteSpace(first + 1);
    if (At(start) == '/') {
        kind = kEndTag;
        start = SkipWhiteSpace(start + 1);
    } else if (At(start) == '!') [[unlikely]] {
        item = ReadCData(first, start, contentOnly);
        // Otherwise the "!" becomes the first character of a tag name, which is how NextMarkup
        // recognizes a comment.
        if (item.kind == kCData) return true;
    }
    // The quick search also stops at control characters, which do not end a name.
    auto nameEnd = static_cast<uint32_t>(fx::scan::Find(
        m_text, start, [](fx::scan::Word word) { return fx::scan::Equal(word, '>') | fx::scan::Below(word, '!'); }));
    while (nameEnd < Size() && !Is(kEndsName, m_text[nameEnd])) ++nameEnd;
    // Whatever stands between the name and the next ">" is passed over. Without a ">" the item
    // reaches to the end of the text.
    item = {kind, nameEnd - start, start, At(nameEnd) == '>' ? nameEnd + 1 : After(Find('>', nameEnd))};
    return true;
}

/// No item when the section is misspelt or never ends.
FxParseEngine::FxTagItemInfo FxParseEngine::ReadCData(uint32_t open, uint32_t bang, bool contentOnly) {
    uint32_t content = bang + 1;
    for (const std::string_view word : {"[", "CDATA", "["}) {
        content = SkipWhiteSpace(content);
        if (!fx::ascii::StartsWithIgnoringCase(m_text.substr(content), word)) return {};
        content += static_cast<uint32_t>(word.size());
    }
    const uint32_t contentEnd = FindCDataEnd(content);
    if (contentEnd == Size()) return {};

    // Text after the section belongs to the same item. In "<![CDATA[a]]> b <C>" the item starts at
    // 0 with length 15 and ends at 16; with `contentOnly` it starts at 9 with length 1.
    const uint32_t end = Find('<', contentEnd);
    if (contentOnly) return {kCData, contentEnd - content, content, end};
    return {kCData, TrimBack(end, open) - open, open, end};
}

/// The position of the next "]]>", which may have white space between its characters.
uint32_t FxParseEngine::FindCDataEnd(uint32_t position) {
    if (m_seen.cdataEnd.Answers(position)) return m_seen.cdataEnd.found;
    uint32_t first = Find(']', position);
    while (first < Size()) {
        const uint32_t second = SkipWhiteSpace(first + 1);
        if (At(second) == ']' && At(SkipWhiteSpace(second + 1)) == '>') break;
        // The search resumes at `second`, not behind it, because in "]]]>" the closing mark begins
        // with the second bracket.
        first = Find(']', second);
    }
    m_seen.cdataEnd = {position, first};
    return first;
}

[[gnu::always_inline]] inline bool FxParseEngine::NextMarkup(FxTagItemInfo& item) {
    while (NextItem(item)) {
        if (item.kind != kStartTag || At(item.start) != '!') [[likely]]
            return true;
        const uint32_t close = FindCommentClose(item.start);
        if (close == Size()) return true;
        // NextItem stopped at the first ">", which may lie inside the comment, so scanning must
        // resume behind the real close.
        item.end = close + 1;
    }
    return false;
}

/// The position of the ">" that closes the comment, if the "!" opens one. "<!-->" is a whole comment.
uint32_t FxParseEngine::FindCommentClose(uint32_t bang) {
    if (!m_text.substr(bang).starts_with("!--")) return Size();
    // The search starts at the "!" so that the opening dashes may also close: in "<!-->" the mark
    // is at 2 and the result is 4.
    return std::min(Find("-->", bang, m_seen.commentEnd) + 2, Size());
}

/// Makes the next item the current one.
[[gnu::always_inline]] inline bool FxParseEngine::TakeItem() {
    if (m_lookAhead.kind == kNoItem) return NextMarkup(m_current);
    m_current = m_lookAhead;
    m_lookAhead.kind = kNoItem;
    return true;
}

uint16_t FxParseEngine::FindContentItem(FxBuffer* buffer, uint32_t* start, uint16_t* length) {
    FxTagItemInfo item;
    // The scan starts at 0 and not at the first "<", so leading plain text counts as the first
    // item. The outputs are left alone on failure.
    if (!start || !length || !FxParseEngine(buffer).NextItem(item, true) || item.length > UINT16_MAX) return 0;
    *start = item.start;
    *length = static_cast<uint16_t>(item.length);
    return 1;
}

// Tokens

int32_t FxParseEngine::NextToken(FxTagDictionaryEntry* entry, FxString* value) {
    if (!entry || !value) return FXTOKEN_UNUSABLE;
    FollowBuffer();
    const FxTagID tag = NextTag();
    if (tag == FXTAG_NONE) return FXTOKEN_END;

    FxParseToken token = FXTOKEN_ENDTAG;
    if (m_current.kind == kStartTag) {
        // The peek works on a separate item, so m_current stays on the start tag until the kind of
        // the next item is known. "<A></A>" is therefore an aggregate, as a tag follows.
        FxTagItemInfo next = {.end = m_current.end};
        if (!NextMarkup(next)) return FXTOKEN_UNUSABLE;
        token = next.IsValue() ? FXTOKEN_ELEMENT : FXTOKEN_AGGREGATE;
        if (token == FXTOKEN_AGGREGATE) {
            m_lookAhead = next;
        } else if (!GetElementValue(next, *value)) {
            return FXTOKEN_UNUSABLE;
        }
    }
    *entry = {tag, fx::TagName(tag).data()};
    return token;
}

/// Makes the next known tag the current item. `FXTAG_NONE` when there is none to be had.
[[gnu::always_inline]] inline FxTagID FxParseEngine::NextTag() {
    while (TakeItem()) {
        const std::string_view text = TextOf(m_current);
        if (m_current.kind == kText) [[unlikely]] {
            fx::WarnAboutValue(FXPW_BADFORMAT, text);
        } else if (m_current.kind == kCData) [[unlikely]] {
            fx::WarnAboutValue(FXPW_UNKNOWNTAG, {});
        } else if (const FxTagID tag = fx::FindTag(text)) [[likely]] {
            return tag;
        } else if (text.empty()) {
            // A tag without a name, such as "<>", ends the input.
            m_current.end = Size();
        } else if (const FxTagID miswritten = ResolveUnknownName()) {
            return miswritten;
        } else if (m_current.kind == kStartTag && !SkipElement()) {
            // An unknown start tag is skipped with what belongs to it; an unknown end tag is
            // passed over alone.
            fx::WarnAboutValue(FXPW_SKIPFAILED, {}, text);
            break;
        }
    }
    return FXTAG_NONE;
}

/// Warns about the current item's name, and gives its tag if only the case is wrong.
FxTagID FxParseEngine::ResolveUnknownName() {
    const std::string_view name = TextOf(m_current);
    FxTagID tag = FXTAG_NONE;
    if (std::ranges::any_of(name, fx::ascii::IsLower)) {
        tag = fx::FindTagIgnoringCase(name);
        fx::Warn(FXPW_LOWERCASE, tag, nullptr, {}, name);
    }
    if (tag == FXTAG_NONE) fx::WarnAboutValue(FXPW_UNKNOWNTAG, {}, name);
    return tag;
}

/// Makes the item the current one and reads it. A value that is one CDATA section, as the writer spells one, is flagged
/// as such; any other spelling, or text after the section, stays plain and reads back as that same plain text.
[[gnu::always_inline]] inline bool FxParseEngine::GetElementValue(const FxTagItemInfo& item, FxString& value) {
    m_current = item;
    const std::string_view text = TextOf(item);
    value.SetEncoding(item.kind == kCData && fx::IsCDataSection(text) ? FXENCODE_CDATA : FXENCODE_PLAIN);
    // Entities are decoded in plain text only; in a CDATA section "&lt;" stays as written.
    return ReadValue(text, item.kind == kText, value);
}

uint16_t FxParseEngine::SkipElement() {
    FollowBuffer();
    const FxTagItemInfo startTag = m_current;
    const FxTagItemInfo lookAhead = m_lookAhead;
    const std::string_view name = TextOf(startTag);
    if (!TakeItem()) return 0;
    if (m_current.IsValue()) return 1;

    // The first failed search scans to the end of the text. From then on the index is asked first,
    // so that many unclosed tags do not each cost a full scan.
    if (m_anyTagUnclosed && !m_endTags && !IndexEndTags()) return 0;
    if ((!m_endTags || m_endTags->HasLater(name)) && SkipToEndTag(name)) return 1;

    fx::WarnAboutValue(FXPW_BADFORMAT, name);
    m_anyTagUnclosed = true;
    // Going back to the start tag, with its look-ahead, makes the contents of the unclosed element
    // come out as the next tokens.
    m_current = startTag;
    m_lookAhead = lookAhead;
    return 1;
}

/// Searches from the current item on.
bool FxParseEngine::SkipToEndTag(std::string_view name) {
    // The current item is tested before moving on, because it may already be the end tag. Comments
    // and CDATA sections are stepped over whole, so an end tag written inside them does not count.
    while (m_current.kind != kEndTag || !fx::ascii::EqualsIgnoringCase(TextOf(m_current), name)) {
        if (!NextMarkup(m_current)) return false;
    }
    return true;
}

/// Indexes from the current item on.
bool FxParseEngine::IndexEndTags() {
    m_endTags = fx::New<fx::EndTagIndex>(m_text);
    // A copy walks the text and m_current stays put. If memory runs out, m_endTags becomes null,
    // which ends the loop and gives false.
    for (FxTagItemInfo item = m_current; m_endTags && item.kind != kNoItem; NextMarkup(item)) {
        if (item.kind == kEndTag && !m_endTags->Add(TextOf(item))) delete std::exchange(m_endTags, nullptr);
    }
    return m_endTags != nullptr;
}
