#include "dxf/dxf_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "dxf/dxf_reader.h"
#include "tests/support/english_text.h"
#include "tests/support/point2d_printer.h"
#include "tests/unit/dxf/dxf_test_support.h"

namespace {

using namespace dxf_test;

TEST(DxfText, WhatIsWrittenReadsBackAsTheSameNumbers) {
  CDxfDrawing drawing;
  uint32_t tool = drawing.LayerIndex("kessra");
  uint32_t selection = drawing.LayerIndex("selection", 8);
  drawing.entities = {
      {tool, CPointMark{{0.1, 1.0 / 3.0}}},
      {tool, CSegment{{1e20, -2.5}, {6004.123456789012, 7e-7}}},
      {tool, CDxfArc{{1, 2}, 3, 350, 10}},
      {selection, CDxfCircle{{-4, 5}, 0.25}},
      {tool, CSolid{{CPoint2D(0, 0), CPoint2D(1, 0), CPoint2D(1, 1), CPoint2D(0, 1)}}},
      {tool, CDxfPolyline{{{{0, 0}, 0.5}, {{2, 0}, 0}}, true}},
      {tool, CDxfText{{0, -1}, 2, "\x8a\x84\x95\x74\x90\xa1\x96\x40\x81\x40\x32\x35\r"}},
  };
  std::string text = DxfText(drawing);
  EXPECT_NE(text.find("$ACADVER\r\n1\r\nAC1009\r\n"), std::string::npos);
  EXPECT_NE(text.find("$DWGCODEPAGE\r\n3\r\nANSI_932\r\n"), std::string::npos);
  // DXF's solid goes 1, 2, 4, 3
  EXPECT_NE(text.find("12\r\n0\r\n22\r\n1\r\n32\r\n0\r\n13\r\n1\r\n23\r\n1\r\n"), std::string::npos);

  CDxfRead read = ReadDxfText(text);
  EXPECT_TRUE(read.problems.empty()) << English(read.problems[0].what);
  ASSERT_EQ(read.drawing.entities.size(), 5u);
  EXPECT_EQ(read.skipped.Kinds().size(), 2u);  // SOLID and TEXT are written, not taken
  EXPECT_EQ(ShapeOf<CPointMark>(read, 0).at.y, 1.0 / 3.0);
  EXPECT_EQ(ShapeOf<CSegment>(read, 1).from.x, 1e20);
  EXPECT_EQ(ShapeOf<CSegment>(read, 1).to, CPoint2D(6004.123456789012, 7e-7));
  EXPECT_EQ(ShapeOf<CDxfArc>(read, 2).startDegrees, 350.0);
  EXPECT_EQ(ShapeOf<CDxfCircle>(read, 3).center.x, -4.0);
  EXPECT_EQ(LayerOf(read, 3), "selection");
  const CDxfPolyline& polyline = ShapeOf<CDxfPolyline>(read, 4);
  EXPECT_TRUE(polyline.closed);
  EXPECT_EQ(polyline.vertices[0].bulge, 0.5);
  EXPECT_NE(text.find("1\r\n\x8a\x84\x95\x74\x90\xa1\x96\x40\x81\x40\x32\x35 \r\n"), std::string::npos);
}

// The point the header variable `name` holds (its groups 10 and 20).
CPoint2D HeaderPoint(const std::string& dxf, const std::string& name) {
  size_t at = dxf.find("9\r\n" + name + "\r\n10\r\n");
  if (at == std::string::npos) return CPoint2D(NAN, NAN);
  const char* x = dxf.c_str() + at + name.size() + 9;
  const char* y = std::strstr(x, "\r\n20\r\n") + 6;
  return CPoint2D(std::strtod(x, nullptr), std::strtod(y, nullptr));
}

// The header's extents hold every entity: an arc by its ends and the
// points furthest along an axis it passes, a polyline with the arcs of its
// bulges, a text by its characters (a Japanese one is one) as wide as high
// each, a third of its height below the baseline; a far side beyond the
// largest double is written as the largest; no entity, the origin.
TEST(DxfText, TheHeaderHoldsTheExtentsOfEverythingWritten) {
  const double tenDegrees = 3.14159265358979323846 / 18.0, root2 = std::sqrt(2.0);
  const double c10 = 2.0 * std::cos(tenDegrees), s10 = 2.0 * std::sin(tenDegrees);
  const double largest = std::numeric_limits<double>::max();
  struct CCase {
    const char* what;
    std::vector<CDxfEntity> entities;
    CPoint2D min, max;
  } cases[] = {
      {"nothing", {}, {0, 0}, {0, 0}},
      {"a point", {{0, CPointMark{{3, -4}}}}, {3, -4}, {3, -4}},
      {"a line", {{0, CSegment{{1, 2}, {-5, 7}}}}, {-5, 2}, {1, 7}},
      {"an arc across 0 degrees", {{0, CDxfArc{{10, 0}, 2, 350, 10}}}, {10 + c10, -s10}, {12, s10}},
      {"an arc across 90 degrees", {{0, CDxfArc{{0, 0}, 2, 45, 135}}}, {-root2, root2}, {root2, 2}},
      {"a circle", {{0, CDxfCircle{{-4, 5}, 0.25}}}, {-4.25, 4.75}, {-3.75, 5.25}},
      {"a half turn of a polyline", {{0, CDxfPolyline{{{{0, 0}, 1}, {{2, 0}, 0}}, false}}}, {0, -1}, {2, 0}},
      {"a solid", {{0, CSolid{{CPoint2D(0, 0), CPoint2D(4, 0), CPoint2D(4, -1), CPoint2D(0, 1)}}}}, {0, -1}, {4, 1}},
      {"a text", {{0, CDxfText{{0, -1}, 3, "ab\x8a\x84"}}}, {0, -2}, {9, 2}},
      {"a line and a text below it",
       {{0, CSegment{{0, 0}, {100, 0}}}, {0, CDxfText{{0, -10}, 3, "x"}}},
       {0, -11},
       {100, 0}},
      {"a circle beyond the largest double", {{0, CDxfCircle{{1e308, -1e308}, 1e308}}}, {0, -largest}, {largest, 0}},
  };
  for (const CCase& c : cases) {
    CDxfDrawing drawing;
    drawing.LayerIndex("0");
    drawing.entities = c.entities;
    const std::string dxf = DxfText(drawing);
    CPoint2D min = HeaderPoint(dxf, "$EXTMIN"), max = HeaderPoint(dxf, "$EXTMAX");
    EXPECT_NEAR(min.x, c.min.x, 1e-12) << c.what;
    EXPECT_NEAR(min.y, c.min.y, 1e-12) << c.what;
    EXPECT_NEAR(max.x, c.max.x, 1e-12) << c.what;
    EXPECT_NEAR(max.y, c.max.y, 1e-12) << c.what;
    EXPECT_TRUE(ReadDxfText(dxf).problems.empty()) << c.what;
  }
  // angles a whole double apart: some arc of the unit circle, in bounded time
  CDxfDrawing far;
  far.LayerIndex("0");
  far.entities = {{0, CDxfArc{{0, 0}, 1, -1.7e308, 1.7e308}}};
  const std::string dxf = DxfText(far);
  for (const CPoint2D& p : {HeaderPoint(dxf, "$EXTMIN"), HeaderPoint(dxf, "$EXTMAX")}) {
    EXPECT_TRUE(std::fabs(p.x) <= 1.0 && std::fabs(p.y) <= 1.0) << p.x << " " << p.y;
  }
}

}  // namespace
