// What the DXF tests share: a drawing read back, looked at entity by entity.
#ifndef TESTS_UNIT_DXF_DXF_TEST_SUPPORT_H_
#define TESTS_UNIT_DXF_DXF_TEST_SUPPORT_H_

#include <cstddef>
#include <string>
#include <variant>

#include "dxf/dxf_reader.h"

namespace dxf_test {

inline const std::string& LayerOf(const CDxfRead& read, size_t entity) {
  return read.drawing.layers[read.drawing.entities[entity].layer].name;
}

template <typename Shape>
const Shape& ShapeOf(const CDxfRead& read, size_t entity) {
  return std::get<Shape>(read.drawing.entities.at(entity).shape);
}

}  // namespace dxf_test

#endif  // TESTS_UNIT_DXF_DXF_TEST_SUPPORT_H_
