// Points of a prime curve in Jacobian coordinates (IEEE 1363), over field elements in Montgomery form.
#pragma once

#include "cvfxsd32/crypto/internal/bignum/montgomery.h"
#include "cvfxsd32/crypto/internal/ec/curves.h"

namespace fx::crypto {

/// (x / z^2, y / z^3). A new one is the point at infinity.
struct EcPoint {
    FxBigNum x, y, z;
    bool isFinite = false;
};

/// The curves for whose coefficient a doubling has a shorter way.
enum class EcSlope { kGeneral = -1, kZero = 0, kOne = 1, kMinusThree = -3 };

struct FxEcContext;

/// `context` is null before.
FxEcResult FxEcNewContext(FxEcContext*& context, const FxEcArithmetic& arithmetic);
void FxEcFreeContext(FxEcContext*& context);
/// Loads the curve, the scalar unless it is empty, and the point, which has the curve's length. It gives
/// `FXALG_BADDATA` for a point that is not on the curve, and `FXEC_UNSUITEDTABLE` for a table, if one is given, that
/// does not start with the point.
FxEcResult FxEcSetup(FxEcContext& context, const FxEcParams& params, FxCryptoItem scalar, FxCryptoItem point,
                     FxCryptoItem table);
EcSlope FxEcChooseSlope(FxCryptoItem a, FxCryptoItem p);

FxEcResult FxEcDouble(FxEcContext& context, EcPoint& point);
/// With `zIsOne` the z of `addend` is not read.
FxEcResult FxEcAdd(FxEcContext& context, const EcPoint& addend, bool zIsOne, EcPoint& sum);
/// Gives the coordinates of a finite point as plain numbers.
FxEcResult FxEcToAffine(FxEcContext& context, const EcPoint& point, FxBigNum& x, FxBigNum& y);

struct EcTableLayout {
    uint32_t width;
    uint32_t pointsPerWindow;
    uint32_t windows;
    uint32_t pointSize;
    uint64_t totalSize;
};

FxEcResult FxEcTableLayout(const FxEcParams& params, EcTableLayout& layout, FxCryptoItem table);

/// These two set the context's product to its scalar, which is not 0, times its point.
FxEcResult FxEcMulGeneric(FxEcContext& context);
FxEcResult FxEcMulFixedBase(FxEcContext& context, FxCryptoItem table, const FxEcParams& params);

/// The operations through which a parameter object computes.
struct FxEcArithmetic {
    decltype(&FxMontWordInverse) wordInverse = FxMontWordInverse;
    decltype(&FxMontToForm) toForm = FxMontToForm;
    decltype(&FxMontFromForm) fromForm = FxMontFromForm;
    decltype(&FxMontSquare) square = FxMontSquare;
    decltype(&FxMontMultiply) multiply = FxMontMultiply;
    decltype(&FxBigNumModMul) modMul = FxBigNumModMul;
    decltype(&FxBigNumModInverse) modInverse = FxBigNumModInverse;
    decltype(&FxBigNumModSub) modSub = FxBigNumModSub;
    decltype(&FxBigNumModAdd) modAdd = FxBigNumModAdd;
    decltype(&FxEcNewContext) newContext = FxEcNewContext;
    decltype(&FxEcFreeContext) freeContext = FxEcFreeContext;
    decltype(&FxEcSetup) setup = FxEcSetup;
    decltype(&FxEcChooseSlope) chooseSlope = FxEcChooseSlope;
    decltype(&FxEcDouble) doublePoint = FxEcDouble;
    decltype(&FxEcAdd) addPoint = FxEcAdd;
    decltype(&FxEcToAffine) toAffine = FxEcToAffine;
};

/// The working record of one scalar multiplication.
struct FxEcContext : Wiped {
    explicit FxEcContext(const FxEcArithmetic& operations) : arithmetic(operations) {}

    const FxEcArithmetic& arithmetic;
    FxBigNum p;
    Limb inverse = 0;
    FxBigNum one;  ///< In Montgomery form, like `a`.
    FxBigNum a;    ///< Only for the general slope.
    EcSlope slope = EcSlope::kGeneral;

    FxBigNum scalar;
    EcPoint point;  ///< These two have no z.
    EcPoint negatedPoint;
    EcPoint product;

    FxBigNum temporaries[6];
    FxBigNum spare;
};

/// Runs the steps of a formula, each of which may write over its operands. After a failure it does nothing more, so one
/// look at `Result` serves for all.
class EcFormula {
public:
    explicit EcFormula(FxEcContext& context) : m_context(context), m_operations(context.arithmetic) {}

    FxBigNumResult Result() const { return m_result; }

    void Read(FxBigNum& out, FxCryptoItem octets) { Run(FxBigNumFromOctets, octets, out); }
    void Copy(FxBigNum& out, const FxBigNum& a) { Run(FxBigNumCopy, a, out); }
    void Add(FxBigNum& out, const FxBigNum& a, const FxBigNum& b) { Run(m_operations.modAdd, a, b, m_context.p, out); }
    void Sub(FxBigNum& out, const FxBigNum& a, const FxBigNum& b) { Run(m_operations.modSub, a, b, m_context.p, out); }
    void Double(FxBigNum& a) { Add(a, a, a); }
    void Negate(FxBigNum& out, const FxBigNum& a) { Sub(out, m_context.p, a); }
    void Halve(FxBigNum& a) {
        if (!FxBigNumIsEven(a)) Run(FxBigNumAddInPlace, m_context.p, a);
        if (m_result == FXBIG_OK) FxBigNumHalve(a);
    }

    void Mul(FxBigNum& out, const FxBigNum& a, const FxBigNum& b) {
        Replace(out, m_operations.multiply, a, b, m_context.p, m_context.inverse);
    }
    void Square(FxBigNum& out, const FxBigNum& a) {
        Replace(out, m_operations.square, a, m_context.p, m_context.inverse);
    }
    void ToForm(FxBigNum& a) { Replace(a, m_operations.toForm, a, m_context.p); }
    void FromForm(FxBigNum& out, const FxBigNum& a) {
        Replace(out, m_operations.fromForm, a, m_context.p, m_context.inverse);
    }

    /// These two know nothing of the Montgomery form.
    void PlainMul(FxBigNum& out, const FxBigNum& a, const FxBigNum& b) {
        Replace(out, m_operations.modMul, a, b, m_context.p);
    }
    void PlainInvert(FxBigNum& a) { Replace(a, m_operations.modInverse, a, m_context.p); }

    /// Reads the two halves of `coordinates` as they are.
    void ReadPoint(EcPoint& out, FxCryptoItem coordinates) {
        Read(out.x, coordinates.Take(coordinates.length / 2));
        Read(out.y, coordinates);
        out.isFinite = true;
    }

private:
    template <class Operation, class... Arguments>
    void Run(Operation operation, Arguments&... arguments) {
        if (m_result == FXBIG_OK) m_result = operation(arguments...);
    }

    template <class Operation, class... Arguments>
    void Replace(FxBigNum& out, Operation operation, const Arguments&... arguments) {
        Run(operation, arguments..., m_context.spare);
        FxBigNumSwap(out, m_context.spare);
    }

    FxEcContext& m_context;
    const FxEcArithmetic& m_operations;
    FxBigNumResult m_result = FXBIG_OK;
};

}  // namespace fx::crypto
