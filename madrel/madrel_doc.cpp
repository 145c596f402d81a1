#include "madrel/madrel_doc.h"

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
  ReadSelectionFile(Context(), m_fields, [this](const std::string&, const CFieldList& fields) {
    CPoint2D* target = nullptr;
    if (fields[0] == "hp1-") target = &m_pt1;
    if (fields[0] == "hp2") target = &m_pt2;
    if (fields[0] == "hp3") target = &m_pt3;
    if (target == nullptr) return;
    target->x = CFieldList::ParseReal(fields[1]);
    target->y = CFieldList::ParseReal(fields[2]);
  });
}

StageResult CMadrelDoc::ReadOptions() {
  m_fields.SplitFields(TextFrom(Context().Argument(1), 1), ".");
  m_count = CFieldList::ParseCode(m_fields[0]);
  m_ratio = CFieldList::ParseReal("0." + m_fields[1]);
  if (m_count <= kMaxCount) return StageResult::kGoOn;
  Context().ShowMessage(madrel_messages::kCountTooLarge, MessageIcon::kError);
  return StageResult::kStop;
}

void CMadrelDoc::BuildHatching() {
  DivideToward(m_pt1, m_ratio, m_count);
  m_list1 = m_work;
  m_work.clear();
  DivideToward(m_pt2, m_ratio, m_count);
  m_list2 = m_work;
}

void CMadrelDoc::DivideToward(CPoint2D start, double ratio, int count) {
  if (count <= 0) return;
  double dx = m_pt3.x - start.x;
  double dy = m_pt3.y - start.y;
  if (ratio == 0.0) {
    for (int i = 0; i < count; ++i) {
      m_work.emplace_back(i * (dx / count) + start.x, i * (dy / count) + start.y);
    }
    return;
  }
  if (ratio == 1.0) {
    // Steps of ratio 1 are equal steps; the geometric factor would be 0 / 0.
    for (int i = 0; i <= count; ++i) {
      m_work.emplace_back(i * (dx / count) + start.x, i * (dy / count) + start.y);
    }
    return;
  }
  double k = (1.0 - ratio) / (1.0 - fmath::PowInt(ratio, count));
  CPoint2D step(k * dx, k * dy);
  m_work.push_back(start);
  CPoint2D last(start.x + step.x, start.y + step.y);
  m_work.push_back(last);
  for (int i = 1; i < count; ++i) {
    double factor = fmath::PowInt(ratio, i);
    last = CPoint2D(factor * step.x + last.x, factor * step.y + last.y);
    m_work.push_back(last);
  }
}

void CMadrelDoc::WriteResult() {
  CResultFile file(Context());
  if (!file.Create()) return;
  for (size_t i = 0; i < m_list1.size(); ++i) {
    file.Print("%.15g %.15g %.15g %.15g\n", {m_list1[i].x, m_list1[i].y, m_list2[i].x, m_list2[i].y});
  }
  file.Close();
}
