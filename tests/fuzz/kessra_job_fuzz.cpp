#include "kessra/kessra_doc.h"
#include "tests/fuzz/tool_job_fuzz.h"

namespace {

// Layouts of many points take seconds each and would crowd out every other
// input; the point limit itself is tested by the unit tests and the hostile
// set.
constexpr double kFuzzMaxPoints = 100000.0;

bool LayoutIsSmall(CToolContext& context) {
  CKessraDoc probe(context);
  probe.ReadSelection();
  if (probe.ChainPath() == StageResult::kStop) return true;
  if (probe.ReadOptions() == StageResult::kStop) return true;
  return !(probe.m_totalLength / probe.m_pitch > kFuzzMaxPoints);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return FuzzToolJob<CKessraDoc>(data, size, LayoutIsSmall);
}
