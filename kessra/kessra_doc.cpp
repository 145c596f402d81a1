#include "kessra/kessra_doc.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/field_list.h"
#include "frame/fmath.h"
#include "frame/selection_file.h"
#include "kessra/kessra_messages.h"
#include "kessra/path_chain.h"

namespace {

// A point placed beyond an element's end by no more than this still belongs
// to the element: rounding must not lose the last point of a path divided
// exactly.
constexpr double kEndTolerance = 1e-8;

// The length of a straight element from its two end points.
double StraightLength(const CPathElement& element) { return Length(element.m_start - element.m_end); }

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
    if (len != 0.0) offset = CPoint2D(d.y * *width * (-0.5) / len, d.x * *width * 0.5 / len);
    point.m_left = point.m_point + offset;
    point.m_right = point.m_point - offset;
  }
  return point;
}

// The point at distance s along an arc, walked from its start angle ("C") or
// back from its end angle ("-C"), with its left and right points when
// `width` is given (on a counter-clockwise arc the left side is toward the
// centre). An arc of length 0 gives the point at the angle it is walked from.
CPitchPoint PointOnArc(const CPathElement& element, double s, const double* width) {
  double len = element.m_length;
  double walked = len != 0.0 ? s * element.m_sweep / len : 0.0;
  bool forward = element.m_kind == PathKind::kArc;
  double angle = forward ? element.m_startAngle + walked : element.m_endAngle - walked;
  double a = angle * kDegreesToRadians;
  double cosA = fmath::Cos(a), sinA = fmath::Sin(a);
  const CPoint2D& c = element.m_center;
  double r = element.m_radius;
  CPitchPoint point;
  point.m_point = CPoint2D(c.x + r * cosA, c.y + r * sinA);
  if (width != nullptr) {
    double h = (forward ? 1.0 : -1.0) * *width * 0.5;
    point.m_left = CPoint2D(c.x + (r - h) * cosA, c.y + (r - h) * sinA);
    point.m_right = CPoint2D(c.x + (h + r) * cosA, c.y + (h + r) * sinA);
  }
  return point;
}

// The point of an arc's circle at `angle` degrees.
CPoint2D PointAtAngle(const CPathElement& arc, double angle) {
  double a = angle * kDegreesToRadians;
  return CPoint2D(arc.m_center.x + arc.m_radius * fmath::Cos(a), arc.m_center.y + arc.m_radius * fmath::Sin(a));
}

}  // namespace

void CKessraDoc::OnNewDocument() {
  m_stop = 0;
  ReadSelection();
  ChainPath();
  if (m_stop == 1) return;
  LayOutPoints();
  if (m_stop == 1) return;
  if (OptionIs("/T")) {
    WriteTicks();
  } else if (OptionIs("/R")) {
    WriteBand();
  } else if (OptionIs("/N")) {
    WriteWave();
  } else {
    WriteDivision();
  }
}

bool CKessraDoc::OptionIs(const char* mode) const { return m_option.compare(0, 2, mode) == 0; }

void CKessraDoc::ReadSelection() {
  m_totalLength = 0.0;
  m_cur = CPoint2D();
  CPathElement work;
  CFieldList fields;
  ReadSelectionFile(Context(), fields, [&](const std::string& line, const CFieldList& field) {
    if (field[0] == "hs") m_layers.ReadScales(field);
    if (field[0].compare(0, 2, "lg") == 0) m_layers.ReadGroup(field);
    if (!line.empty() && line[0] == ' ') ReadSegment(field, work);
    if (field[0] == "ci" && !field[4].empty()) ReadArc(field, work);
    if (line.compare(0, 2, "hp") == 0) ReadPickedPoint(field, work);
  });
}

void CKessraDoc::ReadSegment(const CFieldList& fields, CPathElement& work) {
  work = CPathElement();
  work.m_kind = PathKind::kSegment;
  work.m_start = CPoint2D(CFieldList::ParseReal(fields[0]), CFieldList::ParseReal(fields[1]));
  work.m_end = CPoint2D(CFieldList::ParseReal(fields[2]), CFieldList::ParseReal(fields[3]));
  work.m_length = StraightLength(work);
  m_totalLength += work.m_length;
  m_elements.push_back(work);
}

void CKessraDoc::ReadArc(const CFieldList& fields, CPathElement& work) {
  // Fields 1 to 7: centre x and y, radius, start and end angle, a sixth
  // number the tool does not use, and a rotation added to both angles.
  work = CPathElement();
  work.m_kind = PathKind::kArc;
  work.m_center = CPoint2D(CFieldList::ParseReal(fields[1]), CFieldList::ParseReal(fields[2]));
  work.m_radius = CFieldList::ParseReal(fields[3]);
  double rotation = CFieldList::ParseReal(fields[7]);
  work.m_startAngle = CFieldList::ParseReal(fields[4]) + rotation;
  work.m_endAngle = CFieldList::ParseReal(fields[5]) + rotation;
  double sweep = work.m_endAngle - work.m_startAngle;
  if (sweep < 0.0) sweep = sweep + 360.0;
  work.m_sweep = sweep;
  work.m_length = work.m_radius * sweep * kDegreesToRadians;
  m_totalLength += work.m_length;
  work.m_start = PointAtAngle(work, work.m_startAngle);
  work.m_end = PointAtAngle(work, work.m_endAngle);
  m_elements.push_back(work);
}

// The working element is not cleared here: a leg takes its kind and start
// from whatever the previous line left in it, which after "hp1-" or another
// picked point is the kind "LP" and the previous picked point.
void CKessraDoc::ReadPickedPoint(const CFieldList& fields, CPathElement& work) {
  CPoint2D point(CFieldList::ParseReal(fields[1]), CFieldList::ParseReal(fields[2]));
  if (fields[0] == "hp1-") {
    m_cur = point;
    work.m_kind = PathKind::kLeg;
    work.m_start = point;
    return;
  }
  work.m_end = point;
  work.m_length = StraightLength(work);
  m_totalLength += work.m_length;
  m_elements.push_back(work);
  work.m_start = work.m_end;
}

void CKessraDoc::ChainPath() {
  size_t leftOver = ChainInPlace(m_elements, m_cur);
  m_path = std::move(m_elements);
  m_elements.clear();
  if (leftOver > 0) {
    Context().ShowMessage(kessra_messages::kDiscontinuous, MessageIcon::kError);
    m_stop = 1;
  }
}

void CKessraDoc::ReportBadCondition() {
  Context().ShowMessage(kessra_messages::kBadCondition, MessageIcon::kError);
  m_stop = 1;
}

void CKessraDoc::ReadOptions() {
  m_pitch = 0.0;
  m_option = Context().Argument(1);
  if (m_option.size() < 3) {
    ReportBadCondition();
    return;
  }
  std::string rest = m_option.substr(2);
  bool read = false;
  if (OptionIs("/D")) {
    read = ReadDivisionCount(rest);
  } else if (OptionIs("/L")) {
    read = ReadDivisionLength(rest);
  } else if (OptionIs("/E")) {
    read = ReadDivisionPitch(rest);
  } else if (OptionIs("/T") || OptionIs("/R")) {
    read = ReadTickOrBand(rest);
  } else if (OptionIs("/N")) {
    ReadWave(rest);
    read = true;
  }
  if (m_stop == 1) return;  // the wave width was reported already
  if (!read || !PitchIsUsable()) ReportBadCondition();
}

bool CKessraDoc::ReadDivisionCount(const std::string& rest) {
  double count = CFieldList::ParseReal(rest);
  if (count == 0.0 || count < 0.0) return false;
  m_pitch = m_totalLength / count;
  return true;
}

bool CKessraDoc::ReadDivisionLength(const std::string& rest) {
  double length = CFieldList::ParseReal(rest);
  if (length == 0.0 || length < 0.0) return false;
  // Check the number of parts before it becomes a 32-bit count: from
  // kMaxPoints parts on, the layout would place too many points anyway.
  double parts = m_totalLength / length;
  if (!(std::fabs(parts) < static_cast<double>(kMaxPoints))) return false;
  int count = static_cast<int>(parts) + 1;
  m_pitch = m_totalLength / count;
  return true;
}

bool CKessraDoc::ReadDivisionPitch(const std::string& rest) {
  m_pitch = CFieldList::ParseReal(rest);
  return m_pitch != 0.0;
}

bool CKessraDoc::ReadTickOrBand(const std::string& rest) {
  CFieldList fields;
  fields.SplitFields(rest, "-");
  double scale = m_layers.Current();
  double pitch = CFieldList::ParseReal(fields[0]);
  if (pitch == 0.0) return false;
  m_pitch = scale * pitch;
  double width = CFieldList::ParseReal(fields[1]);
  if (width == 0.0) return false;
  m_width = scale * width;
  return true;
}

void CKessraDoc::ReadWave(const std::string& rest) {
  CFieldList fields;
  fields.SplitFields(rest, "-");
  double scale = m_layers.Current();
  m_pitch = scale * CFieldList::ParseReal(fields[0]);
  m_width = CFieldList::ParseReal(fields[1]);
  if (Context().ArgumentCount() == 3) ReadWaveWidth();
  double radius = CFieldList::ParseReal(fields[2]);
  m_radius = radius * scale;
  m_width = m_width - 2.0 * m_radius;
}

void CKessraDoc::ReadWaveWidth() {
  m_width = CFieldList::ParseReal(TextFrom(Context().Argument(2), 2));
  if (m_width == 0.0) ReportBadCondition();
}

// The layout ends only when the pitch is above 0. An empty path divided by
// "/D" or "/L" has the pitch 0 and no points: its result is the comment line.
bool CKessraDoc::PitchIsUsable() const {
  if (!std::isfinite(m_pitch)) return false;
  if (m_pitch > 0.0) return true;
  return m_path.empty() && (OptionIs("/D") || OptionIs("/L"));
}

void CKessraDoc::LayOutPoints() {
  ReadOptions();
  if (m_stop == 1) return;
  double carry = 0.0;
  if (OptionIs("/T")) carry = m_pitch * 0.5;
  if (OptionIs("/N")) carry = m_pitch * 0.5;
  bool offsets = OptionIs("/T") || OptionIs("/R") || OptionIs("/N");
  if (!PlacePoints(carry, offsets)) {
    m_marks.clear();
    ReportBadCondition();
  }
}

bool CKessraDoc::PlacePoints(double carry, bool offsets) {
  const double limit = static_cast<double>(kMaxPoints);
  if (!m_path.empty()) {
    // The layout places more than length / pitch - 1/2 points; when that
    // alone is over the limit, reject it before placing any.
    double length = 0.0;
    for (const CPathElement& element : m_path) {
      if (IsStraight(element.m_kind) || IsArc(element.m_kind)) length += element.m_length;
    }
    double parts = length / m_pitch;
    if (!(parts <= limit + 0.5)) return false;
    if (parts > 0.0) m_marks.reserve(static_cast<size_t>(std::min(parts + 2.0, limit + 1.0)));
  }
  const double* width = offsets ? &m_width : nullptr;
  for (size_t i = 0; i < m_path.size(); ++i) {
    const CPathElement& element = m_path[i];
    if (!IsStraight(element.m_kind) && !IsArc(element.m_kind)) continue;
    double len = element.m_length;
    // A point beyond the end within the tolerance is the element's last:
    // the carry stays measured from the element's start, so the next
    // element's points keep the pitch, and no point is placed twice.
    bool lastPlaced = false;
    for (long long k = 0;; ++k) {
      double s = static_cast<double>(k) * m_pitch + carry;
      if (s > len) {
        double overshoot = s - len;
        if (overshoot > kEndTolerance || lastPlaced) {
          carry = overshoot;
          break;
        }
        lastPlaced = true;
      }
      if (static_cast<long long>(m_marks.size()) >= kMaxPoints) return false;
      CPitchPoint point = IsArc(element.m_kind) ? PointOnArc(element, s, width) : PointOnLine(element, s, width);
      point.m_element = i;
      m_marks.push_back(point);
    }
  }
  return true;
}
