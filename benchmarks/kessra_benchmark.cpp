// Kessra's stages on selections of every size: a run read from a selection
// file, its reading, chaining, layout and writing timed apart, and the whole
// run against reading alone; chaining alone on the families of ends placed
// to make it slow; and laying out and writing a million division points.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "frame/number_text.h"
#include "kessra/kessra_doc.h"
#include "kessra/path_chain.h"
#include "tests/support/chain_families.h"
#include "tests/support/tool_fixture.h"

namespace {

using E = CPathElement;

// The selection of a zigzag path of `count` line segments from its first
// picked point, the segments in shuffled order (the same each time) and every
// other one reversed, so that the chaining has to search: what
// scripts/scale.sh makes, as the host writes it.
std::string ShuffledPathSelection(size_t count) {
  auto point = [](size_t k) {
    return FormatFixed(static_cast<double>(k) * 1.5 + 1000.123456, 6) + " " +
           FormatFixed(2000.654321 + static_cast<double>(k % 2) * 0.75, 6);
  };
  std::vector<std::string> lines(count);
  for (size_t i = 0; i < count; ++i) {
    bool reversed = i % 2 == 1;
    lines[i] = " " + point(reversed ? i + 1 : i) + " " + point(reversed ? i : i + 1) + "\r\n";
  }
  std::shuffle(lines.begin(), lines.end(), std::mt19937_64(count));
  std::string selection = "hp1- " + point(0) + "\r\n";
  for (const std::string& line : lines) selection += line;
  return selection;
}

// Seconds spent in each stage, summed over the iterations.
struct CStageSeconds {
  double read = 0.0, chain = 0.0, layout = 0.0, write = 0.0, whole = 0.0;
};

// The processor time of this process (system time included: the kernel
// clears the pages a stage takes), so that time spent waiting on a machine
// busy with other work is not counted.
using Clock = std::clock_t;

double SecondsSince(Clock& start) {
  Clock now = std::clock();
  double seconds = static_cast<double>(now - start) / CLOCKS_PER_SEC;
  start = now;
  return seconds;
}

// One whole job of "kessra /D<parts>" on a shuffled path of `elements`
// segments, its stages in the order the job runs them; the document is made
// and destroyed within the run, as in the program. Arguments: elements,
// parts.
void BM_KessraStages(benchmark::State& state) {
  const size_t elements = static_cast<size_t>(state.range(0));
  CTempFolder folder;
  folder.WriteFile("temp.txt", ShuffledPathSelection(elements));
  CCapturingSink sink;
  CToolContext context({"kessra", "/D" + std::to_string(state.range(1))}, folder.Path(), sink);
  CStageSeconds seconds;
  for (auto _ : state) {
    Clock begin = std::clock(), stage = begin;
    {
      CKessraDoc doc(context);
      doc.ReadSelection();
      seconds.read += SecondsSince(stage);
      if (doc.ChainPath() == StageResult::kStop) {
        state.SkipWithError("the path did not chain whole");
        break;
      }
      seconds.chain += SecondsSince(stage);
      if (doc.ReadOptions() == StageResult::kStop || doc.LayOutPoints() == StageResult::kStop) {
        state.SkipWithError("the layout stopped");
        break;
      }
      seconds.layout += SecondsSince(stage);
      doc.WriteDivision();
      seconds.write += SecondsSince(stage);
    }
    seconds.whole += SecondsSince(begin);
  }
  auto perRun = [](double total) { return benchmark::Counter(total * 1e3, benchmark::Counter::kAvgIterations); };
  state.counters["read_ms"] = perRun(seconds.read);
  state.counters["chain_ms"] = perRun(seconds.chain);
  state.counters["layout_ms"] = perRun(seconds.layout);
  state.counters["write_ms"] = perRun(seconds.write);
  state.counters["whole_per_read"] = seconds.read > 0.0 ? seconds.whole / seconds.read : 0.0;
}
// Ten parts, as a user divides a path; then a part per element, so that
// layout and writing have as much to do as reading.
BENCHMARK(BM_KessraStages)
    ->ArgNames({"elements", "parts"})
    ->Args({10, 10})
    ->Args({1000, 10})
    ->Args({100000, 10})
    ->Args({1000000, 10})
    ->Args({1000, 1000})
    ->Args({100000, 100000})
    ->Args({1000000, 1000000})
    ->Unit(benchmark::kMillisecond);

// Chaining alone on a family of ends placed to make it slow (the zigzag the
// everyday shape to hold the others against), in process time: every
// family within three times the zigzag's at a million elements. Arguments:
// elements.
void BM_ChainFamily(benchmark::State& state, const std::string& name) {
  const CChainFamilySelection family = MakeChainFamily(name, static_cast<size_t>(state.range(0)));
  size_t leftOver = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<E> elements = family.elements;
    CPoint2D current = family.start;
    state.ResumeTiming();
    leftOver = ChainInPlace(elements, current);
    state.PauseTiming();
    elements = std::vector<E>();  // freeing is not part of the chaining's cost
    state.ResumeTiming();
  }
  state.counters["left_over"] = static_cast<double>(leftOver);
}
void RegisterChainFamilies() {
  for (const std::string& name : ChainFamilyNames()) {
    benchmark::RegisterBenchmark(("BM_ChainFamily/" + name).c_str(), BM_ChainFamily, name)
        ->ArgName("elements")
        ->Arg(100000)
        ->Arg(1000000)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
  }
}
const bool kChainFamiliesRegistered = (RegisterChainFamilies(), true);

// The selection of `family`: its first picked point and one line per
// element, each number as the double it is.
std::string SelectionText(const CChainFamilySelection& family) {
  auto point = [](const CPoint2D& p) { return FormatShortest(p.x) + " " + FormatShortest(p.y); };
  std::string text = "hp1- " + point(family.start) + "\r\n";
  for (const E& element : family.elements) text += " " + point(element.m_start) + " " + point(element.m_end) + "\r\n";
  return text;
}

// A whole job in one layout mode on a road of 100,000 segments (some 155
// million units) read from a selection file, about a point per element;
// with the number of messages it showed.
void BM_LongPathLayout(benchmark::State& state, const std::string& option) {
  CTempFolder folder;
  folder.WriteFile("temp.txt", SelectionText(MakeChainFamily("road", 100000)));
  CCapturingSink sink;
  CToolContext context({"kessra", option}, folder.Path(), sink);
  for (auto _ : state) {
    CKessraDoc doc(context);
    doc.OnNewDocument();
  }
  // The wave's sharp corners are reported, and drawn as they are.
  state.counters["messages"] = static_cast<double>(sink.m_messages.size());
}
void RegisterLongPathLayouts() {
  for (const char* option : {"/D100000", "/L1550", "/E1550", "/T1550-100", "/R1550-100", "/N1550-300-50"}) {
    benchmark::RegisterBenchmark((std::string("BM_LongPathLayout/") + option).c_str(), BM_LongPathLayout, option)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
  }
}
const bool kLongPathLayoutsRegistered = (RegisterLongPathLayouts(), true);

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
  CTempFolder folder;
  CCapturingSink sink;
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
