#include "frame/layer_scales.h"

#include "frame/field_list.h"

#include <string>

void CLayerScales::ReadScales(const CFieldList& fields) {
  for (int i = 0; i < kGroupCount; ++i) m_scales[i] = CFieldList::ParseCode(fields[i + 1]);
}

void CLayerScales::ReadGroup(const CFieldList& fields) {
  int group = CFieldList::ParseCode(TextFrom(fields[0], 2));
  if (group >= 0 && group < kGroupCount) m_group = group;
}
