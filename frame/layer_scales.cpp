#include "frame/layer_scales.h"

#include "frame/field_list.h"

#include <string>

void CLayerScales::ReadScales(const CFieldList& fields) {
  for (int i = 0; i < kGroupCount; ++i) m_scales[i] = CFieldList::ParseCode(fields[i + 1]);
}

void CLayerScales::ReadGroup(const CFieldList& fields) {
  const std::string& key = fields[0];
  int group = CFieldList::ParseCode(key.size() > 2 ? key.substr(2) : std::string());
  if (group >= 0 && group < kGroupCount) m_group = group;
}
