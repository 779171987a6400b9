/*
 * Writes a tree of data objects as tagged text into the caller's buffer. Build stores the buffer
 * and the options and passes the builder to the root, whose objects call back the methods for tags
 * and values. The text goes out through Add, the one place that appends to the buffer. Value
 * methods test what they are given and answer with a status, while a refused append is also noted
 * in the thread's error. Build reads that error last, so a memory failure is reported even when a
 * status got lost on the way.
 */
#include "cvfxsd32/framework/builder.h"

#include <charconv>

#include "cvfxsd32/core/internal/ascii.h"
#include "cvfxsd32/core/internal/cdata.h"
#include "cvfxsd32/core/internal/number_text.h"
#include "cvfxsd32/core/internal/word_scan.h"
#include "cvfxsd32/framework/data_object.h"
#include "cvfxsd32/framework/internal/file_headers.h"
#include "cvfxsd32/framework/tag_dictionary.h"
#include "cvfxsd32/framework/thread_state.h"
#include "cvfxsd32/framework/utility.h"

using namespace std::string_view_literals;

namespace {

// Serves the header lines and the blank line only. Tags and values end in a plain line feed
// whatever this option says, and an option without a case gives no line end.
std::string_view LineEnd(FxBuildStringCrLfOpt option) {
    switch (option) {
        case FXCRLF_CRLF:
        case FXCRLF_CRLF2: return "\r\n";
        case FXCRLF_LF:
        case FXCRLF_LF2: return "\n";
        case FXCRLF_CR:
        case FXCRLF_CR2: return "\r";
        default: return "";
    }
}

/// Passes every character that either entity set escapes. The angle brackets differ in one bit, as do the ampersand
/// and the apostrophe.
constexpr auto kMayNeedEscape = [](fx::scan::Word word) {
    using namespace fx::scan;
    // The characters of each pair differ in a single bit, and setting that bit maps both to the
    // higher one. For the brackets, 0x3C and 0x3E differ in 0x02, so both become 0x3E, and no
    // other byte does. For 0x26 and 0x27 the bit is 0x01. Five characters are found with three
    // comparisons.
    return Equal(word | Repeated('<' ^ '>'), '>') | Equal(word | Repeated('&' ^ '\''), '\'') | Equal(word, '"');
};

/// A reader takes the text to end at a zero byte, so a value that holds one cannot be written.
constexpr auto kIsZero = [](fx::scan::Word word) { return fx::scan::Below(word, 1); };
constexpr auto kMayNeedEscapeOrIsZero = [](fx::scan::Word word) { return kMayNeedEscape(word) | kIsZero(word); };

/// The most content that a section can hold and still be read back whole, markers and all, into a string.
constexpr size_t kLongestSectionContent = FxString::kMaxLength - fx::kCDataStart.size() - fx::kCDataEnd.size();

}  // namespace

FxBuilder::~FxBuilder() = default;

FxBuildStatus FxBuilder::Build(FxBuffer* buffer, FxDataObj* root, FxBuildStringOpt stringOption, uint16_t checkRequired,
                               uint16_t xmlQuote) {
    if (!buffer || !root) return FXBUILD_NULLPOINTER;
    // An error left over from earlier work on this thread would otherwise be reported below as a
    // failure of this build.
    FxSetThreadError(FXTHREAD_OK);
    m_buffer = buffer;
    m_stringOption = stringOption;
    // Has to come before the tree is walked, since AddEscaped asks FxUtility for its entities
    // during the walk.
    FxUtility::SetXmlQuoteMacros(xmlQuote);

    FxBuildStatus status = root->Build(this);
    FxDataObj* incomplete = root;
    // Runs only after the tree was written without an error, so the buffer already holds the text
    // when FXBUILD_MISSINGTAG is returned. The check is given the address of `incomplete`, which
    // starts as the root and can be moved to the object at fault.
    if (status == FXBUILD_OK && checkRequired && !FxUtility::AllRequiredPresent(&incomplete, nullptr)) {
        NoteFailingObject(incomplete);
        status = FXBUILD_MISSINGTAG;
    }
    // Comes last and overrules the status so far: a build that met both a bad value and a refused
    // append ends as FXBUILD_NOMEMORY.
    if (FxGetThreadError() != FXTHREAD_OK) {
        NoteFailingObject(root);
        status = FXBUILD_NOMEMORY;
    }
    return status;
}

// A refused append also sets the thread's error, so that the build fails even if some caller drops the status.
template <class... Pieces>
[[gnu::always_inline]] inline FxBuildStatus FxBuilder::Add(Pieces... pieces) {
    // Without a buffer the thread's error stays untouched; only the returned status tells of it.
    if (!m_buffer) return FXBUILD_NULLPOINTER;
    if (m_buffer->Append(pieces...) == FXBUFFER_OK) return FXBUILD_OK;
    fx::NoteOutOfMemory();
    return FXBUILD_NOMEMORY;
}

FxBuildStatus FxBuilder::AddLine(std::string_view text) { return Add(text, "\n"sv); }

// Tags and headers

[[gnu::always_inline]] inline FxBuildStatus FxBuilder::AddTag(FxTagType type, std::string_view name) {
    // Tests for a null pointer, not for an empty name, and does so before anything is written.
    if (!name.data()) return FXBUILD_NULLPOINTER;
    // The value of an element follows on the same line, so its tag gets no line feed. Start and
    // end tags close their lines.
    if (type == FXTAGTYPE_ELEMENT) return Add("<"sv, name, ">"sv);
    return type == FXTAGTYPE_END ? Add("</"sv, name, ">\n"sv) : Add("<"sv, name, ">\n"sv);
}

FxBuildStatus FxBuilder::AddTag(FxTagType type, const char* name) { return AddTag(type, fx::ascii::ViewOf(name)); }

FxBuildStatus FxBuilder::AddTagStart(FxTagID tag) { return AddTag(FXTAGTYPE_START, fx::TagName(tag)); }

FxBuildStatus FxBuilder::AddTagEnd(FxTagID tag) { return AddTag(FXTAGTYPE_END, fx::TagName(tag)); }

FxBuildStatus FxBuilder::AddTagElement(FxTagID tag) { return AddTag(FXTAGTYPE_ELEMENT, fx::TagName(tag)); }

// Writes the same text as AddTagEnd, line feed included.
FxBuildStatus FxBuilder::AddTagElementEnd(FxTagID tag) { return AddTag(FXTAGTYPE_END, fx::TagName(tag)); }

FxBuildStatus FxBuilder::AddHeader(FxHeaderTag header, const FxString& value) {
    if (!m_buffer) return FXBUILD_NULLPOINTER;
    // An empty value leaves out the whole header line and still counts as success.
    if (value.IsEmpty()) return FXBUILD_OK;
    // Value and name are both settled before Add is called, so a refused header leaves no partial
    // line in the buffer.
    if (!fx::IsHeaderValue(value.View())) return FXBUILD_BADVALUE;
    FxString name;
    if (!FxDataConversion::HeaderTagToString(header, name)) return FXBUILD_BADVALUE;
    return Add(name.View(), ":"sv, value.View(), LineEnd(m_lineEnding));
}

FxBuildStatus FxBuilder::AddBlankLine() { return Add(LineEnd(m_lineEnding)); }

FxBuildStatus FxBuilder::AddBuffer(FxBuffer* buffer) {
    if (!m_buffer) return FXBUILD_NULLPOINTER;
    // A null buffer and one without storage give the same status. Unlike Add, this path does not
    // set the thread's error, so the caller has to pass the status on.
    return buffer && buffer->GetBufferPtr() ? Add(buffer->View()) : FXBUILD_NOMEMORY;
}

// Values

FxBuildStatus FxBuilder::AddString(const FxString& text, FxBuildStringMacroOpt macro, FxBuildStringCrLfOpt lineEnd) {
    if (!m_buffer) return FXBUILD_NULLPOINTER;
    const bool isCData = text.GetEncoding() == FXENCODE_CDATA;
    // The markers come off first and are written anew below. A cut therefore shortens the content
    // only and cannot take the end marker with it.
    std::string_view content = isCData ? fx::WithoutCDataMarkers(text.View()) : text.View();
    // Under FXSTRINGS_STRICT an invalid text is refused. Otherwise it is written, and cut only if
    // it is too long: with a specified length of 32, a text of 40 characters keeps its first 32. A
    // text that is invalid for another reason goes on unchanged to the tests below.
    if (!text.IsValid()) {
        const bool tooLong = text.ExceedsSpecLength();
        if (m_stringOption == FXSTRINGS_STRICT) return tooLong ? FXBUILD_TOOLONG : FXBUILD_INVALIDSTRING;
        if (tooLong) content = content.substr(0, text.SpecLength());
    }

    // The flag serves as the length of the view: 1 gives the line feed and 0 an empty text.
    const std::string_view end("\n", lineEnd == FXCRLF_AFTER_TEXT);
    // Content that would itself end the section cannot stand inside one. It goes on below and is
    // escaped like plain text, even if the caller passed FXMACRO_NONE.
    if (isCData && !fx::EndsCDataSection(content)) {
        if (content.size() > kLongestSectionContent) {
            if (m_stringOption == FXSTRINGS_STRICT) return FXBUILD_TOOLONG;
            content = content.substr(0, kLongestSectionContent);
        }
        // Sections return before the scan below, so they need their own test for a zero byte.
        if (fx::scan::Any(content, kIsZero)) return FXBUILD_BADVALUE;
        return Add(fx::kCDataStart, content, fx::kCDataEnd, end);
    }
    // One scan finds both a zero byte and markup; only a text that holds either is looked at again. Each test has a
    // call of its own, since a test chosen at run time would be called through a pointer for every word.
    const bool mayEscape = isCData || macro == FXMACRO_ESCAPE;
    const bool holdsEither =
        mayEscape ? fx::scan::Any(content, kMayNeedEscapeOrIsZero) : fx::scan::Any(content, kIsZero);
    if (!holdsEither) return Add(content, end);
    if (fx::scan::Any(content, kIsZero)) return FXBUILD_BADVALUE;
    if (!mayEscape) return Add(content, end);
    const FxBuildStatus status = AddEscaped(content);
    return status == FXBUILD_OK ? Add(end) : status;
}

// Copies the text in runs and puts an entity between them. `written` is the end of what has been
// appended, `i` the next candidate. For a&b with the entity amp, the stop at 1 appends a and the
// entity between its ampersand and semicolon, and sets `written` to 2; the last line then appends
// b.
FxBuildStatus FxBuilder::AddEscaped(std::string_view text) {
    size_t written = 0;
    for (size_t i = 0; (i = fx::scan::Find(text, i, kMayNeedEscape)) < text.size(); ++i) {
        const char* entity = FxUtility::GetMacroString(text[i]);
        // The scan stops at characters of either entity set. One that has no entity in the current
        // set stays in the pending run and is written with it.
        if (!entity) continue;
        const FxBuildStatus status = Add(text.substr(written, i - written), "&"sv, std::string_view(entity), ";"sv);
        if (status != FXBUILD_OK) return status;
        written = i + 1;
    }
    // A text in which no character had an entity is appended here whole, in one call.
    return Add(text.substr(written));
}

// A missing text counts as blank, the status that the element methods also use for a value that is
// not there.
FxBuildStatus FxBuilder::AddString(const FxString* text, FxBuildStringMacroOpt macro, FxBuildStringCrLfOpt lineEnd) {
    return text ? AddString(*text, macro, lineEnd) : FXBUILD_BLANKSTRING;
}

FxBuildStatus FxBuilder::AddServerID(const FxString36& id) { return AddString(id, FXMACRO_ESCAPE, FXCRLF_AFTER_TEXT); }

FxBuildStatus FxBuilder::AddPayeeID(const FxString12& id) { return AddString(id, FXMACRO_ESCAPE, FXCRLF_AFTER_TEXT); }

FxBuildStatus FxBuilder::AddLanguage(const FxLanguage& language) {
    FxString3 code;
    if (!FxDataConversion::LanguageToString(language, code)) return FXBUILD_BADVALUE;
    return AddString(code, FXMACRO_ESCAPE, FXCRLF_AFTER_TEXT);
}

// The character is written as it stands, without escaping. Zero is refused for the same reason as
// in AddString.
FxBuildStatus FxBuilder::AddFxChar(char c) { return c != '\0' ? AddLine({&c, 1}) : FXBUILD_BADVALUE; }

FxBuildStatus FxBuilder::AddFxBoolean(uint16_t flag) {
    // Any flag other than 0 is written as true. The length is given because the address is that of
    // a single character, not of a terminated text.
    return AddLine({flag ? &FX_BOOLEAN_TRUE : &FX_BOOLEAN_FALSE, 1});
}

FxBuildStatus FxBuilder::AddFxSShort(int16_t number) { return AddNumber(number); }

FxBuildStatus FxBuilder::AddFxUShort(uint16_t number) { return AddNumber(number); }

FxBuildStatus FxBuilder::AddFxUShort(uint16_t number, char pad, uint16_t width) {
    return AddNumber(number, pad, width);
}

FxBuildStatus FxBuilder::AddFxSLong(int32_t number) { return AddNumber(number); }

FxBuildStatus FxBuilder::AddFxULong(uint32_t number) { return AddNumber(number); }

FxBuildStatus FxBuilder::AddNumber(int64_t number, char pad, uint16_t width) {
    // The lowest int64_t has 19 digits and a minus sign, so 20 characters hold every value and
    // to_chars cannot run out of room.
    char digits[20];
    const std::string_view text(digits, std::to_chars(digits, std::end(digits), number).ptr);
    FxBuildStatus status = FXBUILD_OK;
    // Padding goes in front and never shortens: 7 with the pad 0 and width 3 becomes 007, while
    // 1234 with the same width stays whole.
    for (size_t i = text.size(); i < width && status == FXBUILD_OK; ++i) status = Add(std::string_view(&pad, 1));
    return status == FXBUILD_OK ? AddLine(text) : status;
}

FxBuildStatus FxBuilder::AddAmount(const FxPrecisionInteger& amount) { return AddPrecisionInteger(amount); }

FxBuildStatus FxBuilder::AddQuantity(const FxPrecisionInteger& quantity) { return AddPrecisionInteger(quantity); }

FxBuildStatus FxBuilder::AddUnitPrice(const FxPosPrecisionInteger& price) { return AddPrecisionInteger(price); }

FxBuildStatus FxBuilder::AddRate(FxPercent rate) { return AddPrecisionInteger(rate); }

FxBuildStatus FxBuilder::AddPrecisionInteger(const FxPrecisionInteger& number) {
    if (!m_buffer) return FXBUILD_NULLPOINTER;
    if (!number.IsValid()) return FXBUILD_BADVALUE;
    char scratch[FxPrecisionInteger::kTextSize];
    const std::string_view text = number.Format(scratch);
    // An empty text means that Format failed, and the thread's error tells a lack of memory from a
    // number that has no text.
    if (text.empty()) return FxGetThreadError() == FXTHREAD_NOMEMORY ? FXBUILD_NOMEMORY : FXBUILD_BADVALUE;
    return fx::HasReadableDigits(text) ? AddLine(text) : FXBUILD_BADVALUE;
}

FxBuildStatus FxBuilder::AddDateTime(const FxDateTime& dateTime) {
    if (!m_buffer) return FXBUILD_NULLPOINTER;
    // The qualified name picks FxDateTime's own text form even when the object is of a derived
    // class. m_dateText is scratch space shared with AddTime, so its content lasts only until the
    // next date or time.
    return dateTime.FxDateTime::GetDateString(m_dateText) ? AddLine(m_dateText.View()) : FXBUILD_BADVALUE;
}

FxBuildStatus FxBuilder::AddTime(const FxTime& time) {
    if (!m_buffer) return FXBUILD_NULLPOINTER;
    return time.GetTimeString(m_dateText) ? AddLine(m_dateText.View()) : FXBUILD_BADVALUE;
}

FxBuildStatus FxBuilder::AddKeyword(fx::KeywordTable keywords, int32_t value) {
    if (!m_buffer) return FXBUILD_NULLPOINTER;
    // The value is an index into the words. A table of 4 takes 0 to 3; both -1 and 4 raise a
    // warning and write nothing.
    if (value >= 0 && value < keywords.count) return AddLine(keywords.words[value]);
    fx::WarnAboutValue(FXPW_BADFORMAT, {});
    return FXBUILD_BADVALUE;
}

// Elements

FxBuildStatus FxBuilder::AddTagFxString(FxTagID tag, const FxString& text) {
    // Blank text is turned away before AddElement is called, so no tag is written for it. The
    // other text elements keep the same order.
    if (text.IsWhiteSpace()) return FXBUILD_BLANKSTRING;
    return AddElement(tag, [&] { return AddString(text, FXMACRO_ESCAPE, FXCRLF_AFTER_TEXT); });
}

FxBuildStatus FxBuilder::AddTagFxString(FxTagID tag, const FxString* text) {
    // Null is tested first, because the blank test reads through the pointer.
    if (!text || text->IsWhiteSpace()) return FXBUILD_BLANKSTRING;
    return AddElement(tag, [&] { return AddString(text, FXMACRO_ESCAPE, FXCRLF_AFTER_TEXT); });
}

FxBuildStatus FxBuilder::AddTagFxServerID(FxTagID tag, const FxString36& id) {
    if (id.IsWhiteSpace()) return FXBUILD_BLANKSTRING;
    return AddElement(tag, [&] { return AddServerID(id); });
}

FxBuildStatus FxBuilder::AddTagFxPayeeID(FxTagID tag, const FxString12& id) {
    if (id.IsWhiteSpace()) return FXBUILD_BLANKSTRING;
    return AddElement(tag, [&] { return AddPayeeID(id); });
}

FxBuildStatus FxBuilder::AddTagFxLanguage(FxTagID tag, const FxLanguage& language) {
    if (language.GetString().IsWhiteSpace()) return FXBUILD_BLANKSTRING;
    return AddElement(tag, [&] { return AddLanguage(language); });
}

// The elements for flags and numbers have no blank test. Zero is a value like any other and is
// written, so leaving one out is up to the caller.
FxBuildStatus FxBuilder::AddTagFxBoolean(FxTagID tag, uint16_t flag) {
    return AddElement(tag, [&] { return AddFxBoolean(flag); });
}

FxBuildStatus FxBuilder::AddTagFxSShort(FxTagID tag, int16_t number) {
    return AddElement(tag, [&] { return AddFxSShort(number); });
}

FxBuildStatus FxBuilder::AddTagFxUShort(FxTagID tag, uint16_t number) {
    return AddElement(tag, [&] { return AddFxUShort(number); });
}

FxBuildStatus FxBuilder::AddTagFxUShort(FxTagID tag, uint16_t number, char pad, uint16_t width) {
    return AddElement(tag, [&] { return AddFxUShort(number, pad, width); });
}

FxBuildStatus FxBuilder::AddTagFxSLong(FxTagID tag, int32_t number) {
    return AddElement(tag, [&] { return AddFxSLong(number); });
}

FxBuildStatus FxBuilder::AddTagFxULong(FxTagID tag, uint32_t number) {
    return AddElement(tag, [&] { return AddFxULong(number); });
}

FxBuildStatus FxBuilder::AddTagFxAmount(FxTagID tag, const FxPrecisionInteger& amount) {
    return AddElement(tag, [&] { return AddAmount(amount); });
}

FxBuildStatus FxBuilder::AddTagFxQuantity(FxTagID tag, const FxPrecisionInteger& quantity) {
    return AddElement(tag, [&] { return AddQuantity(quantity); });
}

FxBuildStatus FxBuilder::AddTagFxUnitPrice(FxTagID tag, const FxPosPrecisionInteger& price) {
    return AddElement(tag, [&] { return AddUnitPrice(price); });
}

FxBuildStatus FxBuilder::AddTagFxRate(FxTagID tag, const FxPercent& rate) {
    return AddElement(tag, [&] { return AddRate(rate); });
}

FxBuildStatus FxBuilder::AddTagFxDateTime(FxTagID tag, const FxDateTime& dateTime) {
    return AddElement(tag, [&] { return AddDateTime(dateTime); });
}

FxBuildStatus FxBuilder::AddTagFxTime(FxTagID tag, const FxTime& time) {
    return AddElement(tag, [&] { return AddTime(time); });
}

FxBuildStatus FxBuilder::AddTagFxFrequency(FxTagID tag, const FxFrequency& frequency) {
    FxString keyword;
    // The keyword is looked up before AddElement is called, so a frequency without one writes
    // nothing. AddTagFxLanguage, in contrast, converts its value inside the element.
    if (!FxDataConversion::FrequencyToString(frequency, keyword)) return FXBUILD_BADVALUE;
    return AddElement(tag, [&] { return AddString(keyword, FXMACRO_NONE, FXCRLF_AFTER_TEXT); });
}
