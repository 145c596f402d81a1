#include "frame/layer_scales.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frame/field_list.h"

namespace {

CFieldList Fields(const std::string& line) {
  CFieldList fields;
  fields.SplitFields(line, " ");
  return fields;
}

// The tools and the page read the common lines alike; a figure's line, even
// one whose first field begins like a key ("h", "l"), changes nothing.
TEST(LayerScales, ReadsOnlyItsOwnLines) {
  CLayerScales scales;
  for (const char* line : {"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16", "lg14", "lg16", "h 5", "l", "ci 1 2 3"}) {
    scales.ReadLine(Fields(line));
  }
  EXPECT_EQ(scales.m_scales[0], 1);
  EXPECT_EQ(scales.m_scales[15], 16);
  EXPECT_EQ(scales.m_group, 14);  // "lg16" names no group and is ignored
  EXPECT_EQ(scales.Current(), 15.0);
}

TEST(LayerScales, DrawingAngleOfHkLinesOnly) {
  EXPECT_EQ(DrawingAngleOfLine(Fields("hk 30.5")), std::optional<double>(30.5));
  EXPECT_EQ(DrawingAngleOfLine(Fields("hkx -90")), std::optional<double>(-90.0));
  EXPECT_EQ(DrawingAngleOfLine(Fields("hs 30")), std::nullopt);
  EXPECT_EQ(DrawingAngleOfLine(Fields("h 30")), std::nullopt);
}

}  // namespace
