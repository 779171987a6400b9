// The toolkit's results. Success is 0 in every enumeration, so `if (auto error = Step()) return error;` passes a
// failure on.
#pragma once

#include <cstdint>

namespace fx::crypto {

/// What the operations on algorithm and key objects return.
enum FxCryptoError : int32_t {
    FXCRYPTO_OK = 0,
    FXCRYPTO_INFOALREADYSET = 512,
    FXCRYPTO_BADPARAMETER = 513,
    FXCRYPTO_NOTINITIALIZED = 514,
    FXCRYPTO_NOHANDLER = 515,
    FXCRYPTO_BADALGOBJ = 516,
    FXCRYPTO_WRONGHANDLER = 517,
    FXCRYPTO_NOMEMORY = 518,
    FXCRYPTO_CANCELLED = 519,
    FXCRYPTO_INTERNAL = 520,
    FXCRYPTO_RESERVED_A = 521,
    FXCRYPTO_RESERVED_B = 522,
    FXCRYPTO_ABORTED = 523,
    FXCRYPTO_BADDATA = 524,
    FXCRYPTO_BADLENGTH = 525,
    FXCRYPTO_NOTSUPPORTED = 527,
    FXCRYPTO_RESERVED_C = 528,
    FXCRYPTO_EMPTYKEY = 529,
    FXCRYPTO_BADKEYOBJ = 530,
    FXCRYPTO_GETTERFAILED = 531,
    FXCRYPTO_UNUSABLEKEY = 533,
    FXCRYPTO_BADMODE = 534,
    FXCRYPTO_INFONOTHELD = 535,
    FXCRYPTO_OUTPUTTOOSMALL = 536,
    FXCRYPTO_RANDOMNOTINITIALIZED = 538,
    FXCRYPTO_NORANDOM = 539,
    FXCRYPTO_NOSUCHOPERATION = 541,
    FXCRYPTO_WRONGFORM = 542,
    FXCRYPTO_NOIMPLEMENTATION = 545,
    FXCRYPTO_BADEXPONENT = 547,
    FXCRYPTO_NULLINPUT = 548,
    FXCRYPTO_RESERVED_D = 550,
    FXCRYPTO_RESERVED_E = 551,
};

/// What the implementation of an algorithm returns. No implementation here gives the reserved ones or `FXALG_ABORTED`.
enum FxAlgStatus : int32_t {
    FXALG_OK = 0,
    FXALG_CANCELLED = 1,
    FXALG_CONTEXTPRESENT = 2,
    FXALG_RESERVED_A = 3,
    FXALG_RESERVED_B = 4,
    FXALG_BADDATA = 5,
    FXALG_BADLENGTH = 6,
    FXALG_UNUSABLEKEY = 7,
    FXALG_INFONOTHELD = 9,
    FXALG_OUTPUTTOOSMALL = 10,
    FXALG_BADMODE = 11,
    FXALG_RESERVED_C = 12,
    FXALG_NOTSUPPORTED = 13,
    FXALG_BADPARAMETER = 15,
    FXALG_NOMEMORY = 16,
    FXALG_BADEXPONENT = 17,
    FXALG_ABORTED = 18,
    FXALG_RESERVED_D = 19,
    FXALG_RESERVED_E = 20,
};

constexpr FxCryptoError FxCryptoMapAlgError(FxAlgStatus status) {
    switch (status) {
        case FXALG_OK: return FXCRYPTO_OK;
        case FXALG_CANCELLED: return FXCRYPTO_CANCELLED;
        case FXALG_RESERVED_A: return FXCRYPTO_RESERVED_A;
        case FXALG_RESERVED_B: return FXCRYPTO_RESERVED_B;
        case FXALG_BADDATA: return FXCRYPTO_BADDATA;
        case FXALG_BADLENGTH: return FXCRYPTO_BADLENGTH;
        case FXALG_UNUSABLEKEY: return FXCRYPTO_UNUSABLEKEY;
        case FXALG_INFONOTHELD: return FXCRYPTO_INFONOTHELD;
        case FXALG_OUTPUTTOOSMALL: return FXCRYPTO_OUTPUTTOOSMALL;
        case FXALG_BADMODE: return FXCRYPTO_BADMODE;
        case FXALG_RESERVED_C: return FXCRYPTO_RESERVED_C;
        case FXALG_NOTSUPPORTED: return FXCRYPTO_NOTSUPPORTED;
        case FXALG_BADPARAMETER: return FXCRYPTO_BADPARAMETER;
        case FXALG_NOMEMORY: return FXCRYPTO_NOMEMORY;
        case FXALG_BADEXPONENT: return FXCRYPTO_BADEXPONENT;
        case FXALG_ABORTED: return FXCRYPTO_ABORTED;
        case FXALG_RESERVED_D: return FXCRYPTO_RESERVED_D;
        case FXALG_RESERVED_E: return FXCRYPTO_RESERVED_E;
        default: return FXCRYPTO_INTERNAL;
    }
}

/// The caller's way to stop a long operation: it is asked between steps, and any answer but 0 cancels. A null record or
/// a null function never does.
struct FxCancelCheck {
    int32_t (*function)(void* context);
    void* context;
};

}  // namespace fx::crypto
