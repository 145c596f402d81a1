// How a fuzz target reports an input that breaks what the code promises: the
// promise on standard error, then an abort, which libFuzzer records as a
// crash and saves the input.
#ifndef TESTS_FUZZ_BROKEN_PROMISE_H_
#define TESTS_FUZZ_BROKEN_PROMISE_H_

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void BrokenPromise(const char* promise) {
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

#endif  // TESTS_FUZZ_BROKEN_PROMISE_H_
