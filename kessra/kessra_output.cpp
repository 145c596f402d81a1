// The result files of the division, tick, band and wave modes.
#include "frame/result_file.h"
#include "kessra/kessra_doc.h"
#include "kessra/kessra_messages.h"
#include "kessra/kessra_wave.h"

namespace {

// Writes a straight segment as a line that begins with a space, the form ReadSelection reads as a
// segment.
void WriteLine(CResultFile& file, const CPoint2D& from, const CPoint2D& to) {
  file.Print(" %f %f %f %f\n", {from.x, from.y, to.x, to.y});
}

}  // namespace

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
    for (const CPathElement& element : m_path) WriteLine(file, element.m_start, element.m_end);
  }
  for (const CPitchPoint& mark : m_marks) WriteLine(file, mark.m_left, mark.m_right);
  WritePitchAndWidth(file);
  file.Close();
}

void CKessraDoc::WriteBand() {
  CResultFile file(Context());
  if (!file.Create()) return;
  file.Write("hd\n");
  // Each point is paired with its successor, so n points give n-1 cells; with fewer than two
  // points only "hd" and the comment are written.
  for (size_t i = 0; i + 1 < m_marks.size(); ++i) {
    const CPitchPoint& here = m_marks[i];
    const CPitchPoint& next = m_marks[i + 1];
    if (i % 2 == 0) {  // an open cell: its two side lines
      WriteLine(file, here.m_left, next.m_left);
      WriteLine(file, here.m_right, next.m_right);
    } else {  // a solid cell
      file.Print("sl %f %f %f %f %f %f %f %f\n", {here.m_left.x, here.m_left.y, next.m_left.x, next.m_left.y,
                                                  next.m_right.x, next.m_right.y, here.m_right.x, here.m_right.y});
    }
  }
  WritePitchAndWidth(file);
  file.Close();
}

// Divides m_pitch and m_width by the scale in place, so afterwards they hold option units and a
// second call would divide them again; with scale 2, a pitch of 10 is written as 5.
void CKessraDoc::WritePitchAndWidth(CResultFile& file) {
  double scale = m_layers.Current();
  m_pitch = m_pitch / scale;
  m_width = m_width / scale;
  file.Print(kessra_messages::kPitchWidthComment, {m_pitch, m_width});
}

void CKessraDoc::WriteWave() {
  CKessraWave wave(m_path, m_marks, m_pitch, m_width, m_radius);
  // A non-null text from BuildArcs is the failure message: it is shown, m_stop is set, and no
  // result file is created.
  if (const char* failure = wave.BuildArcs()) {
    Context().ShowMessage(failure, MessageIcon::kError);
    m_stop = 1;
    return;
  }
  // Each corner that cannot be joined is reported, but the writing still goes on.
  for (int corner = wave.JoinCorners(); corner > 0; --corner) {
    Context().ShowMessage(kessra_messages::kCornerNotJoined, MessageIcon::kError);
  }
  CResultFile file(Context());
  if (!file.Create()) return;
  wave.WriteLines(file);
  double scale = m_layers.Current();
  m_pitch = m_pitch / scale;
  // The width gets back one diameter before the radius is divided by the scale: radius 2 and
  // m_width 6 give 10.
  m_width = (m_radius + m_radius) + m_width;
  m_radius = m_radius / scale;
  file.Print(kessra_messages::kWaveComment, {m_pitch, m_width, m_radius});
  file.Close();
}
