// The result files of the division, tick and band modes.
#include "frame/result_file.h"
#include "kessra/kessra_doc.h"
#include "kessra/kessra_messages.h"

void CKessraDoc::WriteDivision() {
  CResultFile file(Context());
  if (!file.Create()) return;
  for (const CPitchPoint& mark : m_marks) {
    file.Print("pt %-15.11f %-15.11f\n", {mark.m_slot[CPitchPoint::kX], mark.m_slot[CPitchPoint::kY]});
  }
  file.Print(kessra_messages::kDivisionComment, {m_pitch});
  file.Close();
}

void CKessraDoc::WriteTicks() {
  CResultFile file(Context());
  if (!file.Create()) return;
  if (!m_path.empty() && m_path[0].m_kind == "LP") {
    file.Write("hd\n");
    for (const CPathElement& element : m_path) {
      const double* slot = element.m_slot;
      file.Print(" %f %f %f %f\n", {slot[CPathElement::kX1], slot[CPathElement::kY1], slot[CPathElement::kX2],
                                    slot[CPathElement::kY2]});
    }
  }
  for (const CPitchPoint& mark : m_marks) {
    const double* slot = mark.m_slot;
    file.Print(" %f %f %f %f\n", {slot[CPitchPoint::kLeftX], slot[CPitchPoint::kLeftY], slot[CPitchPoint::kRightX],
                                  slot[CPitchPoint::kRightY]});
  }
  WritePitchAndWidth(file);
  file.Close();
}

void CKessraDoc::WriteBand() {
  CResultFile file(Context());
  if (!file.Create()) return;
  file.Write("hd\n");
  for (size_t i = 0; i + 1 < m_marks.size(); ++i) {
    const double* here = m_marks[i].m_slot;
    const double* next = m_marks[i + 1].m_slot;
    if (i % 2 == 0) {
      file.Print(" %f %f %f %f\n %f %f %f %f\n",
                 {here[CPitchPoint::kLeftX], here[CPitchPoint::kLeftY], next[CPitchPoint::kLeftX],
                  next[CPitchPoint::kLeftY], here[CPitchPoint::kRightX], here[CPitchPoint::kRightY],
                  next[CPitchPoint::kRightX], next[CPitchPoint::kRightY]});
    } else {
      file.Print("sl %f %f %f %f %f %f %f %f\n",
                 {here[CPitchPoint::kLeftX], here[CPitchPoint::kLeftY], next[CPitchPoint::kLeftX],
                  next[CPitchPoint::kLeftY], next[CPitchPoint::kRightX], next[CPitchPoint::kRightY],
                  here[CPitchPoint::kRightX], here[CPitchPoint::kRightY]});
    }
  }
  WritePitchAndWidth(file);
  file.Close();
}

void CKessraDoc::WritePitchAndWidth(CResultFile& file) {
  double scale = m_layers.Current();
  m_pitch = m_pitch / scale;
  m_width = m_width / scale;
  file.Print(kessra_messages::kPitchWidthComment, {m_pitch, m_width});
}
