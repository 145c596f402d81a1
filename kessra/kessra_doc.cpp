#include "kessra/kessra_doc.h"

#include <algorithm>
#include <cmath>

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
double StraightLength(const CPathElement& element) {
  const double* slot = element.m_slot;
  return fmath::Sqrt(fmath::Square(slot[CPathElement::kY1] - slot[CPathElement::kY2]) +
                     fmath::Square(slot[CPathElement::kX1] - slot[CPathElement::kX2]));
}

bool IsStraight(const CPathElement& element) { return element.m_kind == "L" || element.m_kind == "LP"; }
bool IsArc(const CPathElement& element) { return element.m_kind == "C" || element.m_kind == "-C"; }

// The point at distance s along a straight element, with its left and right
// points at half `width` across when `width` is given. An element of length
// 0 has no direction: its point is its start, and its left and right points
// lie on it.
CPitchPoint PointOnLine(const CPathElement& element, double s, const double* width) {
  const double* slot = element.m_slot;
  double len = slot[CPathElement::kLength];
  double dx = slot[CPathElement::kX2] - slot[CPathElement::kX1];
  double dy = slot[CPathElement::kY2] - slot[CPathElement::kY1];
  CPitchPoint point;
  point.m_slot[CPitchPoint::kX] = slot[CPathElement::kX1];
  point.m_slot[CPitchPoint::kY] = slot[CPathElement::kY1];
  if (len != 0.0) {
    point.m_slot[CPitchPoint::kX] = dx * s / len + slot[CPathElement::kX1];
    point.m_slot[CPitchPoint::kY] = dy * s / len + slot[CPathElement::kY1];
  }
  if (width != nullptr) {
    double ox = 0.0, oy = 0.0;
    if (len != 0.0) {
      ox = dy * *width * (-0.5) / len;
      oy = dx * *width * 0.5 / len;
    }
    point.m_slot[CPitchPoint::kLeftX] = point.m_slot[CPitchPoint::kX] + ox;
    point.m_slot[CPitchPoint::kLeftY] = point.m_slot[CPitchPoint::kY] + oy;
    point.m_slot[CPitchPoint::kRightX] = point.m_slot[CPitchPoint::kX] - ox;
    point.m_slot[CPitchPoint::kRightY] = point.m_slot[CPitchPoint::kY] - oy;
  }
  return point;
}

// The point at distance s along an arc, walked from its start angle ("C") or
// back from its end angle ("-C"), with its left and right points when
// `width` is given (on a counter-clockwise arc the left side is toward the
// centre). An arc of length 0 gives the point at the angle it is walked from.
CPitchPoint PointOnArc(const CPathElement& element, double s, const double* width) {
  const double* slot = element.m_slot;
  double len = slot[CPathElement::kLength];
  double walked = len != 0.0 ? s * slot[CPathElement::kSweep] / len : 0.0;
  bool forward = element.m_kind == "C";
  double angle = forward ? slot[CPathElement::kStartAngle] + walked : slot[CPathElement::kEndAngle] - walked;
  double a = angle * kDegreesToRadians;
  double cosA = fmath::Cos(a), sinA = fmath::Sin(a);
  double cx = slot[CPathElement::kCenterX], cy = slot[CPathElement::kCenterY];
  double r = slot[CPathElement::kRadius];
  CPitchPoint point;
  point.m_slot[CPitchPoint::kX] = cx + r * cosA;
  point.m_slot[CPitchPoint::kY] = cy + r * sinA;
  if (width != nullptr) {
    double h = (forward ? 1.0 : -1.0) * *width * 0.5;
    point.m_slot[CPitchPoint::kLeftX] = cx + (r - h) * cosA;
    point.m_slot[CPitchPoint::kLeftY] = cy + (r - h) * sinA;
    point.m_slot[CPitchPoint::kRightX] = cx + (h + r) * cosA;
    point.m_slot[CPitchPoint::kRightY] = cy + (h + r) * sinA;
  }
  return point;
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
    BuildWave();
    if (m_stop == 1) return;
    JoinCorners();
    WriteWave();
  } else {
    WriteDivision();
  }
}

bool CKessraDoc::OptionIs(const char* mode) const { return m_option.compare(0, 2, mode) == 0; }

void CKessraDoc::ReadSelection() {
  m_totalLength = 0.0;
  m_curX = 0.0;
  m_curY = 0.0;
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
  work.Clear();
  work.m_kind = "L";
  for (int i = 0; i < 4; ++i) work.m_slot[CPathElement::kX1 + i] = CFieldList::ParseReal(fields[i]);
  work.m_slot[CPathElement::kLength] = StraightLength(work);
  m_totalLength += work.m_slot[CPathElement::kLength];
  m_elements.push_back(work);
}

void CKessraDoc::ReadArc(const CFieldList& fields, CPathElement& work) {
  work.Clear();
  work.m_kind = "C";
  double* slot = work.m_slot;
  for (int i = 0; i < 7; ++i) slot[CPathElement::kCenterX + i] = CFieldList::ParseReal(fields[1 + i]);
  slot[CPathElement::kStartAngle] = slot[CPathElement::kStartAngle] + slot[CPathElement::kRotation];
  slot[CPathElement::kEndAngle] = slot[CPathElement::kEndAngle] + slot[CPathElement::kRotation];
  double sweep = slot[CPathElement::kEndAngle] - slot[CPathElement::kStartAngle];
  if (sweep < 0.0) sweep = sweep + 360.0;
  slot[CPathElement::kSweep] = sweep;
  slot[CPathElement::kLength] = slot[CPathElement::kRadius] * sweep * kDegreesToRadians;
  m_totalLength += slot[CPathElement::kLength];
  double a = slot[CPathElement::kStartAngle] * kDegreesToRadians;
  double b = slot[CPathElement::kEndAngle] * kDegreesToRadians;
  slot[CPathElement::kX1] = slot[CPathElement::kCenterX] + slot[CPathElement::kRadius] * fmath::Cos(a);
  slot[CPathElement::kY1] = slot[CPathElement::kCenterY] + slot[CPathElement::kRadius] * fmath::Sin(a);
  slot[CPathElement::kX2] = slot[CPathElement::kCenterX] + slot[CPathElement::kRadius] * fmath::Cos(b);
  slot[CPathElement::kY2] = slot[CPathElement::kCenterY] + slot[CPathElement::kRadius] * fmath::Sin(b);
  m_elements.push_back(work);
}

// The working element is not cleared here: a leg takes its kind and start
// from whatever the previous line left in it, which after "hp1-" or another
// picked point is the kind "LP" and the previous picked point.
void CKessraDoc::ReadPickedPoint(const CFieldList& fields, CPathElement& work) {
  double* slot = work.m_slot;
  if (fields[0] == "hp1-") {
    m_curX = CFieldList::ParseReal(fields[1]);
    m_curY = CFieldList::ParseReal(fields[2]);
    work.m_kind = "LP";
    slot[CPathElement::kX1] = m_curX;
    slot[CPathElement::kY1] = m_curY;
    return;
  }
  slot[CPathElement::kX2] = CFieldList::ParseReal(fields[1]);
  slot[CPathElement::kY2] = CFieldList::ParseReal(fields[2]);
  slot[CPathElement::kLength] = StraightLength(work);
  m_totalLength += slot[CPathElement::kLength];
  m_elements.push_back(work);
  slot[CPathElement::kX1] = slot[CPathElement::kX2];
  slot[CPathElement::kY1] = slot[CPathElement::kY2];
}

void CKessraDoc::ChainPath() {
  ChainElements(m_elements, m_curX, m_curY, m_path);
  if (m_path.size() != m_elements.size()) {
    Context().ShowMessage(kessra_messages::kDiscontinuous, MessageIcon::kError);
    m_stop = 1;
  }
  m_elements.clear();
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
  if (OptionIs("/N")) {
    carry = m_pitch * 0.5;
    CPathElement start;
    start.m_slot[CPathElement::kX2] = m_path.empty() ? m_curX : m_path[0].m_slot[CPathElement::kX1];
    start.m_slot[CPathElement::kY2] = m_path.empty() ? m_curY : m_path[0].m_slot[CPathElement::kY1];
    m_elements.push_back(start);
  }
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
      if (IsStraight(element) || IsArc(element)) length += element.m_slot[CPathElement::kLength];
    }
    double parts = length / m_pitch;
    if (!(parts <= limit + 0.5)) return false;
    if (parts > 0.0) m_marks.reserve(static_cast<size_t>(std::min(parts + 2.0, limit + 1.0)));
  }
  const double* width = offsets ? &m_width : nullptr;
  for (size_t i = 0; i < m_path.size(); ++i) {
    const CPathElement& element = m_path[i];
    if (!IsStraight(element) && !IsArc(element)) continue;
    double len = element.m_slot[CPathElement::kLength];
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
      CPitchPoint point = IsArc(element) ? PointOnArc(element, s, width) : PointOnLine(element, s, width);
      if (offsets) point.m_slot[CPitchPoint::kElement] = static_cast<double>(i);
      m_marks.push_back(point);
    }
  }
  return true;
}
