// Kessra's job on the shared fixture, for the tests that run its stages one
// by one and look at the model between them.
#ifndef TESTS_UNIT_KESSRA_KESSRA_JOB_H_
#define TESTS_UNIT_KESSRA_KESSRA_JOB_H_

#include "kessra/kessra_doc.h"
#include "tests/support/tool_fixture.h"

using CKessraJob = CJobFixture<CKessraDoc>;

// Runs ReadSelection, ChainPath, ReadOptions and LayOutPoints, each only
// while the ones before let the job go on; returns what the last one run
// returned.
inline StageResult ReadChainAndLayOut(CKessraDoc& doc) {
  doc.ReadSelection();
  if (doc.ChainPath() == StageResult::kStop) return StageResult::kStop;
  if (doc.ReadOptions() == StageResult::kStop) return StageResult::kStop;
  return doc.LayOutPoints();
}

#endif  // TESTS_UNIT_KESSRA_KESSRA_JOB_H_
