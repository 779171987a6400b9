// The way into the cryptographic toolkit: encode, decode or digest a whole buffer in one call.
#pragma once

#include <cstdint>

#include "cvfxsd32/core/buffer.h"
#include "cvfxsd32/core/export.h"
#include "cvfxsd32/core/string.h"

enum FxSecStatus : int32_t {
    FXSEC_OK = 0,
    FXSEC_DIGESTINIT = 2,
    FXSEC_DIGESTFAILED = 3,
    FXSEC_ENCODEINIT = 4,
    FXSEC_ENCODEFAILED = 5,
    FXSEC_DECODEINIT = 6,
    FXSEC_DECODEFAILED = 7,
};

/// Names an algorithm: stores the address of the toolkit's description of it and returns 0.
using FxCryptoInfoGetter = int32_t (*)(uint8_t** infoType);

/// Writes no line breaks; skips blanks, tabs and line ends when it reads.
FX_API int32_t FxCryptoInfoBase64(uint8_t** infoType);
FX_API int32_t FxCryptoInfoSHA1(uint8_t** infoType);
FX_API int32_t FxCryptoInfoMD5(uint8_t** infoType);

namespace fx::crypto {

struct FxCryptoAlgObj;

/// What `FxEncode`, `FxDecode` and `FxDigest` share. Each serves any number of independent runs. A run reads all the
/// data of its input, wherever the cursor is, and does not take the input over.
///
/// An object that could not be set up (no memory, or an algorithm of the wrong kind) fails every run. A copy has an
/// algorithm and an output of its own.
class FX_API Facade {
public:
    virtual ~Facade();

    /// Owned by this object and overwritten by the next run. Its content means nothing after a failed run, except that
    /// a null input leaves it as it was.
    FxBuffer* GetOutputData() { return &m_output; }

protected:
    Facade(FxBuffer* input, FxCryptoInfoGetter getter) : m_input(input), m_getter(getter) {}
    Facade(const Facade& other) { *this = other; }
    Facade& operator=(const Facade& other);

    /// Replaces the algorithm object by one that the derived class has still to initialise.
    bool CreateAlgorithm();

    FxBuffer* m_input = nullptr;
    FxCryptoInfoGetter m_getter = nullptr;
    FxCryptoAlgObj* m_algorithm = nullptr;
    FxBuffer m_output{0, 0};
};

}  // namespace fx::crypto

class FX_API FxEncode : public fx::crypto::Facade {
public:
    FxEncode() : FxEncode(FxCryptoInfoBase64) {}
    FxEncode(FxCryptoInfoGetter getter) : FxEncode(nullptr, getter) {}
    /// Encodes at once; a failure leaves the output empty.
    FxEncode(FxBuffer* input, FxCryptoInfoGetter getter);
    FxEncode(const FxEncode& other);
    FxEncode& operator=(const FxEncode& other);

    FxSecStatus SetInputData(FxBuffer* input);

private:
    FxSecStatus Initialize();
    FxSecStatus EncodeData();
};

class FX_API FxDecode : public fx::crypto::Facade {
public:
    FxDecode() : FxDecode(FxCryptoInfoBase64) {}
    FxDecode(FxCryptoInfoGetter getter) : FxDecode(nullptr, getter) {}
    /// Decodes at once; a failure leaves the output empty.
    FxDecode(FxBuffer* input, FxCryptoInfoGetter getter);
    FxDecode(const FxDecode& other);
    FxDecode& operator=(const FxDecode& other);

    FxSecStatus SetInputData(FxBuffer* input);

private:
    FxSecStatus Initialize();
    FxSecStatus DecodeData();
};

class FX_API FxDigest : public fx::crypto::Facade {
public:
    FxDigest(FxCryptoInfoGetter getter = FxCryptoInfoSHA1);
    /// These two digest at once; a failure leaves the output empty.
    FxDigest(FxBuffer* input, FxCryptoInfoGetter getter);
    FxDigest(const FxString* input, FxCryptoInfoGetter getter);
    FxDigest(const FxDigest& other);
    FxDigest& operator=(const FxDigest& other);

    FxSecStatus SetInputData(FxBuffer* input);
    FxSecStatus SetInputStr(const FxString* input);

private:
    FxSecStatus Initialize();
    FxSecStatus DigestData();

    const FxString* m_inputString = nullptr;
};
