/*
 * Turns one selection line's fields into layer scales, current group or drawing angle; lines of
 * other kinds change nothing.
 */
#include "frame/layer_scales.h"

#include "frame/field_list.h"

#include <string>

void CLayerScales::ReadLine(const CFieldList& fields) {
  if (fields[0] == "hs") {
    for (int i = 0; i < kGroupCount; ++i) m_scales[i] = CFieldList::ParseCode(fields[i + 1]);
  } else if (fields[0].compare(0, 2, "lg") == 0) {
    const int group = CFieldList::ParseCode(TextFrom(fields[0], 2));
    if (group >= 0 && group < kGroupCount) m_group = group;
  }
}

std::optional<double> DrawingAngleOfLine(const CFieldList& fields) {
  if (fields[0].compare(0, 2, "hk") != 0) return std::nullopt;
  return CFieldList::ParseReal(fields[1]);
}
