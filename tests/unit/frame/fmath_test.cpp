#include "frame/fmath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = 0x1.921fb54442d18p+1;
constexpr double kHalfPi = 0x1.921fb54442d18p+0;
constexpr double kQuarterPi = 0x1.921fb54442d18p-1;
constexpr double kThreeQuarterPi = 0x1.2d97c7f3321d2p+1;

std::uint64_t BitsOf(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

// Same value and same sign of zero.
::testing::AssertionResult SameBits(double actual, double expected) {
  if (BitsOf(actual) == BitsOf(expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::hexfloat << actual << " instead of " << expected;
}

// Distance in units in the last place, counting across zero.
std::int64_t UlpDistance(double a, double b) {
  auto ordered = [](double x) {
    std::int64_t bits = static_cast<std::int64_t>(BitsOf(x));
    return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
  };
  std::int64_t d = ordered(a) - ordered(b);
  return d < 0 ? -d : d;
}

// A fixed pseudo-random sequence (xorshift64), the same on every build.
class CSequence {
 public:
  std::uint64_t Next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 7;
    m_state ^= m_state << 17;
    return m_state;
  }
  // Uniform in [low, high).
  double Uniform(double low, double high) { return low + (high - low) * (static_cast<double>(Next() >> 11) * 0x1p-53); }

 private:
  std::uint64_t m_state = 0x9E3779B97F4A7C15ull;
};

TEST(FmathSinCos, SpecialValues) {
  EXPECT_TRUE(std::isnan(fmath::Sin(kInf)));
  EXPECT_TRUE(std::isnan(fmath::Sin(-kInf)));
  EXPECT_TRUE(std::isnan(fmath::Sin(kNaN)));
  EXPECT_TRUE(std::isnan(fmath::Cos(kInf)));
  EXPECT_TRUE(std::isnan(fmath::Cos(-kInf)));
  EXPECT_TRUE(std::isnan(fmath::Cos(kNaN)));
  EXPECT_TRUE(SameBits(fmath::Sin(0.0), 0.0));
  EXPECT_TRUE(SameBits(fmath::Sin(-0.0), -0.0));
  EXPECT_TRUE(SameBits(fmath::Cos(0.0), 1.0));
  EXPECT_TRUE(SameBits(fmath::Cos(-0.0), 1.0));
  // Tiny and subnormal arguments: sin x rounds to x, cos x to 1.
  for (double x : {0x1p-1074, 0x1p-1022, 1e-300, 0x1.fffffffffffffp-28}) {
    EXPECT_TRUE(SameBits(fmath::Sin(x), x)) << x;
    EXPECT_TRUE(SameBits(fmath::Sin(-x), -x)) << x;
    EXPECT_TRUE(SameBits(fmath::Cos(-x), 1.0)) << x;
  }
}

// Correctly rounded values (computed with 3000-bit arithmetic). Several are
// ones where a C runtime is 1 to 8 ulps off: the worst approach of a double
// to a multiple of pi / 2, and arguments whose sine lies near a midpoint.
TEST(FmathSinCos, KnownValues) {
  struct CCase {
    double x, sin, cos;
  };
  const CCase cases[] = {
      {1.0, 0x1.aed548f090ceep-1, 0x1.14a280fb5068cp-1},
      {0.5, 0x1.eaee8744b05f0p-2, 0x1.c1528065b7d50p-1},
      {-2.5, -0x1.326af0dcfcab1p-1, -0x1.9a2f7ef858b7dp-1},
      {kPi, 0x1.1a62633145c07p-53, -1.0},
      {kQuarterPi, 0x1.6a09e667f3bccp-1, 0x1.6a09e667f3bcdp-1},
      {100.0, -0x1.03425b78c4db8p-1, 0x1.b981dbf665fdfp-1},
      {1e5 * 0.0174532925, -0x1.f838c466d9028p-1, 0x1.63a0a04518d65p-3},
      {3e6, -0x1.c1c972eb2f878p-1, 0x1.e93a1503a252dp-2},
      {1e22, -0x1.b453ab76bf397p-1, 0x1.0be2cef01c8f4p-1},
      {1e300, -0x1.a2c16b010e385p-1, -0x1.2699022adc4c1p-1},
      {0x1p1023, 0x1.205248cbdb760p-1, -0x1.a719f26c232bfp-1},
      {0x1.6ac5b262ca1ffp+849, 1.0, -0x1.14ae72e6ba22fp-61},
      {-0x1.58e4af82d923dp+2, 0x1.8f3831ad765f9p-1, 0x1.4092fb5e55393p-1},
  };
  for (const CCase& c : cases) {
    EXPECT_TRUE(SameBits(fmath::Sin(c.x), c.sin)) << std::hexfloat << c.x;
    EXPECT_TRUE(SameBits(fmath::Cos(c.x), c.cos)) << std::hexfloat << c.x;
  }
}

TEST(FmathAtan2, SpecialValues) {
  struct CCase {
    double y, x, angle;
  };
  const CCase cases[] = {
      {0.0, 0.0, 0.0},
      {-0.0, 0.0, -0.0},
      {0.0, -0.0, kPi},
      {-0.0, -0.0, -kPi},
      {0.0, 5.0, 0.0},
      {-0.0, 5.0, -0.0},
      {0.0, -5.0, kPi},
      {-0.0, -5.0, -kPi},
      {5.0, 0.0, kHalfPi},
      {5.0, -0.0, kHalfPi},
      {-5.0, 0.0, -kHalfPi},
      {-5.0, -0.0, -kHalfPi},
      {5.0, kInf, 0.0},
      {-5.0, kInf, -0.0},
      {5.0, -kInf, kPi},
      {-5.0, -kInf, -kPi},
      {kInf, 5.0, kHalfPi},
      {-kInf, -5.0, -kHalfPi},
      {kInf, kInf, kQuarterPi},
      {-kInf, kInf, -kQuarterPi},
      {kInf, -kInf, kThreeQuarterPi},
      {-kInf, -kInf, -kThreeQuarterPi},
      {0.0, kInf, 0.0},
      {0.0, -kInf, kPi},
      {kInf, 0.0, kHalfPi},
  };
  for (const CCase& c : cases) {
    EXPECT_TRUE(SameBits(fmath::Atan2(c.y, c.x), c.angle)) << c.y << ", " << c.x;
  }
  EXPECT_TRUE(std::isnan(fmath::Atan2(kNaN, 1.0)));
  EXPECT_TRUE(std::isnan(fmath::Atan2(1.0, kNaN)));
  EXPECT_TRUE(std::isnan(fmath::Atan2(kNaN, kInf)));
}

// All four quadrants and extreme ratios, correctly rounded.
TEST(FmathAtan2, KnownValues) {
  struct CCase {
    double y, x, angle;
  };
  const CCase cases[] = {
      {1.0, 1.0, kQuarterPi},
      {1.0, -1.0, kThreeQuarterPi},
      {-1.0, -1.0, -kThreeQuarterPi},
      {-1.0, 1.0, -kQuarterPi},
      {1.0, 2.0, 0x1.dac670561bb4fp-2},
      {2.0, 1.0, 0x1.1b6e192ebbe44p+0},
      {3.0, -4.0, 0x1.3fc176b7a8560p+1},
      {-0.5, 0.8660254037844386, -0x1.0c152382d7366p-1},
      {0x1.fffffffffffffp-1, 1.0, kQuarterPi},
      {1e-310, 3e-310, 0x1.4978fa3269ee1p-2},  // subnormal operands
      {1.7976931348623157e308, -1e308, 0x1.0a0a4daf21549p+1},
      {1e-300, 1e300, 0.0},  // the ratio underflows
      {-5e-324, 1.0, -5e-324},
      {1.0, 1e-300, kHalfPi},
      {1e300, -1e-300, kHalfPi},
  };
  for (const CCase& c : cases) {
    EXPECT_TRUE(SameBits(fmath::Atan2(c.y, c.x), c.angle)) << c.y << ", " << c.x;
  }
}

TEST(FmathPowInt, SpecialValues) {
  for (double base : {0.0, -0.0, 2.5, -kInf, kNaN}) {
    EXPECT_TRUE(SameBits(fmath::PowInt(base, 0), 1.0)) << base;
  }
  EXPECT_TRUE(std::isnan(fmath::PowInt(kNaN, 1)));
  EXPECT_TRUE(std::isnan(fmath::PowInt(kNaN, -2)));
  struct CCase {
    double base;
    int n;
    double power;
  };
  const CCase cases[] = {
      {0.0, 3, 0.0},         {-0.0, 3, -0.0},         {-0.0, 2, 0.0},      {0.0, -3, kInf},      {-0.0, -3, -kInf},
      {-0.0, -2, kInf},      {kInf, 2, kInf},         {-kInf, 3, -kInf},   {-kInf, 2, kInf},     {kInf, -1, 0.0},
      {-kInf, -3, -0.0},     {-kInf, -2, 0.0},        {1.0, INT_MIN, 1.0}, {-1.0, INT_MIN, 1.0}, {-1.0, INT_MAX, -1.0},
      {2.0, 1024, kInf},     {-2.0, 1025, -kInf},     {2.0, INT_MIN, 0.0}, {-2.0, -1075, -0.0},  {0.5, INT_MIN, kInf},
      {10.0, INT_MAX, kInf}, {-10.0, INT_MAX, -kInf},
  };
  for (const CCase& c : cases) {
    EXPECT_TRUE(SameBits(fmath::PowInt(c.base, c.n), c.power)) << c.base << " ^ " << c.n;
  }
}

// Correctly rounded values, checked with exact rational arithmetic. Some are
// ones a C runtime pow gets wrong (10^23 is an exact tie, to even).
TEST(FmathPowInt, KnownValues) {
  struct CCase {
    double base;
    int n;
    double power;
  };
  const CCase cases[] = {
      {0.1, 3, 0x1.0624dd2f1a9fdp-10},
      {0.7, 248, 0x1.4e7f7341f842bp-128},
      {0.2, 356, 0x1.504c65b444c29p-827},
      {10.0, 22, 1e22},
      {10.0, 23, 0x1.52d02c7e14af6p+76},
      {10.0, -5, 1e-5},
      {-1.5, -7, -0x1.df75680feb65fp-5},
      {1.5, 3, 3.375},
      {2.0, 1023, 0x1p1023},
      {0.5, -1023, 0x1p1023},
      {2.0, -1074, 0x1p-1074},
      {2.0, -1075, 0.0},  // exactly half the smallest subnormal: to even
      {0x1p-537, 2, 0x1p-1074},
      {1.5, -1800, 0x0.0000000218862p-1022},
      {3.0, -678, 0x1p-1074},
      // Subnormal results whose high part is exactly halfway: the low part
      // decides.
      {0x1.000002p-343, 3, 0x0.0200000c00002p-1022},
      {0x1.fffffcp-344, 3, 0x0.01fffff400001p-1022},
      {0x1.fffffffffffffp-1, -1, 0x1.0000000000001p+0},  // 2^-106 above a midpoint
      {1.0000001, 1000000, 0x1.1aec7b1e2b426p+0},
      {0x1.0000000000001p+0, INT_MIN, 0x1.fffff00000400p-1},
  };
  for (const CCase& c : cases) {
    EXPECT_TRUE(SameBits(fmath::PowInt(c.base, c.n), c.power)) << std::hexfloat << c.base << " ^ " << c.n;
  }
}

// glibc's functions are within 1 ulp of the exact value; so are ours, so the
// two may differ by at most 1 ulp. Other C runtimes are less accurate.
TEST(FmathAgreement, WithinOneUlpOfGlibc) {
#if !defined(__GLIBC__)
  GTEST_SKIP() << "the C runtime is not glibc";
#endif
  CSequence random;
  for (int i = 0; i < 20000; ++i) {
    double x = i % 2 == 0 ? random.Uniform(-8.0, 8.0) : random.Uniform(-1e5, 1e5) * 0.0174532925;
    if (i % 10 == 9) x = random.Uniform(-1e300, 1e300);
    ASSERT_LE(UlpDistance(fmath::Sin(x), std::sin(x)), 1) << std::hexfloat << x;
    ASSERT_LE(UlpDistance(fmath::Cos(x), std::cos(x)), 1) << std::hexfloat << x;
    double y = random.Uniform(-100.0, 100.0);
    double z = random.Uniform(-100.0, 100.0);
    ASSERT_LE(UlpDistance(fmath::Atan2(y, z), std::atan2(y, z)), 1) << std::hexfloat << y << ", " << z;
    double base = random.Uniform(-4.0, 4.0);
    int n = static_cast<int>(random.Next() % 1001) - 500;
    ASSERT_LE(UlpDistance(fmath::PowInt(base, n), std::pow(base, n)), 1) << std::hexfloat << base << " ^ " << n;
    double nearOne = 1.0 + random.Uniform(-1.0, 1.0) * 0x1p-30;
    int large = static_cast<int>(random.Next());
    ASSERT_LE(UlpDistance(fmath::PowInt(nearOne, large), std::pow(nearOne, large)), 1)
        << std::hexfloat << nearOne << " ^ " << large;
  }
}

// A digest of many results, taken from the Linux build: a build whose bits
// differ anywhere (another compiler, contracted multiply-adds, a changed
// table) fails here.
TEST(FmathAgreement, SameBitsOnEveryBuild) {
  CSequence random;
  std::uint64_t digest = 14695981039346656037ull;
  auto mix = [&digest](double value) {
    digest ^= BitsOf(value);
    digest *= 1099511628211ull;
  };
  for (int i = 0; i < 5000; ++i) {
    double x = random.Uniform(-2000.0, 2000.0);
    mix(fmath::Sin(x));
    mix(fmath::Cos(x));
    mix(fmath::Atan2(random.Uniform(-10.0, 10.0), random.Uniform(-10.0, 10.0)));
    mix(fmath::PowInt(random.Uniform(0.0, 2.0), static_cast<int>(random.Next() % 200) - 100));
  }
  EXPECT_EQ(digest, 9810061031053695362u);
}

}  // namespace
