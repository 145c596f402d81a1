// Lumo, the band tool: along the picked polyline it draws one edge at a first
// width to the left and one at a second width to the right, with mitred
// corners, optionally closed by straight lines or half circles, and reports
// the two widths in a message line.
#ifndef LUMO_LUMO_DOC_H_
#define LUMO_LUMO_DOC_H_

#include <string>
#include <vector>

#include "frame/document.h"

class CResultFile;

// A path point (with the direction of the segment that starts at it) or an
// offset vector (angle unused), in drawing units.
class CBandPoint {
 public:
  CBandPoint() = default;
  CBandPoint(double xValue, double yValue) : y(yValue), x(xValue) {}
  virtual ~CBandPoint() = default;
  CBandPoint(const CBandPoint&) = default;
  CBandPoint& operator=(const CBandPoint&) = default;

  // Radians counter-clockwise from +x; 0 until ComputeAngles sets it.
  double angle = 0.0;
  double y = 0.0;
  double x = 0.0;
};

class CLumoDoc : public CDocument {
 public:
  explicit CLumoDoc(CToolContext& context) : CDocument(context) {}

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
  // Fills m_left and m_right with one offset vector per path point. A path
  // of fewer than two points gets none.
  void BuildBand();
  // Appends one offset vector of length `width` (to the left for a positive
  // width) per path point to m_right: the plain normal at both ends, the
  // mitre at every inner point. Needs at least two path points.
  void OffsetVectors(double width);
  // Sets the angle of every path point but the last to the direction of the
  // segment that starts there (0 for two equal points).
  void ComputeAngles();
  // `v` turned counter-clockwise about the origin by `angle` radians.
  CBandPoint Rotate(CBandPoint v, double angle) const;
  // Creates the result file and writes the half circles (style "2"), the two
  // edges, the straight ends (style "1") and the message line with the
  // widths. A path of fewer than two points gives the message line alone.
  void WriteResult();

  // The end style: "1" straight, "2" half circles, any other text open.
  std::string m_strCap;
  double m_width1 = 0.0;
  double m_width2 = 0.0;
  std::vector<CBandPoint> m_points;
  std::vector<CBandPoint> m_left;
  std::vector<CBandPoint> m_right;

 private:
  // Moves both edges' ends inward by the half width and writes the half
  // circle at each end of the path.
  void WriteHalfCircles(CResultFile& file);
  void WriteEdges(CResultFile& file);
  void WriteStraightEnds(CResultFile& file);
};

#endif  // LUMO_LUMO_DOC_H_
