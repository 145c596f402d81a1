#include "kessra/kessra_doc.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

#include "frame/angle_units.h"
#include "frame/field_list.h"
#include "frame/fmath.h"
#include "frame/large_array.h"
#include "frame/result_file.h"
#include "frame/selection_file.h"
#include "kessra/kessra_messages.h"
#include "kessra/kessra_wave.h"
#include "kessra/path_chain.h"
#include "kessra/pitch_layout.h"
#include "kessra/segment_line.h"

namespace {

// A segment line as the host writes it takes about fifty bytes; room for that
// many elements spares the copies of a growing vector. Shorter lines only
// make it grow as usual.
constexpr std::uint64_t kBytesPerSegmentLine = 48;

// The length of a straight element from its two end points.
double StraightLength(const CPathElement& element) { return Length(element.m_start - element.m_end); }

// The point of an arc's circle at `angle` degrees.
CPoint2D PointAtAngle(const CPathElement& arc, double angle) {
  double a = angle * kRadiansPerDegreeShort;
  return CPoint2D(arc.m_center.x + arc.m_radius * fmath::Cos(a), arc.m_center.y + arc.m_radius * fmath::Sin(a));
}

}  // namespace

void CKessraDoc::OnNewDocument() {
  ReadSelection();
  if (ChainPath() == StageResult::kStop) return;
  if (ReadOptions() == StageResult::kStop) return;
  if (LayOutPoints() == StageResult::kStop) return;
  switch (m_mode) {
    case KessraMode::kDivision:
      WriteDivision();
      break;
    case KessraMode::kTicks:
      WriteTicks();
      break;
    case KessraMode::kBand:
      WriteBand();
      break;
    case KessraMode::kWave: {
      CKessraWave wave(m_path, m_marks, m_pitch, m_width, m_radius);
      std::optional<std::vector<CWaveArc>> arcs = BuildWave(wave);
      if (!arcs) return;
      WriteWave(wave, *arcs);
      break;
    }
  }
}

void CKessraDoc::ReadSelection() {
  m_totalLength = 0.0;
  m_cur = CPoint2D();
  CPathElement work;
  CFieldList fields;
  ReserveForSelection(m_elements, SelectionFileSize(Context()), kBytesPerSegmentLine);
  ReadSelectionFile(Context(), fields, [&](const std::string& line, const CFieldList& field) {
    m_layers.ReadLine(field);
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
  // Fields 1 to 7: center x and y, radius, start and end angle, a sixth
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
  work.m_length = work.m_radius * sweep * kRadiansPerDegreeShort;
  m_totalLength += work.m_length;
  work.m_start = PointAtAngle(work, work.m_startAngle);
  work.m_end = PointAtAngle(work, work.m_endAngle);
  m_elements.push_back(work);
}

// The working element is not cleared here: a leg takes its kind and start
// from whatever the previous line left in it, which after "hp1-" or another
// picked point is a leg from the previous picked point.
void CKessraDoc::ReadPickedPoint(const CFieldList& fields, CPathElement& work) {
  CPoint2D point(CFieldList::ParseReal(fields[1]), CFieldList::ParseReal(fields[2]));
  if (fields[0] == kPathStartKey) {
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

StageResult CKessraDoc::ChainPath() {
  size_t leftOver = ChainInPlace(m_elements, m_cur);
  m_path = std::move(m_elements);
  m_elements.clear();
  if (leftOver == 0) return StageResult::kGoOn;
  Context().ShowMessage(kessra_messages::kDiscontinuous, platform::MessageIcon::kError);
  return StageResult::kStop;
}

StageResult CKessraDoc::ReportBadCondition() {
  Context().ShowMessage(kessra_messages::kBadCondition, platform::MessageIcon::kError);
  return StageResult::kStop;
}

StageResult CKessraDoc::ReadOptions() {
  m_pitch = 0.0;
  const std::string option = Context().Argument(1);
  if (option.size() < 3) return ReportBadCondition();
  const std::string mode = option.substr(0, 2);
  const std::string rest = option.substr(2);
  bool read = false;
  if (mode == "/D" || mode == "/L" || mode == "/E") {
    m_mode = KessraMode::kDivision;
    if (mode == "/D")
      read = ReadDivisionCount(rest);
    else if (mode == "/L")
      read = ReadDivisionLength(rest);
    else
      read = ReadDivisionPitch(rest);
  } else if (mode == "/T" || mode == "/R") {
    m_mode = mode == "/T" ? KessraMode::kTicks : KessraMode::kBand;
    read = ReadTickOrBand(rest);
  } else if (mode == "/N") {
    m_mode = KessraMode::kWave;
    read = ReadWave(rest);
  }
  // Only "/D" and "/L" divide an empty path into parts of length 0.
  bool zeroOnEmptyPath = mode == "/D" || mode == "/L";
  if (!read || !PitchIsUsable(zeroOnEmptyPath)) return ReportBadCondition();
  return StageResult::kGoOn;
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

bool CKessraDoc::ReadWave(const std::string& rest) {
  CFieldList fields;
  fields.SplitFields(rest, "-");
  double scale = m_layers.Current();
  m_pitch = scale * CFieldList::ParseReal(fields[0]);
  double width = CFieldList::ParseReal(fields[1]);
  // A second argument gives the width after its first two characters.
  if (Context().ArgumentCount() == 3) {
    width = CFieldList::ParseReal(TextFrom(Context().Argument(2), 2));
    if (width == 0.0) return false;
  }
  m_radius = CFieldList::ParseReal(fields[2]) * scale;
  m_width = width - 2.0 * m_radius;
  return true;
}

// The layout ends only when the pitch is above 0.
bool CKessraDoc::PitchIsUsable(bool zeroOnEmptyPath) const {
  if (!std::isfinite(m_pitch)) return false;
  if (m_pitch > 0.0) return true;
  return zeroOnEmptyPath && m_path.empty();
}

StageResult CKessraDoc::LayOutPoints() {
  bool halfPitchIn = m_mode == KessraMode::kTicks || m_mode == KessraMode::kWave;
  double carry = halfPitchIn ? m_pitch * 0.5 : 0.0;
  // The division modes need no left and right points.
  const double* width = m_mode == KessraMode::kDivision ? nullptr : &m_width;
  if (PlacePitchPoints(m_path, m_pitch, carry, width, kMaxPoints, m_marks)) return StageResult::kGoOn;
  return ReportBadCondition();
}

void CKessraDoc::WriteDivision() {
  CResultFile file(Context());
  if (!file.Create()) return;
  for (const CPitchPoint& mark : m_marks) {
    file.Print("pt %-15.11f %-15.11f\n", {mark.m_point.x, mark.m_point.y});
  }
  file.Print(kessra_messages::kDivisionComment, {m_pitch});
  file.Close();
}

void CKessraDoc::WriteTicks() {
  CResultFile file(Context());
  if (!file.Create()) return;
  if (!m_path.empty() && m_path[0].m_kind == PathKind::kLeg) {
    file.Write("hd\n");
    for (const CPathElement& element : m_path) PrintSegmentLine(file, element.m_start, element.m_end);
  }
  for (const CPitchPoint& mark : m_marks) PrintSegmentLine(file, mark.m_left, mark.m_right);
  WritePitchAndWidth(file);
  file.Close();
}

void CKessraDoc::WriteBand() {
  CResultFile file(Context());
  if (!file.Create()) return;
  file.Write("hd\n");
  for (size_t i = 0; i + 1 < m_marks.size(); ++i) {
    const CPitchPoint& here = m_marks[i];
    const CPitchPoint& next = m_marks[i + 1];
    if (i % 2 == 0) {  // an open cell: its two side lines
      PrintSegmentLine(file, here.m_left, next.m_left);
      PrintSegmentLine(file, here.m_right, next.m_right);
    } else {  // a solid cell
      file.Print("sl %f %f %f %f %f %f %f %f\n", {here.m_left.x, here.m_left.y, next.m_left.x, next.m_left.y,
                                                  next.m_right.x, next.m_right.y, here.m_right.x, here.m_right.y});
    }
  }
  WritePitchAndWidth(file);
  file.Close();
}

void CKessraDoc::WritePitchAndWidth(CResultFile& file) const {
  double scale = m_layers.Current();
  file.Print(kessra_messages::kPitchWidthComment, {m_pitch / scale, m_width / scale});
}

std::optional<std::vector<CWaveArc>> CKessraDoc::BuildWave(const CKessraWave& wave) {
  CWaveArcsOrFailure built = wave.BuildArcs();
  if (const WaveFailure* failure = std::get_if<WaveFailure>(&built)) {
    const char* message = *failure == WaveFailure::kWidthTooNarrow ? kessra_messages::kWidthTooNarrow
                                                                   : kessra_messages::kDiagonalTooShort;
    Context().ShowMessage(message, platform::MessageIcon::kError);
    return std::nullopt;
  }
  std::vector<CWaveArc>& arcs = std::get<std::vector<CWaveArc>>(built);
  for (int corner = wave.JoinCorners(arcs); corner > 0; --corner) {
    Context().ShowMessage(kessra_messages::kCornerNotJoined, platform::MessageIcon::kError);
  }
  return std::move(arcs);
}

void CKessraDoc::WriteWave(const CKessraWave& wave, const std::vector<CWaveArc>& arcs) {
  CResultFile file(Context());
  if (!file.Create()) return;
  wave.WriteLines(arcs, file);
  // The width is written as the distance between the two rows of centers
  // plus one diameter, unscaled: the width of the option.
  double scale = m_layers.Current();
  file.Print(kessra_messages::kWaveComment, {m_pitch / scale, (m_radius + m_radius) + m_width, m_radius / scale});
  file.Close();
}
