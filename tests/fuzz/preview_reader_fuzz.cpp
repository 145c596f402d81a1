// The preview's readers of result and selection files on bytes a fuzzer
// makes, and the picture drawn from what they read: every number they keep
// is finite, and the picture is drawn whatever they kept.
#include <cmath>
#include <cstdint>
#include <string>

#include "preview/drawing.h"
#include "preview/svg_picture.h"
#include "tests/fuzz/broken_promise.h"

namespace {

void CheckFinite(const CPoint2D& p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) BrokenPromise("every point read is finite");
}

void CheckDrawing(const CDrawing& drawing) {
  for (const CSegment& s : drawing.segments) {
    CheckFinite(s.from);
    CheckFinite(s.to);
  }
  for (const CPoint2D& p : drawing.marks) CheckFinite(p);
  for (const CArc& a : drawing.arcs) {
    CheckFinite(a.center);
    if (!std::isfinite(a.radius) || a.radius < 0.0 || !std::isfinite(a.startDegrees) ||
        !(a.sweepDegrees >= 0.0 && a.sweepDegrees <= 360.0)) {
      BrokenPromise("every arc read has a finite radius of 0 or more and a sweep of 0 to 360");
    }
  }
  for (const CSolid& solid : drawing.solids) {
    for (const CPoint2D& p : solid.corners) CheckFinite(p);
  }
  for (const CPickedPoint& p : drawing.picked) CheckFinite(p.at);
}

// The numbers of the picture stand in its attributes; its texts (captions
// from the file) may hold any word.
bool AttributesHoldNumbersOnly(const std::string& svg) {
  for (size_t open = svg.find("=\""); open != std::string::npos; open = svg.find("=\"", open + 2)) {
    size_t close = svg.find('"', open + 2);
    std::string value = svg.substr(open + 2, close == std::string::npos ? std::string::npos : close - open - 2);
    if (value.find("nan") != std::string::npos || value.find("inf") != std::string::npos) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  CReadDrawing result = ReadResultText(text);
  CReadDrawing selection = ReadSelectionText(text);
  CheckDrawing(result.drawing);
  CheckDrawing(selection.drawing);
  CPicture picture;
  picture.title = "fuzz";
  picture.selection = selection.drawing;
  picture.result = result.drawing;
  picture.captions = result.drawing.captions;
  if (!AttributesHoldNumbersOnly(RenderSvg(picture))) {
    BrokenPromise("no attribute holds an infinite or undefined number");
  }
  return 0;
}
