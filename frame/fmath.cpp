#include "frame/fmath.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "frame/double_double.h"
#include "frame/fmath_tables.h"

namespace fmath {
namespace {

using dd::CDoubleDouble;
namespace tables = fmath_tables;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Adding and subtracting this rounds a double below 2^51 to an integer.
constexpr double kRoundToInteger = 0x1.8p52;

constexpr CDoubleDouble kHalfPi = {tables::kHalfPiHi, tables::kHalfPiLo};
constexpr CDoubleDouble kPi = {tables::kPiHi, tables::kPiLo};

std::uint64_t BitsOf(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

// 2^e. REQUIRES: -1022 <= e <= 1023.
double PowerOfTwo(int e) {
  std::uint64_t bits = static_cast<std::uint64_t>(e + 1023) << 52;
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// The e with 2^e <= |x| < 2^(e + 1), subnormal x included. REQUIRES: x
// finite and not zero.
int ExponentOf(double x) {
  int biased = static_cast<int>((BitsOf(x) >> 52) & 0x7ff);
  if (biased == 0) return ExponentOf(x * 0x1p64) - 64;
  return biased - 1023;
}

// x * 2^e, exact. REQUIRES: -2044 <= e <= 2046 and a normal (or zero)
// result: the two factors are then normal and the first product cannot
// round either.
double ScaleExactly(double x, int e) {
  int first = e / 2;
  return x * PowerOfTwo(first) * PowerOfTwo(e - first);
}

CDoubleDouble Half(CDoubleDouble a) { return {a.hi * 0.5, a.lo * 0.5}; }

// The j with |x - j / 128| <= 1 / 256, by exact operations (a rounded
// x * 128 + 0.5 could step past the midpoint). REQUIRES: 0 <= x < 2^20.
int NearestStep(double x) { return (static_cast<int>(x * 256) + 1) / 2; }

// |x| = k * pi / 2 + r with |r| <= pi / 4 (a hair more where k was rounded
// the other way); quadrant = k mod 4.
struct CReducedAngle {
  int quadrant;
  CDoubleDouble r;
};

// Below this the reduction by pieces of pi / 2 is exact (k < 2^21).
constexpr double kModerateLimit = 0x1p21;

// REQUIRES: 0 <= ax < kModerateLimit.
CReducedAngle ReduceModerate(double ax) {
  double k = (ax * tables::kTwoOverPi + kRoundToInteger) - kRoundToInteger;
  // Each k * piece is exact and ax - k * first piece is exact (the two are
  // within a factor 2). While the running sum cancels, each further
  // subtraction is exact too; once it stops canceling, the rounding errors
  // are kept in lo, so r carries about 100 correct bits even when ax lies
  // close to a multiple of pi / 2.
  CDoubleDouble r = {ax - k * tables::kHalfPiPieces[0], 0.0};
  for (int i = 1; i < 6; ++i) {
    CDoubleDouble s = dd::TwoSum(r.hi, -k * tables::kHalfPiPieces[i]);
    r = {s.hi, r.lo + s.lo};
  }
  return {static_cast<int>(static_cast<std::int64_t>(k) & 3), dd::Normalize(r.hi, r.lo)};
}

// Bits [from, from + 32) of the number held in count 32-bit words, least
// significant word first. REQUIRES: 0 <= from, from / 32 < count.
std::uint32_t WordAt(const std::uint32_t* words, int count, int from) {
  int index = from / 32;
  std::uint64_t low = words[index];
  std::uint64_t high = index + 1 < count ? words[index + 1] : 0;
  return static_cast<std::uint32_t>(((high << 32) | low) >> (from % 32));
}

// The reduction of large arguments: ax * 2 / pi with integers, using only
// the bits of 2 / pi that matter for ax (the earlier ones give multiples of
// 4, the later ones less than 2^-170). REQUIRES: kModerateLimit <= ax, finite.
CReducedAngle ReduceLarge(double ax) {
  constexpr int kWindow = 8;  // words of 2 / pi multiplied
  constexpr int kProductWords = kWindow + 2;
  std::uint64_t bits = BitsOf(ax);
  int e = static_cast<int>(bits >> 52) - 1075;  // ax = m * 2^e
  std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);

  // Word i of 2 / pi weighs 2^(-32 (i + 1)), so m times it weighs
  // 2^(e - 32 (i + 1)): skip the words where that is 4 or more.
  int first = e <= 1 ? 0 : (e - 1 + 31) / 32 - 1;
  int shift = e - 32 * (first + 1);  // -63 .. 1

  std::uint32_t product[kProductWords] = {};
  const std::uint32_t mantissaWords[2] = {static_cast<std::uint32_t>(m), static_cast<std::uint32_t>(m >> 32)};
  for (int w = 0; w < kWindow; ++w) {
    std::uint64_t g = tables::kTwoOverPiBits[first + kWindow - 1 - w];
    std::uint64_t carry = 0;
    for (int j = 0; j < 2; ++j) {
      std::uint64_t t = g * mantissaWords[j] + product[w + j] + carry;
      product[w + j] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    product[w + 2] = static_cast<std::uint32_t>(carry);
  }

  // ax * 2 / pi = product * 2^(shift - 32 (kWindow - 1)).
  int point = 32 * (kWindow - 1) - shift;
  int quadrant = static_cast<int>(WordAt(product, kProductWords, point) & 3);
  constexpr int kFractionWords = 6;
  std::uint32_t fraction[kFractionWords];  // most significant first
  for (int i = 0; i < kFractionWords; ++i) {
    fraction[i] = WordAt(product, kProductWords, point - 32 * (i + 1));
  }
  // Round to the nearest multiple: a fraction f >= 1/2 becomes f - 1, taken
  // in integers as the negated two's complement so no bit is lost when f
  // lies close to 1.
  bool negative = (fraction[0] >> 31) != 0;
  if (negative) {
    quadrant = (quadrant + 1) & 3;
    std::uint64_t carry = 1;
    for (int i = kFractionWords - 1; i >= 0; --i) {
      std::uint64_t t = static_cast<std::uint64_t>(~fraction[i]) + carry;
      fraction[i] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
  }
  CDoubleDouble f = {0.0, 0.0};
  for (int i = kFractionWords - 1; i >= 0; --i) {
    // Each word is exact in a double and above everything summed so far.
    f = dd::AddSmaller({fraction[i] * PowerOfTwo(-32 * (i + 1)), 0.0}, f);
  }
  CDoubleDouble r = dd::Mul(f, kHalfPi);
  return {quadrant, negative ? dd::Neg(r) : r};
}

CReducedAngle Reduce(double ax) { return ax < kModerateLimit ? ReduceModerate(ax) : ReduceLarge(ax); }

// sin t and 1 - cos t for |t| <= 2^-8 (and a little more).
struct CSmallSinCos {
  CDoubleDouble sin;
  CDoubleDouble oneMinusCos;
};

CSmallSinCos SinCosOfSmall(CDoubleDouble t) {
  constexpr CDoubleDouble kOneSixth = {tables::kOneSixthHi, tables::kOneSixthLo};
  CDoubleDouble z = dd::MulLoose(t, t);
  CDoubleDouble tCubedSixth = dd::MulLoose(z, dd::MulLoose(t, kOneSixth));
  double zh = z.hi;
  // Taylor series. The terms after t^3 / 6 and z / 2 weigh less than 2^-38
  // and 2^-36 of the whole and need only double precision.
  double sinTail = t.hi * zh * zh * (1.0 / 120 - zh * (1.0 / 5040 - zh * (1.0 / 362880 - zh * (1.0 / 39916800))));
  CDoubleDouble sinT = dd::AddSmaller(t, {-tCubedSixth.hi, sinTail - tCubedSixth.lo});
  double cosTail = zh * zh * (1.0 / 24 - zh * (1.0 / 720 - zh * (1.0 / 40320 - zh * (1.0 / 3628800))));
  CDoubleDouble oneMinusCos = dd::AddSmaller(Half(z), {-cosTail, 0.0});
  return {sinT, oneMinusCos};
}

// sin r, or cos r when wantCos, for |r| <= pi / 4 and a little more. With
// a = j / 128 the nearest step of the table and r = a + t:
// sin r = sin a + (cos a sin t - sin a (1 - cos t)),
// cos r = cos a - (sin a sin t + cos a (1 - cos t)).
CDoubleDouble SinOrCosOfReduced(CDoubleDouble r, bool wantCos) {
  bool negative = r.hi < 0;
  if (negative) r = dd::Neg(r);
  int j = NearestStep(r.hi);
  // r.hi - j / 128 is exact: for j > 0, r.hi >= 2^-8 has an ulp of at most
  // 2^-60 and the difference is at most 2^-8.
  CDoubleDouble t = dd::TwoSum(r.hi - j / 128.0, r.lo);
  const double* step = tables::kSinCosSteps[j];
  CDoubleDouble sinA = {step[0], step[1]};
  CDoubleDouble cosA = {step[2], step[3]};
  CSmallSinCos small = SinCosOfSmall(t);
  if (wantCos) {
    CDoubleDouble change = dd::AddSmaller(dd::MulLoose(sinA, small.sin), dd::MulLoose(cosA, small.oneMinusCos));
    return dd::AddSmaller(cosA, dd::Neg(change));
  }
  CDoubleDouble change = dd::AddSmaller(dd::MulLoose(cosA, small.sin), dd::Neg(dd::MulLoose(sinA, small.oneMinusCos)));
  CDoubleDouble sinR = dd::AddSmaller(sinA, change);
  return negative ? dd::Neg(sinR) : sinR;
}

// sin |x| (quadrantOffset 0) or cos |x| (quadrantOffset 1), as
// sin(k pi / 2 + r) with k mod 4 chosen among sin r, cos r, -sin r, -cos r.
double SinOfAbs(double ax, int quadrantOffset) {
  CReducedAngle reduced = Reduce(ax);
  int quadrant = (reduced.quadrant + quadrantOffset) & 3;
  CDoubleDouble value = SinOrCosOfReduced(reduced.r, (quadrant & 1) != 0);
  return (quadrant & 2) != 0 ? -value.hi : value.hi;
}

// atan(n / d) for 0 <= n <= d, 1 <= d < 2. With c = j / 128 the step of the
// table nearest to n / d, atan(n / d) = atan c + atan t with
// t = (n - c d) / (d + c n), |t| <= 2^-8 (a hair more when n / d was
// rounded across a midpoint).
CDoubleDouble AtanOfRatio(double n, double d) {
  constexpr CDoubleDouble kOneThird = {tables::kOneThirdHi, tables::kOneThirdLo};
  int j = NearestStep(n / d);
  double c = j / 128.0;
  CDoubleDouble cd = dd::TwoProduct(c, d);
  CDoubleDouble num = dd::TwoSum(n, -cd.hi);
  num = dd::Normalize(num.hi, num.lo - cd.lo);
  CDoubleDouble cn = dd::TwoProduct(c, n);
  CDoubleDouble den = dd::TwoSum(d, cn.hi);
  den = dd::Normalize(den.hi, den.lo + cn.lo);
  CDoubleDouble t = dd::Div(num, den);
  CDoubleDouble z = dd::MulLoose(t, t);
  CDoubleDouble tCubedThird = dd::MulLoose(z, dd::MulLoose(t, kOneThird));
  double zh = z.hi;
  // atan t = t - t^3 / 3 + t z^2 (1/5 - z/7 + ...); the last part weighs
  // less than 2^-34 of the whole and needs only double precision.
  double tail = t.hi * zh * zh * (1.0 / 5 - zh * (1.0 / 7 - zh * (1.0 / 9 - zh * (1.0 / 11 - zh * (1.0 / 13)))));
  CDoubleDouble atanT = dd::AddSmaller(t, {-tCubedThird.hi, tail - tCubedThird.lo});
  CDoubleDouble atanC = {tables::kAtanSteps[j][0], tables::kAtanSteps[j][1]};
  return dd::AddSmaller(atanC, atanT);
}

// atan(a / b) in [0, pi / 2] for finite a, b > 0.
CDoubleDouble AngleOfRatio(double a, double b) {
  bool steep = a > b;
  double n = steep ? b : a;
  double d = steep ? a : b;
  CDoubleDouble angle;
  int exponent = ExponentOf(d);
  if (ExponentOf(n) - exponent < -1000) {
    // atan q = q (1 - q^2 / 3 ...) is q to far more than 53 bits; n / d may
    // be subnormal.
    angle = {n / d, 0.0};
  } else {
    // Scaling d into [1, 2) keeps the products away from overflow and
    // underflow; both scalings are exact.
    angle = AtanOfRatio(ScaleExactly(n, -exponent), ScaleExactly(d, -exponent));
  }
  return steep ? dd::AddSmaller(kHalfPi, dd::Neg(angle)) : angle;
}

// atan2(|y|, |x|) in [0, pi / 2] for y, x not NaN.
CDoubleDouble FirstQuadrantAngle(double ay, double ax) {
  if (ay == 0) return {0.0, 0.0};
  if (ax == 0) return kHalfPi;
  bool yInfinite = ay == kInfinity;
  bool xInfinite = ax == kInfinity;
  if (yInfinite && xInfinite) return {tables::kAtanSteps[128][0], tables::kAtanSteps[128][1]};  // pi / 4
  if (yInfinite) return kHalfPi;
  if (xInfinite) return {0.0, 0.0};
  return AngleOfRatio(ay, ax);
}

// value * 2^exponent with value.hi in [1, 2).
struct CScaledDoubleDouble {
  CDoubleDouble value;
  std::int64_t exponent;
};

CScaledDoubleDouble Renormalized(CDoubleDouble value, std::int64_t exponent) {
  if (value.hi >= 2.0) return {Half(value), exponent + 1};
  if (value.hi < 1.0) return {{value.hi * 2.0, value.lo * 2.0}, exponent - 1};
  return {value, exponent};
}

CScaledDoubleDouble Times(CScaledDoubleDouble a, CScaledDoubleDouble b) {
  return Renormalized(dd::Mul(a.value, b.value), a.exponent + b.exponent);
}

// m^count by repeated squaring, each product in double-double: the relative
// error stays below about count * 2^-105. REQUIRES: 1 <= m < 2.
CScaledDoubleDouble MantissaPower(double m, std::uint32_t count) {
  CScaledDoubleDouble result = {{1.0, 0.0}, 0};
  CScaledDoubleDouble square = {{m, 0.0}, 0};
  for (;;) {
    if ((count & 1) != 0) result = Times(result, square);
    count >>= 1;
    if (count == 0) return result;
    square = Times(square, square);
  }
}

// The double nearest to x.value * 2^x.exponent: infinity above the range,
// subnormals rounded once from the full double-double, 0 below.
double RoundScaled(CScaledDoubleDouble x) {
  double m = x.value.hi;
  std::int64_t e = x.exponent;
  if (e > 1023) return kInfinity;
  if (e >= -1022) return m * PowerOfTwo(static_cast<int>(e));
  if (e < -1075) return 0.0;  // below half the smallest subnormal
  int shift = static_cast<int>(e);
  double result = m * PowerOfTwo(shift + 64) * 0x1p-64;  // the one rounding
  // m alone may sit exactly halfway between two subnormals: lo decides.
  double back = result * 0x1p64 * PowerOfTwo(-shift - 64);
  double off = m - back;  // exact
  double halfStep = PowerOfTwo(-1075 - shift);
  if (off == halfStep && x.value.lo > 0) result += 0x1p-1074;
  if (off == -halfStep && x.value.lo < 0) result -= 0x1p-1074;
  return result;
}

}  // namespace

double Sin(double x) {
  double ax = std::fabs(x);
  if (!(ax < kInfinity)) return x - x;  // NaN for NaN and infinity
  // Below 2^-26, x^3 / 6 is less than half an ulp of x; this keeps -0.
  if (ax < 0x1p-26) return x;
  double s = SinOfAbs(ax, 0);
  return x < 0 ? -s : s;
}

double Cos(double x) {
  double ax = std::fabs(x);
  if (!(ax < kInfinity)) return x - x;
  if (ax < 0x1p-27) return 1.0;  // x^2 / 2 below half an ulp of 1
  return SinOfAbs(ax, 1);
}

double Atan2(double y, double x) {
  if (y != y || x != x) return x + y;
  CDoubleDouble angle = FirstQuadrantAngle(std::fabs(y), std::fabs(x));
  if (std::signbit(x)) angle = dd::AddSmaller(kPi, dd::Neg(angle));
  return std::signbit(y) ? -angle.hi : angle.hi;
}

double Sqrt(double x) { return std::sqrt(x); }

double PowInt(double base, int n) {
  if (n == 0) return 1.0;
  bool odd = n % 2 != 0;
  double sign = odd && std::signbit(base) ? -1.0 : 1.0;
  double a = std::fabs(base);
  if (a != a) return base;
  if (a == 0) return n > 0 ? sign * 0.0 : sign * kInfinity;
  if (a == kInfinity) return n > 0 ? sign * kInfinity : sign * 0.0;
  std::uint32_t count = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
  int e = ExponentOf(a);
  CScaledDoubleDouble power = MantissaPower(ScaleExactly(a, -e), count);
  power.exponent += static_cast<std::int64_t>(e) * count;
  if (n < 0) {
    power = Renormalized(dd::Div({1.0, 0.0}, power.value), -power.exponent);
  }
  return sign * RoundScaled(power);
}

}  // namespace fmath
