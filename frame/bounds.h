// The box around figures of the drawing plane, for the programs that show
// or write a drawing whole: a picture's view, a DXF drawing's extents.
#ifndef FRAME_BOUNDS_H_
#define FRAME_BOUNDS_H_

#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/angle_units.h"
#include "frame/fmath.h"
#include "frame/point2d.h"

// The box around points, empty until a point is added.
struct CBounds {
  double minX = std::numeric_limits<double>::infinity();
  double minY = std::numeric_limits<double>::infinity();
  double maxX = -std::numeric_limits<double>::infinity();
  double maxY = -std::numeric_limits<double>::infinity();

  void Add(const CPoint2D& p) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  bool Empty() const { return minX > maxX; }
};

// The point of the circle about `center` of `radius` at `degrees`
// (counter-clockwise from +x).
inline CPoint2D PointAtDegrees(const CPoint2D& center, double radius, double degrees) {
  double a = degrees * kRadiansPerDegreeExact;
  return CPoint2D(center.x + radius * fmath::Cos(a), center.y + radius * fmath::Sin(a));
}

// Widens `bounds` to the arc of the circle about `center` of `radius` that
// runs counter-clockwise from `startDegrees` through `sweepDegrees` (0 to
// 360): its ends and every point of it furthest along an axis. The start is
// taken within a turn first, so that any start costs at most five points.
inline void AddArcBounds(CBounds& bounds, const CPoint2D& center, double radius, double startDegrees,
                         double sweepDegrees) {
  double start = std::fmod(startDegrees, 360.0);
  double end = start + std::clamp(sweepDegrees, 0.0, 360.0);
  bounds.Add(PointAtDegrees(center, radius, start));
  bounds.Add(PointAtDegrees(center, radius, end));
  for (double axis = std::ceil(start / 90.0) * 90.0; axis <= end; axis += 90.0) {
    bounds.Add(PointAtDegrees(center, radius, axis));
  }
}

#endif  // FRAME_BOUNDS_H_
