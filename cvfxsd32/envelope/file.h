// What travels over the wire: a block of header lines, then the body. A file is the object that a host hands to the
// builder and to the parser.
#pragma once

#include "cvfxsd32/common/factory_list.h"
#include "cvfxsd32/envelope/mime_headers.h"
#include "cvfxsd32/envelope/root.h"
#include "cvfxsd32/framework/members.h"

class FxFile;
using FxDynamicArrayFile = FxFactoryList<FxFile, &FxDataObjFactory::NewFile>;

/// A MIME container: named headers, then a body, then parts between boundaries. Before the first delimiter, the body is
/// what MIME calls the preamble. A file is written, but its parts are not read.
class FX_API FxFile : public FxDataObj {
public:
    FxFile();

    /// A header of the OFX block. A blank value, one with a line end, a zero byte or "<", and a MIME header's tag, are
    /// refused.
    uint16_t SetHeader(FxHeaderTag tag, const FxString& value);
    /// Null when none is stored, although a default would be written.
    FxString* GetHeader(FxHeaderTag tag) const;

    /// MIME headers come in through `HandleHeader`. Names match whatever their case.
    FxMIMEHeader* GetMIMEHeader(uint16_t index) const { return m_mimeHeaders.Get(index); }
    FxMIMEHeader* GetMIMEHeader(const FxString* name) const;
    FxMIMEHeader* GetMIMEHeader(int index) const { return GetMIMEHeader(static_cast<uint16_t>(index)); }
    uint16_t GetNumberMIMEHeaders() const { return m_mimeHeaders.Entries(); }

    /// Refuses all but one to 70 of the characters that MIME allows in a boundary, the last not a space.
    uint16_t SetBoundary(const FxString& boundary);
    const FxString& GetBoundary() const { return m_boundary; }

    uint16_t SetMIMEBody(const FxString& body);
    const FxString& GetMIMEBody() const { return m_body; }

    /// Takes ownership. From then on this file writes the part's headers.
    uint16_t SetSubfile(uint16_t index, FxFile* part) { return m_parts.Set(index, part); }
    uint16_t AppendSubfile(FxFile* part) { return SetSubfile(m_parts.Entries(), part); }
    FxFile* GetSubfile(uint16_t index) const { return m_parts.At(index); }
    uint16_t GetNumberOfSubfiles() const { return m_parts.Entries(); }

    uint16_t DeepCopyFrom(FxFile* source);

    virtual FxBuildStatus BuildHeaders(FxBuilder* builder) const;
    /// 1 when a value is stored.
    virtual uint16_t ValidateHeader(FxHeaderTag tag) const { return GetHeader(tag) != nullptr; }
    virtual uint16_t ValidateHeaders();
    /// Installs the process-wide factory; null is refused.
    virtual uint16_t SetFactory(FxDataObjFactory* factory) { return factory && FxDataObj::SetFactory(factory); }

    /// Refuses with `FXPARSE_REFUSED` and a warning, storing nothing, what would not read back: an OFX header's value
    /// that `SetHeader` refuses for its text, and a MIME header whose value holds a line end or a zero byte (in an OFX
    /// file also "<"), or whose name is not one or more printable ASCII characters other than ":" (in an OFX file also
    /// "<"). A new MIME header once the file holds 65,535 is refused the same way. One without a name (the parser gives
    /// none in an OFX block after MIME headers, nor for a name that MIME would not read) is skipped with a warning:
    /// nothing is stored, and the result is `FXPARSE_OK`.
    FxParseStatus HandleHeader(FxHeaderTag tag, const FxString& value, FxString* name) override;
    FxParseStatus HandleTagStart(const FxTagDictionaryEntry* entry) override;
    using FxDataObj::HandleTagElement;
    FxParseStatus HandleTagElement(const FxTagDictionaryEntry* entry, const FxString& text) override;
    uint16_t GetArrayOfValidTags(FxArrayOfTags& tags) const override;
    /// Each part is built by a default builder, with the required check, and is given its length and type as headers.
    /// A plain file's MIME headers end with a blank line when anything follows them, and its body is written as its
    /// bytes, zero bytes too. A part or body with a line that begins with "--" and the boundary fails the build with
    /// `FXBUILD_BADVALUE`, and so does a header that `HandleHeader` or `SetHeader` would refuse, and a zero byte in an
    /// OFX file's body.
    FxBuildStatus Build(FxBuilder* builder) const override;

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
    static constexpr auto Rows();

private:
    /// Whether a file is a part belongs to its place, and is not copied.
    struct Place {
        Place() = default;
        Place(const Place&) {}
        Place& operator=(const Place&) { return *this; }
        bool isPart = false;
    };

    /// Tells each file that it takes, also by copying, that it is a part.
    class FX_API Parts : public FxDynamicArrayFile {
    public:
        Parts() {}
        Parts(const Parts& other) : FxDynamicArrayFile(other) { TellAll(); }
        Parts& operator=(const Parts& other);
        uint16_t Set(uint16_t index, FxDataObj* part) override;

    private:
        void TellAll();
    };

    /// Whether the file is a part of this one, at any depth.
    bool Holds(const FxFile& file) const;
    FxBuildStatus BuildPart(FxBuilder& builder, FxFile& part) const;
    FxBuildStatus BuildBoundary(FxBuilder& builder, const char* end) const;

    Place m_place;
    FxDynamicArrayMIMEHeader m_mimeHeaders;
    FxDynamicArrayString m_headerValues{FXHEADER_NOTSET};
    FxString m_boundary;
    FxString m_body;
    Parts m_parts;
};

/// A file with the OFX header block. One that a host constructs reads both message-set versions; the factory's has the
/// factory's version.
class FX_API FxFileOFX : public FxFile {
public:
    FxFileOFX();

    /// Stores the default of each header that has no value. Version 0 means the file's.
    virtual uint16_t AddDefaultOFXHeaders(uint16_t version = 0);

    /// Makes the default VERSION of a version-1 file "103" instead of "102".
    virtual void SetMFAHeaderRequired(uint16_t required) { m_mfaHeader = required; }
    virtual uint16_t GetMFAHeaderRequired() const { return m_mfaHeader; }

    /// Writes the default of each header that has no value.
    FxBuildStatus BuildHeaders(FxBuilder* builder) const override;
    /// Warns about each missing or unknown value. 0 only for a DATA, ENCODING or COMPRESSION that cannot be read, and
    /// for a value that could not be written.
    uint16_t ValidateHeaders() override;

    FxParseStatus HandleTagStart(const FxTagDictionaryEntry* entry) override;
    using FxFile::HandleTagElement;
    FxParseStatus HandleTagElement(const FxTagDictionaryEntry* entry, const FxString& text) override;
    /// Needs a root and a stored OFXHEADER, so call `AddDefaultOFXHeaders` before a build with the required check.
    uint16_t AllRequiredPresent() override;

protected:
    const FxSchema& Schema() const override;
    static constexpr auto Rows();
    template <auto Roots>
    static constexpr auto RowsWithRoots();

    uint16_t StoreRoot(FxDynamicArrayDataObj& roots, uint16_t index, FxDataObj* root);

private:
    const char* DefaultValue(FxHeaderTag tag, uint16_t version) const;
    bool CheckHeader(FxHeaderTag tag);

    uint16_t m_mfaHeader = 0;
};

using FxDynamicArrayRequest = FxFactoryList<FxRequest, &FxDataObjFactory::NewRequest>;

/// A request document.
class FX_API FxFileRq : public FxFileOFX {
public:
    FxFileRq();

    uint16_t SetRequest(uint16_t index, FxRequest* root) { return StoreRoot(m_roots, index, root); }
    uint16_t AppendRequest(FxRequest* root) { return SetRequest(m_roots.Entries(), root); }
    FxRequest* GetRequest(uint16_t index) const { return m_roots.At(index); }
    uint16_t GetNumberOfRequest() const { return m_roots.Entries(); }

    uint16_t DeepCopyFrom(FxFileRq* source) { return FxFile::DeepCopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxDynamicArrayRequest m_roots;
};

using FxDynamicArrayResponse = FxFactoryList<FxResponse, &FxDataObjFactory::NewResponse>;

/// A reply document.
class FX_API FxFileRs : public FxFileOFX {
public:
    FxFileRs();

    uint16_t SetResponse(uint16_t index, FxResponse* root) { return StoreRoot(m_roots, index, root); }
    uint16_t AppendResponse(FxResponse* root) { return SetResponse(m_roots.Entries(), root); }
    FxResponse* GetResponse(uint16_t index) const { return m_roots.At(index); }
    uint16_t GetNumberOfResponse() const { return m_roots.Entries(); }

    uint16_t DeepCopyFrom(FxFileRs* source) { return FxFile::DeepCopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxDynamicArrayResponse m_roots;
};
