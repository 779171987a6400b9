#include "cvfxsd32/crypto/internal/ec/arithmetic.h"

namespace fx::crypto {
namespace {

bool IsThreeLess(FxCryptoItem a, FxCryptoItem p) {
    if (a.length != p.length) return false;
    uint32_t carry = 3;
    for (uint32_t i = a.length; i-- > 0; carry >>= 8) {
        carry += a.data[i];
        if (static_cast<uint8_t>(carry) != p.data[i]) return false;
    }
    return carry == 0;
}

/// m = 3 x^2 + a z^4, the numerator of the tangent's slope.
void SlopeTerm(const FxEcContext& context, EcFormula& f, const EcPoint& point, FxBigNum& m, FxBigNum& t) {
    if (context.slope == EcSlope::kMinusThree) {
        f.Square(t, point.z);
        f.Add(m, point.x, t);
        f.Sub(t, point.x, t);
        f.Mul(t, m, t);
    } else {
        f.Square(t, point.x);
    }
    f.Add(m, t, t);
    f.Add(m, m, t);
    if (context.slope == EcSlope::kMinusThree || context.slope == EcSlope::kZero) return;

    f.Square(t, point.z);
    f.Square(t, t);
    if (context.slope == EcSlope::kGeneral) f.Mul(t, t, context.a);
    f.Add(m, m, t);
}

/// u = x z^2 and s = y z^3, which bring a point to the denominator of another.
void Scale(EcFormula& f, const EcPoint& point, const FxBigNum& z, FxBigNum& u, FxBigNum& s) {
    f.Square(u, z);
    f.Mul(s, u, z);
    f.Mul(u, u, point.x);
    f.Mul(s, s, point.y);
}

}  // namespace

EcSlope FxEcChooseSlope(FxCryptoItem a, FxCryptoItem p) {
    const FxCryptoItem digits = a.WithoutLeadingZeros();
    if (digits.length == 0) return EcSlope::kZero;
    if (digits.length == 1) return digits.data[0] == 1 ? EcSlope::kOne : EcSlope::kGeneral;
    return IsThreeLess(a, p) ? EcSlope::kMinusThree : EcSlope::kGeneral;
}

FxEcResult FxEcDouble(FxEcContext& context, EcPoint& point) {
    if (!point.isFinite) return FXEC_OK;
    FxBigNum& m = context.temporaries[0];
    FxBigNum& s = context.temporaries[1];
    FxBigNum& t = context.temporaries[2];
    EcFormula f(context);
    SlopeTerm(context, f, point, m, t);

    f.Mul(point.z, point.y, point.z);  // z = 2 y z
    f.Double(point.z);
    f.Square(t, point.y);  // s = 4 x y^2
    f.Double(t);
    f.Mul(s, point.x, t);
    f.Double(s);
    f.Square(t, t);  // t = 8 y^4
    f.Double(t);
    f.Square(point.x, m);  // x = m^2 - 2 s
    f.Sub(point.x, point.x, s);
    f.Sub(point.x, point.x, s);
    f.Sub(s, s, point.x);  // y = m (s - x) - t
    f.Mul(s, s, m);
    f.Sub(point.y, s, t);

    point.isFinite = !point.z.Equals(0);  // a point of order 2 doubles to infinity
    return f.Result();
}

FxEcResult FxEcAdd(FxEcContext& context, const EcPoint& addend, bool zIsOne, EcPoint& sum) {
    if (!addend.isFinite) return FXEC_OK;
    EcFormula f(context);
    if (!sum.isFinite) {
        f.Copy(sum.x, addend.x);
        f.Copy(sum.y, addend.y);
        f.Copy(sum.z, zIsOne ? context.one : addend.z);
        sum.isFinite = true;
        return f.Result();
    }

    auto& [u1, s1, u2, s2, w, r] = context.temporaries;
    Scale(f, addend, sum.z, u2, s2);
    if (zIsOne) {
        f.Copy(u1, sum.x);
        f.Copy(s1, sum.y);
    } else {
        Scale(f, sum, addend.z, u1, s1);
    }
    f.Sub(w, u2, u1);
    f.Sub(r, s2, s1);
    if (auto error = f.Result()) return error;
    if (w.Equals(0)) {  // the points are equal or opposite
        sum.isFinite = r.Equals(0);
        return context.arithmetic.doublePoint(context, sum);
    }

    if (!zIsOne) f.Mul(sum.z, sum.z, addend.z);  // z = z1 z2 w
    f.Mul(sum.z, sum.z, w);
    f.Add(u1, u1, u2);  // u1 = (u1 + u2) w^2
    f.Square(u2, w);
    f.Mul(u1, u1, u2);
    f.Add(s1, s1, s2);  // s1 = (s1 + s2) w^3
    f.Mul(s1, s1, u2);
    f.Mul(s1, s1, w);
    f.Square(sum.x, r);  // x = r^2 - u1
    f.Sub(sum.x, sum.x, u1);
    f.Sub(u1, u1, sum.x);  // y = ((u1 - 2 x) r - s1) / 2
    f.Sub(u1, u1, sum.x);
    f.Mul(u1, u1, r);
    f.Sub(sum.y, u1, s1);
    f.Halve(sum.y);
    return f.Result();
}

FxEcResult FxEcToAffine(FxEcContext& context, const EcPoint& point, FxBigNum& x, FxBigNum& y) {
    FxBigNum& zInverse = context.temporaries[0];
    FxBigNum& factor = context.temporaries[1];
    EcFormula f(context);
    f.FromForm(zInverse, point.z);
    f.PlainInvert(zInverse);
    f.Square(factor, zInverse);  // which also divides by R, and so takes x and y out of their form
    f.PlainMul(x, point.x, factor);
    f.PlainMul(factor, factor, zInverse);
    f.PlainMul(y, point.y, factor);
    return f.Result();
}

}  // namespace fx::crypto
