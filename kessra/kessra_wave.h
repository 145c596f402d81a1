// Kessra's wave line: one arc per layout point, alternately around its left
// and its right point, joined by straight lines that touch both arcs.
#ifndef KESSRA_KESSRA_WAVE_H_
#define KESSRA_KESSRA_WAVE_H_

#include <cstddef>
#include <variant>
#include <vector>

#include "frame/point2d.h"
#include "kessra/path_element.h"

class CResultFile;

// One arc of the wave. It runs counter-clockwise from its start angle to its
// end angle (degrees, not reduced to any range). Around a left point the
// departure lies at the start angle and the arrival at the end angle; around
// a right point the other way round.
struct CWaveArc {
  CPoint2D m_arrival;    // where the line from the previous arc meets it
  CPoint2D m_departure;  // where the line to the next arc leaves it
  size_t m_element = 0;  // index in the path of the element its layout point lies on
  CPoint2D m_center;
  double m_radius = 0.0;
  double m_startAngle = 0.0;
  double m_endAngle = 0.0;
};

// Why the wave cannot be drawn.
enum class WaveFailure {
  kWidthTooNarrow,    // the width leaves no room for the arcs between two points
  kDiagonalTooShort,  // a diagonal between two points on a picked leg or an arc is too short for the radius
};

// The wave's arcs in order, or why there are none.
using CWaveArcsOrFailure = std::variant<std::vector<CWaveArc>, WaveFailure>;

class CKessraWave {
 public:
  // The wave along `path` through its layout points `marks` (with their left
  // and right points), at `pitch`, with `width` the given width less one
  // diameter and arcs of `radius`. Keeps references to `path` and `marks`,
  // which must outlive it.
  CKessraWave(const std::vector<CPathElement>& path, const std::vector<CPitchPoint>& marks, double pitch, double width,
              double radius)
      : m_path(path), m_marks(marks), m_pitch(pitch), m_width(width), m_radius(radius) {}

  // Computes one arc per layout point: around its left point for
  // even-numbered points, around its right point for odd ones, with the
  // points where the lines between the arcs arrive and depart. A picked leg
  // or arc carrying only the path's last point is set up as if the path ran
  // straight on for one more pitch in its direction of travel there (along
  // the leg, or along the arc's tangent at the point). Returns the arcs, or
  // the failure that ends the job.
  CWaveArcsOrFailure BuildArcs() const;

  // Where two consecutive `arcs` lie on different path elements, replaces
  // the line between them by the one that touches both and crosses the
  // segment between their centers at its middle, and the arcs' angles at its
  // ends. Centers closer than two radii keep their arcs. Returns the number
  // of such corners it could not join.
  int JoinCorners(std::vector<CWaveArc>& arcs) const;

  // Writes the lead-in line from the path's start to the first of `arcs`,
  // then each arc and the line from it to the next. The angles of every arc
  // but the last are written less 360 when above 360. Writes nothing without
  // arcs.
  void WriteLines(const std::vector<CWaveArc>& arcs, CResultFile& file) const;

  // The point, relative to a circle of the wave's radius, where a line
  // through the point `v` (relative to the center, outside the circle)
  // touches the circle: with side 1 on the left of the ray from the center
  // toward v, with side 2 on its right, whatever the direction of v.
  // REQUIRES: |v| > radius (the callers check it).
  CPoint2D TangentPoint(const CPoint2D& v, int side) const;

  // The local vector `local` (x along, y across) in the drawing: along the
  // unit vector of `direction` and across it toward its left. A zero
  // direction is taken as +x.
  static CPoint2D MapToFrame(const CPoint2D& local, const CPoint2D& direction);

 private:
  // The set-up of a picked leg or an arc, measured between its first two
  // layout points: the touching points in the local frame of the first and
  // their angles in degrees.
  struct CTangents {
    CPoint2D first, second;
    double firstAngle = 0.0, secondAngle = 0.0;
  };
  // False when a half-diagonal from layout point i is too short for the
  // radius.
  bool SetUpTangents(size_t i, CTangents& tangents) const;
  // The across axis of layout point i's frame: the path's left-hand
  // direction there, turned over for a width below one diameter, so that it
  // points the way the left point lies from the right point. Taken from the
  // path, not from the two points, which a width near one diameter puts
  // within rounding of each other. Where the path has no direction (a
  // straight element of length 0), +y.
  CPoint2D AcrossAt(size_t i) const;
  // The arc of layout point i on a selected line segment, with the touching
  // point `tangent` and its angle `alpha` of the straight wave.
  CWaveArc SegmentArc(size_t i, const CPoint2D& tangent, double alpha) const;
  // The arc of layout point i on a picked leg or an arc.
  CWaveArc TurningArc(size_t i, const CTangents& tangents) const;

  const std::vector<CPathElement>& m_path;
  const std::vector<CPitchPoint>& m_marks;
  double m_pitch;
  double m_width;
  double m_radius;
};

#endif  // KESSRA_KESSRA_WAVE_H_
