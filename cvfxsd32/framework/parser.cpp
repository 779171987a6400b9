/*
 * Drives a parse by handing tokens from an FxParseEngine to the object that is current on a stack
 * of open objects, whose handlers accept or refuse them. FxParser keeps the stack and reaches the
 * thread's warnings; FxSimpleParser runs the loop. Its Parse first resets the stack, the thread's
 * error and the logger, then Read takes up to two header blocks and the body, and last the
 * thread's error and the logger's flag settle the final status. The logger is looked up anew at
 * each use, so it may be absent at any of them.
 */
#include "cvfxsd32/framework/parser.h"

#include <optional>

#include "cvfxsd32/core/internal/ascii.h"
#include "cvfxsd32/core/ofx_keywords.h"
#include "cvfxsd32/framework/data_object.h"
#include "cvfxsd32/framework/internal/engine.h"
#include "cvfxsd32/framework/internal/file_headers.h"
#include "cvfxsd32/framework/parse_engine.h"
#include "cvfxsd32/framework/thread_state.h"
#include "cvfxsd32/framework/utility.h"

namespace {

/// Tells the thread's logger which buffer and parser its warnings come from, for as long as this lives.
class LoggerLinks {
public:
    LoggerLinks(FxBuffer* buffer, FxParser* parser) { Link(buffer, parser); }
    // The logger reads the buffer's offset and the parser's current object when it takes a
    // warning, also between parses, when either may be gone.
    ~LoggerLinks() { Link(nullptr, nullptr); }
    LoggerLinks(const LoggerLinks&) = delete;
    LoggerLinks& operator=(const LoggerLinks&) = delete;

private:
    // The logger is not kept: a host's handler may detach the thread.
    static void Link(FxBuffer* buffer, FxParser* parser) {
        if (FxParseLogger* logger = FxGetThreadParseLogger()) {
            logger->SetBuffer(buffer);
            logger->SetParser(parser);
        }
    }
};

void EmptyLogger() {
    if (FxParseLogger* logger = FxGetThreadParseLogger()) logger->DeleteAll();
}

void WarnAbout(const FxTagDictionaryEntry& entry, FxParseWarning warning, FxDataObj* object,
               std::string_view value = {}) {
    fx::Warn(warning, entry.tag, object, value, fx::ascii::ViewOf(entry.name));
}

void Mask(FxString& secret) {
    // The length is read before the fill, so that the truncation brings it back: a secret of 8
    // characters becomes 8 asterisks, a text that the logger accepts for a secret tag.
    const uint16_t length = secret.GetStrLength();
    secret.Clear('*');
    secret.Truncate(length);
}

}  // namespace

FxParser::FxParser() {
    EnableLogging(1);
    EmptyLogger();
}

FxParseStatus FxParser::Parse(FxBuffer*, FxDataObj* root, uint16_t, uint16_t xmlQuoteMacros) {
    if (!root) return FXPARSE_NOMEMORY;
    // The frame's valid tags are left as they are, so a restriction set through SetValidTags
    // before the parse still holds for the root.
    m_current.object = root;
    m_current.schema = &fx::Engine::SchemaOf(*root);
    FxUtility::SetXmlQuoteMacros(xmlQuoteMacros);
    root->SetupForParsing(this);
    return FXPARSE_OK;
}

uint16_t FxParser::PushObject(FxDataObj* object) {
    // Refused before anything changes. With kMaxDepth at 10, the first push saves the root's frame
    // in slot 0, the tenth fills slot 9, and an eleventh gives 0.
    if (!object || m_depth == kMaxDepth) return 0;
    m_stack[m_depth++] = m_current;
    m_current = {object, {}, &fx::Engine::SchemaOf(*object)};
    // The new frame starts with an empty tag array, which the object fills itself. SetupForParsing
    // comes last, when the object is already the parser's current one.
    object->GetArrayOfValidTags(m_current.validTags);
    object->SetupForParsing(this);
    return 1;
}

uint16_t FxParser::PopObject() {
    if (m_depth == 0) return 0;
    m_current = m_stack[--m_depth];
    // The uncovered object is set up again, because SetupForParsing was last called for an object
    // above it. It can be null if something was pushed before a root was set.
    if (m_current.object) m_current.object->SetupForParsing(this);
    return 1;
}

uint16_t FxParser::SetValidTags(const FxArrayOfTags& tags) {
    m_current.validTags = tags;
    return 1;
}

uint16_t FxParser::IsValidTag(FxTagID tag) {
    if (!m_current.validTags.entries) return 1;
    return m_current.object && m_current.object->HasValidTagIn(m_current.validTags, tag);
}

void FxParser::EmptyStack() {
    // Slot 0 is the root's frame, with the tags that the host set for that level. The frames above
    // it are dropped unread, since their objects may be gone.
    if (m_depth > 0) m_current = m_stack[0];
    m_depth = 0;
}

void FxParser::EnableLogging(uint16_t on) {
    if (FxParseLogger* logger = FxGetThreadParseLogger()) logger->EnableLogging(on);
}

uint16_t FxParser::GetAnyParseExceptionsLogged() const {
    const FxParseLogger* logger = FxGetThreadParseLogger();
    return logger ? logger->GetAnyParseExceptionsLogged() : 0;
}

uint16_t FxParser::GetNumberParseExceptions() const {
    const FxParseLogger* logger = FxGetThreadParseLogger();
    return logger ? logger->Entries() : 0;
}

FxParseException* FxParser::GetParseException(uint16_t index) const {
    const FxParseLogger* logger = FxGetThreadParseLogger();
    return logger ? logger->Get(index) : nullptr;
}

uint16_t FxParser::CopyExceptionListTo(FxParseLogger* target) const {
    // On a thread without a logger this passes null, which DeepCopyFrom answers with 0.
    return target ? target->DeepCopyFrom(FxGetThreadParseLogger()) : 0;
}

uint16_t FxParser::AppendParseException(FxParseWarning warning, const FxString& value, const FxString& tagText,
                                        FxTagID tag, FxDataObj* object) {
    FxParseLogger* logger = FxGetThreadParseLogger();
    return logger ? logger->AppendParseException(warning, value, tagText, tag, object) : 0;
}

uint16_t FxParser::AppendParseException(FxParseException* record) {
    FxParseLogger* logger = FxGetThreadParseLogger();
    return logger ? logger->AppendParseException(record) : 0;
}

FxParseStatus FxSimpleParser::Parse(FxBuffer* buffer, FxDataObj* root, uint16_t checkRequired,
                                    uint16_t xmlQuoteMacros) {
    m_objectWithError = nullptr;
    // The buffer is required even when a host's engine does the reading, because warnings take
    // their offset from it.
    if (!FxGetThreadParseLogger() || !buffer || !root) {
        EmptyLogger();
        return FXPARSE_NOMEMORY;
    }
    // Has to precede the base Parse, which writes the root into the current frame only. With the
    // depth of a failed parse left over, the end of the input would be refused for not being at
    // depth 0.
    EmptyStack();
    FxParser::Parse(buffer, root, checkRequired, xmlQuoteMacros);
    // This and the emptying of the logger come after the base Parse, so whatever setting up the
    // root left behind is not counted against the read.
    FxSetThreadError(FXTHREAD_OK);
    EmptyLogger();
    const LoggerLinks links(buffer, this);

    std::optional<FxParseEngine> ownEngine;
    // An engine is built only when the host set none; the optional keeps it alive until this
    // method returns.
    FxParseStatus status = Read(m_engine ? *m_engine : ownEngine.emplace(buffer), *root);
    if (status != FXPARSE_OK && status != FXPARSE_NOMEMORY) m_objectWithError = GetCurrentObject();

    FxDataObj* incomplete = root;
    FxTagID missing = FXTAG_NONE;
    // Checked whatever the status, so a refused parse can report a missing tag too. The warning
    // sets the logger's flag, which turns FXPARSE_OK into FXPARSE_WARNINGS below.
    if (checkRequired && !FxUtility::AllRequiredPresent(&incomplete, &missing)) {
        // An OFX file may lack a header, which has no tag
        const std::string_view header = missing == FXTAG_NONE ? fx::MissingFileHeader(*incomplete) : "";
        fx::Warn(FXPW_MISSINGTAG, missing, incomplete, {}, header);
    }

    const bool ranOutOfMemory = FxGetThreadError() != FXTHREAD_OK;
    // Lack of memory overrides any status, while warnings change only FXPARSE_OK: a parse that was
    // refused stays FXPARSE_REFUSED however many warnings it logged.
    if (ranOutOfMemory || (status == FXPARSE_OK && GetAnyParseExceptionsLogged())) {
        status = ranOutOfMemory ? FXPARSE_NOMEMORY : FXPARSE_WARNINGS;
        if (!m_objectWithError) m_objectWithError = root;
    }
    return status;
}

uint16_t FxSimpleParser::SetParseTable(FxTagDictionaryEntry*) { return 1; }

uint16_t FxSimpleParser::SetParseEngine(FxParseEngine* engine) {
    m_engine = engine;
    return 1;
}

// A block of MIME headers, whose names matter, may stand before the OFX headers.
FxParseStatus FxSimpleParser::Read(FxParseEngine& engine, FxDataObj& root) {
    FxString name;
    if (const FxParseStatus status = ReadHeaderBlock(engine, &name)) return status;
    if (const FxParseStatus status = ReadHeaderBlock(engine, nullptr)) return status;

    const FxTagID type = root.GetType();
    // Tested between headers and body, so a file with invalid headers is refused before its body
    // creates any object.
    if ((type == FXTAG_OFXFILERQ || type == FXTAG_OFXFILERS) && !fx::HasValidFileHeaders(root)) return FXPARSE_REFUSED;

    engine.BeginBody();
    return ReadBody(engine);
}

FxParseStatus FxSimpleParser::ReadHeaderBlock(FxParseEngine& engine, FxString* name) {
    FxHeaderTag tag = FXHEADER_UNKNOWN;
    FxString value;
    while (engine.NextHeader(&tag, &value, name)) {
        if (const FxParseStatus status = GetCurrentObject()->HandleHeader(tag, value, name)) return status;
    }
    return FXPARSE_OK;
}

FxParseStatus FxSimpleParser::ReadBody(FxParseEngine& engine) {
    FxTagDictionaryEntry entry = {FXTAG_NONE, ""};
    FxString value;
    FxTagID elementBefore = FXTAG_NONE;  // whose end tag is optional
    FxParseStatus status = FXPARSE_OK;
    while (status == FXPARSE_OK) {
        const int32_t token = engine.NextToken(&entry, &value);
        bool isElement = token == FXTOKEN_ELEMENT;
        switch (token) {
            case FXTOKEN_AGGREGATE:
                // An element without a value
                isElement = HasElement(entry.tag);
                if (!isElement) {
                    status = TakeAggregate(engine, entry);
                    break;
                }
                // The string is reused for each token and may still hold the text and encoding of
                // an earlier element, which this one would otherwise take as its own.
                value.Truncate(0);
                value.SetEncoding(FXENCODE_PLAIN);
                [[fallthrough]];
            case FXTOKEN_ELEMENT: status = TakeElement(entry, value); break;
            case FXTOKEN_ENDTAG:
                // The optional end tag of the element before, or one that an institution closes late
                if (entry.tag == elementBefore) break;
                // In <CODE>0<SEVERITY>INFO</SEVERITY></CODE>, the test above takes </SEVERITY> and
                // elementBefore is then cleared, so </CODE> arrives here and is skipped. An end
                // tag of the open object's own type is exempt, so that an aggregate with an
                // element of the same name can still be closed.
                if (entry.tag != GetCurrentObject()->GetType() && HasElement(entry.tag)) break;
                status = GetCurrentObject()->HandleTagEnd(&entry);
                // Nothing after the end tag of OFX is read, and its handler's status is the
                // result.
                if (entry.tag == FXTAG_OFX) return status;
                break;
            // The input may end without that tag as long as only the root is open.
            case FXTOKEN_END: return GetDepth() == 0 ? FXPARSE_OK : FXPARSE_REFUSED;
            default: fx::Warn(FXPW_UNKNOWNTAG, FXTAG_NONE, GetCurrentObject()); return FXPARSE_REFUSED;
        }
        // Holds for one token only, so an optional end tag is matched directly after its element
        // and only once.
        elementBefore = isElement ? entry.tag : FXTAG_NONE;
    }
    return status;
}

inline FxParseStatus FxSimpleParser::TakeAggregate(FxParseEngine& engine, const FxTagDictionaryEntry& entry) {
    if (!IsValidTag(entry.tag)) {
        WarnAbout(entry, FXPW_INVALIDAGG, GetCurrentObject());
        // Passing over the whole aggregate lets the parse go on; only the warning shows in the
        // final status. A refusal by HandleTagStart below ends the parse instead.
        engine.SkipElement();
        return FXPARSE_OK;
    }
    const FxParseStatus status = GetCurrentObject()->HandleTagStart(&entry);
    if (status != FXPARSE_OK) WarnAbout(entry, FXPW_INVALIDAGG, GetCurrentObject());
    return status;
}

/// Whether the open object's class reads the tag as an element, in any of its versions.
inline bool FxSimpleParser::HasElement(FxTagID tag) const {
    // Only sorts the token into element or aggregate; IsValidTag still decides whether the tag is
    // taken.
    return GetCurrentSchema() && fx::Engine::ReadsAsElement(*GetCurrentSchema(), tag);
}

inline FxParseStatus FxSimpleParser::TakeElement(const FxTagDictionaryEntry& entry, FxString& value) {
    const bool isValid = IsValidTag(entry.tag);
    const FxParseStatus status = isValid ? GetCurrentObject()->HandleTagElement(&entry, value) : FXPARSE_OK;
    // The handler needs the real text, so masking waits until it has run, but it must precede the
    // warning, which quotes the value. It also overwrites the string that ReadBody reuses.
    if (fx::IsSecret(entry.tag)) Mask(value);
    // An invalid element is warned about and passed over with FXPARSE_OK; only a handler's failure
    // stops the loop.
    if (!isValid || status != FXPARSE_OK) WarnAbout(entry, FXPW_INVALIDELEM, GetCurrentObject(), value.View());
    return status;
}
