#include "fendra/fendra_doc.h"

#include <cmath>
#include <string>

#include "frame/angle_units.h"
#include "frame/field_list.h"
#include "frame/fmath.h"
#include "frame/result_file.h"
#include "frame/selection_file.h"

namespace {

const char* const kPointKeys[5] = {nullptr, "hp1-", "hp2-", "hp3-", "hp4"};

// Whether `p` lies 100 drawing units or more from `last` in x or in y: the
// difference times 0.01, truncated toward zero, is not 0.
bool DiffersFrom(const CPoint2D& last, const CPoint2D& p) {
  if (std::trunc((last.x - p.x) * 0.01) != 0.0) return true;
  return std::trunc((last.y - p.y) * 0.01) != 0.0;
}

CPoint2D Add(const CPoint2D& a, const CPoint2D& b) { return CPoint2D(a.x + b.x, a.y + b.y); }

}  // namespace

void CFendraDoc::OnNewDocument() {
  ReadOptions();
  ReadSelection();
  MergeRepeatedPoints();
  PrepareArrowhead();
  WriteResult();
}

void CFendraDoc::ReadOptions() {
  m_openingAngle = CFieldList::ParseReal(TextFrom(Context().Argument(1), 1));
  m_wingLength = CFieldList::ParseReal(TextFrom(Context().Argument(2), 1));
}

void CFendraDoc::ReadSelection() {
  CFieldList fields;
  ReadSelectionFile(Context(), fields, [this](const std::string&, const CFieldList& f) {
    const std::string& key = f[0];
    if (key.compare(0, 2, "hk") == 0) m_hkAngle = CFieldList::ParseReal(f[1]);
    if (key == "hs") m_layers.ReadScales(f);
    if (key.compare(0, 2, "lg") == 0) m_layers.ReadGroup(f);
    for (int i = 1; i <= 4; ++i) {
      if (key != kPointKeys[i]) continue;
      m_handPoints[i] = CPoint2D(CFieldList::ParseReal(f[1]), CFieldList::ParseReal(f[2]));
      m_handPointRead[i] = true;
    }
  });
}

void CFendraDoc::MergeRepeatedPoints() {
  int count = 0;
  for (int i = 1; i <= 4; ++i) {
    if (!m_handPointRead[i]) continue;
    const CPoint2D& p = m_handPoints[i];
    if (count == 0 || DiffersFrom(m_points[count], p)) m_points[++count] = p;
  }
  m_pointCount = count;
}

void CFendraDoc::PrepareArrowhead() {
  double a = m_openingAngle * kRadiansPerHalfDegreeLong;
  double length = m_wingLength * m_layers.Current();
  m_points[kWing1] = CPoint2D(length * fmath::Cos(a), length * fmath::Sin(a));
  m_points[kWing2] = CPoint2D(length * fmath::Cos(a), (length * fmath::Sin(a)) * -1.0);
}

CPoint2D CFendraDoc::Rotate(CPoint2D p, double sine, double cosine) const {
  return CPoint2D(p.x * cosine - p.y * sine, p.y * cosine + p.x * sine);
}

void CFendraDoc::WriteResult() {
  CResultFile file(Context());
  if (!file.Create()) return;
  if (m_pointCount == 1) WriteSingleHead(file);
  if (m_pointCount >= 2) WriteArrow(file);
  file.Close();
}

void CFendraDoc::WriteSingleHead(CResultFile& file) {
  const CPoint2D p = m_points[1];
  double theta = (m_hkAngle + 90.0) * kRadiansPerDegreeLong;
  m_points[kWing1] = Add(p, Rotate(m_points[kWing1], fmath::Sin(theta), fmath::Cos(theta)));
  theta = (m_hkAngle + 90.0) * kRadiansPerDegreeLong;
  m_points[kWing2] = Add(p, Rotate(m_points[kWing2], fmath::Sin(theta), fmath::Cos(theta)));
  file.PrintSegment(p, m_points[kWing1]);
  file.PrintSegment(p, m_points[kWing2]);
  file.PrintSegment(m_points[kWing1], m_points[kWing2]);
}

void CFendraDoc::WriteArrow(CResultFile& file) {
  const int n = m_pointCount;
  const CPoint2D tip = m_points[n];
  // The unit vector from the tip back along the last leg; kept points always
  // differ, so its length is never 0.
  double dx = m_points[n - 1].x - tip.x;
  double dy = m_points[n - 1].y - tip.y;
  double d = fmath::Sqrt(fmath::Square(dy) + fmath::Square(dx));
  double ux = dx / d;
  double uy = dy / d;
  m_points[kWing1] = Add(tip, Rotate(m_points[kWing1], uy, ux));
  m_points[kWing2] = Add(tip, Rotate(m_points[kWing2], uy, ux));
  file.Print("pt %f %f\n", {m_points[1].x, m_points[1].y});
  file.PrintSegment(tip, m_points[kWing1]);
  file.PrintSegment(tip, m_points[kWing2]);
  for (int k = 2; k <= n; ++k) file.PrintSegment(m_points[k - 1], m_points[k]);
}
