#include "dxf/dxf_reader.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/english_text.h"
#include "tests/support/point2d_printer.h"
#include "tests/unit/dxf/dxf_test_support.h"

namespace {

using namespace dxf_test;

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

TEST(ReadDxfText, EveryKindTakenInFileOrderWithItsLayer) {
  // 道路 in code page 932 as the layer of the arc; LF line ends, padded codes
  CDxfRead read =
      ReadDxfText(DxfFile(Dxf({"  0", "LINE",   "  8", "walls", " 10", "1.5", " 20", "2",   " 30", "0",
                               " 11", "3",      " 21", "4e1",   " 31", "0",   "  0", "ARC", "  8", "\x93\xb9\x98\x48",
                               " 10", "5",      " 20", "6",     " 40", "2",   " 50", "350", " 51", "10",
                               "  0", "CIRCLE", "  8", "WALLS", " 10", "7",   " 20", "8",   " 40", "0.25",
                               "  0", "POINT",  " 10", "-1",    " 20", "-2"},
                              "\n")));
  EXPECT_FALSE(read.failure);
  EXPECT_TRUE(read.problems.empty());
  EXPECT_TRUE(read.skipped.Kinds().empty());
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
  EXPECT_TRUE(
      SameLayerName("\x93\xb9"
                    "A",
                    "\x93\xb9"
                    "a"));
  EXPECT_FALSE(SameLayerName("\x83\x41", "\x83\x61"));
  EXPECT_FALSE(SameLayerName("walls", "walls2"));
  CDxfRead read = ReadDxfText(DxfFile(
      Dxf({"0", "POINT", "8", "\x83\x41", "10", "1", "20", "1", "0", "POINT", "8", "\x83\x61", "10", "2", "20", "2"})));
  ASSERT_EQ(read.drawing.entities.size(), 2u);
  EXPECT_EQ(LayerOf(read, 0), "\x83\x41");
  EXPECT_EQ(LayerOf(read, 1), "\x83\x61");
}

TEST(ReadDxfText, PolylinesOfBothKindsWithBulgesAndClosedFlag) {
  CDxfRead read = ReadDxfText(
      DxfFile(Dxf({"0",  "LWPOLYLINE", "8",  "p",  "90", "3",    "70", "1",      "10", "0",     "20", "0",
                   "42", "1",          "10", "10", "20", "0",    "10", "10",     "20", "5",     "0",  "POLYLINE",
                   "8",  "p",          "66", "1",  "70", "0",    "10", "0",      "20", "0",     "0",  "VERTEX",
                   "10", "1",          "20", "2",  "42", "-0.5", "0",  "VERTEX", "10", "3",     "20", "4",
                   "0",  "VERTEX",     "70", "16", "10", "99",   "20", "99",     "0",  "SEQEND"})));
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
  CDxfRead read = ReadDxfText(DxfFile(
      Dxf({"0",   "ARC", "10", "5",          "20", "1", "40", "2", "50", "0",   "51", "90", "210", "0", "220", "0",
           "230", "-1",  "0",  "LWPOLYLINE", "10", "1", "20", "0", "42", "0.5", "10", "2",  "20",  "0", "230", "-1"})));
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
      DxfFile(Dxf({"0",  "INSERT", "2",  "door",   "66",  "1",    "0",   "ATTRIB", "1", "x",      "0",  "SEQEND",
                   "0",  "INSERT", "2",  "door",   "0",   "TEXT", "1",   "hello",  "0", "SPLINE", "0",  "POLYLINE",
                   "70", "8",      "0",  "VERTEX", "10",  "1",    "0",   "SEQEND", "0", "LINE",   "67", "1",
                   "0",  "CIRCLE", "40", "1",      "210", "1",    "230", "0",      "0", "LINE",   "30", "0",
                   "31", "5",      "0",  "LINE",   "11",  "1"})));
  ASSERT_EQ(read.drawing.entities.size(), 1u);  // the last line; the block's line is no entity of the drawing
  struct CExpected {
    const char* kind;
    size_t count;
  } expected[] = {{"INSERT", 2},      {"TEXT", 1},     {"SPLINE", 1}, {"POLYLINE (3D)", 1}, {"LINE (paper space)", 1},
                  {"CIRCLE (3D)", 1}, {"LINE (3D)", 1}};
  const std::vector<CDxfSkipped>& skipped = read.skipped.Kinds();
  ASSERT_EQ(skipped.size(), std::size(expected));
  for (size_t i = 0; i < skipped.size(); ++i) {
    EXPECT_EQ(English(skipped[i].kind), expected[i].kind);
    EXPECT_EQ(skipped[i].count, expected[i].count) << expected[i].kind;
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
      {"AC1009", "ANSI_932", "\\U+9053\\U+8DEF", "\x93\xb9\x98\x48"},           // escapes
      {"AC1009", "ANSI_932", "\\U+1F600", "\\U+1F600"},                         // not in code page 932: kept
      {"AC1009", "ANSI_932", "\x83\x5cU+0041", "\x83\x5cU+0041"},               // ソ's second byte is no backslash
      {"AC1015", "ANSI_1252", "Caf\xe9", "Caf\\U+00E9"},                        // é is not in code page 932
      {"AC1032", "", "a\xff", "a\\U+FFFD"},                                     // no UTF-8: the replacement character
      {"AC1015", "ANSI_1251",
       "\xc0"
       "B",
       "?B"},  // a code page the reader does not know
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
      {DxfFile(Dxf({"0", "ARC", "40", "-1", "0", "POINT"})), 1, "ARC: the radius is below 0; the entity is left out",
       false},
  };
  for (const CCase& c : cases) {
    CDxfRead read = ReadDxfText(c.text);
    EXPECT_EQ(read.drawing.entities.size(), c.entities) << c.problem;
    std::string said =
        c.failure ? English(read.failure) : (read.problems.empty() ? "" : English(read.problems[0].what));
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

}  // namespace
