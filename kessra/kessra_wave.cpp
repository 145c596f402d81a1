#include "kessra/kessra_wave.h"

#include <algorithm>

#include "frame/angle_units.h"
#include "frame/fmath.h"
#include "frame/large_array.h"
#include "frame/result_file.h"
#include "kessra/kessra_messages.h"
#include "kessra/segment_line.h"

namespace {

// The angle of (x, y) in degrees.
double DegreesOf(const CPoint2D& v) { return fmath::Atan2(v.y, v.x) * kDegreesPerRadianShort; }

// The scalar product of a and b.
double Dot(const CPoint2D& a, const CPoint2D& b) { return a.x * b.x + a.y * b.y; }

// A vector turned 90 degrees clockwise.
CPoint2D TurnedClockwise(const CPoint2D& v) { return CPoint2D(v.y, -v.x); }

// The local vector mirrored across the across axis: along turned back.
CPoint2D Backward(const CPoint2D& local) { return CPoint2D(-local.x, local.y); }

// The frame of a layout point on a picked leg or an arc: its origin is the
// right point and its across axis points the way the left point lies from
// it.
struct CLocalFrame {
  CPoint2D origin;
  CPoint2D along;
  CPoint2D across;

  // The local coordinates (along, across) of the point g.
  CPoint2D LocalOf(const CPoint2D& g) const {
    CPoint2D d = g - origin;
    return CPoint2D(Dot(d, along), Dot(d, across));
  }
};

CLocalFrame FrameOf(const CPoint2D& rightPoint, const CPoint2D& acrossVector) {
  double w = Length(acrossVector);
  CLocalFrame frame;
  frame.origin = rightPoint;
  frame.across = CPoint2D(acrossVector.x / w, acrossVector.y / w);
  frame.along = TurnedClockwise(frame.across);
  return frame;
}

CWaveArc Arc(const CPoint2D& arrival, const CPoint2D& departure, size_t element, const CPoint2D& center, double radius,
             double start, double end) {
  CWaveArc arc;
  arc.m_arrival = arrival;
  arc.m_departure = departure;
  arc.m_element = element;
  arc.m_center = center;
  arc.m_radius = radius;
  arc.m_startAngle = start;
  arc.m_endAngle = end;
  return arc;
}

// An angle of a written arc: above 360 it is written less 360 (once).
double WrittenAngle(double angle) { return angle > 360.0 ? angle - 360.0 : angle; }

void WriteArc(CResultFile& file, const CWaveArc& arc, double start, double end) {
  file.Print(" ci %f %f %f %f %f 1 0\n", {arc.m_center.x, arc.m_center.y, arc.m_radius, start, end});
}

}  // namespace

CPoint2D CKessraWave::MapToFrame(const CPoint2D& local, const CPoint2D& direction) {
  double length = Length(direction);
  CPoint2D f(1.0, 0.0);
  if (length != 0.0) f = CPoint2D(direction.x / length, direction.y / length);
  // along × f + across × (f turned left): the turn from +x to f.
  return Rotate(local, f.y, f.x);
}

CPoint2D CKessraWave::TangentPoint(const CPoint2D& v, int side) const {
  double r2 = fmath::Square(m_radius);
  double t = r2 / Length(v);
  // Rounding can leave r² just below t² where v lies barely outside.
  double h = fmath::Sqrt(std::max(r2 - fmath::Square(t), 0.0));
  // Always turned into v's direction: for a v along -x the unturned point
  // would lie on the other side than the one named.
  return MapToFrame(CPoint2D(t, side == 1 ? h : -h), v);
}

CPoint2D CKessraWave::AcrossAt(size_t i) const {
  const CPoint2D& leftward = m_marks[i].m_leftward;
  if (leftward == CPoint2D()) return CPoint2D(0.0, 1.0);
  CPoint2D across = m_width < 0.0 ? -leftward : leftward;
  // A zero is taken as +0, as the difference of two equal coordinates is:
  // for an axis along -x its sign decides between 180 and -180 degrees, and
  // so whether the arc's angles are written 360 apart.
  return CPoint2D(across.x + 0.0, across.y + 0.0);
}

CWaveArcsOrFailure CKessraWave::BuildArcs() const {
  if (Length(CPoint2D(m_width * 0.5, m_pitch * 0.5)) <= m_radius) return WaveFailure::kWidthTooNarrow;
  // The straight wave: from a left point to the path's middle ahead of it.
  CPoint2D straight = TangentPoint(CPoint2D(m_pitch * 0.5, -m_width * 0.5), 1);
  double alpha = DegreesOf(straight);
  std::vector<CWaveArc> arcs;
  ReserveLargeArray(arcs, m_marks.size());  // an arc per point: no copy as they come
  CTangents tangents;
  for (size_t i = 0; i < m_marks.size(); ++i) {
    size_t e = m_marks[i].m_element;
    bool isSegment = m_path[e].m_kind == PathKind::kSegment;
    bool firstOnElement = i == 0 || e != m_marks[i - 1].m_element;
    if (firstOnElement && !isSegment && !SetUpTangents(i, tangents)) return WaveFailure::kDiagonalTooShort;
    arcs.push_back(isSegment ? SegmentArc(i, straight, alpha) : TurningArc(i, tangents));
  }
  return arcs;
}

CWaveArc CKessraWave::SegmentArc(size_t i, const CPoint2D& tangent, double alpha) const {
  const CPitchPoint& mark = m_marks[i];
  const CPathElement& element = m_path[mark.m_element];
  CPoint2D direction = element.m_end - element.m_start;
  double theta = DegreesOf(direction);
  CPoint2D departure = MapToFrame(tangent, direction);
  CPoint2D arrival = MapToFrame(Backward(tangent), direction);
  if (i % 2 == 0) {
    const CPoint2D& center = mark.m_left;
    return Arc(center + arrival, center + departure, mark.m_element, center, m_radius, theta + alpha,
               (180.0 - alpha) + theta);
  }
  const CPoint2D& center = mark.m_right;
  return Arc(center - departure, center - arrival, mark.m_element, center, m_radius, (theta + alpha) + 180.0,
             ((180.0 - alpha) + theta) + 180.0);
}

bool CKessraWave::SetUpTangents(size_t i, CTangents& tangents) const {
  const CPitchPoint& mark = m_marks[i];
  double w = Length(mark.m_left - mark.m_right);
  CPoint2D across = AcrossAt(i);
  CLocalFrame frame = FrameOf(mark.m_right, across);
  // Without a next point, the path is taken to run straight on for a pitch,
  // in the direction of travel: the frame's along axis runs against it where
  // the left point lies to the right of the path (a width below one
  // diameter).
  double ahead = Dot(across, mark.m_leftward) < 0.0 ? -m_pitch : m_pitch;
  CPoint2D nextLeft(ahead, w), nextRight(ahead, 0.0);
  if (i + 1 < m_marks.size()) {
    nextLeft = frame.LocalOf(m_marks[i + 1].m_left);
    nextRight = frame.LocalOf(m_marks[i + 1].m_right);
  }
  // Half the diagonals from the left point to the next right point and from
  // the right point to the next left point; the left point is (0, w).
  CPoint2D toRight = 0.5 * (nextRight - CPoint2D(0.0, w));
  CPoint2D toLeft = 0.5 * nextLeft;
  // Both must reach outside the circle for a line to touch it.
  if (Length(toRight) <= m_radius || Length(toLeft) <= m_radius) return false;
  tangents.first = TangentPoint(toRight, 1);
  tangents.firstAngle = DegreesOf(tangents.first);
  tangents.second = TangentPoint(toLeft, 2);
  tangents.secondAngle = DegreesOf(tangents.second) + 360.0;
  return true;
}

CWaveArc CKessraWave::TurningArc(size_t i, const CTangents& tangents) const {
  const CPitchPoint& mark = m_marks[i];
  CPoint2D across = AcrossAt(i);
  // The direction of the frame's along axis: the direction of travel, or
  // against it where the left point lies to the right of the path. The
  // touching points were measured in the same kind of frame.
  double phi = DegreesOf(across) - 90.0;
  CPoint2D along = TurnedClockwise(across);
  if (i % 2 == 0) {
    const CPoint2D& center = mark.m_left;
    const CPoint2D& t = tangents.first;
    return Arc(center + MapToFrame(Backward(t), along), center + MapToFrame(t, along), mark.m_element, center, m_radius,
               tangents.firstAngle + phi, (180.0 - tangents.firstAngle) + phi);
  }
  const CPoint2D& center = mark.m_right;
  const CPoint2D& t = tangents.second;
  return Arc(center + MapToFrame(Backward(t), along), center + MapToFrame(t, along), mark.m_element, center, m_radius,
             (540.0 - tangents.secondAngle) + phi, tangents.secondAngle + phi);
}

int CKessraWave::JoinCorners(std::vector<CWaveArc>& arcs) const {
  int notJoined = 0;
  for (size_t i = 0; i + 1 < arcs.size(); ++i) {
    CWaveArc& here = arcs[i];
    CWaveArc& next = arcs[i + 1];
    if (here.m_element == next.m_element) continue;
    CPoint2D half = 0.5 * (next.m_center - here.m_center);
    if (Length(half) <= m_radius) {
      ++notJoined;
      continue;
    }
    // From an arc around a left point the line leaves on the left of the
    // way to the next center, from one around a right point on its right.
    bool aroundLeft = i % 2 == 0;
    CPoint2D t = TangentPoint(half, aroundLeft ? 1 : 2);
    double a = DegreesOf(t);
    here.m_departure = here.m_center + t;
    next.m_arrival = next.m_center - t;
    if (aroundLeft) {
      here.m_startAngle = a;
      next.m_startAngle = 540.0 + a;
    } else {
      here.m_endAngle = a;
      next.m_endAngle = 180.0 + a;
    }
  }
  return notJoined;
}

void CKessraWave::WriteLines(const std::vector<CWaveArc>& arcs, CResultFile& file) const {
  if (arcs.empty()) return;
  PrintSegmentLine(file, m_path[0].m_start, arcs[0].m_arrival);
  for (size_t i = 0; i + 1 < arcs.size(); ++i) {
    const CWaveArc& arc = arcs[i];
    WriteArc(file, arc, WrittenAngle(arc.m_startAngle), WrittenAngle(arc.m_endAngle));
    PrintSegmentLine(file, arc.m_departure, arcs[i + 1].m_arrival);
  }
  // The last arc keeps its angles as they are.
  const CWaveArc& last = arcs.back();
  WriteArc(file, last, last.m_startAngle, last.m_endAngle);
}
