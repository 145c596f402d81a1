// Lumo, the band tool: along the picked polyline it draws one edge at a first
// width to the left and one at a second width to the right, with mitred
// corners, optionally closed by straight lines or half circles, and reports
// the two widths in a message line.
#ifndef LUMO_LUMO_DOC_H_
#define LUMO_LUMO_DOC_H_

#include <string>
#include <vector>

#include "frame/document.h"
#include "frame/picked_keys.h"
#include "frame/point2d.h"

class CResultFile;

class CLumoDoc : public CDocument {
 public:
  explicit CLumoDoc(CToolContext& context) : CDocument(context) {}

  // The keys this tool reads its picked points by: every line that begins
  // with "hp" is the next point.
  static CPickedKeys PickedKeys() { return CPickedKeys({}); }

  // ReadOptions, ReadSelection, BuildBand, WriteResult; an invalid option
  // ends the job before anything is read or written.
  void OnNewDocument() override;

  // Reads the option (the only argument, or the second of two or more) as
  // "/<width1>..<width2>..<style>", ".." and "," both separating the fields,
  // into m_width1, m_width2 and m_strCap. Unless both widths are numbers
  // (only "0" writes zero; "0.0", empty text and letters are no numbers),
  // shows "オプションが？" with the question icon and stops the job.
  StageResult ReadOptions();
  // Appends a path point for every selection line whose key begins with
  // "hp", in file order. A missing file is reported and leaves no point.
  void ReadSelection();
  // Fills m_directions with the direction of each segment of the path, and
  // m_left and m_right with one offset vector per path point. A path of
  // fewer than two points gets none of them.
  void BuildBand();

  // The direction, in radians, of each segment of `points`: from point i to
  // point i + 1 (0 for two equal points). One fewer than the points.
  static std::vector<double> SegmentDirections(const std::vector<CPoint2D>& points);
  // One offset vector of length `width` (to the left for a positive width)
  // per point of a path whose segments have the given `directions`: the
  // plain normal at both ends, the mitre at every inner point.
  // REQUIRES: at least one direction.
  static std::vector<CPoint2D> OffsetVectors(const std::vector<double>& directions, double width);

  // Creates the result file and writes the half circles (style "2"), the two
  // edges, the straight ends (style "1") and the message line with the
  // widths. A path of fewer than two points gives the message line alone.
  void WriteResult();

  // The end style: "1" straight, "2" half circles, any other text open.
  std::string m_strCap;
  double m_width1 = 0.0;
  double m_width2 = 0.0;
  std::vector<CPoint2D> m_points;
  // Radians counter-clockwise from +x of the segment that starts at each
  // path point but the last.
  std::vector<double> m_directions;
  std::vector<CPoint2D> m_left;
  std::vector<CPoint2D> m_right;

 private:
  // The offset vectors at the two ends of the path of each edge, as the
  // edges are drawn: with half-circle ends, pulled inward.
  struct CBandEnds {
    CPoint2D leftFirst, rightFirst, leftLast, rightLast;
  };

  // Moves each edge's ends inward along the path by the circles' radius.
  void PullEndsInward(double radius, CBandEnds& ends) const;
  // Writes the half circle of `radius` at each end of the path, between the
  // (pulled-in) ends of the two edges.
  void WriteHalfCircles(CResultFile& file, double radius, const CBandEnds& ends) const;
  // Writes the two edges, their end offsets taken from `ends`.
  void WriteEdges(CResultFile& file, const CBandEnds& ends) const;
  void WriteStraightEnds(CResultFile& file) const;
};

#endif  // LUMO_LUMO_DOC_H_
