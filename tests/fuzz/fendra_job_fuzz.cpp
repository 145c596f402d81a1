/*
 * Fuzzes a whole CFendraDoc job through FuzzToolJob, with no size filter.
 */
#include "fendra/fendra_doc.h"
#include "tests/fuzz/tool_job_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzToolJob<CFendraDoc>(data, size); }
