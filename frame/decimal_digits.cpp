#include "frame/decimal_digits.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// An unsigned integer of up to 1280 bits, more than the digit generation
// ever holds: a significand times 2^1077 or times 10^324, times 20.
class CBigUnsigned {
 public:
  explicit CBigUnsigned(std::uint64_t value = 0) {
    for (; value != 0; value >>= 32) m_limbs[m_size++] = static_cast<std::uint32_t>(value);
  }

  bool IsZero() const { return m_size == 0; }

  // REQUIRES: the product fits.
  void MultiplySmall(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < m_size; ++i) {
      std::uint64_t product = static_cast<std::uint64_t>(m_limbs[i]) * factor + carry;
      m_limbs[i] = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) AppendLimb(static_cast<std::uint32_t>(carry));
  }

  // Divides by `divisor` and returns the remainder. REQUIRES: divisor > 0.
  std::uint32_t DivideSmall(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (int i = m_size - 1; i >= 0; --i) {
      const std::uint64_t wide = (remainder << 32) | m_limbs[i];
      m_limbs[i] = static_cast<std::uint32_t>(wide / divisor);
      remainder = wide % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
  }

  // Times 10^exponent. REQUIRES: exponent >= 0; the product fits.
  void MultiplyPowerOfTen(int exponent) {
    for (; exponent >= 9; exponent -= 9) MultiplySmall(1000000000u);
    static constexpr std::uint32_t kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    MultiplySmall(kPowers[exponent]);
  }

  // Times 2^bits. REQUIRES: bits >= 0; the product fits.
  void ShiftLeft(int bits) {
    if (m_size == 0) return;
    const int limbShift = bits / 32;
    const int bitShift = bits % 32;
    CheckRoom(m_size + limbShift + 1);
    m_limbs[m_size + limbShift] = 0;
    for (int i = m_size - 1; i >= 0; --i) {
      std::uint64_t wide = static_cast<std::uint64_t>(m_limbs[i]) << bitShift;
      m_limbs[i + limbShift + 1] |= static_cast<std::uint32_t>(wide >> 32);
      m_limbs[i + limbShift] = static_cast<std::uint32_t>(wide);
    }
    for (int i = 0; i < limbShift; ++i) m_limbs[i] = 0;
    m_size += limbShift + 1;
    Trim();
  }

  // REQUIRES: the sum fits.
  void Add(const CBigUnsigned& other) {
    const int size = m_size > other.m_size ? m_size : other.m_size;
    std::uint64_t carry = 0;
    for (int i = 0; i < size; ++i) {
      std::uint64_t sum = carry + Limb(i) + other.Limb(i);
      m_limbs[i] = static_cast<std::uint32_t>(sum);
      carry = sum >> 32;
    }
    m_size = size;
    if (carry != 0) AppendLimb(static_cast<std::uint32_t>(carry));
  }

  // REQUIRES: *this >= other.
  void Subtract(const CBigUnsigned& other) {
    std::int64_t borrow = 0;
    for (int i = 0; i < m_size; ++i) {
      std::int64_t difference = static_cast<std::int64_t>(m_limbs[i]) - other.Limb(i) - borrow;
      borrow = difference < 0 ? 1 : 0;
      m_limbs[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    Trim();
  }

  // -1, 0 or 1 as a is below, equal to or above b.
  friend int Compare(const CBigUnsigned& a, const CBigUnsigned& b) {
    if (a.m_size != b.m_size) return a.m_size < b.m_size ? -1 : 1;
    for (int i = a.m_size - 1; i >= 0; --i) {
      if (a.m_limbs[i] != b.m_limbs[i]) return a.m_limbs[i] < b.m_limbs[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  static constexpr int kLimbs = 40;

  std::uint32_t Limb(int i) const { return i < m_size ? m_limbs[i] : 0; }

  // Stops the program where a number would outgrow its limbs: a write past
  // them would overwrite m_size, out of the sanitizers' sight, and give wrong
  // digits silently. The digit generation stays well within them (the unit
  // tests run its extremes); this guards that bound, whatever changes.
  static void CheckRoom(int limbs) {
    if (limbs > kLimbs) std::abort();
  }

  void AppendLimb(std::uint32_t limb) {
    CheckRoom(m_size + 1);
    m_limbs[m_size++] = limb;
  }
  void Trim() {
    while (m_size > 0 && m_limbs[m_size - 1] == 0) --m_size;
  }

  std::uint32_t m_limbs[kLimbs] = {};
  int m_size = 0;  // limbs in use; the highest of them is not 0
};

CBigUnsigned Sum(CBigUnsigned a, const CBigUnsigned& b) {
  a.Add(b);
  return a;
}

// A positive double as the fraction rest / scale times 10^exponent, with the
// half gaps to its neighboring doubles as fractions of the same scale
// (above, below): the state of the digit generation.
struct CScaledValue {
  CBigUnsigned rest;
  CBigUnsigned scale;
  CBigUnsigned gapAbove;
  CBigUnsigned gapBelow;
  int exponent = 0;
  bool boundsReadBack = false;  // a text exactly halfway to a neighbor reads as this value

  void MultiplyNumerators(std::uint32_t factor) {
    rest.MultiplySmall(factor);
    gapAbove.MultiplySmall(factor);
    gapBelow.MultiplySmall(factor);
  }

  // The next digit of rest / scale, which keeps what is left (the half gaps
  // are the caller's: they grow with every digit, which only the shortest
  // digits, few, can afford). REQUIRES: rest < scale.
  int NextDigit() {
    rest.MultiplySmall(10);
    int digit = 0;
    for (; Compare(rest, scale) >= 0; ++digit) rest.Subtract(scale);
    return digit;
  }

  // -1, 0 or 1 as what is left of the digits given so far is below, at or
  // above half a unit of the last of them.
  int CompareRestWithHalf() const {
    CBigUnsigned twice = rest;
    twice.ShiftLeft(1);
    return Compare(twice, scale);
  }
};

// `magnitude` as rest / scale times 10^exponent, rest / scale in [0.1, 1),
// with the half gaps to its neighbors over the same scale (everything taken
// twice, or four times, so that the half gaps are whole numbers too).
CScaledValue ScaledValue(double magnitude) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t significand = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  const int twoExponent = biased == 0 ? -1074 : biased - 1075;
  // Above the smallest normal double, a power of two lies twice as close to
  // the double below it as to the one above.
  const int lowerCloser = biased > 1 && fraction == 0 ? 1 : 0;

  CScaledValue value;
  value.boundsReadBack = significand % 2 == 0;
  value.rest = CBigUnsigned(significand);
  value.scale = CBigUnsigned(2);
  value.gapAbove = CBigUnsigned(1);
  value.gapBelow = CBigUnsigned(1);
  value.scale.ShiftLeft(lowerCloser);
  value.gapAbove.ShiftLeft(lowerCloser);
  value.rest.ShiftLeft(1 + lowerCloser);
  if (twoExponent >= 0) {
    value.rest.ShiftLeft(twoExponent);
    value.gapAbove.ShiftLeft(twoExponent);
    value.gapBelow.ShiftLeft(twoExponent);
  } else {
    value.scale.ShiftLeft(-twoExponent);
  }

  // A first guess of the decimal exponent, then set right exactly.
  int bitLength = 0;
  for (std::uint64_t s = significand; s != 0; s >>= 1) ++bitLength;
  int guess = static_cast<int>((twoExponent + bitLength) * 0.30102999566398120);
  if (guess >= 0) {
    value.scale.MultiplyPowerOfTen(guess);
  } else {
    value.rest.MultiplyPowerOfTen(-guess);
    value.gapAbove.MultiplyPowerOfTen(-guess);
    value.gapBelow.MultiplyPowerOfTen(-guess);
  }
  value.exponent = guess;
  while (Compare(value.rest, value.scale) >= 0) {
    value.scale.MultiplySmall(10);
    ++value.exponent;
  }
  for (;;) {
    CBigUnsigned tenfold = value.rest;
    tenfold.MultiplySmall(10);
    if (Compare(tenfold, value.scale) >= 0) break;
    value.MultiplyNumerators(10);
    --value.exponent;
  }
  return value;
}

// Adds one unit of the last digit; "99" becomes "100" with the exponent one
// up, and so does "" (a value rounded up from below the first digit).
void RoundUp(CDecimalDigits& decimal) {
  std::string& digits = decimal.digits;
  size_t i = digits.size();
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i > 0) {
    ++digits[i - 1];
  } else {
    digits.insert(digits.begin(), '1');
    ++decimal.exponent;
  }
}

// The first `count` digits of `value`, rounded by what is left, an exact tie
// to the even last digit (a tie before any digit, to 0).
CDecimalDigits RoundedDigits(CScaledValue& value, int count) {
  CDecimalDigits decimal;
  decimal.exponent = value.exponent;
  for (int i = 0; i < count; ++i) decimal.digits.push_back(static_cast<char>('0' + value.NextDigit()));
  const int half = value.CompareRestWithHalf();
  const bool lastOdd = !decimal.digits.empty() && (decimal.digits.back() - '0') % 2 == 1;
  if (half > 0 || (half == 0 && lastOdd)) RoundUp(decimal);
  return decimal;
}

// The digits of a whole `magnitude` (from 2^53 on every double is whole),
// nine at a time by division: far fewer steps than the digit generation,
// which the largest doubles' 309 digits make slow.
CDecimalDigits WholeDigits(double magnitude) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int twoExponent = static_cast<int>(bits >> 52) - 1075;
  CBigUnsigned whole((bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52));
  whole.ShiftLeft(twoExponent);
  char buffer[320];  // 309 digits at most, in whole groups of nine
  char* end = buffer + sizeof buffer;
  char* p = end;
  while (!whole.IsZero()) {
    std::uint32_t group = whole.DivideSmall(1000000000u);
    for (int i = 0; i < 9; ++i, group /= 10) *--p = static_cast<char>('0' + group % 10);
  }
  while (*p == '0') ++p;
  CDecimalDigits decimal;
  decimal.digits.assign(p, end);
  decimal.exponent = static_cast<int>(decimal.digits.size());
  return decimal;
}

}  // namespace

CDecimalDigits DigitsToDecimals(double magnitude, int decimals) {
  if (magnitude == 0.0) return CDecimalDigits();
  if (magnitude >= 0x1p53) return WholeDigits(magnitude);  // no decimals to round
  CScaledValue value = ScaledValue(magnitude);
  const int count = value.exponent + decimals;
  if (count < 0) return CDecimalDigits();  // below a tenth of the last place: rounds to 0
  return RoundedDigits(value, count);
}

CDecimalDigits SignificantDigits(double magnitude, int count) {
  CScaledValue value = ScaledValue(magnitude);
  CDecimalDigits decimal = RoundedDigits(value, count);
  if (static_cast<int>(decimal.digits.size()) > count) decimal.digits.pop_back();  // "100" of two digits is "10"
  return decimal;
}

// The digits are generated until they alone lie within half a gap of the
// value (then they read back as it), or the next higher last digit does;
// where both do, the nearer of the two is taken.
CDecimalDigits ShortestDigits(double magnitude) {
  CScaledValue value = ScaledValue(magnitude);
  const bool inclusive = value.boundsReadBack;
  auto above = [inclusive](int comparison) { return inclusive ? comparison >= 0 : comparison > 0; };
  // Just below a power of ten, the value's half gap may reach it: the digits
  // then begin one place higher (the first is 0, rounded up to 1).
  while (above(Compare(Sum(value.rest, value.gapAbove), value.scale))) {
    value.scale.MultiplySmall(10);
    ++value.exponent;
  }
  CDecimalDigits decimal;
  decimal.exponent = value.exponent;
  for (;;) {
    value.gapAbove.MultiplySmall(10);
    value.gapBelow.MultiplySmall(10);
    int digit = value.NextDigit();
    const int low = Compare(value.rest, value.gapBelow);
    const bool downReadsBack = inclusive ? low <= 0 : low < 0;
    const bool upReadsBack = above(Compare(Sum(value.rest, value.gapAbove), value.scale));
    if (!downReadsBack && !upReadsBack) {
      decimal.digits.push_back(static_cast<char>('0' + digit));
      continue;
    }
    if (downReadsBack && upReadsBack) {
      const int half = value.CompareRestWithHalf();
      if (half > 0 || (half == 0 && digit % 2 == 1)) ++digit;
    } else if (upReadsBack) {
      ++digit;
    }
    decimal.digits.push_back(static_cast<char>('0' + digit));
    return decimal;
  }
}
