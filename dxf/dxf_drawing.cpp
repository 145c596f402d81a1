#include "dxf/dxf_drawing.h"

#include <cmath>

#include "encoding/cp932_text.h"
#include "frame/angle_units.h"
#include "frame/fmath.h"

namespace {

bool IsFinite(const CPoint2D& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

double DegreesOf(const CPoint2D& v) { return fmath::Atan2(v.y, v.x) * kDegreesPerRadianExact; }

// The arc from `from` to `to` whose bulge is `bulge` (not 0, the points
// apart). Its center lies off the chord's middle along the chord's left
// normal by (1 - b^2) / (4 b) of the chord: half a turn (b = 1) has its
// center on the chord, a positive bulge its center on the left.
CDxfArc ArcOfBulge(const CPoint2D& from, const CPoint2D& to, double bulge) {
  CPoint2D chord = to - from;
  CPoint2D middle = from + 0.5 * chord;
  CPoint2D leftNormal(-chord.y, chord.x);
  CDxfArc arc;
  arc.center = middle + ((1.0 - bulge * bulge) / (4.0 * bulge)) * leftNormal;
  arc.radius = Length(chord) * (1.0 + bulge * bulge) / (4.0 * std::fabs(bulge));
  double fromDegrees = DegreesOf(from - arc.center);
  double toDegrees = DegreesOf(to - arc.center);
  arc.startDegrees = bulge > 0.0 ? fromDegrees : toDegrees;
  arc.endDegrees = bulge > 0.0 ? toDegrees : fromDegrees;
  return arc;
}

bool IsFinite(const CDxfPiece& piece) {
  if (const CSegment* line = std::get_if<CSegment>(&piece)) return IsFinite(line->from) && IsFinite(line->to);
  const CDxfArc& arc = std::get<CDxfArc>(piece);
  return IsFinite(arc.center) && std::isfinite(arc.radius) && std::isfinite(arc.startDegrees) &&
         std::isfinite(arc.endDegrees);
}

}  // namespace

bool SameLayerName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && LayerNameKey(a) == LayerNameKey(b);
}

std::string LayerNameKey(std::string_view name) { return LowerAscii(name); }

uint32_t CDxfDrawing::LayerIndex(const std::string& name, int color) {
  for (size_t i = 0; i < layers.size(); ++i) {
    if (SameLayerName(layers[i].name, name)) return static_cast<uint32_t>(i);
  }
  layers.push_back({name, color});
  return static_cast<uint32_t>(layers.size() - 1);
}

std::vector<CDxfPiece> PolylinePieces(const CDxfPolyline& polyline, size_t& notFinite) {
  std::vector<CDxfPiece> pieces;
  const std::vector<CDxfVertex>& vertices = polyline.vertices;
  size_t stretches = vertices.size() < 2 ? 0 : (polyline.closed ? vertices.size() : vertices.size() - 1);
  for (size_t i = 0; i < stretches; ++i) {
    const CDxfVertex& from = vertices[i];
    const CPoint2D& to = vertices[(i + 1) % vertices.size()].at;
    if (from.at == to) continue;  // a repeated vertex draws nothing
    CDxfPiece piece =
        from.bulge == 0.0 ? CDxfPiece(CSegment{from.at, to}) : CDxfPiece(ArcOfBulge(from.at, to, from.bulge));
    if (IsFinite(piece)) {
      pieces.push_back(piece);
    } else {
      ++notFinite;
    }
  }
  return pieces;
}
