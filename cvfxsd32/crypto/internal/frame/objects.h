// Algorithm objects and key objects, and the information that they hold.
//
// An algorithm object is created, given an info type, which makes its handler, and initialised, which binds the handler
// to an implementation. It is then fed any number of messages (operations.h). No state is shared between objects.
#pragma once

#include <memory>

#include "cvfxsd32/crypto/facade.h"
#include "cvfxsd32/crypto/internal/frame/bytes.h"
#include "cvfxsd32/crypto/internal/frame/errors.h"
#include "cvfxsd32/crypto/internal/frame/memory.h"

namespace fx::crypto {

struct FxCryptoAlgEntry;
struct FxCryptoInfoType;

/// The implementations on offer, in order of preference, ended by null.
using FxCryptoChooser = const FxCryptoAlgEntry* const*;

struct FxCryptoInfoList {
    struct Pair {
        const void* type;
        const void* value;
    };

    uint32_t count = 0;
    Pair* pairs = nullptr;  ///< A block of the object's pool.
};

/// What algorithm objects and key objects have in common.
struct InfoHolder : Wiped {
    explicit InfoHolder(uint32_t initialTag) : tag(initialTag) {}

    FxCryptoPool pool;
    FxCryptoInfoList infos;
    uint32_t tag;  ///< The mark of the kind of object, and flags.
    const InfoHolder* self = this;
};

/// Carries out the operations of one algorithm object. Its kinds are in handlers.h.
class FxCryptoHandler : public Wiped {
public:
    virtual ~FxCryptoHandler() = default;
};

/// Adds or removes padding in place. `length` counts the bytes at the start of the block, before and after.
using PaddingFunction = FxCryptoError (*)(uint8_t* block, uint32_t blockSize, uint32_t& length, FxCryptoAlgObj* random,
                                          const FxCancelCheck* cancel);

/// Where an implementation leaves word for the handler that binds it.
struct HandlerContext {
    PaddingFunction replacementPadding = nullptr;
};

struct FxCryptoAlgObj : InfoHolder {
    static constexpr uint32_t kMark = 0x14000000;
    static constexpr uint32_t kMarkMask = 0xFF000000;
    static constexpr uint32_t kKeylessDigest = 0x0D00;

    FxCryptoAlgObj() : InfoHolder(kMark) {}

    HandlerContext handlerContext;
    std::unique_ptr<FxCryptoHandler> handler;
    bool initialized = false;
    const FxCryptoInfoType* admitted = nullptr;  ///< The one type that may follow the first, such as a new IV.
};

struct FxCryptoKeyObj : InfoHolder {
    static constexpr uint32_t kMark = 0x00150000;
    static constexpr uint32_t kMarkMask = 0x00FF0000;
    static constexpr uint32_t kRsaPublic = 0x86;

    FxCryptoKeyObj() : InfoHolder(kMark) {}
};

/// The `AddInfo` of a type without parameters.
FxCryptoError AddPlainInfo(const FxCryptoInfoType& type, FxCryptoAlgObj& object, const void* parameters);
/// The `GetInfo` of a type without a record form.
FxCryptoError GetNoInfo(const FxCryptoInfoType& type, const void*& value, FxCryptoAlgObj& object);

struct FxCryptoTypeMethods {
    decltype(&AddPlainInfo) AddInfo = AddPlainInfo;
    /// Optional. Returns null when there is no memory.
    FxCryptoHandler* (*MakeHandler)(const FxCryptoInfoType& type, FxCryptoAlgObj& object) = nullptr;
    decltype(&GetNoInfo) GetInfo = GetNoInfo;
};

/// One kind of information for an algorithm object; its address is its identity.
struct FxCryptoInfoType {
    FxCryptoTypeMethods methods;
    /// Optional. Gives the object's state in an external form, in a block that the object owns.
    FxCryptoError (*encodeInfo)(FxCryptoAlgObj* object, FxCryptoItem& form) = nullptr;
    /// Optional. Sets a new object up from that form.
    FxCryptoError (*decodeInfo)(FxCryptoAlgObj* object, const FxCryptoItem* form, FxCryptoChooser chooser) = nullptr;
};

/// One form in which a key object holds its key; its address is its identity.
struct FxCryptoKeyInfoType {
    /// Copies the value into the key object.
    FxCryptoError (*AddInfo)(FxCryptoKeyObj& key, const void* value);
    /// Builds this form, in the key's pool, from another that the key holds.
    FxCryptoError (*DeriveInfo)(const void*& value, FxCryptoKeyObj& key);
};

/// The body of an `FxCryptoInfoGetter`.
inline int32_t YieldInfoType(const FxCryptoInfoType& type, uint8_t** infoType) {
    *infoType = reinterpret_cast<uint8_t*>(const_cast<FxCryptoInfoType*>(&type));
    return FXCRYPTO_OK;
}

FxCryptoError FxCryptoCreateAlgObj(FxCryptoAlgObj*& object);
FxCryptoError FxCryptoCheckAlgObj(const FxCryptoAlgObj* object);
/// Sets the pointer to null, whether or not it was that of a valid object.
void FxCryptoDestroyAlgObj(FxCryptoAlgObj*& object);
/// The info type says what `parameters` points to; it is copied.
FxCryptoError FxCryptoSetAlgInfo(FxCryptoAlgObj* object, FxCryptoInfoGetter getter, const void* parameters);

FxCryptoError FxCryptoCreateKeyObj(FxCryptoKeyObj*& key);
/// Accepts null, which stands for no key.
FxCryptoError FxCryptoCheckKeyObj(const FxCryptoKeyObj* key);
void FxCryptoDestroyKeyObj(FxCryptoKeyObj*& key);
/// A key object takes one key, once.
FxCryptoError FxCryptoSetKeyInfo(FxCryptoKeyObj* key, const FxCryptoKeyInfoType& type, const void* value);
/// Derives the form, and keeps it, if the key does not hold it yet. The value belongs to the key.
FxCryptoError FxCryptoGetInfo(FxCryptoKeyObj* key, const void*& value, const FxCryptoKeyInfoType& type);

/// When memory runs out the whole list is lost.
FxCryptoError FxCryptoAddInfo(InfoHolder& object, const void* type, const void* value);
FxCryptoError FxCryptoFindInfo(const InfoHolder& object, const void*& value, const void* type);

/// Null when the object does not hold the type.
template <class Value>
const Value* HeldInfo(const InfoHolder& object, const void* type) {
    const void* value = nullptr;
    FxCryptoFindInfo(object, value, type);
    return static_cast<const Value*>(value);
}

/// Adds a pool copy of `count` values.
template <class Value>
FxCryptoError AddInfoCopy(InfoHolder& object, const void* type, const Value* values, size_t count = 1) {
    if (auto error = CopyIntoPool(object.pool, values, count)) return error;
    return FxCryptoAddInfo(object, type, values);
}

}  // namespace fx::crypto
