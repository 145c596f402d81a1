// Kessra lays out points at a constant pitch along a path of picked points,
// selected line segments and arcs, and draws, by the mode its option names,
// the points themselves ("/D", "/L", "/E"), a cross tick at each point
// ("/T"), a band of alternately open and solid cells ("/R") or a wave line
// of arcs joined by tangent lines ("/N").
#ifndef KESSRA_KESSRA_DOC_H_
#define KESSRA_KESSRA_DOC_H_

#include <string>
#include <vector>

#include "frame/document.h"
#include "frame/field_list.h"
#include "frame/layer_scales.h"
#include "frame/point2d.h"
#include "kessra/path_element.h"

class CResultFile;

// Degrees to radians and back, with pi taken as 3.14159265 as the tool has
// always done: every angle it writes depends on these two values.
inline constexpr double kDegreesToRadians = 0.0174532925;
inline constexpr double kRadiansToDegrees = 57.29577957855229;

class CKessraDoc : public CDocument {
 public:
  // The most layout points one run places; an option that would place more
  // is rejected before anything is written.
  static constexpr long long kMaxPoints = 10000000;

  explicit CKessraDoc(CToolContext& context) : CDocument(context) {}

  // ReadSelection, ChainPath, LayOutPoints, then the writer of the mode
  // (WriteTicks, WriteBand, WriteWave, or else WriteDivision).
  // A stage that fails sets m_stop and the job ends there, before anything
  // is written.
  void OnNewDocument() override;

  // Reads the selection file: the scale table and layer group, the line
  // segments ("L"), arcs ("C") and the legs between picked points ("LP")
  // into m_elements, their summed length into m_totalLength, and the first
  // picked point into m_cur (0, 0 without one). A missing file is
  // reported and leaves the model empty; the job goes on.
  void ReadSelection();

  // Puts m_elements into path order in m_path, starting at m_cur
  // (see ChainElements), and leaves m_cur at the path's far end.
  // When an element is left over, shows "不連続線があります" and sets m_stop.
  // m_elements is empty afterwards.
  void ChainPath();

  // Reads the options, then places a point every m_pitch along m_path into
  // m_marks, with the remainder carried from one element to the next
  // (starting at half a pitch in tick and wave modes), and in tick, band
  // and wave modes each point's left and right point. A point beyond an element's end
  // by at most 1e-8 still belongs to that element. A point on an element of
  // length 0 lies at its start, with its left and right points on it when
  // the element is straight. Sets m_stop after "分割条件が　？" when the
  // options are bad or more than kMaxPoints points would be placed.
  void LayOutPoints();

  // Reads the first argument into m_option and m_pitch, m_width, m_radius
  // (drawing units; tick, band and wave values are scaled by the current
  // layer group's scale, except the wave width). Calls ReportBadCondition
  // for an option shorter than three characters, a mode it does not know,
  // a zero or negative count or length, a zero pitch or width, and a pitch
  // that is not finite or not above 0 (except the pitch 0 of "/D" and "/L"
  // on an empty path).
  void ReadOptions();

  // Shows "分割条件が　？" with the error icon and sets m_stop.
  void ReportBadCondition();

  // Wave mode: the width from the second argument, after its first two
  // characters; a width of 0 is reported with ReportBadCondition.
  void ReadWaveWidth();

  // Wave mode: builds the wave (CKessraWave) on the layout points and joins
  // its corners, showing "ｺｰﾅｰ処理できません　！！" for each corner it cannot
  // join, then writes the lead-in line from the path's start, the arcs and
  // the lines between them, and the pitch, width and radius in the option's
  // units. Without any arc (a path shorter than half a pitch), only that
  // comment line. When the wave cannot be built it shows why, sets m_stop
  // and writes nothing.
  void WriteWave();

  // Division modes: writes a point mark per layout point and the pitch.
  void WriteDivision();

  // Tick mode: when the path begins with picked points, "hd" and every
  // element as a straight line between its ends; then a line from the left
  // to the right point of each layout point, and the pitch and width in the
  // option's units (m_pitch and m_width are divided by the scale).
  void WriteTicks();

  // Band mode: "hd", then the cells between consecutive layout points,
  // alternately open (its two side lines) and solid (a filled four-cornered
  // area), the first open; then the pitch and width in the option's units
  // (m_pitch and m_width are divided by the scale).
  void WriteBand();

  // The current chaining point: the first picked point after reading, the
  // path's far end after chaining.
  CPoint2D m_cur;
  std::string m_option;
  double m_width = 0.0;
  double m_pitch = 0.0;
  double m_radius = 0.0;
  // The scale table (m_scales) and the current layer group (m_group).
  CLayerScales m_layers;
  double m_totalLength = 0.0;
  int m_stop = 0;
  std::vector<CPathElement> m_elements;
  std::vector<CPathElement> m_path;
  std::vector<CPitchPoint> m_marks;

 private:
  // Whether the option's first two characters are `mode`.
  bool OptionIs(const char* mode) const;

  // Selection lines, each into the working element that persists from one
  // line to the next.
  void ReadSegment(const CFieldList& fields, CPathElement& work);
  void ReadArc(const CFieldList& fields, CPathElement& work);
  void ReadPickedPoint(const CFieldList& fields, CPathElement& work);

  // The option readers of each mode, given the option after its two
  // letters; false for a value they reject.
  bool ReadDivisionCount(const std::string& rest);
  bool ReadDivisionLength(const std::string& rest);
  bool ReadDivisionPitch(const std::string& rest);
  bool ReadTickOrBand(const std::string& rest);
  void ReadWave(const std::string& rest);
  // Whether m_pitch lets the layout end.
  bool PitchIsUsable() const;

  // The closing comment of the tick and band modes: m_pitch and m_width,
  // divided by the scale into the units of the option.
  void WritePitchAndWidth(CResultFile& file);

  // Lays out the points of m_path from `carry` on; false, with m_marks
  // incomplete, when more than kMaxPoints points would be placed.
  bool PlacePoints(double carry, bool offsets);
};

#endif  // KESSRA_KESSRA_DOC_H_
