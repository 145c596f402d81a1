#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "dxf/dxf_drawing.h"
#include "dxf/dxf_reader.h"
#include "dxf/dxf_writer.h"
#include "tests/support/english_text.h"
#include "tests/support/point2d_printer.h"

namespace {

// A DXF text from its lines, a group code and its value a line each.
std::string Dxf(std::initializer_list<const char*> lines, const char* end = "\r\n") {
  std::string text;
  for (const char* line : lines) text += std::string(line) + end;
  return text;
}

// A whole file: a header of `version` and `codePage`, then `entities`.
std::string DxfFile(const std::string& entities, const char* version = "AC1009", const char* codePage = "ANSI_932") {
  return Dxf({"0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", version, "9", "$DWGCODEPAGE", "3", codePage, "0",
              "ENDSEC", "0", "SECTION", "2", "ENTITIES"}) +
         entities + Dxf({"0", "ENDSEC", "0", "EOF"});
}

// `text` up to where `from` begins.
std::string Cut(const std::string& text, const char* from) { return text.substr(0, text.rfind(from)); }

const std::string& LayerOf(const CDxfRead& read, size_t entity) {
  return read.drawing.layers[read.drawing.entities[entity].layer].name;
}

template <typename Shape>
const Shape& ShapeOf(const CDxfRead& read, size_t entity) {
  return std::get<Shape>(read.drawing.entities.at(entity).shape);
}

TEST(ReadDxfText, EveryKindTakenInFileOrderWithItsLayer) {
  // 道路 in code page 932 as the layer of the arc; LF line ends, padded codes
  CDxfRead read = ReadDxfText(DxfFile(Dxf({"  0", "LINE", "  8", "walls", " 10", "1.5", " 20", "2", " 30", "0", " 11",
                                           "3", " 21", "4e1", " 31", "0", "  0", "ARC", "  8", "\x93\xb9\x98\x48",
                                           " 10", "5", " 20", "6", " 40", "2", " 50", "350", " 51", "10", "  0",
                                           "CIRCLE", "  8", "WALLS", " 10", "7", " 20", "8", " 40", "0.25", "  0",
                                           "POINT", " 10", "-1", " 20", "-2"},
                                          "\n")));
  EXPECT_FALSE(read.failure);
  EXPECT_TRUE(read.problems.empty());
  EXPECT_TRUE(read.skipped.empty());
  ASSERT_EQ(read.drawing.entities.size(), 4u);
  const CSegment& line = ShapeOf<CSegment>(read, 0);
  EXPECT_EQ(line.from.x, 1.5);
  EXPECT_EQ(line.to.y, 40.0);
  const CDxfArc& arc = ShapeOf<CDxfArc>(read, 1);
  EXPECT_EQ(arc.center.x, 5.0);
  EXPECT_EQ(arc.radius, 2.0);
  EXPECT_EQ(arc.startDegrees, 350.0);
  EXPECT_EQ(arc.endDegrees, 10.0);
  EXPECT_EQ(ShapeOf<CDxfCircle>(read, 2).radius, 0.25);
  EXPECT_EQ(ShapeOf<CPointMark>(read, 3).at.y, -2.0);
  EXPECT_EQ(LayerOf(read, 0), "walls");
  EXPECT_EQ(LayerOf(read, 1), "\x93\xb9\x98\x48");
  EXPECT_EQ(LayerOf(read, 2), "walls");  // layer names are one name in either case
  EXPECT_EQ(LayerOf(read, 3), "0");      // no layer group: layer 0
}

// ASCII letters are one letter in either case; the second byte of a
// Japanese character is not a letter even where its value is one ("ア" is
// 0x83 0x41, "ヂ" 0x83 0x61), so those two names stay two layers.
TEST(ReadDxfText, LayerNamesIgnoreTheCaseOfAsciiLettersOnly) {
  EXPECT_TRUE(SameLayerName("Walls", "wALLS"));
  EXPECT_TRUE(SameLayerName("\x93\xb9" "A", "\x93\xb9" "a"));
  EXPECT_FALSE(SameLayerName("\x83\x41", "\x83\x61"));
  EXPECT_FALSE(SameLayerName("walls", "walls2"));
  CDxfRead read = ReadDxfText(DxfFile(Dxf({"0", "POINT", "8", "\x83\x41", "10", "1", "20", "1", "0", "POINT", "8",
                                           "\x83\x61", "10", "2", "20", "2"})));
  ASSERT_EQ(read.drawing.entities.size(), 2u);
  EXPECT_EQ(LayerOf(read, 0), "\x83\x41");
  EXPECT_EQ(LayerOf(read, 1), "\x83\x61");
}

TEST(ReadDxfText, PolylinesOfBothKindsWithBulgesAndClosedFlag) {
  CDxfRead read = ReadDxfText(DxfFile(
      Dxf({"0", "LWPOLYLINE", "8", "p", "90", "3", "70", "1", "10", "0", "20", "0", "42", "1", "10", "10", "20", "0",
           "10", "10", "20", "5", "0", "POLYLINE", "8", "p", "66", "1", "70", "0", "10", "0", "20", "0", "0", "VERTEX",
           "10", "1", "20", "2", "42", "-0.5", "0", "VERTEX", "10", "3", "20", "4", "0", "VERTEX", "70", "16", "10",
           "99", "20", "99", "0", "SEQEND"})));
  ASSERT_TRUE(read.problems.empty()) << English(read.problems[0].what);
  ASSERT_EQ(read.drawing.entities.size(), 2u);
  const CDxfPolyline& light = ShapeOf<CDxfPolyline>(read, 0);
  EXPECT_TRUE(light.closed);
  ASSERT_EQ(light.vertices.size(), 3u);
  EXPECT_EQ(light.vertices[0].bulge, 1.0);
  EXPECT_EQ(light.vertices[2].at.y, 5.0);
  const CDxfPolyline& old = ShapeOf<CDxfPolyline>(read, 1);
  EXPECT_FALSE(old.closed);
  ASSERT_EQ(old.vertices.size(), 2u);  // the spline's control point is no vertex of the line
  EXPECT_EQ(old.vertices[0].bulge, -0.5);
  EXPECT_EQ(old.vertices[1].at.x, 3.0);
}

// Seen from below, x and every turn run the other way.
TEST(ReadDxfText, EntitiesSeenFromBelowAreMirrored) {
  CDxfRead read = ReadDxfText(DxfFile(Dxf({"0", "ARC", "10", "5", "20", "1", "40", "2", "50", "0", "51", "90", "210",
                                           "0", "220", "0", "230", "-1", "0", "LWPOLYLINE", "10", "1", "20", "0",
                                           "42", "0.5", "10", "2", "20", "0", "230", "-1"})));
  ASSERT_EQ(read.drawing.entities.size(), 2u);
  const CDxfArc& arc = ShapeOf<CDxfArc>(read, 0);
  EXPECT_EQ(arc.center, CPoint2D(-5.0, 1.0));
  EXPECT_EQ(arc.startDegrees, 90.0);
  EXPECT_EQ(arc.endDegrees, 180.0);
  const CDxfPolyline& polyline = ShapeOf<CDxfPolyline>(read, 1);
  EXPECT_EQ(polyline.vertices[1].at.x, -2.0);
  EXPECT_EQ(polyline.vertices[0].bulge, -0.5);
}

TEST(ReadDxfText, WhatTheToolsCannotTakeIsCountedByKind) {
  CDxfRead read = ReadDxfText(
      Dxf({"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "door", "0", "LINE", "10", "0", "0", "ENDBLK", "0",
           "ENDSEC"}) +
      DxfFile(Dxf({"0", "INSERT", "2", "door", "66", "1", "0", "ATTRIB", "1", "x", "0", "SEQEND", "0", "INSERT", "2",
                   "door", "0", "TEXT", "1", "hello", "0", "SPLINE", "0", "POLYLINE", "70", "8", "0", "VERTEX", "10",
                   "1", "0", "SEQEND", "0", "LINE", "67", "1", "0", "CIRCLE", "40", "1", "210", "1", "230", "0", "0",
                   "LINE", "30", "0", "31", "5", "0", "LINE", "11", "1"})));
  ASSERT_EQ(read.drawing.entities.size(), 1u);  // the last line; the block's line is no entity of the drawing
  struct CExpected {
    const char* kind;
    size_t count;
  } expected[] = {{"INSERT", 2},      {"TEXT", 1},       {"SPLINE", 1},    {"POLYLINE (3D)", 1},
                  {"LINE (paper space)", 1}, {"CIRCLE (3D)", 1}, {"LINE (3D)", 1}};
  ASSERT_EQ(read.skipped.size(), std::size(expected));
  for (size_t i = 0; i < read.skipped.size(); ++i) {
    EXPECT_EQ(English(read.skipped[i].kind), expected[i].kind);
    EXPECT_EQ(read.skipped[i].count, expected[i].count) << expected[i].kind;
  }
}

TEST(ReadDxfText, TextsIntoCodePage932FromEveryEncoding) {
  struct CCase {
    const char* version;
    const char* codePage;
    const char* layer;
    const char* expected;
  } cases[] = {
      {"AC1032", "ANSI_1252", "\xe9\x81\x93\xe8\xb7\xaf", "\x93\xb9\x98\x48"},  // UTF-8 from AC1021 on
      {"AC1009", "ANSI_932", "\\U+9053\\U+8DEF", "\x93\xb9\x98\x48"},          // escapes
      {"AC1009", "ANSI_932", "\\U+1F600", "\\U+1F600"},                    // not in code page 932: kept
      {"AC1009", "ANSI_932", "\x83\x5cU+0041", "\x83\x5cU+0041"},          // ソ's second byte is no backslash
      {"AC1015", "ANSI_1252", "Caf\xe9", "Caf\\U+00E9"},                  // é is not in code page 932
      {"AC1032", "", "a\xff", "a\\U+FFFD"},                               // no UTF-8: the replacement character
      {"AC1015", "ANSI_1251", "\xc0" "B", "?B"},                              // a code page the reader does not know
  };
  for (const CCase& c : cases) {
    CDxfRead read = ReadDxfText(DxfFile(Dxf({"0", "POINT", "8", c.layer}), c.version, c.codePage));
    ASSERT_EQ(read.drawing.layers.size(), 1u) << c.layer;
    EXPECT_EQ(read.drawing.layers[0].name, c.expected) << c.layer;
  }
}

TEST(ReadDxfText, BrokenFilesAreNamedAndWhatCanBeReadIsKept) {
  const std::string longValue = std::string(70, '9') + "x";
  struct CCase {
    std::string text;
    size_t entities;
    const char* problem;  // a piece of the first problem, or of the failure
    bool failure;
  } cases[] = {
      {"AutoCAD Binary DXF\r\n\x1a", 0, "binary DXF", true},
      {"hello\nworld\n", 0, "not a DXF file", true},
      {"", 0, "not a DXF file", true},
      {DxfFile(Dxf({"0", "LINE", "10", "x", "0", "LINE", "10", "1e999", "0", "POINT"})), 1, "LINE: group 10: \"x\"",
       false},
      {DxfFile(Dxf({"0", "LWPOLYLINE", "20", "1", "10", "1", "0", "POINT"})), 1, "group 20 before", false},
      {Cut(DxfFile(Dxf({"0", "POINT"})), "0\r\nENDSEC"), 1, "ends before its EOF", false},
      {DxfFile(Dxf({"0", "POINT", "abc", "1", "0", "POINT"})), 1, "\"abc\" is no group code", false},
      // a value's bytes beyond ASCII as "?" (the code page is not known yet), control bytes too
      {DxfFile(Dxf({"0", "POINT", "10", "\x82\xa0\x1b[2J", "0", "POINT"})), 1, "group 10: \"???[2J\"", false},
      {DxfFile(Dxf({"0", "POINT", "10", longValue.c_str(), "0", "POINT"})), 1,
       "\"999999999999999999999999999999999999999999999999999999999999... (71 bytes in all)\"", false},
      {DxfFile(Dxf({"0", "ARC", "40", "-1", "0", "POINT"})), 1, "ARC: the radius is below 0; the entity is left out", false},
  };
  for (const CCase& c : cases) {
    CDxfRead read = ReadDxfText(c.text);
    EXPECT_EQ(read.drawing.entities.size(), c.entities) << c.problem;
    std::string said = c.failure ? English(read.failure) : (read.problems.empty() ? "" : English(read.problems[0].what));
    EXPECT_NE(said.find(c.problem), std::string::npos) << said;
  }
}

TEST(ReadDxfText, ProblemsBeyondTheFirstFiftyAreCounted) {
  std::string entities;
  for (int i = 0; i < 60; ++i) entities += Dxf({"0", "POINT", "10", "x"});
  CDxfRead read = ReadDxfText(DxfFile(entities));
  EXPECT_EQ(read.problems.size(), CDxfRead::kMostProblems);
  EXPECT_EQ(read.moreProblems, 10u);
}

TEST(PolylinePieces, BulgesBecomeCounterClockwiseArcs) {
  const double quarter = std::tan(std::atan(1.0) / 2);  // a quarter turn: the tangent of 22.5 degrees
  struct CCase {
    double bulge;
    CPoint2D center;
    double radius, start, end;
  } cases[] = {
      {1.0, {5, 0}, 5, 180, 360},     // half a turn to the right of the way: center on the chord
      {-1.0, {5, 0}, 5, 0, 180},      // clockwise: walked back the other way
      {quarter, {5, 5}, std::sqrt(50.0), -135, -45},
  };
  for (const CCase& c : cases) {
    size_t notFinite = 0;
    std::vector<CDxfPiece> pieces = PolylinePieces({{{{0, 0}, c.bulge}, {{10, 0}, 0}}, false}, notFinite);
    ASSERT_EQ(pieces.size(), 1u);
    const CDxfArc& arc = std::get<CDxfArc>(pieces[0]);
    EXPECT_NEAR(arc.center.x, c.center.x, 1e-12) << c.bulge;
    EXPECT_NEAR(arc.center.y, c.center.y, 1e-12) << c.bulge;
    EXPECT_NEAR(arc.radius, c.radius, 1e-12) << c.bulge;
    EXPECT_NEAR(std::remainder(arc.startDegrees - c.start, 360.0), 0.0, 1e-9) << c.bulge;
    EXPECT_NEAR(std::remainder(arc.endDegrees - c.end, 360.0), 0.0, 1e-9) << c.bulge;
  }
}

TEST(PolylinePieces, ClosedRepeatedAndOverflowingStretches) {
  size_t notFinite = 0;
  CDxfPolyline square{{{{0, 0}, 0}, {{1, 0}, 0}, {{1, 0}, 0}, {{1, 1}, 0}}, true};
  std::vector<CDxfPiece> pieces = PolylinePieces(square, notFinite);
  ASSERT_EQ(pieces.size(), 3u);  // the repeated vertex draws nothing; the closing stretch comes last
  EXPECT_EQ(std::get<CSegment>(pieces[2]).to.y, 0.0);
  EXPECT_EQ(std::get<CSegment>(pieces[2]).from.y, 1.0);
  EXPECT_EQ(notFinite, 0u);

  CDxfPolyline huge{{{{-1e308, 0}, 1e300}, {{1e308, 0}, 0}}, false};
  EXPECT_TRUE(PolylinePieces(huge, notFinite).empty());
  EXPECT_EQ(notFinite, 1u);
}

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
  EXPECT_EQ(read.skipped.size(), 2u);  // SOLID and TEXT are written, not taken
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
