// The DXF reader on bytes a fuzzer makes, and what the preview builds on
// what it read: every number it keeps is finite, every entity's layer is
// one of the drawing's, the pieces of its polylines are finite, and what the
// writer makes of the drawing reads back as the same entities.
#include <cmath>
#include <cstdint>
#include <string>

#include "dxf/dxf_reader.h"
#include "dxf/dxf_writer.h"
#include "preview/dxf_exchange.h"
#include "preview/selection_description.h"
#include "tests/fuzz/broken_promise.h"

namespace {

bool Finite(const CPoint2D& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

struct CFiniteCheck {
  bool operator()(const CPointMark& p) const { return Finite(p.at); }
  bool operator()(const CSegment& l) const { return Finite(l.from) && Finite(l.to); }
  bool operator()(const CDxfArc& a) const {
    return Finite(a.center) && std::isfinite(a.radius) && a.radius >= 0.0 && std::isfinite(a.startDegrees) &&
           std::isfinite(a.endDegrees);
  }
  bool operator()(const CDxfCircle& c) const { return Finite(c.center) && std::isfinite(c.radius) && c.radius >= 0.0; }
  bool operator()(const CDxfPolyline& p) const {
    for (const CDxfVertex& v : p.vertices) {
      if (!Finite(v.at) || !std::isfinite(v.bulge)) return false;
    }
    size_t notFinite = 0;
    for (const CDxfPiece& piece : PolylinePieces(p, notFinite)) {
      if (const CDxfArc* arc = std::get_if<CDxfArc>(&piece); arc && !(*this)(*arc)) return false;
      if (const CSegment* line = std::get_if<CSegment>(&piece); line && !(*this)(*line)) return false;
    }
    return true;
  }
  bool operator()(const CSolid&) const { return true; }  // the reader takes none
  bool operator()(const CDxfText&) const { return true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  CDxfRead read = ReadDxfText(bytes);
  if (read.failure && !read.drawing.entities.empty()) BrokenPromise("a failure reads no entity");
  for (const CDxfEntity& entity : read.drawing.entities) {
    if (entity.layer >= read.drawing.layers.size()) BrokenPromise("every entity's layer is in the drawing");
    if (!std::visit(CFiniteCheck{}, entity.shape)) BrokenPromise("every number read is finite");
  }
  if (read.problems.size() > CDxfRead::kMostProblems + 1) BrokenPromise("the problems kept are bounded");

  CDxfRead again = ReadDxfText(DxfText(read.drawing));
  if (again.drawing.entities.size() != read.drawing.entities.size() || !again.problems.empty()) {
    BrokenPromise("the written drawing reads back as the same entities");
  }

  CSelectionDescription description;
  TakeDxfSelection(read, CDxfChoice{}, "fuzz.dxf", description);
  SelectionText(description, PickedKeysOfProgram("kessra"));
  return 0;
}
