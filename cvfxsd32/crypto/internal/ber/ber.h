// ASN.1 values (ITU-T X.690): written as DER, read as BER.
//
// A template lists the components of a type in order, and an array of pointers says where each one's value lives:
//
//     constexpr FxBerEntry kPair[] = {
//         {FXBER_SEQUENCE},
//         {FXBER_INTEGER, FxBerDecodeInteger, FxBerEncodeInteger, 1},
//         {FXBER_ANY | FXBER_OPTIONAL, nullptr, nullptr, 2},
//         {FXBER_END},
//     };
//     void* values[] = {nullptr, &number, &extra};
//
// A null value is absent when encoding and unwanted when decoding. An entry without functions has an `FxCryptoItem`
// with its whole element as its value.
#pragma once

#include <cstdint>

#include "cvfxsd32/crypto/internal/frame/bytes.h"
#include "cvfxsd32/crypto/internal/frame/errors.h"

namespace fx::crypto {

enum FxBerResult : int32_t {
    FXBER_OK = 0,
    FXBER_CALLERNOMEMORY = 600,  ///< For a caller's own function or reader.
    FXBER_TRUNCATED = 2048,
    FXBER_MALFORMED = 2049,
    FXBER_TOOLONG = 2050,
    FXBER_NOMEMORY = 2051,
    FXBER_INCONSISTENT = 2052,  ///< A fault in the template or a value.
    FXBER_MISSING = 2053,
    FXBER_LENGTHMISMATCH = 2054,
    FXBER_UNEXPECTED = 2055,
    FXBER_NOSTREAM = 2056,
    FXBER_NOVALUE = 2057,
};

/// Leaves a code that it does not know as it is.
constexpr FxCryptoError FxCryptoMapBerError(FxBerResult result) {
    switch (result) {
        case FXBER_TRUNCATED: return FXCRYPTO_BADLENGTH;
        case FXBER_MALFORMED:
        case FXBER_MISSING:
        case FXBER_LENGTHMISMATCH:
        case FXBER_UNEXPECTED:
        case FXBER_NOSTREAM: return FXCRYPTO_BADDATA;
        case FXBER_TOOLONG: return FXCRYPTO_OUTPUTTOOSMALL;
        case FXBER_NOMEMORY:
        case FXBER_CALLERNOMEMORY: return FXCRYPTO_NOMEMORY;
        case FXBER_INCONSISTENT:
        case FXBER_NOVALUE: return FXCRYPTO_INTERNAL;
        default: return static_cast<FxCryptoError>(result);
    }
}

/// An entry's kind is an identifier octet, or one of the two values in its place, and flags.
enum FxBerKind : uint32_t {
    FXBER_INTEGER = 0x02,
    FXBER_BITSTRING = 0x03,
    FXBER_OCTETSTRING = 0x04,
    FXBER_OID = 0x06,
    /// As a tag number: the entry's value is, or starts with, an `FxCryptoItem` of the further identifier octets.
    FXBER_HIGHTAG = 0x1F,
    FXBER_CONSTRUCTED = 0x20,
    FXBER_SEQUENCE = 0x30,
    FXBER_SET = 0x31,
    /// Plus n: the tag [n]. It wraps the one entry that follows, and has no end entry, unless it is implicit.
    FXBER_CONTEXT = 0xA0,

    FXBER_ANY = 0x102,
    FXBER_END = 0x103,  ///< Of a group: a constructed entry and its components.

    FXBER_OPTIONAL = 0x200,
    /// A group whose one component repeats. Its encode function is called before each round, to set the component's
    /// value or to call `BerPieces::Close`.
    FXBER_REPEATED = 0x400,
    /// A primitive that a stream may hand to its decode function in pieces; all but the last carry this flag.
    FXBER_PIECEWISE = 0x800,
    FXBER_IMPLICIT = 0x1000,
    FXBER_SETORDER = 0x2000,  ///< An implicit group that stands for a SET.
    FXBER_INDEFINITE = 0x4000,
    /// A group that is read from a stream component by component, instead of as a whole.
    FXBER_STREAMED = 0x8000,
    /// With the tag of a string: it may come whole or in segments, and the entry that follows decodes either.
    FXBER_SEGMENTED = FXBER_INDEFINITE | FXBER_REPEATED | FXBER_CONSTRUCTED,
};

/// What a decode function is given.
struct BerElement {
    uint32_t kind = 0;     ///< The identifier octet, and `FXBER_PIECEWISE` if more content follows.
    FxCryptoItem highTag;  ///< The further identifier octets.
    FxCryptoItem content;
    FxCryptoItem whole;
};

/// Where an encode function puts its content. If it adds no piece, not even an empty one, the component is absent.
class BerPieces {
public:
    virtual FxBerResult Add(FxCryptoItem piece) = 0;
    virtual void Close() = 0;

protected:
    ~BerPieces() = default;
};

struct FxBerEntry {
    uint32_t kind;
    FxBerResult (*decode)(const BerElement& element, void* value) = nullptr;
    FxBerResult (*encode)(BerPieces& pieces, void* value) = nullptr;
    uint32_t valueIndex = 0;
    const char* name = nullptr;
};

/// As a value: the entry is passed over as if it were not in the template.
extern void* const kBerSkip;

class BerStream;

// `flags` are added to the kind of the first entry. If `location` is given, a failure stores there the path of named
// entries that leads to it, such as "list[2].name", or null. The caller frees that, like the result of `FxBerEncode`,
// with `FxCryptoFree`.

FxBerResult FxBerEncode(const FxBerEntry* entries, uint32_t flags, void* const* values, FxCryptoItem& out,
                        char** location = nullptr);
/// Decodes one value at the start of `bytes`. Items point into `bytes`.
FxBerResult FxBerDecode(const FxBerEntry* entries, uint32_t flags, FxCryptoItem bytes, uint32_t* consumed,
                        void* const* values, char** location = nullptr);
/// Decodes the stream's next value. Items point into its window and last only until that moves, so the decode functions
/// beneath a streamed group copy what they keep.
FxBerResult FxBerDecode(const FxBerEntry* entries, uint32_t flags, BerStream& stream, void* const* values,
                        char** location = nullptr);

}  // namespace fx::crypto
