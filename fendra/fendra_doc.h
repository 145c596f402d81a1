// Fendra, the arrow tool: the polyline through up to four picked points with
// an open arrowhead at the last one, or, for a single point, a closed
// arrowhead alone, turned by the selection's reference angle.
#ifndef FENDRA_FENDRA_DOC_H_
#define FENDRA_FENDRA_DOC_H_

#include "frame/document.h"
#include "frame/layer_scales.h"
#include "frame/point2d.h"

class CResultFile;

class CFendraDoc : public CDocument {
 public:
  // Indexes into m_points of the two wings of the arrowhead.
  static constexpr int kWing1 = 5;
  static constexpr int kWing2 = 6;

  explicit CFendraDoc(CToolContext& context) : CDocument(context) {}

  // ReadOptions, ReadSelection, MergeRepeatedPoints, PrepareArrowhead,
  // WriteResult; every stage runs, whatever an earlier one met.
  void OnNewDocument() override;

  // Reads the options "/<opening angle in degrees>" and "/<wing length on
  // paper>" (the first character of each is passed over); options missing
  // or not numbers read as 0.
  void ReadOptions();
  // Reads "hk", "hs", "lg" and the point keys "hp1-", "hp2-", "hp3-", "hp4"
  // (a key that comes again overwrites). A missing file is reported and
  // leaves the defaults: angle 0, the frame's scales, no point.
  void ReadSelection();
  // Fills m_points[1..m_pointCount] with the picked points, in key order,
  // that differ from the last one kept (by 100 drawing units or more in x or
  // y). Only the keys that came count; none gives m_pointCount 0.
  void MergeRepeatedPoints();
  // Turns the opening angle and the wing length, scaled by the current layer
  // group, into the two wing vectors m_points[5] and m_points[6] of an
  // arrow whose tip is at the origin and whose shaft comes in from +x.
  void PrepareArrowhead();
  // Creates the result file, then writes the arrow: for two to four points
  // a point mark at the start, the two wings at the tip and the legs; for
  // one point the closed arrowhead; for none nothing (the file stays empty).
  void WriteResult();

  // `p` turned counter-clockwise about the origin by the angle whose sine
  // and cosine are given.
  CPoint2D Rotate(CPoint2D p, double sine, double cosine) const;

  double m_openingAngle = 0.0;
  double m_wingLength = 0.0;
  double m_hkAngle = 0.0;
  // The scale table ("hs") and the current layer group ("lg").
  CLayerScales m_layers;
  int m_pointCount = 0;
  // 1..m_pointCount: the kept points; kWing1, kWing2: the wings.
  CPoint2D m_points[10];
  // 1..4: the points of "hp1-", "hp2-", "hp3-", "hp4".
  CPoint2D m_handPoints[5];
  // Whether the key of m_handPoints[i] came in the selection.
  bool m_handPointRead[5] = {false, false, false, false, false};

 private:
  // Writes the closed arrowhead at the single point m_points[1].
  void WriteSingleHead(CResultFile& file);
  // Writes the point mark, the open arrowhead and the legs of the polyline.
  void WriteArrow(CResultFile& file);
};

#endif  // FENDRA_FENDRA_DOC_H_
