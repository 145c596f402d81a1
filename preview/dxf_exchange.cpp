#include "preview/dxf_exchange.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "encoding/cp932_text.h"
#include "frame/number_text.h"
#include "platform/platform.h"
#include "preview/command_line.h"

namespace {

using CElement = CSelectionDescription::CElement;

constexpr char kSelectionLayer[] = "selection";
constexpr int kSelectionColor = 8;  // gray, as the picture draws the selection

// A layer name the user gave, in the two forms it may name a layer by: as
// its code page 932 bytes, or as UTF-8 (the command line of a POSIX system).
struct CGivenLayer {
  explicit CGivenLayer(const std::string& name) : given(name), fromUtf8(Cp932FromUtf8(name)) {}

  bool Names(const std::string& layer) const {
    return SameLayerName(given, layer) || (fromUtf8 && SameLayerName(*fromUtf8, layer));
  }

  std::string given;
  std::optional<std::string> fromUtf8;
};

std::vector<CGivenLayer> GivenLayers(const std::vector<std::string>& names) {
  return std::vector<CGivenLayer>(names.begin(), names.end());
}

bool NamedIn(const std::vector<CGivenLayer>& names, const std::string& layer) {
  return std::any_of(names.begin(), names.end(), [&](const CGivenLayer& n) { return n.Names(layer); });
}

std::vector<std::string> Numbers(std::initializer_list<double> values) {
  std::vector<std::string> numbers;
  for (double v : values) numbers.push_back(FormatShortest(v));
  return numbers;
}

CElement PointElement(const CPoint2D& p) { return {CElement::Kind::kPoint, Numbers({p.x, p.y})}; }
CElement SegmentElement(const CPoint2D& from, const CPoint2D& to) {
  return {CElement::Kind::kSegment, Numbers({from.x, from.y, to.x, to.y})};
}
CElement ArcElement(const CDxfArc& a) {
  return {CElement::Kind::kArc, Numbers({a.center.x, a.center.y, a.radius, a.startDegrees, a.endDegrees})};
}
CElement CircleElement(const CDxfCircle& c) {
  return {CElement::Kind::kCircle, Numbers({c.center.x, c.center.y, c.radius})};
}

// A note per kind of what was not taken.
std::vector<CText> SkipNotes(const std::vector<CDxfSkipped>& skipped, const std::string& fileName) {
  std::vector<CText> notes;
  for (const CDxfSkipped& s : skipped) notes.push_back(Text(TextId::kDxfSkipped, fileName, s.count, s.kind));
  return notes;
}

const char* KindName(const CDxfEntity& entity) {
  static const char* const kNames[] = {"POINT", "LINE", "ARC", "CIRCLE", "POLYLINE", "SOLID", "TEXT"};
  return kNames[entity.shape.index()];
}

// The picked points an entity of the point layer gives; false for a kind
// that gives none.
bool AddPickedPoints(const CDxfEntity& entity, std::vector<CElement>& points) {
  if (const CPointMark* point = std::get_if<CPointMark>(&entity.shape)) {
    points.push_back(PointElement(point->at));
    return true;
  }
  const CDxfPolyline* polyline = std::get_if<CDxfPolyline>(&entity.shape);
  if (!polyline) return false;
  for (const CDxfVertex& v : polyline->vertices) points.push_back(PointElement(v.at));
  if (polyline->closed && !polyline->vertices.empty()) points.push_back(PointElement(polyline->vertices[0].at));
  return true;
}

// The elements an entity of a chosen layer gives; false for a kind that
// gives none. Stretches of a polyline that cannot be computed are counted.
bool AddElements(const CDxfEntity& entity, std::vector<CElement>& elements, size_t& notFinite) {
  const auto& shape = entity.shape;
  if (const CSegment* line = std::get_if<CSegment>(&shape)) {
    elements.push_back(SegmentElement(line->from, line->to));
  } else if (const CDxfArc* arc = std::get_if<CDxfArc>(&shape)) {
    elements.push_back(ArcElement(*arc));
  } else if (const CDxfCircle* circle = std::get_if<CDxfCircle>(&shape)) {
    elements.push_back(CircleElement(*circle));
  } else if (const CDxfPolyline* polyline = std::get_if<CDxfPolyline>(&shape)) {
    for (const CDxfPiece& piece : PolylinePieces(*polyline, notFinite)) {
      if (const CSegment* l = std::get_if<CSegment>(&piece)) {
        elements.push_back(SegmentElement(l->from, l->to));
      } else {
        elements.push_back(ArcElement(std::get<CDxfArc>(piece)));
      }
    }
  } else {
    return false;
  }
  return true;
}

// Every layer the user named must be in the drawing: a misspelled name would
// give an empty selection that looks like the tool's fault.
void CheckNamedLayers(const CDxfRead& read, const CDxfChoice& choice, const std::string& fileName, CDxfTaken& taken) {
  std::vector<std::string> named = choice.layers;
  if (!choice.pointLayer.empty()) named.push_back(choice.pointLayer);
  for (const CGivenLayer& name : GivenLayers(named)) {
    bool found = std::any_of(read.drawing.layers.begin(), read.drawing.layers.end(),
                             [&](const CDxfLayer& layer) { return name.Names(layer.name); });
    if (!found) {
      taken.problems.push_back(Text(TextId::kDxfNoSuchLayer, fileName, ShownArgument(name.given)));
      taken.usable = false;
    }
  }
}

}  // namespace

CDxfTaken TakeDxfSelection(const CDxfRead& read, const CDxfChoice& choice, const std::string& fileName,
                           CSelectionDescription& description) {
  CDxfTaken taken;
  for (const CDxfProblem& p : read.problems) taken.problems.push_back(InFile(fileName, p.lineNumber, p.what));
  if (read.moreProblems > 0) taken.problems.push_back(Text(TextId::kDxfMoreLeftOut, fileName, read.moreProblems));
  CheckNamedLayers(read, choice, fileName, taken);
  if (!taken.usable) return taken;

  std::vector<CDxfSkipped> skipped = read.skipped;  // the reader's, then the kinds no tool takes
  const std::vector<CGivenLayer> chosen = GivenLayers(choice.layers);
  const std::vector<CGivenLayer> pointLayer =
      GivenLayers(choice.pointLayer.empty() ? std::vector<std::string>() : std::vector<std::string>{choice.pointLayer});
  std::vector<bool> isPointLayer, isChosen;
  for (const CDxfLayer& layer : read.drawing.layers) {
    bool point = NamedIn(pointLayer, layer.name);
    isPointLayer.push_back(point);
    isChosen.push_back(!point && (chosen.empty() || NamedIn(chosen, layer.name)));
  }
  std::vector<CElement> points, elements;
  size_t notFinite = 0;
  for (const CDxfEntity& entity : read.drawing.entities) {
    if (isPointLayer[entity.layer]) {
      if (!AddPickedPoints(entity, points)) {
        AddSkipped(skipped, Text(TextId::kDxfKindOnPointLayer, KindName(entity)));
      }
    } else if (isChosen[entity.layer]) {
      if (!AddElements(entity, elements, notFinite)) AddSkipped(skipped, CText::Verbatim(KindName(entity)));
    }
  }
  if (notFinite > 0) {
    taken.problems.push_back(Text(TextId::kDxfArcsNotComputable, fileName, notFinite));
  }
  taken.notes = SkipNotes(skipped, fileName);
  // A point layer that gives no point is the wrong layer: a run without its
  // points would draw nothing and look like the tool's fault.
  if (!choice.pointLayer.empty() && points.empty()) {
    taken.problems.push_back(Text(TextId::kDxfNoPointOnPointLayer, fileName, ShownArgument(choice.pointLayer)));
    taken.usable = false;
    return taken;
  }
  // Picked points first: a path begins at its first picked point.
  auto firstElement = std::find_if(description.elements.begin(), description.elements.end(),
                                   [](const CElement& e) { return e.kind != CElement::Kind::kPoint; });
  description.elements.insert(firstElement, points.begin(), points.end());
  description.elements.insert(description.elements.end(), elements.begin(), elements.end());
  return taken;
}

namespace {

CDxfArc DxfArc(const CArc& arc) {
  return CDxfArc{arc.center, arc.radius, arc.startDegrees, arc.startDegrees + arc.sweepDegrees};
}

void AddFigures(const CDrawing& drawing, uint32_t layer, CDxfDrawing& dxf) {
  for (const CSegment& s : drawing.segments) dxf.Add(layer, s);
  for (const CPoint2D& p : drawing.marks) dxf.Add(layer, CPointMark{p});
  for (const CPickedPoint& p : drawing.picked) dxf.Add(layer, CPointMark{p.at});
  for (const CArc& arc : drawing.arcs) {
    if (arc.sweepDegrees >= 360.0) {
      dxf.Add(layer, CDxfCircle{arc.center, arc.radius});
    } else {
      dxf.Add(layer, DxfArc(arc));
    }
  }
  for (const CSolid& solid : drawing.solids) dxf.Add(layer, solid);
}

// The messages stand below the figures, one under the other, a fortieth of
// the figures' size high, so that they are read at the scale the figures are.
// Figures beyond the drawable limit are passed over: texts sized by them
// would be too large to read, and their positions could overflow.
void AddCaptions(const CDrawing& selection, const CDrawing& result, uint32_t layer, CDxfDrawing& dxf) {
  CBounds bounds;
  AddDrawing(bounds, DrawablePart(selection));
  AddDrawing(bounds, DrawablePart(result));
  if (bounds.Empty()) bounds.Add(CPoint2D(0.0, 0.0));
  double size = std::max(bounds.maxX - bounds.minX, bounds.maxY - bounds.minY);
  double height = size > 0.0 ? size / 40.0 : 1.0;
  double y = bounds.minY;
  for (const std::string& caption : result.captions) {
    y -= 2.0 * height;
    dxf.Add(layer, CDxfText{CPoint2D(bounds.minX, y), height, caption});
  }
}

}  // namespace

CDxfDrawing DxfOfRun(const CDrawing& selection, const CDrawing& result, const std::string& toolLayer) {
  CDxfDrawing dxf;
  uint32_t tool = dxf.LayerIndex(toolLayer);
  if (!selection.Empty()) AddFigures(selection, dxf.LayerIndex(kSelectionLayer, kSelectionColor), dxf);
  AddFigures(result, tool, dxf);
  AddCaptions(selection, result, tool, dxf);
  return dxf;
}

std::string ToolLayerName(const std::string& program) {
  size_t slash = program.find_last_of("/\\");
  std::string name = ToolName(slash == std::string::npos ? program : program.substr(slash + 1));
  bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
  return plain ? name : "result";
}
