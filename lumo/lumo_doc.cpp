/*
 * Runs the band tool in four stages that share the member fields: the option gives the widths and
 * end style, the selection's "hp" lines give the path points, BuildBand turns each point into a
 * left and a right offset vector, and WriteResult draws from them. Every writer relies on the same
 * two-point minimum that BuildBand checks. The ends are drawn from a CBandEnds copy, so
 * half-circle ends can pull the edges inward without changing m_left and m_right.
 */
#include "lumo/lumo_doc.h"

#include <cmath>
#include <cstdint>

#include "frame/angle_units.h"
#include "frame/field_list.h"
#include "frame/fmath.h"
#include "frame/large_array.h"
#include "frame/result_file.h"
#include "frame/selection_file.h"
#include "lumo/lumo_messages.h"

namespace {

// A picked-point line as the host writes it takes about thirty bytes; room
// for that many points spares the copies of a growing vector.
constexpr std::uint64_t kBytesPerPointLine = 28;

// Every ".." becomes ",", left to right: "/1...5" gives "/1,.5".
std::string JoinDoubleDots(std::string text) {
  // Searching again from at + 1 skips the comma just written, so four dots give two commas and
  // five give two commas and a dot.
  for (size_t at = text.find(".."); at != std::string::npos; at = text.find("..", at + 1)) {
    text.replace(at, 2, ",");
  }
  return text;
}

// The direction from `from` to `to`, in radians.
double Direction(const CPoint2D& from, const CPoint2D& to) { return fmath::Atan2(to.y - from.y, to.x - from.x); }

// The normal of length `width` turned to the direction `angle` (radians).
CPoint2D NormalAt(double angle, double width) {
  return Rotate(CPoint2D(0.0, width), fmath::Sin(angle), fmath::Cos(angle));
}

// The vector of length `length` along the direction `angle` (radians).
CPoint2D AlongAt(double angle, double length) {
  return Rotate(CPoint2D(length, 0.0), fmath::Sin(angle), fmath::Cos(angle));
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
  // With no argument the option stays empty, neither width parses, and the job stops.
  if (Context().ArgumentCount() == 2) option = Context().Argument(1);
  if (Context().ArgumentCount() > 2) option = Context().Argument(2);
  option = JoinDoubleDots(option);
  CFieldList fields;
  fields.SplitFields(TextFrom(option, 1), ",");
  m_strCap = fields[2];
  m_width1 = CFieldList::ParseRealOrMarker(fields[0]);
  m_width2 = CFieldList::ParseRealOrMarker(fields[1]);
  if (m_width1 != CFieldList::kMarker && m_width2 != CFieldList::kMarker) return StageResult::kGoOn;
  Context().ShowMessage(lumo_messages::kBadOption, platform::MessageIcon::kQuestion);
  return StageResult::kStop;
}

void CLumoDoc::ReadSelection() {
  CFieldList fields;
  ReserveForSelection(m_points, SelectionFileSize(Context()), kBytesPerPointLine);
  ReadSelectionFile(Context(), fields, [this](const std::string&, const CFieldList& f) {
    if (f[0].compare(0, 2, "hp") != 0) return;
    // A coordinate that is not a number is stored as the marker value, not rejected.
    m_points.emplace_back(CFieldList::ParseRealOrMarker(f[1]), CFieldList::ParseRealOrMarker(f[2]));
  });
}

void CLumoDoc::BuildBand() {
  if (m_points.size() < 2) return;
  m_directions = SegmentDirections(m_points);
  m_left = OffsetVectors(m_directions, m_width1);
  m_right = OffsetVectors(m_directions, m_width2);
  // Negating turns the second set to the right, so a positive m_width2 lies right of the path as a
  // positive m_width1 lies left.
  for (CPoint2D& v : m_right) v = -v;
}

std::vector<double> CLumoDoc::SegmentDirections(const std::vector<CPoint2D>& points) {
  std::vector<double> directions;
  directions.reserve(points.size());
  for (size_t i = 0; i + 1 < points.size(); ++i) directions.push_back(Direction(points[i], points[i + 1]));
  return directions;
}

std::vector<CPoint2D> CLumoDoc::OffsetVectors(const std::vector<double>& directions, double width) {
  std::vector<CPoint2D> vectors;
  vectors.reserve(directions.size() + 1);
  vectors.push_back(NormalAt(directions.front(), width));
  for (size_t i = 1; i < directions.size(); ++i) {
    // The mitre: along the bisector of the two segments' left normals, long
    // enough that both offset segments meet at its end.
    double q = directions[i - 1] + kPiShort;
    double b = directions[i];
    if (b < 0.0) b = b + kTwoPiShort;
    double beta = (b + q) * 0.5 - kPiShort;
    double h = std::fabs(((q - b) + kPiShort) * 0.5);
    double cosH = fmath::Cos(h);
    vectors.emplace_back(width * fmath::Cos(beta) / cosH, width * fmath::Sin(beta) / cosH);
  }
  vectors.push_back(NormalAt(directions.back(), width));
  return vectors;
}

void CLumoDoc::WriteResult() {
  CResultFile file(Context());
  if (!file.Create()) return;
  if (m_points.size() >= 2) {
    CBandEnds ends = {m_left.front(), m_right.front(), m_left.back(), m_right.back()};
    if (m_strCap == "2") {
      // The circle spans the whole band: widths 1 and 3 give radius 2.
      double radius = std::fabs((m_width2 + m_width1) * 0.5);
      PullEndsInward(radius, ends);
      WriteHalfCircles(file, radius, ends);
    }
    WriteEdges(file, ends);
    if (m_strCap == "1") WriteStraightEnds(file);
  }
  file.Print(lumo_messages::kWidthLineFormat, {m_width1, m_width2});
  file.Close();
}

void CLumoDoc::PullEndsInward(double radius, CBandEnds& ends) const {
  // The first ends move forward along the first segment and the last ends back along the last, so
  // each edge stops where its half circle begins.
  CPoint2D atStart = AlongAt(m_directions.front(), radius);
  ends.leftFirst = ends.leftFirst + atStart;
  ends.rightFirst = ends.rightFirst + atStart;
  CPoint2D atEnd = AlongAt(m_directions.back(), radius);
  ends.leftLast = ends.leftLast - atEnd;
  ends.rightLast = ends.rightLast - atEnd;
}

void CLumoDoc::WriteHalfCircles(CResultFile& file, double radius, const CBandEnds& ends) const {
  // The center is the midpoint of the pulled ends, off the path when the widths differ: widths 1
  // and 3 on an eastward start give the first point plus (2, -1).
  CPoint2D center = 0.5 * (ends.rightFirst + ends.leftFirst) + m_points.front();
  file.Print("ci %f %f %f %d %d %d %f\n",
             {center.x, center.y, radius, 90, 270, 1, m_directions.front() * kDegreesPerRadianShort});
  center = 0.5 * (ends.rightLast + ends.leftLast) + m_points.back();
  file.Print("ci %f %f %f %d %d %d %f\n",
             {center.x, center.y, radius, 270, 90, 1, m_directions.back() * kDegreesPerRadianShort});
}

void CLumoDoc::WriteEdges(CResultFile& file, const CBandEnds& ends) const {
  size_t last = m_points.size() - 1;
  // Indices 0 and last take their offsets from ends, which may be pulled in; inner points take the
  // stored mitres.
  auto left = [&](size_t i) { return i == 0 ? ends.leftFirst : i == last ? ends.leftLast : m_left[i]; };
  auto right = [&](size_t i) { return i == 0 ? ends.rightFirst : i == last ? ends.rightLast : m_right[i]; };
  for (size_t i = 0; i < last; ++i) {
    file.PrintSegment(m_points[i] + left(i), m_points[i + 1] + left(i + 1));
    file.PrintSegment(m_points[i] + right(i), m_points[i + 1] + right(i + 1));
  }
}

void CLumoDoc::WriteStraightEnds(CResultFile& file) const {
  file.PrintSegment(m_points.front() + m_left.front(), m_points.front() + m_right.front());
  file.PrintSegment(m_points.back() + m_left.back(), m_points.back() + m_right.back());
}
