#include "preview/dxf_exchange.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/english_text.h"
#include "tests/support/point2d_printer.h"

namespace {

using CElement = CSelectionDescription::CElement;

// A drawing with a road on two layers, its picked point, a closed triangle
// and what the tools cannot take.
CDxfRead RoadDrawing() {
  CDxfRead read;
  CDxfDrawing& d = read.drawing;
  uint32_t road = d.LayerIndex("\x93\xb9\x98\x48");  // 道路
  uint32_t kerb = d.LayerIndex("kerb");
  uint32_t points = d.LayerIndex("points");
  d.Add(points, CPointMark{{0, 0}});
  d.Add(road, CSegment{{0, 0}, {10, 0}});
  d.Add(kerb, CSegment{{5, 5}, {6, 6}});
  d.Add(points, CDxfPolyline{{{{1, 1}, 0}, {{2, 1}, 0}, {{1, 2}, 0}}, true});
  d.Add(road, CDxfPolyline{{{{10, 0}, 1}, {{10, 10}, 0}, {{0, 10}, 0}}, false});
  d.Add(points, CSegment{{0, 0}, {1, 1}});
  d.Add(road, CDxfText{{0, 0}, 1, "x"});
  read.skipped.Add("INSERT", std::nullopt, 2);
  return read;
}

std::string Joined(const CElement& e) {
  std::string text;
  for (const std::string& n : e.numbers) text += (text.empty() ? "" : " ") + n;
  return text;
}

TEST(TakeDxfSelection, PickedPointsFirstThenTheChosenLayersElementsInFileOrder) {
  CSelectionDescription description;
  description.elements.push_back({CElement::Kind::kPoint, {"9", "9"}});
  CDxfChoice choice{{"道路"}, "POINTS"};  // UTF-8 names a code page 932 layer; case is no matter
  CDxfTaken taken = TakeDxfSelection(RoadDrawing(), choice, "plan.dxf", description);
  EXPECT_TRUE(taken.usable);
  EXPECT_TRUE(taken.problems.empty());
  const char* expected[] = {"9 9",      "0 0",           "1 1",
                            "2 1",      "1 2",           "1 1",  // the triangle closed back to its first
                            "0 0 10 0", "10 5 5 -90 90", "10 10 0 10"};
  ASSERT_EQ(description.elements.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(Joined(description.elements[i]), expected[i]) << i;
  EXPECT_EQ(description.elements[7].kind, CElement::Kind::kArc);
  ASSERT_EQ(taken.notes.size(), 3u);
  EXPECT_EQ(English(taken.notes[0]), "plan.dxf: skipped 2 INSERT");
  EXPECT_EQ(English(taken.notes[1]), "plan.dxf: skipped 1 LINE (on the point layer)");
  EXPECT_EQ(English(taken.notes[2]), "plan.dxf: skipped 1 TEXT");
}

TEST(TakeDxfSelection, EveryLayerByDefaultAndAMissingLayerStopsTheRun) {
  CSelectionDescription all;
  TakeDxfSelection(RoadDrawing(), CDxfChoice{}, "plan.dxf", all);
  EXPECT_EQ(all.elements.size(), 8u);  // no point layer: the triangle and the line of "points" are elements too

  CSelectionDescription none;
  CDxfTaken taken = TakeDxfSelection(RoadDrawing(), CDxfChoice{{"walls"}, ""}, "plan.dxf", none);
  EXPECT_FALSE(taken.usable);
  ASSERT_EQ(taken.problems.size(), 1u);
  EXPECT_EQ(English(taken.problems[0]), "plan.dxf: no entity the tools can take on a layer \"walls\"");
  EXPECT_TRUE(none.elements.empty());
}

// A point layer of lines, arcs and circles only (or of a polyline without a
// vertex) gives no picked point: nothing is run, whatever else is picked,
// and what it holds is still named.
// Kinds and layers in their thousands: the first twenty kinds are named, the
// rest counted in one note; every layer is matched by its folded key, so the
// case of its name is no matter.
TEST(TakeDxfSelection, ManyKindsAreCountedAndManyLayersMatchedByName) {
  CDxfRead read;
  std::vector<std::string> chosen;
  for (int i = 0; i < 3000; ++i) {
    const std::string name = "Layer" + std::to_string(i);
    read.drawing.Add(read.drawing.LayerIndex(name), CSegment{{0, 0}, {1.0 * i, 1}});
    if (i % 2 == 0) chosen.push_back("LAYER" + std::to_string(i));
    read.skipped.Add("KIND" + std::to_string(i % 25));
  }
  CSelectionDescription description;
  CDxfTaken taken = TakeDxfSelection(read, CDxfChoice{chosen, ""}, "plan.dxf", description);
  EXPECT_TRUE(taken.usable);
  EXPECT_EQ(description.elements.size(), 1500u);
  ASSERT_EQ(taken.notes.size(), 21u);
  EXPECT_EQ(English(taken.notes[0]), "plan.dxf: skipped 120 KIND0");
  EXPECT_EQ(English(taken.notes[20]), "plan.dxf: skipped 600 more entities of 5 other kinds");
}

TEST(TakeDxfSelection, APointLayerThatGivesNoPointStopsTheRun) {
  CDxfRead read = RoadDrawing();
  uint32_t hatch = read.drawing.LayerIndex("hatch");
  read.drawing.Add(hatch, CSegment{{0, 0}, {1, 1}});
  read.drawing.Add(hatch, CDxfArc{{0, 0}, 1, 0, 90});
  read.drawing.Add(hatch, CDxfPolyline{{}, true});
  CSelectionDescription description;
  description.elements.push_back({CElement::Kind::kPoint, {"9", "9"}});
  CDxfTaken taken = TakeDxfSelection(read, CDxfChoice{{}, "HATCH"}, "plan.dxf", description);
  EXPECT_FALSE(taken.usable);
  ASSERT_EQ(taken.problems.size(), 1u);
  EXPECT_EQ(English(taken.problems[0]),
            "plan.dxf: the point layer \"HATCH\" holds no point or polyline vertex; nothing was run");
  std::vector<std::string> notes;
  for (const CText& note : taken.notes) notes.push_back(English(note));
  EXPECT_EQ(notes,
            (std::vector<std::string>{"plan.dxf: skipped 2 INSERT", "plan.dxf: skipped 1 POINT",
                                      "plan.dxf: skipped 1 TEXT", "plan.dxf: skipped 1 LINE (on the point layer)",
                                      "plan.dxf: skipped 1 ARC (on the point layer)"}));
}

TEST(DxfOfRun, ResultOnTheToolsLayerSelectionOnItsOwnCaptionBelow) {
  CDrawing selection;
  selection.segments.push_back({{0, 0}, {40, 0}});
  selection.picked.push_back({"hp1-", {0, 0}});
  CDrawing result;
  result.marks.push_back({20, 0});
  result.arcs.push_back({{0, 0}, 5, 350, 20});
  result.arcs.push_back({{0, 0}, 5, 0, 360});
  result.solids.push_back({{CPoint2D(0, 0), CPoint2D(1, 0), CPoint2D(1, 1), CPoint2D(0, 1)}});
  result.captions.push_back("\x8a\x84\x95\x74\x90\xa1\x96\x40\x81\x40\x35");
  CDxfDrawing dxf = DxfOfRun(selection, result, "kessra");
  ASSERT_EQ(dxf.layers.size(), 2u);
  EXPECT_EQ(dxf.layers[0].name, "kessra");
  EXPECT_EQ(dxf.layers[1].name, "selection");
  EXPECT_EQ(dxf.layers[1].color, 8);
  ASSERT_EQ(dxf.entities.size(), 7u);
  EXPECT_EQ(dxf.entities[0].layer, 1u);
  EXPECT_EQ(dxf.entities[2].layer, 0u);
  const CDxfArc& arc = std::get<CDxfArc>(dxf.entities[3].shape);
  EXPECT_EQ(arc.startDegrees, 350.0);
  EXPECT_EQ(arc.endDegrees, 370.0);
  EXPECT_TRUE(std::holds_alternative<CDxfCircle>(dxf.entities[4].shape));
  const CDxfText& text = std::get<CDxfText>(dxf.entities[6].shape);
  EXPECT_EQ(text.text, result.captions[0]);
  EXPECT_LT(text.at.y, -5.0);  // below the figures
}

// A DXF drawing holds every figure, also those too far out for a picture;
// the captions stand where they would stand without them, at the size the
// rest gives them, so that no number overflows.
TEST(DxfOfRun, FiguresBeyondTheDrawableLimitAreWrittenTheCaptionsPlacedByTheRest) {
  CDrawing selection;
  selection.segments.push_back({{-1.7e308, 0}, {1.7e308, 0}});
  selection.picked.push_back({"hp1-", {0, 0}});
  CDrawing result;
  result.segments.push_back({{0, 0}, {40, 0}});
  result.captions.push_back("x");
  CDxfDrawing near = DxfOfRun(selection, result, "lumo");
  result.segments.push_back({{40, 0}, {2121490289030983936.0, 1224842837592956672.0}});
  result.arcs.push_back({{1.7e308, 0}, 1.7e308, 0, 90});
  CDxfDrawing far = DxfOfRun(selection, result, "lumo");
  ASSERT_EQ(far.entities.size(), 6u);
  EXPECT_EQ(std::get<CSegment>(far.entities[3].shape).to.x, 2121490289030983936.0);
  EXPECT_EQ(std::get<CDxfArc>(far.entities[4].shape).radius, 1.7e308);
  const CDxfText& text = std::get<CDxfText>(far.entities[5].shape);
  const CDxfText& nearText = std::get<CDxfText>(near.entities.back().shape);
  EXPECT_EQ(text.at, CPoint2D(nearText.at.x, nearText.at.y));
  EXPECT_EQ(text.height, 1.0);  // a fortieth of the 40 units the drawable figures span
}

TEST(ToolLayerName, PlainLowerCaseNames) {
  EXPECT_EQ(ToolLayerName("/usr/bin/kessra"), "kessra");
  EXPECT_EQ(ToolLayerName("C:\\tools\\Madrel.exe"), "madrel");
  EXPECT_EQ(ToolLayerName("my tool"), "result");
}

}  // namespace
