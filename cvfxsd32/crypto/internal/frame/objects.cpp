#include "cvfxsd32/crypto/internal/frame/objects.h"

#include <span>

namespace fx::crypto {
namespace {

template <class Object>
bool IsValid(const Object* object) {
    return object && object->self == object && (object->tag & Object::kMarkMask) == Object::kMark;
}

template <class Object>
FxCryptoError Create(Object*& object) {
    object = New<Object>();
    return object ? FXCRYPTO_OK : FXCRYPTO_NOMEMORY;
}

template <class Object>
void Destroy(Object*& object) {
    if (IsValid(object)) delete object;
    object = nullptr;
}

}  // namespace

FxCryptoError AddPlainInfo(const FxCryptoInfoType& type, FxCryptoAlgObj& object, const void*) {
    return FxCryptoAddInfo(object, &type, nullptr);
}

FxCryptoError GetNoInfo(const FxCryptoInfoType&, const void*&, FxCryptoAlgObj&) { return FXCRYPTO_NOSUCHOPERATION; }

FxCryptoError FxCryptoCreateAlgObj(FxCryptoAlgObj*& object) { return Create(object); }

FxCryptoError FxCryptoCheckAlgObj(const FxCryptoAlgObj* object) {
    return IsValid(object) ? FXCRYPTO_OK : FXCRYPTO_BADALGOBJ;
}

void FxCryptoDestroyAlgObj(FxCryptoAlgObj*& object) { Destroy(object); }

FxCryptoError FxCryptoSetAlgInfo(FxCryptoAlgObj* object, FxCryptoInfoGetter getter, const void* parameters) {
    if (auto error = FxCryptoCheckAlgObj(object)) return error;
    uint8_t* address = nullptr;
    if (!getter || getter(&address) != FXCRYPTO_OK || !address) return FXCRYPTO_GETTERFAILED;
    const auto& type = *reinterpret_cast<const FxCryptoInfoType*>(address);

    // The handler counts too, because it outlives a list that was lost for want of memory.
    const bool holdsInfo = object->infos.count > 0 || object->handler;
    if (holdsInfo && &type != object->admitted) return FXCRYPTO_INFOALREADYSET;

    if (auto error = type.methods.AddInfo(type, *object, parameters)) return error;
    if (!type.methods.MakeHandler) return FXCRYPTO_OK;
    object->handler.reset(type.methods.MakeHandler(type, *object));
    return object->handler ? FXCRYPTO_OK : FXCRYPTO_NOMEMORY;
}

FxCryptoError FxCryptoCreateKeyObj(FxCryptoKeyObj*& key) { return Create(key); }

FxCryptoError FxCryptoCheckKeyObj(const FxCryptoKeyObj* key) {
    return !key || IsValid(key) ? FXCRYPTO_OK : FXCRYPTO_BADKEYOBJ;
}

void FxCryptoDestroyKeyObj(FxCryptoKeyObj*& key) { Destroy(key); }

FxCryptoError FxCryptoSetKeyInfo(FxCryptoKeyObj* key, const FxCryptoKeyInfoType& type, const void* value) {
    if (!IsValid(key)) return FXCRYPTO_BADKEYOBJ;
    if (key->infos.count > 0) return FXCRYPTO_INFOALREADYSET;
    return value ? type.AddInfo(*key, value) : FXCRYPTO_BADPARAMETER;
}

FxCryptoError FxCryptoGetInfo(FxCryptoKeyObj* key, const void*& value, const FxCryptoKeyInfoType& type) {
    if (!IsValid(key)) return FXCRYPTO_BADKEYOBJ;
    if (key->infos.count == 0) return FXCRYPTO_EMPTYKEY;
    if (FxCryptoFindInfo(*key, value, &type) == FXCRYPTO_OK) return FXCRYPTO_OK;
    if (auto error = type.DeriveInfo(value, *key)) return error;
    return FxCryptoAddInfo(*key, &type, value);
}

FxCryptoError FxCryptoAddInfo(InfoHolder& object, const void* type, const void* value) {
    FxCryptoInfoList& list = object.infos;
    void* pairs = list.pairs;
    if (auto error = FxCryptoPoolResize(object.pool, pairs, (list.count + 1) * sizeof *list.pairs)) {
        list = {};
        return error;
    }
    list.pairs = static_cast<FxCryptoInfoList::Pair*>(pairs);
    list.pairs[list.count++] = {type, value};
    return FXCRYPTO_OK;
}

FxCryptoError FxCryptoFindInfo(const InfoHolder& object, const void*& value, const void* type) {
    for (const auto& pair : std::span(object.infos.pairs, object.infos.count)) {
        if (pair.type != type) continue;
        value = pair.value;
        return FXCRYPTO_OK;
    }
    return FXCRYPTO_INFONOTHELD;
}

}  // namespace fx::crypto
