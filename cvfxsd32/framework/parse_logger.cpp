/*
 * Keeps the calling thread's list of parse warnings. Warn shortens long texts and passes them to
 * the AppendParseException form that builds a record, and every record enters the list through
 * Store. Both of these leave out the value of a secret tag. A record may point to an object it
 * does not own, so ForgetObject redirects such pointers when the object dies, to the heir set by
 * the innermost WarningHeir or else to null. The logger notes that something was logged before it
 * tests whether the warning can be kept, so that flag also covers warnings missing from the list.
 */
#include "cvfxsd32/framework/parse_logger.h"

#include <iterator>
#include <utility>

#include "cvfxsd32/framework/data_object.h"
#include "cvfxsd32/framework/internal/warning_index.h"
#include "cvfxsd32/framework/parser.h"
#include "cvfxsd32/framework/thread_state.h"

namespace {

// Indexed by the numeric warning code, so the order must follow the enumeration; the assertion
// below checks only the count.
constexpr const char* kWarningNames[] = {
    "FXPW_UNKNOWNEXCEPTION",
    "FXPW_UNKNOWNTAG",
    "FXPW_INVALIDAGG",
    "FXPW_INVALIDELEM",
    "FXPW_BADFORMAT",
    "FXPW_OUTOFRANGE",
    "FXPW_TOOLONG",
    "FXPW_SKIPFAILED",
    "FXPW_NULLPOINTER",
    "FXPW_INVALIDENDAGG",
    "FXPW_MISSINGTAG",
    "FXPW_LOWERCASE",
    "FXPW_EXTRAAGG",
    "FXPW_EMPTYELEM",
};
static_assert(std::size(kWarningNames) == FXPW_EMPTYELEM + 1);

constinit thread_local FxDataObj* t_heir = nullptr;

bool RevealsSecret(FxTagID tag, std::string_view value) {
    // Three texts may be logged for a secret tag: an empty one, one made of asterisks alone, such
    // as ****, and the fixed notice for a password that is too long.
    return fx::IsSecret(tag) && value != fx::kSecretTooLong && value.find_first_not_of('*') != value.npos;
}

/// Stray text and unknown names can be longer than any string.
FxString Excerpt(std::string_view text) { return FxString(text.substr(0, FxString::kMaxLength)); }

}  // namespace

void FxParseException::WarningString(FxString& out) const {
    // The cast turns a negative code into a huge number, so one comparison rejects codes on both
    // sides of the table.
    const bool isNamed = static_cast<size_t>(warning) < std::size(kWarningNames);
    out = kWarningNames[isNamed ? warning : FXPW_UNKNOWNEXCEPTION];
}

FxParseLogger::~FxParseLogger() { delete m_index; }

FxParseLogger* FxParseLogger::TheFxParseLogger() { return FxGetThreadParseLogger(); }

uint16_t FxParseLogger::AppendParseException(FxParseWarning warning, const FxString& value, const FxString& tagText,
                                             FxTagID tag, FxDataObj* object) {
    // Set before the tests below, because FxSimpleParser::Parse derives FXPARSE_WARNINGS from this
    // flag even while logging is off.
    m_anythingLogged = 1;
    if (!m_loggingEnabled) return 1;
    if (Entries() == kMaxEntries) return 0;

    FxParseException* record = fx::NewElement<FxParseException>();
    if (!record) return 0;
    record->warning = warning;
    record->object = object || !m_parser ? object : m_parser->GetCurrentObject();
    record->tagText = tagText;
    record->tag = tag;
    if (!RevealsSecret(tag, value.View())) record->value = value;

    // Logging is known to be on here, so 1 means that the list now owns the record, and 0 that it
    // must be deleted here.
    if (AppendParseException(record)) return 1;
    delete record;
    return 0;
}

uint16_t FxParseLogger::AppendParseException(FxParseException* record) {
    m_anythingLogged = 1;
    if (!m_loggingEnabled) return 1;
    if (!record || !Store(record)) return 0;
    // Reached only for a stored record. DeepCopyFrom goes straight to Store and so skips this
    // call.
    if (record->object) record->object->NoteNamedInWarning();
    return 1;
}

// The objects that the source names may be gone, so they are not touched.
uint16_t FxParseLogger::DeepCopyFrom(const FxParseLogger* source) {
    if (!source) return 0;
    if (source == this) return 1;
    m_loggingEnabled = source->m_loggingEnabled;
    m_anythingLogged = source->m_anythingLogged;
    for (uint16_t i = 0; i < source->Entries(); ++i) {
        const FxParseException* record = source->Get(i);
        if (!record) return 0;
        m_anythingLogged = 1;
        if (!m_loggingEnabled) continue;

        FxParseException* copy = fx::NewCopy(*record);
        // Comparing both texts catches a copy whose strings could not be made in full. On such a
        // failure the copies appended earlier stay in the list.
        const bool isWhole = copy && copy->value == record->value && copy->tagText == record->tagText;
        if (!isWhole || !Store(copy)) {
            delete copy;
            return 0;
        }
    }
    return 1;
}

void FxParseLogger::DeleteAll() {
    FxDynamicArrayParseException::DeleteAll();
    delete std::exchange(m_index, nullptr);
    m_anythingLogged = 0;
}

uint16_t FxParseLogger::Store(FxParseException* record) {
    // A record that already has an offset, such as a copy from another logger, keeps it.
    if (m_buffer && record->offset == FxParseException::kNoOffset) record->offset = m_buffer->GetBufferOffset();
    return Set(Entries(), record);
}

namespace fx {

void Warn(FxParseWarning warning, FxTagID tag, FxDataObj* object, std::string_view value, std::string_view tagText) {
    FxParseLogger* logger = FxGetThreadParseLogger();
    if (!logger) return;
    // Texts that will not be kept are not even copied.
    if (!logger->GetLoggingEnabled() || logger->Entries() == FxParseLogger::kMaxEntries) value = tagText = {};
    // Tested on the whole text, before Excerpt cuts it: asterisks up to the cut would hide what
    // follows them.
    if (RevealsSecret(tag, value)) value = {};
    // Called even when the texts were emptied, since this call sets the flag that something was
    // logged.
    logger->AppendParseException(warning, Excerpt(value), Excerpt(tagText), tag, object);
}

void WarnAboutValue(FxParseWarning warning, std::string_view value, std::string_view tagText) {
    Warn(warning, FXTAG_NONE, nullptr, value, tagText);
}

void ForgetObject(const FxDataObj* object) {
    FxParseLogger* logger = FxGetThreadParseLogger();
    if (!logger) return;
    // A dying object cannot inherit its own warnings; its records then name null.
    FxDataObj* heir = t_heir != object ? t_heir : nullptr;
    if (heir) heir->NoteNamedInWarning();

    // A short list is scanned, and so is any list when there is no memory for the index.
    constexpr uint16_t kLongestScanned = 32;
    if (logger->Entries() > kLongestScanned) {
        if (!logger->m_index) logger->m_index = New<WarningIndex>(*logger);
        if (logger->m_index && logger->m_index->Reassign(object, heir)) return;
    }
    // The scan changes records without telling the index, so an index left from a longer list or a
    // failed Reassign has to go first.
    delete std::exchange(logger->m_index, nullptr);
    for (uint16_t i = 0; i < logger->Entries(); ++i) {
        FxParseException* record = logger->Get(i);
        if (record && record->object == object) record->object = heir;
    }
}

// Heirs nest: each guard saves the one before it and puts it back, so guards must end in reverse
// order, on the thread that made them.
WarningHeir::WarningHeir(FxDataObj* heir) : m_outerHeir(std::exchange(t_heir, heir)) {}

WarningHeir::~WarningHeir() { t_heir = m_outerHeir; }

}  // namespace fx
