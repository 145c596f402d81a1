#include "kessra/pitch_layout.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "frame/angle_units.h"
#include "frame/fmath.h"

namespace {

// A point placed beyond an element's end by no more than the end tolerance
// still belongs to the element: rounding must not lose the last point of a
// path divided exactly. It is never below this.
constexpr double kLeastEndTolerance = 1e-8;

// The end tolerance of a path of `count` elements and length `length` laid
// out at `pitch`: the rounding the distances along it can gather. Its length
// summed in one order and in another, the pitch taken from it, and the
// remainder carried from element to element each differ from the exact
// value by at most a unit of rounding of the length per element; four times
// that, on a path of a few hundred units and elements, is still far below
// the least. A point is never taken past an element's end by more than
// 1/1024 of the pitch, where it would stand off the path.
double EndToleranceOf(size_t count, double length, double pitch) {
  double rounding = 4.0 * static_cast<double>(count + 1) * DBL_EPSILON * length;
  return std::max(kLeastEndTolerance, std::min(rounding, pitch / 1024.0));
}

// The point at distance s along a straight element, with its left and right
// points at half `width` across when `width` is given. An element of length
// 0 has no direction: its point is its start, and its left and right points
// lie on it.
CPitchPoint PointOnLine(const CPathElement& element, double s, const double* width) {
  double len = element.m_length;
  CPoint2D d = element.m_end - element.m_start;
  CPitchPoint point;
  point.m_point = element.m_start;
  if (len != 0.0) point.m_point = CPoint2D(d.x * s / len + element.m_start.x, d.y * s / len + element.m_start.y);
  if (width != nullptr) {
    CPoint2D offset;  // toward the left
    if (len != 0.0) {
      offset = CPoint2D(d.y * *width * (-0.5) / len, d.x * *width * 0.5 / len);
      point.m_leftward = CPoint2D(-d.y / len, d.x / len);
    }
    point.m_left = point.m_point + offset;
    point.m_right = point.m_point - offset;
  }
  return point;
}

// The point at distance s along an arc, walked from its start angle (kArc) or
// back from its end angle (kReversedArc), with its left and right points when
// `width` is given (on a counter-clockwise arc the left side is toward the
// center). An arc of length 0 gives the point at the angle it is walked from.
CPitchPoint PointOnArc(const CPathElement& element, double s, const double* width) {
  double len = element.m_length;
  double walked = len != 0.0 ? s * element.m_sweep / len : 0.0;
  bool forward = element.m_kind == PathKind::kArc;
  double angle = forward ? element.m_startAngle + walked : element.m_endAngle - walked;
  double a = angle * kRadiansPerDegreeShort;
  double cosA = fmath::Cos(a), sinA = fmath::Sin(a);
  const CPoint2D& c = element.m_center;
  double r = element.m_radius;
  CPitchPoint point;
  point.m_point = CPoint2D(c.x + r * cosA, c.y + r * sinA);
  if (width != nullptr) {
    double h = (forward ? 1.0 : -1.0) * *width * 0.5;
    point.m_left = CPoint2D(c.x + (r - h) * cosA, c.y + (r - h) * sinA);
    point.m_right = CPoint2D(c.x + (h + r) * cosA, c.y + (h + r) * sinA);
    // Walked counter-clockwise the left lies toward the center.
    point.m_leftward = forward ? CPoint2D(-cosA, -sinA) : CPoint2D(cosA, sinA);
  }
  return point;
}

}  // namespace

bool PlacePitchPoints(const std::vector<CPathElement>& path, double pitch, double carry, const double* width,
                      long long maxPoints, std::vector<CPitchPoint>& marks) {
  marks.clear();
  const double limit = static_cast<double>(maxPoints);
  double length = 0.0;
  for (const CPathElement& element : path) {
    if (IsStraight(element.m_kind) || IsArc(element.m_kind)) length += element.m_length;
  }
  const double endTolerance = EndToleranceOf(path.size(), std::fabs(length), pitch);
  if (!path.empty()) {
    // The layout places more than length / pitch - 1/2 points; when that
    // alone is over the limit, reject it before placing any.
    double parts = length / pitch;
    if (!(parts <= limit + 0.5)) return false;
    if (parts > 0.0) marks.reserve(static_cast<size_t>(std::min(parts + 2.0, limit + 1.0)));
  }
  for (size_t i = 0; i < path.size(); ++i) {
    const CPathElement& element = path[i];
    if (!IsStraight(element.m_kind) && !IsArc(element.m_kind)) continue;
    double len = element.m_length;
    // A point beyond the end within the tolerance is the element's last:
    // the carry stays measured from the element's start, so the next
    // element's points keep the pitch, and no point is placed twice.
    bool lastPlaced = false;
    for (long long k = 0;; ++k) {
      double s = static_cast<double>(k) * pitch + carry;
      if (s > len) {
        double overshoot = s - len;
        if (overshoot > endTolerance || lastPlaced) {
          carry = overshoot;
          break;
        }
        lastPlaced = true;
      }
      if (static_cast<long long>(marks.size()) >= maxPoints) {
        marks.clear();
        return false;
      }
      CPitchPoint point = IsArc(element.m_kind) ? PointOnArc(element, s, width) : PointOnLine(element, s, width);
      point.m_element = i;
      marks.push_back(point);
    }
  }
  return true;
}
