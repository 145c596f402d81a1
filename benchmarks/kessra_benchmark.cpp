// Kessra's costly stages on large selections: chaining shuffled elements in
// random directions, and laying out and writing a million division points.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "kessra/kessra_doc.h"
#include "kessra/path_chain.h"

namespace {

using E = CPathElement;

// A path of `count` elements from (0, 0) that never comes back near itself
// (x grows by at least 0.5 a step), then shuffled and each element turned
// around or not at random; a third of them are arcs by kind.
std::vector<E> ShuffledPath(size_t count) {
  std::mt19937_64 random(count);
  std::uniform_real_distribution<double> step(0.5, 1.5), height(-50.0, 50.0);
  std::vector<E> elements(count);
  double x = 0.0, y = 0.0;
  for (size_t i = 0; i < count; ++i) {
    E& element = elements[i];
    element.m_kind = i % 3 == 0 ? PathKind::kArc : PathKind::kSegment;
    element.m_start = CPoint2D(x, y);
    x += step(random);
    y = height(random);
    element.m_end = CPoint2D(x, y);
  }
  std::shuffle(elements.begin(), elements.end(), random);
  for (E& element : elements) {
    if (random() % 2 == 0) std::swap(element.m_start, element.m_end);
  }
  return elements;
}

void BM_ChainShuffledPath(benchmark::State& state) {
  const std::vector<E> shuffled = ShuffledPath(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<E> elements = shuffled;
    CPoint2D current;
    state.ResumeTiming();
    size_t leftOver = ChainInPlace(elements, current);
    if (leftOver != 0) state.SkipWithError("the path did not chain whole");
    benchmark::DoNotOptimize(elements.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ChainShuffledPath)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

class CQuietSink : public CMessageSink {
 public:
  void ShowMessage(const std::string&, platform::MessageIcon) override {}
};

// A folder of its own for the result file, removed at the end.
class CScratchFolder {
 public:
  CScratchFolder() {
    m_path = std::filesystem::temp_directory_path() / ("kessra-benchmark-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(m_path);
  }
  ~CScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  std::string Path() const { return m_path.string() + "/"; }

 private:
  std::filesystem::path m_path;
};

// A path of 1000 legs divided into 999,999 parts: 1,000,000 points.
std::vector<E> ZigzagLegs(double& totalLength) {
  std::vector<E> legs(1000);
  totalLength = 0.0;
  for (size_t i = 0; i < legs.size(); ++i) {
    E& leg = legs[i];
    leg.m_kind = PathKind::kLeg;
    leg.m_start = CPoint2D(static_cast<double>(i) * 30.0, i % 2 == 0 ? 0.0 : 40.0);
    leg.m_end = CPoint2D(static_cast<double>(i + 1) * 30.0, i % 2 == 0 ? 40.0 : 0.0);
    leg.m_length = 50.0;
    totalLength += 50.0;
  }
  return legs;
}

void LayOutMillionPoints(benchmark::State& state, bool write) {
  CScratchFolder folder;
  CQuietSink sink;
  CToolContext context({"kessra", "/D999999"}, folder.Path(), sink);
  double totalLength = 0.0;
  const std::vector<E> legs = ZigzagLegs(totalLength);
  for (auto _ : state) {
    CKessraDoc doc(context);
    doc.m_path = legs;
    doc.m_totalLength = totalLength;
    if (doc.ReadOptions() == StageResult::kStop || doc.LayOutPoints() == StageResult::kStop) {
      state.SkipWithError("the layout stopped");
      break;
    }
    if (write) doc.WriteDivision();
    if (doc.m_marks.size() != 1000000) state.SkipWithError("not a million points");
    state.PauseTiming();
    doc.m_marks = std::vector<CPitchPoint>();  // freeing is not part of the job's cost
    state.ResumeTiming();
  }
}

void BM_LayOutMillionPoints(benchmark::State& state) { LayOutMillionPoints(state, false); }
void BM_LayOutAndWriteMillionPoints(benchmark::State& state) { LayOutMillionPoints(state, true); }
BENCHMARK(BM_LayOutMillionPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayOutAndWriteMillionPoints)->Unit(benchmark::kMillisecond);

}  // namespace
