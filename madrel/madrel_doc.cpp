/*
 * Reads the three picked points, then the option, then divides P1 to P3 and P2 to P3 in the same
 * steps and joins matching division points into segments. Both lists come from DivideToward with
 * one count and ratio, so they are equally long and WriteResult indexes them together.
 */
#include "madrel/madrel_doc.h"

#include <iterator>

#include "frame/fmath.h"
#include "frame/result_file.h"
#include "frame/selection_file.h"
#include "madrel/madrel_messages.h"

void CMadrelDoc::OnNewDocument() {
  ReadSelection();
  if (ReadOptions() == StageResult::kStop) return;
  BuildHatching();
  WriteResult();
}

void CMadrelDoc::ReadSelection() {
  CPoint2D* const targets[] = {&m_pt1, &m_pt2, &m_pt3};
  static_assert(std::size(targets) == std::size(kPickedKeyNames), "one point for each key");
  ReadSelectionFile(Context(), m_fields, [&targets](const std::string&, const CFieldList& fields) {
    for (size_t i = 0; i < std::size(targets); ++i) {
      if (fields[0] != kPickedKeyNames[i]) continue;
      targets[i]->x = CFieldList::ParseReal(fields[1]);
      targets[i]->y = CFieldList::ParseReal(fields[2]);
    }
  });
}

StageResult CMadrelDoc::ReadOptions() {
  m_fields.SplitFields(TextFrom(Context().Argument(1), 1), ".");
  m_count = CFieldList::ParseCode(m_fields[0]);
  // The digits after the dot become a fraction: "/10.8" gives count 10 and ratio 0.8.
  m_ratio = CFieldList::ParseReal("0." + m_fields[1]);
  // Only the upper bound is checked; a count of 0 or below goes on and draws nothing.
  if (m_count <= kMaxCount) return StageResult::kGoOn;
  Context().ShowMessage(madrel_messages::kCountTooLarge, platform::MessageIcon::kError);
  return StageResult::kStop;
}

void CMadrelDoc::BuildHatching() {
  m_list1 = DivideToward(m_pt1);
  m_list2 = DivideToward(m_pt2);
}

std::vector<CPoint2D> CMadrelDoc::DivideToward(const CPoint2D& start) const {
  std::vector<CPoint2D> points;
  if (m_count <= 0) return points;
  const CPoint2D span = m_pt3 - start;
  if (m_ratio == 0.0 || m_ratio == 1.0) {
    // Steps of ratio 1 are equal steps too (the geometric factor would be
    // 0 / 0), but they reach P3.
    const CPoint2D equalStep(span.x / m_count, span.y / m_count);
    const int lastIndex = m_ratio == 0.0 ? m_count - 1 : m_count;
    for (int i = 0; i <= lastIndex; ++i) points.push_back(static_cast<double>(i) * equalStep + start);
    return points;
  }
  // The first step is chosen so that step, step times r, up to step times r^(n-1) add up to the
  // span: n = 2, r = 0.5 gives 2/3 then 1/3 of it, ending at P3.
  const CPoint2D step = ((1.0 - m_ratio) / (1.0 - fmath::PowInt(m_ratio, m_count))) * span;
  points.push_back(start);
  CPoint2D last = start + step;
  points.push_back(last);
  for (int i = 1; i < m_count; ++i) {
    last = fmath::PowInt(m_ratio, i) * step + last;
    points.push_back(last);
  }
  return points;
}

void CMadrelDoc::WriteResult() {
  CResultFile file(Context());
  if (!file.Create()) return;
  for (size_t i = 0; i < m_list1.size(); ++i) {
    file.Print("%.15g %.15g %.15g %.15g\n", {m_list1[i].x, m_list1[i].y, m_list2[i].x, m_list2[i].y});
  }
  file.Close();
}
