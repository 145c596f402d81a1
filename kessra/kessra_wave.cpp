// Wave mode: one arc per layout point, alternately around its left and its
// right point, joined by lines that touch both arcs.
#include <algorithm>

#include "frame/fmath.h"
#include "frame/result_file.h"
#include "kessra/kessra_doc.h"
#include "kessra/kessra_messages.h"

namespace {

// No element has been seen yet.
constexpr size_t kNoElement = static_cast<size_t>(-1);

CPoint2D Plus(const CPoint2D& a, const CPoint2D& b) { return CPoint2D(a.x + b.x, a.y + b.y); }
CPoint2D Minus(const CPoint2D& a, const CPoint2D& b) { return CPoint2D(a.x - b.x, a.y - b.y); }
double LengthOf(const CPoint2D& v) { return fmath::Sqrt(fmath::Square(v.x) + fmath::Square(v.y)); }

// The angle of (x, y) in degrees.
double DegreesOf(double y, double x) { return fmath::Atan2(y, x) * kRadiansToDegrees; }

CPoint2D LeftPoint(const CPitchPoint& mark) {
  return CPoint2D(mark.m_slot[CPitchPoint::kLeftX], mark.m_slot[CPitchPoint::kLeftY]);
}
CPoint2D RightPoint(const CPitchPoint& mark) {
  return CPoint2D(mark.m_slot[CPitchPoint::kRightX], mark.m_slot[CPitchPoint::kRightY]);
}
CPoint2D StartOf(const CPathElement& element) {
  return CPoint2D(element.m_slot[CPathElement::kX1], element.m_slot[CPathElement::kY1]);
}
CPoint2D EndOf(const CPathElement& element) {
  return CPoint2D(element.m_slot[CPathElement::kX2], element.m_slot[CPathElement::kY2]);
}
CPoint2D CenterOf(const CPathElement& record) {
  return CPoint2D(record.m_slot[CPathElement::kCenterX], record.m_slot[CPathElement::kCenterY]);
}

// A vector turned 90 degrees clockwise.
CPoint2D TurnedClockwise(const CPoint2D& v) { return CPoint2D(v.y, -v.x); }

// The frame of a layout point on a picked leg or an arc: its origin is the
// right point and its across axis points toward the left point.
struct CLocalFrame {
  CPoint2D origin;
  CPoint2D along;
  CPoint2D across;

  // The local coordinates (along, across) of the point g.
  CPoint2D LocalOf(const CPoint2D& g) const {
    CPoint2D d = Minus(g, origin);
    return CPoint2D(d.x * along.x + d.y * along.y, d.x * across.x + d.y * across.y);
  }
};

CLocalFrame FrameOf(const CPoint2D& rightPoint, const CPoint2D& acrossVector) {
  double w = LengthOf(acrossVector);
  CLocalFrame frame;
  frame.origin = rightPoint;
  frame.across = CPoint2D(acrossVector.x / w, acrossVector.y / w);
  frame.along = TurnedClockwise(frame.across);
  return frame;
}

CPathElement ArcRecord(const CPoint2D& arrival, const CPoint2D& departure, size_t element, const CPoint2D& center,
                       double radius, double start, double end) {
  CPathElement record;
  record.m_slot[CPathElement::kArrivalX] = arrival.x;
  record.m_slot[CPathElement::kArrivalY] = arrival.y;
  record.m_slot[CPathElement::kDepartureX] = departure.x;
  record.m_slot[CPathElement::kDepartureY] = departure.y;
  record.m_slot[CPathElement::kMarkElement] = static_cast<double>(element);
  record.m_slot[CPathElement::kCenterX] = center.x;
  record.m_slot[CPathElement::kCenterY] = center.y;
  record.m_slot[CPathElement::kRadius] = radius;
  record.m_slot[CPathElement::kStartAngle] = start;
  record.m_slot[CPathElement::kEndAngle] = end;
  return record;
}

size_t ElementOf(const CPitchPoint& mark) { return static_cast<size_t>(mark.m_slot[CPitchPoint::kElement]); }

}  // namespace

CPoint2D CKessraDoc::MapToFrame(const CPoint2D& local, const CPoint2D& direction) {
  double length = LengthOf(direction);
  CPoint2D f(1.0, 0.0);
  if (length != 0.0) f = CPoint2D(direction.x / length, direction.y / length);
  // along × f + across × a, with a = f turned 90 degrees counter-clockwise
  return CPoint2D(local.x * f.x + local.y * -f.y, local.x * f.y + local.y * f.x);
}

CPoint2D CKessraDoc::TangentPoint(const CPoint2D& v, int side) const {
  double r2 = fmath::Square(m_radius);
  double t = r2 / LengthOf(v);
  // Rounding can leave r² just below t² where v lies barely outside.
  double h = fmath::Sqrt(std::max(r2 - fmath::Square(t), 0.0));
  // Always turned into v's direction: for a v along -x the unturned point
  // would lie on the other side than the one named.
  return MapToFrame(CPoint2D(t, side == 1 ? h : -h), v);
}

CPoint2D CKessraDoc::AcrossAt(size_t i) const {
  const CPitchPoint& mark = m_marks[i];
  CPoint2D across = Minus(LeftPoint(mark), RightPoint(mark));
  if (across.x != 0.0 || across.y != 0.0) return across;
  const CPathElement& element = m_path[ElementOf(mark)];
  CPoint2D point(mark.m_slot[CPitchPoint::kX], mark.m_slot[CPitchPoint::kY]);
  if (element.m_kind == "C") across = Minus(CenterOf(element), point);
  else if (element.m_kind == "-C") across = Minus(point, CenterOf(element));
  else across = TurnedClockwise(Minus(StartOf(element), EndOf(element)));  // the direction turned to the left
  if (across.x == 0.0 && across.y == 0.0) across = CPoint2D(0.0, 1.0);
  return across;
}

void CKessraDoc::BuildWave() {
  double r = m_radius;
  if (fmath::Sqrt(fmath::Square(m_width * 0.5) + fmath::Square(m_pitch * 0.5)) <= r) {
    Context().ShowMessage(kessra_messages::kWidthTooNarrow, MessageIcon::kError);
    m_stop = 1;
    return;
  }
  // The straight wave: from a left point to the path's middle ahead of it.
  CPoint2D straight = TangentPoint(CPoint2D(m_pitch * 0.5, -m_width * 0.5), 1);
  double alpha = DegreesOf(straight.y, straight.x);
  size_t last = kNoElement;
  CWaveTangents tangents;
  for (size_t i = 0; i < m_marks.size(); ++i) {
    size_t e = ElementOf(m_marks[i]);
    bool isLine = m_path[e].m_kind == "L";
    if (e != last) {
      last = e;
      if (!isLine && !SetUpTangents(i, tangents)) {
        Context().ShowMessage(kessra_messages::kDiagonalTooShort, MessageIcon::kError);
        m_stop = 1;
        return;
      }
    }
    m_elements.push_back(isLine ? LineArcRecord(i, straight, alpha) : TurningArcRecord(i, tangents));
  }
}

CPathElement CKessraDoc::LineArcRecord(size_t i, const CPoint2D& tangent, double alpha) const {
  size_t e = ElementOf(m_marks[i]);
  const CPathElement& element = m_path[e];
  CPoint2D direction = Minus(EndOf(element), StartOf(element));
  double theta = DegreesOf(direction.y, direction.x);
  CPoint2D departure = MapToFrame(tangent, direction);
  CPoint2D arrival = MapToFrame(CPoint2D(-tangent.x, tangent.y), direction);
  if (i % 2 == 0) {
    CPoint2D center = LeftPoint(m_marks[i]);
    return ArcRecord(Plus(center, arrival), Plus(center, departure), e, center, m_radius, theta + alpha,
                     (180.0 - alpha) + theta);
  }
  CPoint2D center = RightPoint(m_marks[i]);
  return ArcRecord(Minus(center, departure), Minus(center, arrival), e, center, m_radius, (theta + alpha) + 180.0,
                   ((180.0 - alpha) + theta) + 180.0);
}

bool CKessraDoc::SetUpTangents(size_t i, CWaveTangents& tangents) const {
  const CPitchPoint& mark = m_marks[i];
  double w = LengthOf(Minus(LeftPoint(mark), RightPoint(mark)));
  CLocalFrame frame = FrameOf(RightPoint(mark), AcrossAt(i));
  // Without a next point, the path is taken to run straight on for a pitch.
  CPoint2D nextLeft(m_pitch, w), nextRight(m_pitch, 0.0);
  if (i + 1 < m_marks.size()) {
    nextLeft = frame.LocalOf(LeftPoint(m_marks[i + 1]));
    nextRight = frame.LocalOf(RightPoint(m_marks[i + 1]));
  }
  CPoint2D toRight((nextRight.x - 0.0) / 2.0, (nextRight.y - w) / 2.0);
  CPoint2D toLeft(nextLeft.x / 2.0, nextLeft.y / 2.0);
  // Both half-diagonals must reach outside the circle for a line to touch it.
  if (LengthOf(toRight) <= m_radius || LengthOf(toLeft) <= m_radius) return false;
  tangents.first = TangentPoint(toRight, 1);
  tangents.firstAngle = DegreesOf(tangents.first.y, tangents.first.x);
  tangents.second = TangentPoint(toLeft, 2);
  tangents.secondAngle = DegreesOf(tangents.second.y, tangents.second.x) + 360.0;
  return true;
}

CPathElement CKessraDoc::TurningArcRecord(size_t i, const CWaveTangents& tangents) const {
  size_t e = ElementOf(m_marks[i]);
  CPoint2D across = AcrossAt(i);
  double phi = DegreesOf(across.y, across.x) - 90.0;
  CPoint2D along = TurnedClockwise(across);
  if (i % 2 == 0) {
    CPoint2D center = LeftPoint(m_marks[i]);
    const CPoint2D& t = tangents.first;
    return ArcRecord(Plus(center, MapToFrame(CPoint2D(-t.x, t.y), along)), Plus(center, MapToFrame(t, along)), e,
                     center, m_radius, tangents.firstAngle + phi, (180.0 - tangents.firstAngle) + phi);
  }
  CPoint2D center = RightPoint(m_marks[i]);
  const CPoint2D& t = tangents.second;
  return ArcRecord(Plus(center, MapToFrame(CPoint2D(-t.x, t.y), along)), Plus(center, MapToFrame(t, along)), e,
                   center, m_radius, (540.0 - tangents.secondAngle) + phi, tangents.secondAngle + phi);
}

void CKessraDoc::JoinCorners() {
  // Record 0 is the start record; record k is the arc of layout point k - 1.
  for (size_t k = 1; k + 1 < m_elements.size(); ++k) {
    CPathElement& here = m_elements[k];
    CPathElement& next = m_elements[k + 1];
    if (here.m_slot[CPathElement::kMarkElement] == next.m_slot[CPathElement::kMarkElement]) continue;
    CPoint2D hereCenter = CenterOf(here), nextCenter = CenterOf(next);
    CPoint2D half((nextCenter.x - hereCenter.x) / 2.0, (nextCenter.y - hereCenter.y) / 2.0);
    if (LengthOf(half) <= m_radius) {
      Context().ShowMessage(kessra_messages::kCornerNotJoined, MessageIcon::kError);
      continue;
    }
    bool odd = k % 2 == 1;
    CPoint2D t = TangentPoint(half, odd ? 1 : 2);
    double a = DegreesOf(t.y, t.x);
    CPoint2D departure = Plus(hereCenter, t);
    CPoint2D arrival = Minus(nextCenter, t);
    here.m_slot[CPathElement::kDepartureX] = departure.x;
    here.m_slot[CPathElement::kDepartureY] = departure.y;
    next.m_slot[CPathElement::kArrivalX] = arrival.x;
    next.m_slot[CPathElement::kArrivalY] = arrival.y;
    if (odd) {
      here.m_slot[CPathElement::kStartAngle] = a;
      next.m_slot[CPathElement::kStartAngle] = 540.0 + a;
    } else {
      here.m_slot[CPathElement::kEndAngle] = a;
      next.m_slot[CPathElement::kEndAngle] = 180.0 + a;
    }
  }
}

void CKessraDoc::WriteWave() {
  CResultFile file(Context());
  if (!file.Create()) return;
  size_t n = m_elements.size();
  if (n >= 2) {
    const double* start = m_elements[0].m_slot;
    const double* first = m_elements[1].m_slot;
    file.Print(" %f %f %f %f\n", {start[CPathElement::kDepartureX], start[CPathElement::kDepartureY],
                                  first[CPathElement::kArrivalX], first[CPathElement::kArrivalY]});
    for (size_t k = 1; k + 1 < n; ++k) {
      double* slot = m_elements[k].m_slot;
      if (slot[CPathElement::kStartAngle] > 360.0) slot[CPathElement::kStartAngle] -= 360.0;
      if (slot[CPathElement::kEndAngle] > 360.0) slot[CPathElement::kEndAngle] -= 360.0;
      const double* next = m_elements[k + 1].m_slot;
      file.Print(" ci %f %f %f %f %f 1 0\n", {slot[CPathElement::kCenterX], slot[CPathElement::kCenterY],
                                             slot[CPathElement::kRadius], slot[CPathElement::kStartAngle],
                                             slot[CPathElement::kEndAngle]});
      file.Print(" %f %f %f %f\n", {slot[CPathElement::kDepartureX], slot[CPathElement::kDepartureY],
                                    next[CPathElement::kArrivalX], next[CPathElement::kArrivalY]});
    }
    // The last arc keeps its angles as they are.
    const double* lastArc = m_elements[n - 1].m_slot;
    file.Print(" ci %f %f %f %f %f 1 0\n", {lastArc[CPathElement::kCenterX], lastArc[CPathElement::kCenterY],
                                           lastArc[CPathElement::kRadius], lastArc[CPathElement::kStartAngle],
                                           lastArc[CPathElement::kEndAngle]});
  }
  double scale = m_layers.Current();
  m_pitch = m_pitch / scale;
  m_width = (m_radius + m_radius) + m_width;
  m_radius = m_radius / scale;
  file.Print(kessra_messages::kWaveComment, {m_pitch, m_width, m_radius});
  file.Close();
}
