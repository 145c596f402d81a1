/*
 * Draws an arrow from picked points read in a selection file. The arguments give the head's
 * opening angle and wing length; the selection gives the points, an angle and the layer scale.
 * OnNewDocument runs the steps in the order they depend on: PrepareArrowhead scales by the layer
 * read in ReadSelection, and WriteResult uses the merged points and the wings.
 */
#include "fendra/fendra_doc.h"

#include <cmath>
#include <optional>
#include <string>

#include "frame/angle_units.h"
#include "frame/field_list.h"
#include "frame/fmath.h"
#include "frame/layer_scales.h"
#include "frame/result_file.h"
#include "frame/selection_file.h"

namespace {

// Whether `p` lies 100 drawing units or more from `last` in x or in y: the
// difference times 0.01, truncated toward zero, is not 0.
bool DiffersFrom(const CPoint2D& last, const CPoint2D& p) {
  // Example: x values 0 and 150 give -1.5, truncated to -1, so the points differ; 0 and 99 give
  // -0.99, truncated to -0, which equals 0.
  if (std::trunc((last.x - p.x) * 0.01) != 0.0) return true;
  return std::trunc((last.y - p.y) * 0.01) != 0.0;
}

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
    if (std::optional<double> angle = DrawingAngleOfLine(f)) m_hkAngle = *angle;
    m_layers.ReadLine(f);
    // A later line with the same key replaces the earlier point.
    for (int i = 0; i < kPickedKeyCount; ++i) {
      if (key == kPickedKeyNames[i]) m_picked[i] = CPoint2D(CFieldList::ParseReal(f[1]), CFieldList::ParseReal(f[2]));
    }
  });
}

void CFendraDoc::MergeRepeatedPoints() {
  m_points.clear();
  // Points are kept in the order of kPickedKeyNames, not of the file; only neighbours are
  // compared, so a point may come back after another one.
  for (const std::optional<CPoint2D>& p : m_picked) {
    if (!p) continue;
    if (m_points.empty() || DiffersFrom(m_points.back(), *p)) m_points.push_back(*p);
  }
}

void CFendraDoc::PrepareArrowhead() {
  double a = m_openingAngle * kRadiansPerHalfDegreeLong;
  double length = m_wingLength * m_layers.Current();
  m_wing1 = CPoint2D(length * fmath::Cos(a), length * fmath::Sin(a));
  // The second wing is the first mirrored in the x axis; both open around +x until they are
  // rotated.
  m_wing2 = CPoint2D(length * fmath::Cos(a), (length * fmath::Sin(a)) * -1.0);
}

void CFendraDoc::WriteResult() {
  CResultFile file(Context());
  if (!file.Create()) return;
  if (m_points.size() == 1) WriteSingleHead(file);
  // With no point, the file is created and closed with nothing printed here; one point draws a
  // closed head turned by the selection's angle plus 90 degrees.
  if (m_points.size() >= 2) WriteArrow(file);
  file.Close();
}

void CFendraDoc::WriteSingleHead(CResultFile& file) const {
  const CPoint2D& p = m_points[0];
  double theta = (m_hkAngle + 90.0) * kRadiansPerDegreeLong;
  double sine = fmath::Sin(theta), cosine = fmath::Cos(theta);
  CPoint2D wing1 = p + Rotate(m_wing1, sine, cosine);
  CPoint2D wing2 = p + Rotate(m_wing2, sine, cosine);
  file.PrintSegment(p, wing1);
  file.PrintSegment(p, wing2);
  file.PrintSegment(wing1, wing2);
}

void CFendraDoc::WriteArrow(CResultFile& file) const {
  const CPoint2D& tip = m_points.back();
  // The unit vector from the tip back along the last leg; kept points always
  // differ, so its length is never 0.
  CPoint2D back = m_points[m_points.size() - 2] - tip;
  double d = Length(back);
  CPoint2D unit(back.x / d, back.y / d);
  file.Print("pt %f %f\n", {m_points[0].x, m_points[0].y});
  // unit.y and unit.x are the sine and cosine of the direction back along the last leg, so the
  // wings open behind the tip.
  file.PrintSegment(tip, tip + Rotate(m_wing1, unit.y, unit.x));
  file.PrintSegment(tip, tip + Rotate(m_wing2, unit.y, unit.x));
  for (size_t k = 1; k < m_points.size(); ++k) file.PrintSegment(m_points[k - 1], m_points[k]);
}
