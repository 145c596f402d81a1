#include "lumo/lumo_doc.h"

#include <cmath>

#include "frame/angle_units.h"
#include "frame/field_list.h"
#include "frame/fmath.h"
#include "frame/result_file.h"
#include "frame/selection_file.h"
#include "lumo/lumo_messages.h"

namespace {

// Every ".." becomes ",", left to right: "/1...5" gives "/1,.5".
std::string JoinDoubleDots(std::string text) {
  for (size_t at = text.find(".."); at != std::string::npos; at = text.find("..", at + 1)) {
    text.replace(at, 2, ",");
  }
  return text;
}

// The direction from `from` to `to`, in radians.
double Direction(const CBandPoint& from, const CBandPoint& to) {
  return fmath::Atan2(to.y - from.y, to.x - from.x);
}

// The point `p` moved by the vector `v`.
CBandPoint Offset(const CBandPoint& p, const CBandPoint& v) { return CBandPoint(p.x + v.x, p.y + v.y); }

// Midway between the ends of two offset vectors at `p`.
CBandPoint CentreBetween(const CBandPoint& right, const CBandPoint& left, const CBandPoint& p) {
  return CBandPoint((right.x + left.x) * 0.5 + p.x, (right.y + left.y) * 0.5 + p.y);
}

void PrintSegment(CResultFile& file, const CBandPoint& from, const CBandPoint& to) {
  file.Print("%f %f %f %f\n", {from.x, from.y, to.x, to.y});
}

}  // namespace

void CLumoDoc::OnNewDocument() {
  if (ReadOptions() == StageResult::kStop) return;
  ReadSelection();
  BuildBand();
  WriteResult();
}

StageResult CLumoDoc::ReadOptions() {
  std::string option;
  if (Context().ArgumentCount() == 2) option = Context().Argument(1);
  if (Context().ArgumentCount() > 2) option = Context().Argument(2);
  option = JoinDoubleDots(option);
  CFieldList fields;
  fields.SplitFields(TextFrom(option, 1), ",");
  m_strCap = fields[2];
  m_width1 = CFieldList::ParseRealOrMarker(fields[0]);
  m_width2 = CFieldList::ParseRealOrMarker(fields[1]);
  if (m_width1 != CFieldList::kMarker && m_width2 != CFieldList::kMarker) return StageResult::kGoOn;
  Context().ShowMessage(lumo_messages::kBadOption, MessageIcon::kQuestion);
  return StageResult::kStop;
}

void CLumoDoc::ReadSelection() {
  CFieldList fields;
  ReadSelectionFile(Context(), fields, [this](const std::string&, const CFieldList& f) {
    if (f[0].compare(0, 2, "hp") != 0) return;
    m_points.emplace_back(CFieldList::ParseRealOrMarker(f[1]), CFieldList::ParseRealOrMarker(f[2]));
  });
}

void CLumoDoc::BuildBand() {
  if (m_points.size() < 2) return;
  OffsetVectors(m_width1);
  m_left = m_right;
  m_right.clear();
  OffsetVectors(m_width2);
  for (CBandPoint& v : m_right) {
    v.x = v.x * -1.0;
    v.y = v.y * -1.0;
  }
}

void CLumoDoc::OffsetVectors(double width) {
  const size_t n = m_points.size();
  const CBandPoint normal(0.0, width);
  m_right.push_back(Rotate(normal, Direction(m_points[0], m_points[1])));
  ComputeAngles();
  for (size_t i = 1; i + 1 < n; ++i) {
    // The mitre: along the bisector of the two segments' left normals, long
    // enough that both offset segments meet at its end.
    double q = m_points[i - 1].angle + kPiShort;
    double b = m_points[i].angle;
    if (b < 0.0) b = b + kTwoPiShort;
    double beta = (b + q) * 0.5 - kPiShort;
    double h = std::fabs(((q - b) + kPiShort) * 0.5);
    m_right.emplace_back(width * fmath::Cos(beta) / fmath::Cos(h), width * fmath::Sin(beta) / fmath::Cos(h));
  }
  m_right.push_back(Rotate(normal, Direction(m_points[n - 2], m_points[n - 1])));
}

void CLumoDoc::ComputeAngles() {
  for (size_t i = 0; i + 1 < m_points.size(); ++i) {
    m_points[i].angle = Direction(m_points[i], m_points[i + 1]);
  }
}

CBandPoint CLumoDoc::Rotate(CBandPoint v, double angle) const {
  double c = fmath::Cos(angle);
  double s = fmath::Sin(angle);
  return CBandPoint(c * v.x - s * v.y, c * v.y + s * v.x);
}

void CLumoDoc::WriteResult() {
  CResultFile file(Context());
  if (!file.Create()) return;
  if (m_points.size() >= 2) {
    if (m_strCap == "2") WriteHalfCircles(file);
    WriteEdges(file);
    if (m_strCap == "1") WriteStraightEnds(file);
  }
  file.Print(lumo_messages::kWidthLineFormat, {m_width1, m_width2});
  file.Close();
}

void CLumoDoc::WriteHalfCircles(CResultFile& file) {
  const size_t last = m_points.size() - 1;
  double rr = std::fabs((m_width2 + m_width1) * 0.5);

  CBandPoint v = Rotate(CBandPoint(rr, 0.0), m_points[0].angle);
  m_left[0] = Offset(m_left[0], v);
  m_right[0] = Offset(m_right[0], v);
  CBandPoint centre = CentreBetween(m_right[0], m_left[0], m_points[0]);
  file.Print("ci %f %f %f %d %d %d %f\n",
             {centre.x, centre.y, rr, 90, 270, 1, m_points[0].angle * kDegreesPerRadianShort});

  v = Rotate(CBandPoint(rr, 0.0), m_points[last - 1].angle);
  m_left[last] = CBandPoint(m_left[last].x - v.x, m_left[last].y - v.y);
  m_right[last] = CBandPoint(m_right[last].x - v.x, m_right[last].y - v.y);
  centre = CentreBetween(m_right[last], m_left[last], m_points[last]);
  file.Print("ci %f %f %f %d %d %d %f\n",
             {centre.x, centre.y, rr, 270, 90, 1, m_points[last - 1].angle * kDegreesPerRadianShort});
}

void CLumoDoc::WriteEdges(CResultFile& file) {
  for (size_t i = 0; i + 1 < m_points.size(); ++i) {
    PrintSegment(file, Offset(m_points[i], m_left[i]), Offset(m_points[i + 1], m_left[i + 1]));
    PrintSegment(file, Offset(m_points[i], m_right[i]), Offset(m_points[i + 1], m_right[i + 1]));
  }
}

void CLumoDoc::WriteStraightEnds(CResultFile& file) {
  const size_t last = m_points.size() - 1;
  PrintSegment(file, Offset(m_points[0], m_left[0]), Offset(m_points[0], m_right[0]));
  PrintSegment(file, Offset(m_points[last], m_left[last]), Offset(m_points[last], m_right[last]));
}
