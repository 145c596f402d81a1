#include "frame/large_array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The room for a selection is asked without exceptions (the WebAssembly
// build cannot catch them): what can be had is reserved, what cannot leaves
// the array as it is, to grow as the items come.
TEST(ReserveForSelection, ReservesWhatCanBeHadAndLeavesTheRestToGrowth) {
  std::vector<double> points;
  ReserveForSelection(points, 30000, 30);
  EXPECT_GE(points.capacity(), 1000u);

  std::vector<double> huge = {1.0};
  ReserveForSelection(huge, UINT64_MAX, 1);  // beyond what any vector may hold
  EXPECT_EQ(huge.size(), 1u);
  EXPECT_LT(huge.capacity(), 1000u);
  huge.push_back(2.0);
  EXPECT_EQ(huge.back(), 2.0);
}

}  // namespace
