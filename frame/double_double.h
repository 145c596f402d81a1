// Double-double arithmetic: a number held as the unevaluated sum hi + lo of
// two doubles, good for about 106 bits. Built from the error-free
// transformations of Knuth (TwoSum), Dekker (FastTwoSum, TwoProduct) and
// Veltkamp (Split), which need only IEEE double addition and multiplication
// in round-to-nearest, and so give the same bits on every SSE2 build. Code
// that uses this must be compiled without fused multiply-add contraction.
#ifndef FRAME_DOUBLE_DOUBLE_H_
#define FRAME_DOUBLE_DOUBLE_H_

namespace dd {

// hi + lo with |lo| <= half an ulp of hi after Normalize.
struct CDoubleDouble {
  double hi;
  double lo;
};

// s + e == a + b exactly, s = fl(a + b). Any a, b (no overflow).
inline CDoubleDouble TwoSum(double a, double b) {
  double s = a + b;
  double bb = s - a;
  double e = (a - (s - bb)) + (b - bb);
  return {s, e};
}

// As TwoSum. REQUIRES: a == 0 or |a| >= |b| (exponent of a >= that of b).
inline CDoubleDouble FastTwoSum(double a, double b) {
  double s = a + b;
  return {s, b - (s - a)};
}

// hi + lo == a, each part with at most 26 significant bits.
// REQUIRES: |a| < 2^995 (the factor must not overflow).
inline CDoubleDouble Split(double a) {
  const double kSplitter = 134217729.0;  // 2^27 + 1
  double t = kSplitter * a;
  double hi = t - (t - a);
  return {hi, a - hi};
}

// p + e == a * b exactly, p = fl(a * b), unless a product underflows.
inline CDoubleDouble TwoProduct(double a, double b) {
  double p = a * b;
  CDoubleDouble as = Split(a);
  CDoubleDouble bs = Split(b);
  double e = ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo;
  return {p, e};
}

inline CDoubleDouble Normalize(double hi, double lo) { return FastTwoSum(hi, lo); }

inline CDoubleDouble Neg(CDoubleDouble a) { return {-a.hi, -a.lo}; }

// a * b to a relative error of a few 2^-106.
inline CDoubleDouble Mul(CDoubleDouble a, CDoubleDouble b) {
  CDoubleDouble p = TwoProduct(a.hi, b.hi);
  return Normalize(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// a * b as Mul, without the final normalization: lo may exceed half an ulp
// of hi by a little. Good as an operand of Mul, MulLoose and AddSmaller,
// and shorter by three dependent additions.
inline CDoubleDouble MulLoose(CDoubleDouble a, CDoubleDouble b) {
  CDoubleDouble p = TwoProduct(a.hi, b.hi);
  return {p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi)};
}

// a + b. REQUIRES: |a| >= |b| or a == 0 (no deep cancellation).
inline CDoubleDouble AddSmaller(CDoubleDouble a, CDoubleDouble b) {
  CDoubleDouble s = FastTwoSum(a.hi, b.hi);
  return Normalize(s.hi, s.lo + (a.lo + b.lo));
}

// a / b to a relative error of a few 2^-106. REQUIRES: b != 0, no
// overflow or underflow on the way.
inline CDoubleDouble Div(CDoubleDouble a, CDoubleDouble b) {
  double q = a.hi / b.hi;
  CDoubleDouble p = TwoProduct(q, b.hi);
  double rest = (((a.hi - p.hi) - p.lo) + a.lo) - q * b.lo;  // a.hi - p.hi is exact
  return Normalize(q, rest / b.hi);
}

}  // namespace dd

#endif  // FRAME_DOUBLE_DOUBLE_H_
