// The scale table of the sixteen layer groups and the current layer group, as
// the selection file's "hs" and "lg" lines give them. A length on paper times
// the current group's scale is the length in the drawing.
#ifndef FRAME_LAYER_SCALES_H_
#define FRAME_LAYER_SCALES_H_

class CFieldList;

class CLayerScales {
 public:
  static constexpr int kGroupCount = 16;

  // Reads an "hs" line: field i + 1 is the scale of group i.
  void ReadScales(const CFieldList& fields);
  // Reads an "lg" line: field 0 after its two letters is the group, one
  // hexadecimal digit. A group outside 0..15 is ignored.
  void ReadGroup(const CFieldList& fields);

  // The scale of the current group, as a double.
  double Current() const { return static_cast<double>(m_scales[m_group]); }

  // Every scale is 1 and the group is 0 until a selection line sets them.
  int m_scales[kGroupCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  int m_group = 0;
};

#endif  // FRAME_LAYER_SCALES_H_
