#include "cvfxsd32/envelope/file.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <memory>

#include "cvfxsd32/core/internal/ascii.h"
#include "cvfxsd32/framework/internal/file_headers.h"
#include "cvfxsd32/framework/internal/schema.h"
#include "cvfxsd32/framework/parse_logger.h"
#include "cvfxsd32/framework/thread_state.h"
#include "cvfxsd32/framework/utility.h"

using namespace fx;
using namespace std::string_view_literals;

namespace {

constexpr FxHeaderTag kOfxHeaders[] = {FXHEADER_OFXHEADER,
                                       FXHEADER_DATA,
                                       FXHEADER_VERSION,
                                       FXHEADER_SECURITY,
                                       FXHEADER_ENCODING,
                                       FXHEADER_CHARSET,
                                       FXHEADER_COMPRESSION,
                                       FXHEADER_OLDFILEUID,
                                       FXHEADER_NEWFILEUID};

/// Writes the pieces as they are, and a line feed.
FxBuildStatus WriteLine(FxBuilder& builder, std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) {
        const FxBuildStatus status = builder.AddString(FxString(piece), FXMACRO_NONE, FXCRLF_NONE);
        if (status != FXBUILD_OK) return status;
    }
    return builder.AddString(FxString(), FXMACRO_NONE, FXCRLF_AFTER_TEXT);
}

/// Runs a build inside another, whose XML-quote switch and thread error it leaves as they were.
FxBuildStatus BuildAside(FxBuilder& builder, FxBuffer& text, FxDataObj& root) {
    const uint16_t xmlQuote = FxUtility::GetXmlQuoteMacros();
    const uint32_t earlierError = FxGetThreadError();
    const FxBuildStatus status = builder.Build(&text, &root, FXSTRINGS_STRICT, 1, 0);
    FxUtility::SetXmlQuoteMacros(xmlQuote);
    if (earlierError != FXTHREAD_OK) FxSetThreadError(earlierError);
    return status;
}

bool IsOfxHeader(FxHeaderTag tag) { return tag >= FXHEADER_OFXHEADER && tag <= FXHEADER_NEWFILEUID; }

/// Whether a MIME header stays on its line and reads back as itself, its name ending at the colon. The header block of
/// an OFX file also ends at "<".
bool IsMIMEHeader(const FxFile& file, std::string_view name, std::string_view value) {
    const bool isOfx = dynamic_cast<const FxFileOFX*>(&file) != nullptr;
    const std::string_view ends = isOfx ? "\r\n\0<"sv : "\r\n\0"sv;
    return IsFieldName(name) && !(isOfx && name.find('<') != name.npos) && value.find_first_of(ends) == value.npos;
}

/// One to 70 of the characters that MIME allows in a boundary, the last not a space.
bool IsBoundary(std::string_view text) {
    const auto allowed = [](char c) {
        return ascii::IsDigit(c) || ascii::IsLower(c) || ascii::IsUpper(c) ||
               "'()+_,-./:=? "sv.find(c) != std::string_view::npos;
    };
    return !text.empty() && text.size() <= 70 && text.back() != ' ' && std::ranges::all_of(text, allowed);
}

/// Whether a line of the text, ended by CR or LF, begins with "--" and the boundary, which a reader would take for a
/// delimiter.
bool HoldsDelimiter(std::string_view text, std::string_view boundary) {
    if (boundary.empty()) return false;
    for (size_t start = 0; start < text.size(); ++start) {
        const std::string_view line = text.substr(start);
        if (line.starts_with("--"sv) && line.substr(2).starts_with(boundary)) return true;
        start = text.find_first_of("\r\n"sv, start);
        if (start == text.npos) break;
    }
    return false;
}

/// MIME ends a header section with a blank line. An OFX file ends its own, before its header block.
FxBuildStatus EndMIMEHeaders(FxBuilder& builder, const FxFile& file) {
    const bool endsItself = dynamic_cast<const FxFileOFX*>(&file) != nullptr;
    return endsItself || file.GetNumberMIMEHeaders() == 0 ? FXBUILD_OK : builder.AddBlankLine();
}

/// A plain file's body is written as its bytes, which may be binary: the library reads no plain file's body. An OFX
/// file's body stands before its roots, and is written as a text, which would end at a zero byte.
FxBuildStatus WriteBody(FxBuilder& builder, const FxFile& file) {
    const FxString& body = file.GetMIMEBody();
    if (dynamic_cast<const FxFileOFX*>(&file)) return builder.AddString(body, FXMACRO_NONE, FXCRLF_AFTER_TEXT);
    FxBuffer bytes(0, 0);
    const FxBuildStatus status =
        bytes.Append(body.View()) == FXBUFFER_OK ? builder.AddBuffer(&bytes) : FXBUILD_NOMEMORY;
    return status == FXBUILD_OK ? WriteLine(builder, {}) : status;
}

template <Keyword E>
bool IsKeyword(const FxString& text) {
    E value;
    return FxDataConversion::StringToKeyword(text, value);
}

}  // namespace

bool fx::HasValidFileHeaders(FxDataObj& root) {
    auto* file = dynamic_cast<FxFile*>(&root);
    return !file || file->ValidateHeaders();
}

std::string_view fx::MissingFileHeader(const FxDataObj& object) {
    const auto* file = dynamic_cast<const FxFileOFX*>(&object);
    const bool lacksIt = file && !file->ValidateHeader(FXHEADER_OFXHEADER);
    return lacksIt ? KeywordsOf<FxHeaderTag>().words[FXHEADER_OFXHEADER] : std::string_view();
}

// MIME files

FxFile::FxFile() { SetType(FXTAG_MIME); }

uint16_t FxFile::SetHeader(FxHeaderTag tag, const FxString& value) {
    if (!IsOfxHeader(tag) || value.IsWhiteSpace() || !IsHeaderValue(value.View())) return 0;
    return m_headerValues.SetVal(static_cast<uint16_t>(tag), value);
}

FxString* FxFile::GetHeader(FxHeaderTag tag) const {
    return tag >= 0 && tag < FXHEADER_NOTSET ? m_headerValues.Get(static_cast<uint16_t>(tag)) : nullptr;
}

FxMIMEHeader* FxFile::GetMIMEHeader(const FxString* name) const {
    for (uint16_t i = 0; name && i < m_mimeHeaders.Entries(); ++i) {
        if (m_mimeHeaders.Get(i)->name.strcmpi(*name)) return m_mimeHeaders.Get(i);
    }
    return nullptr;
}

uint16_t FxFile::SetBoundary(const FxString& boundary) {
    if (!IsBoundary(boundary.View())) return 0;
    m_boundary = boundary;
    return 1;
}

uint16_t FxFile::SetMIMEBody(const FxString& body) {
    m_body = body;
    return 1;
}

FxFile::Parts& FxFile::Parts::operator=(const Parts& other) {
    FxDynamicArrayFile::operator=(other);
    TellAll();
    return *this;
}

uint16_t FxFile::Parts::Set(uint16_t index, FxDataObj* part) {
    if (!FxDynamicArrayFile::Set(index, part)) return 0;
    At(index)->m_place.isPart = true;
    return 1;
}

void FxFile::Parts::TellAll() {
    for (uint16_t i = 0; i < Entries(); ++i) {
        if (FxFile* part = At(i)) part->m_place.isPart = true;
    }
}

bool FxFile::Holds(const FxFile& file) const {
    for (uint16_t i = 0; i < m_parts.Entries(); ++i) {
        const FxFile* part = m_parts.At(i);
        if (part && (part == &file || part->Holds(file))) return true;
    }
    return false;
}

uint16_t FxFile::DeepCopyFrom(FxFile* source) {
    if (!source || !Holds(*source)) return CopyFrom(source);
    // The copy deletes this file's parts, and the source with them.
    const std::unique_ptr<FxDataObj> aside(Engine::Make(Engine::ClassOf(*source)));
    return aside && Engine::Copy(*aside, source) && CopyFrom(aside.get());
}

FxBuildStatus FxFile::BuildHeaders(FxBuilder* builder) const {
    FxBuildStatus status = FXBUILD_OK;
    for (uint16_t i = 0; i < m_mimeHeaders.Entries() && status == FXBUILD_OK; ++i) {
        const FxMIMEHeader& header = *m_mimeHeaders.Get(i);
        if (!IsMIMEHeader(*this, header.name.View(), header.value.View())) return FXBUILD_BADVALUE;
        status = WriteLine(*builder, {header.name.View(), ": ", header.value.View(), "\r"});
    }
    return status;
}

uint16_t FxFile::ValidateHeaders() { return 1; }

FxParseStatus FxFile::HandleHeader(FxHeaderTag tag, const FxString& value, FxString* name) {
    if (value.IsWhiteSpace()) return FXPARSE_OK;
    const bool isOfxHeader = IsOfxHeader(tag);
    if (!isOfxHeader && (!name || name->IsWhiteSpace())) {
        // A line without a name, as are those of the OFX block after MIME headers, is skipped
        Warn(FXPW_BADFORMAT, GetType(), this, value.View());
        return FXPARSE_OK;
    }
    if (isOfxHeader ? !IsHeaderValue(value.View()) : !IsMIMEHeader(*this, name->View(), value.View())) {
        const std::string_view header = isOfxHeader ? KeywordsOf<FxHeaderTag>().words[tag] : name->View();
        Warn(FXPW_BADFORMAT, GetType(), this, value.View(), header);
        return FXPARSE_REFUSED;
    }
    if (isOfxHeader) return SetHeader(tag, value) ? FXPARSE_OK : FXPARSE_NOMEMORY;
    if (m_mimeHeaders.Put(*name, value)) return FXPARSE_OK;
    if (FxGetThreadError() != FXTHREAD_OK) return FXPARSE_NOMEMORY;
    // Memory is there, so the list is full, and refuses a new name as a full list of aggregates does
    Warn(FXPW_NULLPOINTER, GetType(), this, value.View(), name->View());
    return FXPARSE_REFUSED;
}

FxParseStatus FxFile::HandleTagStart(const FxTagDictionaryEntry*) { return FXPARSE_NOTHANDLED; }

FxParseStatus FxFile::HandleTagElement(const FxTagDictionaryEntry*, const FxString&) { return FXPARSE_NOTHANDLED; }

uint16_t FxFile::GetArrayOfValidTags(FxArrayOfTags& tags) const {
    tags = Schema().valid.count > 0 ? Schema().valid : FxArrayOfTags();
    return 1;
}

FxBuildStatus FxFile::Build(FxBuilder* builder) const {
    if (!builder) return FXBUILD_NULLPOINTER;
    FxBuildStatus status = FXBUILD_OK;
    if (!m_place.isPart) {
        status = BuildHeaders(builder);
        // Headers alone need no blank line after them
        const bool anythingFollows = m_parts.Entries() > 0 || !m_body.IsEmpty() || !m_boundary.IsEmpty();
        if (status == FXBUILD_OK && anythingFollows) status = EndMIMEHeaders(*builder, *this);
    }
    // A multipart entity's own text is its preamble, before the first delimiter
    if (status == FXBUILD_OK && !m_body.IsEmpty()) {
        const bool endsEarly = HoldsDelimiter(m_body.View(), m_boundary.View());
        status = endsEarly ? FXBUILD_BADVALUE : WriteBody(*builder, *this);
    }
    for (uint16_t i = 0; i < m_parts.Entries() && status == FXBUILD_OK; ++i) {
        status = m_parts.At(i) ? BuildPart(*builder, *m_parts.At(i)) : FXBUILD_NULLPOINTER;
    }
    if (status == FXBUILD_OK) status = BuildBoundary(*builder, "--");
    if (status != FXBUILD_OK) {
        builder->NoteFailingObject(this);
        return status;
    }
    return FxDataObj::Build(builder);
}

FxBuildStatus FxFile::BuildPart(FxBuilder& builder, FxFile& part) const {
    if (const FxBuildStatus status = BuildBoundary(builder, "")) return status;

    FxBuffer text(0, 0);
    FxBuilder partBuilder;
    if (const FxBuildStatus status = BuildAside(partBuilder, text, part)) {
        builder.NoteFailingObject(partBuilder.GetFailingObject());
        return status;
    }
    if (HoldsDelimiter(text.View(), m_boundary.View())) {
        builder.NoteFailingObject(&part);
        return FXBUILD_BADVALUE;
    }

    const auto give = [&](FxString name, const FxString& value) {
        return part.HandleHeader(FXHEADER_UNKNOWN, value, &name) == FXPARSE_OK;
    };
    char length[16] = {};
    std::to_chars(length, std::end(length), text.GetBufferSize());
    const bool holdsOfx = part.GetType() == FXTAG_OFXFILERQ || part.GetType() == FXTAG_OFXFILERS;
    if (!give("content-length", length) || (holdsOfx && !give("content-type", "application/x-ofx")))
        return FXBUILD_NOMEMORY;

    FxBuildStatus status = part.BuildHeaders(&builder);
    if (status == FXBUILD_OK) status = EndMIMEHeaders(builder, part);
    if (status != FXBUILD_OK) {
        builder.NoteFailingObject(&part);
        return status;
    }
    return builder.AddBuffer(&text);
}

FxBuildStatus FxFile::BuildBoundary(FxBuilder& builder, const char* end) const {
    return m_boundary.IsEmpty() ? FXBUILD_OK : WriteLine(builder, {"--", m_boundary.View(), end});
}

constexpr auto FxFile::Rows() {
    using Self = FxFile;
    return Describe(Copied<&Self::m_mimeHeaders>(),
                    Copied<&Self::m_headerValues>(),
                    Copied<&Self::m_boundary>(),
                    Copied<&Self::m_body>(),
                    Children<&Self::m_parts>(FXTAG_MIME).Versions(FXVERSIONS_NONE).With(kNotRead | kNotWritten));
}

const FxSchema& FxFile::Schema() const {
    static constexpr auto description = Rows();
    return kSchema<description>;
}

// OFX files

FxFileOFX::FxFileOFX() { SetMsgSetVersion(FXVERSIONS_ALL); }

const char* FxFileOFX::DefaultValue(FxHeaderTag tag, uint16_t version) const {
    switch (tag) {
        case FXHEADER_OFXHEADER: return "100";
        case FXHEADER_DATA: return "OFXSGML";
        case FXHEADER_VERSION: return version == 2 ? "151" : GetMFAHeaderRequired() ? "103" : "102";
        case FXHEADER_ENCODING: return "USASCII";
        case FXHEADER_CHARSET: return "1252";
        default: return "NONE";
    }
}

uint16_t FxFileOFX::AddDefaultOFXHeaders(uint16_t version) {
    for (const FxHeaderTag tag : kOfxHeaders) {
        if (!GetHeader(tag) && !SetHeader(tag, DefaultValue(tag, version != 0 ? version : GetMsgSetVersion()))) break;
    }
    return 1;
}

FxBuildStatus FxFileOFX::BuildHeaders(FxBuilder* builder) const {
    FxBuildStatus status = FxFile::BuildHeaders(builder);
    if (status == FXBUILD_OK && GetNumberMIMEHeaders() > 0) status = builder->AddBlankLine();
    for (const FxHeaderTag tag : kOfxHeaders) {
        if (status != FXBUILD_OK) return status;
        status =
            builder->AddHeader(tag, GetHeader(tag) ? *GetHeader(tag) : FxString(DefaultValue(tag, GetMsgSetVersion())));
    }
    return status == FXBUILD_OK ? builder->AddBlankLine() : status;
}

uint16_t FxFileOFX::ValidateHeaders() {
    bool readable = true;
    for (const FxHeaderTag tag : kOfxHeaders) readable &= CheckHeader(tag);
    return readable;
}

bool FxFileOFX::CheckHeader(FxHeaderTag tag) {
    const char* name = KeywordsOf<FxHeaderTag>().words[tag];
    if (!GetHeader(tag)) {
        Warn(FXPW_MISSINGTAG, GetType(), this, {}, name);
        return true;
    }

    FxString value(*GetHeader(tag));
    value.MakeUpper();
    const auto check = [&](bool isKnown) {
        if (!isKnown) Warn(FXPW_BADFORMAT, GetType(), this, value.View(), name);
        return isKnown;
    };
    if (!IsHeaderValue(value.View())) return check(false);
    switch (tag) {
        case FXHEADER_DATA: return check(IsKeyword<FxOFXData>(value));
        case FXHEADER_ENCODING: return check(IsKeyword<FxOFXEncoding>(value));
        case FXHEADER_COMPRESSION: return check(IsKeyword<FxOFXCompression>(value));
        case FXHEADER_OFXHEADER: check(value == "100"); break;
        case FXHEADER_VERSION: check(value == "102" || value == "103" || value == "151"); break;
        case FXHEADER_CHARSET: check(IsKeyword<FxOFXCharSet>(value)); break;
        default: break;
    }
    return true;
}

FxParseStatus FxFileOFX::HandleTagStart(const FxTagDictionaryEntry* entry) {
    return Schema().takesAggregates ? FxDataObj::HandleTagStart(entry) : FxFile::HandleTagStart(entry);
}

FxParseStatus FxFileOFX::HandleTagElement(const FxTagDictionaryEntry* entry, const FxString& text) {
    if (!entry || !Schema().takesAggregates) return FxFile::HandleTagElement(entry, text);
    Warn(FXPW_INVALIDELEM, GetType(), this, IsSecret(entry->tag) ? "" : text.View(), entry->name ? entry->name : "");
    return FXPARSE_REFUSED;
}

uint16_t FxFileOFX::AllRequiredPresent() { return ValidateHeader(FXHEADER_OFXHEADER) && FxFile::AllRequiredPresent(); }

uint16_t FxFileOFX::StoreRoot(FxDynamicArrayDataObj& roots, uint16_t index, FxDataObj* root) {
    if (!roots.Set(index, root)) return 0;
    SetTag(FXTAG_OFX);
    return 1;
}

constexpr auto FxFileOFX::Rows() { return Describe(FxFile::Rows(), Copied<&FxFileOFX::m_mfaHeader>()); }

template <auto Roots>
constexpr auto FxFileOFX::RowsWithRoots() {
    return Describe(Rows(), Children<Roots>(FXTAG_OFX).Required().With(kWritesWholeList))
        .ChildOrder(FXTAG_OFX)
        .With(kIgnoresOtherAggregates);
}

const FxSchema& FxFileOFX::Schema() const {
    static constexpr auto description = Describe(Rows(), ValidTag(FXTAG_OFX).Required());
    return kSchema<description>;
}

FxFileRq::FxFileRq() { SetType(FXTAG_OFXFILERQ); }

const FxSchema& FxFileRq::Schema() const {
    static constexpr auto description = RowsWithRoots<&FxFileRq::m_roots>();
    return kSchema<description>;
}

FxFileRs::FxFileRs() { SetType(FXTAG_OFXFILERS); }

const FxSchema& FxFileRs::Schema() const {
    static constexpr auto description = RowsWithRoots<&FxFileRs::m_roots>();
    return kSchema<description>;
}
