// The one place that decides how the tools compute the elementary functions.
// The Linux and the Windows builds must write the same bytes for the same
// input, and the C runtimes of the two round sin, cos, atan2 and pow
// differently in the last bits, so every tool calls these instead. They are
// computed here from IEEE double addition, multiplication, division and
// comparison alone (no C runtime call), in double-double arithmetic, so every
// SSE2 build without fused multiply-add returns the same bits.
//
// Accuracy: each function first computes its value to about 2^-86 relative
// (PowInt: 2^-96 for |n| <= 1000, 2^-75 at |n| = 2^31) and rounds that once
// to the nearest double. The result is therefore the correctly rounded value
// unless the exact value lies that close to the midpoint between two doubles
// (one input in 10^10 or so); then it may be 1 ulp off, never more. This
// holds for every finite argument of Sin and Cos: below 2^21 in magnitude
// they are reduced by pi / 2 held in 192 bits, above it by the product with
// the 1280 bits of 2 / pi that matter, both exact enough for the closest
// approach of any double to a multiple of pi / 2.
#ifndef FRAME_FMATH_H_
#define FRAME_FMATH_H_

namespace fmath {

// sin x for x in radians. NaN for NaN and for infinite x; Sin(-0) is -0.
double Sin(double x);

// cos x for x in radians. NaN for NaN and for infinite x.
double Cos(double x);

// The angle in (-pi, pi] of the point (x, y) seen from the origin, with the
// special values of C's atan2: signed zeros choose between 0 and pi
// (atan2(+-0, -0) = +-pi, atan2(+-0, +0) = +-0), infinities give multiples of
// pi / 4, NaN if either argument is NaN.
double Atan2(double y, double x);

// IEEE square root: correctly rounded on every platform.
double Sqrt(double x);

// x raised to the power 2.0: the product x * x, rounded once, which is also
// what a correctly rounded power function returns for that exponent.
inline double Square(double x) { return x * x; }

// base raised to the integer power n, for every int n (negative and INT_MIN
// included), correctly rounded as for Sin. Follows pow for the special
// values: PowInt(anything, 0) = 1; results too large give +-infinity, too
// small give +-0 (the sign is that of base for odd n); PowInt(+-0, n < 0) is
// +-infinity; NaN base gives NaN for n != 0.
double PowInt(double base, int n);

}  // namespace fmath

#endif  // FRAME_FMATH_H_
