// Kessra lays out points at a constant pitch along a path of picked points,
// selected line segments and arcs, and draws, by the mode its option names,
// the points themselves ("/D", "/L", "/E"), a cross tick at each point
// ("/T"), a band of alternately open and solid cells ("/R") or a wave line
// of arcs joined by tangent lines ("/N").
#ifndef KESSRA_KESSRA_DOC_H_
#define KESSRA_KESSRA_DOC_H_

#include <optional>
#include <string>
#include <vector>

#include "frame/document.h"
#include "frame/field_list.h"
#include "frame/layer_scales.h"
#include "frame/picked_keys.h"
#include "frame/point2d.h"
#include "kessra/path_element.h"

class CKessraWave;
struct CWaveArc;
class CResultFile;

// What the option asks to draw.
enum class KessraMode {
  kDivision,  // "/D", "/L", "/E": the points themselves
  kTicks,     // "/T"
  kBand,      // "/R"
  kWave,      // "/N"
};

class CKessraDoc : public CDocument {
 public:
  // The most layout points one run places; an option that would place more
  // is rejected before anything is written.
  static constexpr long long kMaxPoints = 10000000;
  // The key of the picked point that starts a path; every other line that
  // begins with "hp" adds the next point.
  static constexpr char kPathStartKey[] = "hp1-";

  // The keys this tool reads its picked points by.
  static CPickedKeys PickedKeys() { return CPickedKeys({kPathStartKey}); }

  explicit CKessraDoc(CToolContext& context) : CDocument(context) {}

  // ReadSelection, ChainPath, ReadOptions, LayOutPoints, then the stages of
  // the mode: WriteDivision, WriteTicks, WriteBand, or BuildWave and
  // WriteWave. A stage that stops the job has shown why; nothing is written
  // then.
  void OnNewDocument() override;

  // Reads the selection file: the scale table and layer group, the line
  // segments, arcs and the legs between picked points into m_elements, their
  // summed length into m_totalLength, and the first picked point into m_cur
  // (0, 0 without one). A missing file is reported and leaves the model
  // empty; the job goes on.
  void ReadSelection();

  // Puts m_elements into path order in m_path, starting at m_cur (see
  // ChainInPlace: the elements are reordered, not copied), and leaves m_cur
  // at the path's far end. m_elements is empty afterwards. When an element
  // is left over, shows "不連続線があります" and stops the job.
  StageResult ChainPath();

  // Reads the arguments into m_mode and m_pitch, m_width, m_radius (drawing
  // units; tick, band and wave values are scaled by the current layer
  // group's scale, except the wave width; in wave mode m_width is the width
  // less one diameter). Shows "分割条件が　？" and stops the job for an
  // option shorter than three characters, a mode it does not know, a zero
  // or negative count or length, a zero pitch or width, a zero wave width
  // in the second argument, and a pitch that is not finite or not above 0
  // (except the pitch 0 of "/D" and "/L" on an empty path). Runs after
  // ChainPath: the division modes divide the path's length.
  StageResult ReadOptions();

  // Places a point every m_pitch along m_path into m_marks, with the
  // remainder carried from one element to the next (starting at half a
  // pitch in tick and wave modes), and in tick, band and wave modes each
  // point's left and right point. A point beyond an element's end by at
  // most 1e-8 (more on a long path: the rounding its length can gather)
  // still belongs to that element. A point on an element of
  // length 0 lies at its start, with its left and right points on it when
  // the element is straight. Shows "分割条件が　？" and stops the job, with
  // m_marks empty, when more than kMaxPoints points would be placed.
  StageResult LayOutPoints();

  // Division modes: writes a point mark per layout point and the pitch.
  void WriteDivision();

  // Tick mode: when the path begins with picked points, "hd" and every
  // element as a straight line between its ends; then a line from the left
  // to the right point of each layout point, and the pitch and width in the
  // option's units.
  void WriteTicks();

  // Band mode: "hd", then the cells between consecutive layout points,
  // alternately open (its two side lines) and solid (a filled four-cornered
  // area), the first open; then the pitch and width in the option's units.
  void WriteBand();

  // Wave mode: the arcs of `wave` with its corners joined, showing
  // "ｺｰﾅｰ処理できません　！！" for each corner it cannot join (the job goes
  // on). When the arcs cannot be built it shows why and returns nullopt, which
  // ends the job: "巾が狭すぎます　！" when the width leaves no room for the
  // arcs between two points, "巾が狭すぎます　！！" when a diagonal between two
  // points on a picked leg or an arc is too short for the radius.
  std::optional<std::vector<CWaveArc>> BuildWave(const CKessraWave& wave);

  // Wave mode: the lines and `arcs` of `wave`, then the pitch, width and
  // radius in the option's units. Without any arc (a path shorter than half
  // a pitch), only that comment line.
  void WriteWave(const CKessraWave& wave, const std::vector<CWaveArc>& arcs);

  // The current chaining point: the first picked point after reading, the
  // path's far end after chaining.
  CPoint2D m_cur;
  KessraMode m_mode = KessraMode::kDivision;
  double m_width = 0.0;
  double m_pitch = 0.0;
  double m_radius = 0.0;
  // The scale table (m_scales) and the current layer group (m_group).
  CLayerScales m_layers;
  double m_totalLength = 0.0;
  std::vector<CPathElement> m_elements;
  std::vector<CPathElement> m_path;
  std::vector<CPitchPoint> m_marks;

 private:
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
  bool ReadWave(const std::string& rest);
  // Whether m_pitch lets the layout end; a pitch of 0 does where
  // `zeroOnEmptyPath` and the path is empty (no point is placed then).
  bool PitchIsUsable(bool zeroOnEmptyPath) const;

  // Shows "分割条件が　？" with the error icon; returns kStop.
  StageResult ReportBadCondition();

  // The closing comment of the tick and band modes: the pitch and width
  // divided by the scale into the units of the option.
  void WritePitchAndWidth(CResultFile& file) const;
};

#endif  // KESSRA_KESSRA_DOC_H_
