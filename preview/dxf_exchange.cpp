#include "preview/dxf_exchange.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <unordered_set>

#include "encoding/cp932_text.h"
#include "frame/number_text.h"
#include "platform/platform.h"
#include "preview/command_line.h"

namespace {

using CElement = CSelectionDescription::CElement;

constexpr char kSelectionLayer[] = "selection";
constexpr int kSelectionColor = 8;  // gray, as the picture draws the selection

// The folded keys (LayerNameKey) of the layer names the user gave, each in
// the two forms it may name a layer by: as its code page 932 bytes, or as
// UTF-8 (the command line of a POSIX system). Layers are matched by one
// lookup of their own key each, never name against name: both lists may be
// long.
std::unordered_set<std::string> GivenKeys(const std::vector<std::string>& names) {
  std::unordered_set<std::string> keys;
  for (const std::string& name : names) {
    keys.insert(LayerNameKey(name));
    if (std::optional<std::string> fromUtf8 = Cp932FromUtf8(name)) keys.insert(LayerNameKey(*fromUtf8));
  }
  return keys;
}

bool NamedIn(const std::unordered_set<std::string>& keys, const std::string& layer) {
  return keys.count(LayerNameKey(layer)) > 0;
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

// A note per kind of what was not taken, for the first kMostKindsNamed
// kinds; the rest in one note with their count (a file may name a hundred
// thousand kinds of its own).
std::vector<CText> SkipNotes(const CDxfSkippedKinds& skipped, const std::string& fileName) {
  constexpr size_t kMostKindsNamed = 20;
  const std::vector<CDxfSkipped>& kinds = skipped.Kinds();
  std::vector<CText> notes;
  size_t moreEntities = 0;
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (i < kMostKindsNamed) {
      notes.push_back(Text(TextId::kDxfSkipped, fileName, kinds[i].count, kinds[i].kind));
    } else {
      moreEntities += kinds[i].count;
    }
  }
  if (kinds.size() > kMostKindsNamed) {
    notes.push_back(Text(TextId::kDxfSkippedMoreKinds, fileName, moreEntities, kinds.size() - kMostKindsNamed));
  }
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
  std::unordered_set<std::string> layerKeys;
  for (const CDxfLayer& layer : read.drawing.layers) layerKeys.insert(LayerNameKey(layer.name));
  for (const std::string& name : named) {
    const std::unordered_set<std::string> keys = GivenKeys({name});
    bool found =
        std::any_of(keys.begin(), keys.end(), [&](const std::string& key) { return layerKeys.count(key) > 0; });
    if (!found) {
      taken.problems.push_back(Text(TextId::kDxfNoSuchLayer, fileName, ShownArgument(name)));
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

  CDxfSkippedKinds skipped = read.skipped;  // the reader's, then the kinds no tool takes
  const std::unordered_set<std::string> chosen = GivenKeys(choice.layers);
  const std::unordered_set<std::string> pointLayer =
      GivenKeys(choice.pointLayer.empty() ? std::vector<std::string>() : std::vector<std::string>{choice.pointLayer});
  std::vector<bool> isPointLayer, isChosen;
  for (const CDxfLayer& layer : read.drawing.layers) {
    bool point = NamedIn(pointLayer, layer.name);
    isPointLayer.push_back(point);
    isChosen.push_back(!point && (chosen.empty() || NamedIn(chosen, layer.name)));
  }
  // The elements go straight into the description, each held once (a
  // drawing may give millions); the picked points, few, are put before them
  // at the end.
  std::vector<CElement> points;
  std::vector<CElement>& elements = description.elements;
  const size_t firstTaken = elements.size();
  size_t notFinite = 0;
  for (const CDxfEntity& entity : read.drawing.entities) {
    if (isPointLayer[entity.layer]) {
      if (!AddPickedPoints(entity, points)) {
        skipped.Add(KindName(entity), TextId::kDxfKindOnPointLayer);
      }
    } else if (isChosen[entity.layer]) {
      if (!AddElements(entity, elements, notFinite)) skipped.Add(KindName(entity));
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
    elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(firstTaken), elements.end());
    return taken;
  }
  // Picked points first: a path begins at its first picked point.
  auto firstElement = std::find_if(elements.begin(), elements.end(),
                                   [](const CElement& e) { return e.kind != CElement::Kind::kPoint; });
  elements.insert(firstElement, std::make_move_iterator(points.begin()), std::make_move_iterator(points.end()));
  return taken;
}

namespace {

CDxfArc DxfArc(const CArc& arc) {
  return CDxfArc{arc.center, arc.radius, arc.startDegrees, arc.startDegrees + arc.sweepDegrees};
}

// The entities AddFigures makes of `drawing`.
size_t FigureCount(const CDrawing& drawing) {
  return drawing.segments.size() + drawing.marks.size() + drawing.picked.size() + drawing.arcs.size() +
         drawing.solids.size();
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
  // Room for every entity at once: a growing array of millions holds its
  // old and its new room together at each step.
  dxf.entities.reserve(FigureCount(selection) + FigureCount(result) + result.captions.size());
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
