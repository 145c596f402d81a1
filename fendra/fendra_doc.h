// Fendra, the arrow tool: the polyline through up to four picked points with
// an open arrowhead at the last one, or, for a single point, a closed
// arrowhead alone, turned by the selection's reference angle.
#ifndef FENDRA_FENDRA_DOC_H_
#define FENDRA_FENDRA_DOC_H_

#include <iterator>
#include <optional>
#include <vector>

#include "frame/document.h"
#include "frame/layer_scales.h"
#include "frame/picked_keys.h"
#include "frame/point2d.h"

class CResultFile;

class CFendraDoc : public CDocument {
 public:
  // The point keys of the selection, in the order the arrow takes them.
  static constexpr int kPickedKeyCount = 4;
  static constexpr const char* kPickedKeyNames[kPickedKeyCount] = {"hp1-", "hp2-", "hp3-", "hp4"};

  // The keys this tool reads its picked points by.
  static CPickedKeys PickedKeys() { return CPickedKeys({std::begin(kPickedKeyNames), std::end(kPickedKeyNames)}); }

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
  // Fills m_points with the picked points, in key order, that differ from
  // the last one kept (by 100 drawing units or more in x or y). Only the
  // keys that came count; none leaves m_points empty.
  void MergeRepeatedPoints();
  // Turns the opening angle and the wing length, scaled by the current layer
  // group, into the two wing vectors m_wing1 and m_wing2 of an arrow whose
  // tip is at the origin and whose shaft comes in from +x.
  void PrepareArrowhead();
  // Creates the result file, then writes the arrow: for two to four points
  // a point mark at the start, the two wings at the tip and the legs; for
  // one point the closed arrowhead; for none nothing (the file stays empty).
  void WriteResult();

  double m_openingAngle = 0.0;
  double m_wingLength = 0.0;
  double m_hkAngle = 0.0;
  // The scale table ("hs") and the current layer group ("lg").
  CLayerScales m_layers;
  // The points of "hp1-", "hp2-", "hp3-", "hp4"; empty where the key did
  // not come.
  std::optional<CPoint2D> m_picked[kPickedKeyCount];
  // The points the arrow runs through.
  std::vector<CPoint2D> m_points;
  // The wings of the arrowhead at the origin, shaft from +x.
  CPoint2D m_wing1;
  CPoint2D m_wing2;

 private:
  // Writes the closed arrowhead at the single point m_points[0].
  void WriteSingleHead(CResultFile& file) const;
  // Writes the point mark, the open arrowhead and the legs of the polyline.
  void WriteArrow(CResultFile& file) const;
};

#endif  // FENDRA_FENDRA_DOC_H_
