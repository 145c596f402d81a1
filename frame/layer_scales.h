// The lines every tool's selection file may hold beside its figures, read in
// one place for the tools and the page: the scale table of the sixteen layer
// groups and the current layer group ("hs" and "lg" lines), and the
// drawing's angle ("hk" line). A length on paper times the current group's
// scale is the length in the drawing.
#ifndef FRAME_LAYER_SCALES_H_
#define FRAME_LAYER_SCALES_H_

#include <optional>

class CFieldList;

class CLayerScales {
 public:
  static constexpr int kGroupCount = 16;

  // Reads `fields` when they are an "hs" line (field i + 1 is the scale of
  // group i) or an "lg" line (field 0 after its two letters is the group,
  // read by CFieldList::ParseCode; a group outside 0..15 is ignored); any
  // other line leaves the scales as they are.
  void ReadLine(const CFieldList& fields);

  // The scale of the current group, as a double.
  double Current() const { return static_cast<double>(m_scales[m_group]); }

  // Every scale is 1 and the group is 0 until a selection line sets them.
  int m_scales[kGroupCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  int m_group = 0;
};

// The angle in degrees that an "hk" line gives (field 1, read as every
// number of the selection is); nullopt for any other line.
std::optional<double> DrawingAngleOfLine(const CFieldList& fields);

#endif  // FRAME_LAYER_SCALES_H_
