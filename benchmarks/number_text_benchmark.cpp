// The exact number writer's "%f" beside the C library's, at every magnitude
// a double reaches: one row per power of ten (the argument), each over values
// of that size with all their digits (m * 10^k, m in [1, 10)). The writer's
// goal is at most twice the C library's time at every magnitude.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "frame/number_text.h"

namespace {

constexpr int kInputs = 256;  // a power of two, so i % kInputs is a mask

// Fixed pseudo-random values m * 10^exponent, m in [1, 10).
std::vector<double> ValuesOfMagnitude(int exponent) {
  std::vector<double> values(kInputs);
  std::uint64_t seed = 88172645463325252u + static_cast<std::uint64_t>(exponent + 400);
  for (double& v : values) {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    const double m = 1.0 + 9.0 * (static_cast<double>(seed >> 11) * 0x1p-53);
    v = m * std::pow(10.0, exponent);
  }
  return values;
}

void OwnFixed(benchmark::State& state) {
  const std::vector<double> values = ValuesOfMagnitude(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(FormatFixed(values[i++ & (kInputs - 1)], 6));
}

void LibraryFixed(benchmark::State& state) {
  const std::vector<double> values = ValuesOfMagnitude(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  char buffer[400];
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%f", values[i++ & (kInputs - 1)]));
    benchmark::ClobberMemory();
  }
}

void Magnitudes(benchmark::internal::Benchmark* b) {
  for (int exponent :
       {-300, -100, -7, -3, 0, 3, 6, 9, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 30, 50, 100, 200, 300, 307}) {
    b->Arg(exponent);
  }
}

}  // namespace

BENCHMARK(OwnFixed)->Name("FormatFixed %f, 10^k")->Apply(Magnitudes);
BENCHMARK(LibraryFixed)->Name("snprintf %f, 10^k")->Apply(Magnitudes);
