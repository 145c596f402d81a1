// The cost of one call of each fmath function, beside the C runtime's own
// (which the tools must not use: its last bits differ between platforms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "frame/fmath.h"

namespace {

constexpr int kInputs = 4096;  // a power of two, so i % kInputs is a mask

// Fixed pseudo-random inputs in [low, high).
std::vector<double> Inputs(double low, double high, std::uint64_t seed) {
  std::vector<double> values(kInputs);
  for (double& v : values) {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    v = low + (high - low) * (static_cast<double>(seed >> 11) * 0x1p-53);
  }
  return values;
}

// Angles as the tools make them: degrees up to +-1e5 times 0.0174532925.
const std::vector<double>& Angles() {
  static const std::vector<double> angles = [] {
    std::vector<double> degrees = Inputs(-1e5, 1e5, 1);
    for (double& d : degrees) d *= 0.0174532925;
    return degrees;
  }();
  return angles;
}

template <double (*F)(double)>
void Unary(benchmark::State& state) {
  const std::vector<double>& x = Angles();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(F(x[i++ & (kInputs - 1)]));
  }
}

double GlibcSin(double x) { return std::sin(x); }
double GlibcCos(double x) { return std::cos(x); }

// One sine and one cosine of the same angle, as for a point on an arc.
template <double (*S)(double), double (*C)(double)>
void SinCosPair(benchmark::State& state) {
  const std::vector<double>& x = Angles();
  std::size_t i = 0;
  for (auto _ : state) {
    double a = x[i++ & (kInputs - 1)];
    benchmark::DoNotOptimize(S(a));
    benchmark::DoNotOptimize(C(a));
  }
}

template <double (*F)(double, double)>
void Binary(benchmark::State& state) {
  static const std::vector<double> y = Inputs(-100, 100, 2);
  static const std::vector<double> x = Inputs(-100, 100, 3);
  std::size_t i = 0;
  for (auto _ : state) {
    std::size_t k = i++ & (kInputs - 1);
    benchmark::DoNotOptimize(F(y[k], x[k]));
  }
}

double GlibcAtan2(double y, double x) { return std::atan2(y, x); }

// Ratios below 1 to the powers 1 .. range(0), as for geometric steps.
template <double (*F)(double, int)>
void Power(benchmark::State& state) {
  static const std::vector<double> bases = Inputs(0.05, 0.95, 4);
  const int span = static_cast<int>(state.range(0));
  std::size_t i = 0;
  for (auto _ : state) {
    std::size_t k = i++ & (kInputs - 1);
    benchmark::DoNotOptimize(F(bases[k], static_cast<int>(k % span) + 1));
  }
}

double GlibcPow(double base, int n) { return std::pow(base, static_cast<double>(n)); }

BENCHMARK(Unary<fmath::Sin>)->Name("fmath::Sin");
BENCHMARK(Unary<GlibcSin>)->Name("std::sin");
BENCHMARK(Unary<fmath::Cos>)->Name("fmath::Cos");
BENCHMARK(Unary<GlibcCos>)->Name("std::cos");
BENCHMARK(SinCosPair<fmath::Sin, fmath::Cos>)->Name("fmath::Sin+Cos");
BENCHMARK(SinCosPair<GlibcSin, GlibcCos>)->Name("std::sin+cos");
BENCHMARK(Binary<fmath::Atan2>)->Name("fmath::Atan2");
BENCHMARK(Binary<GlibcAtan2>)->Name("std::atan2");
BENCHMARK(Power<fmath::PowInt>)->Name("fmath::PowInt")->Arg(20)->Arg(1000000);
BENCHMARK(Power<GlibcPow>)->Name("std::pow")->Arg(20)->Arg(1000000);

}  // namespace
