// The records of Kessra's model: the elements of the path (selected line
// segments, legs between picked points, arcs) and the points laid out along
// it.
#ifndef KESSRA_PATH_ELEMENT_H_
#define KESSRA_PATH_ELEMENT_H_

#include <cstddef>

#include "frame/point2d.h"

// What an element of the path is, and so how a point along it is found.
enum class PathKind {
  // A picked point read before any first picked point, segment or arc: it is
  // chained like the others but carries no layout point.
  kNone,
  kSegment,      // a line segment selected in the host
  kLeg,          // a leg between two consecutive picked points
  kArc,          // an arc walked counter-clockwise, from its start angle
  kReversedArc,  // an arc walked clockwise, back from its end angle
};

// Whether points are laid out along an element as along a straight line.
inline bool IsStraight(PathKind kind) { return kind == PathKind::kSegment || kind == PathKind::kLeg; }
inline bool IsArc(PathKind kind) { return kind == PathKind::kArc || kind == PathKind::kReversedArc; }

// One element of the path. The arc fields mean something for the arc kinds
// only; a leg read right after an arc takes the arc's kind and these fields
// with it, as the selection reading has always done.
struct CPathElement {
  PathKind m_kind = PathKind::kNone;
  // Where the element is walked from and to; on an arc the points at its
  // start and end angles (swapped once the arc is reversed).
  CPoint2D m_start;
  CPoint2D m_end;
  double m_length = 0.0;
  CPoint2D m_center;
  double m_radius = 0.0;
  double m_startAngle = 0.0;  // degrees, the rotation of the "ci" line included
  double m_endAngle = 0.0;
  double m_sweep = 0.0;  // end angle less start angle, 0 to 360 degrees
};

// One layout point with its left and right points (half the width across
// the path on either side) and the path's left-hand direction there; these
// three are set in the tick, band and wave modes only.
struct CPitchPoint {
  CPoint2D m_point;
  CPoint2D m_left;
  CPoint2D m_right;
  // The unit vector square to the direction of travel, toward its left; zero
  // on a straight element of length 0, which has no direction. Taken from the
  // path itself: the left and right points lie too close together to give a
  // direction where the width is near 0.
  CPoint2D m_leftward;
  size_t m_element = 0;  // index in the path of the element the point lies on
};

#endif  // KESSRA_PATH_ELEMENT_H_
