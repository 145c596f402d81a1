// A two-dimensional DXF drawing as the programs hold it: the entities the
// tools can take or draw, each on a layer, in file order. The reader
// (dxf_reader.h) fills it from any CAD program's DXF file, the writer
// (dxf_writer.h) turns it into DXF text; neither touches a file.
//
// Texts (layer names, text entities) are code page 932 bytes, as the
// programs hold every text; a character that code page 932 lacks stands as
// DXF's own escape "\U+XXXX". Angles are degrees, counter-clockwise from +x.
#ifndef DXF_DXF_DRAWING_H_
#define DXF_DXF_DRAWING_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "frame/drawing_lines.h"
#include "frame/point2d.h"

// Counter-clockwise from `startDegrees` to `endDegrees`.
struct CDxfArc {
  CPoint2D center;
  double radius = 0.0;
  double startDegrees = 0.0;
  double endDegrees = 0.0;
};

struct CDxfCircle {
  CPoint2D center;
  double radius = 0.0;
};

// A vertex of a polyline and the bulge of the stretch to the next vertex:
// the tangent of a quarter of the arc's included angle, positive
// counter-clockwise, 0 for a straight stretch.
struct CDxfVertex {
  CPoint2D at;
  double bulge = 0.0;
};

// A two-dimensional polyline; a closed one runs on from its last vertex to
// its first.
struct CDxfPolyline {
  std::vector<CDxfVertex> vertices;
  bool closed = false;
};

// A filled area of four corners in order around its edge (the writer puts
// them in DXF's own order, which swaps the last two).
// One line of text whose baseline starts at `at`.
struct CDxfText {
  CPoint2D at;
  double height = 1.0;
  std::string text;
};

struct CDxfEntity {
  uint32_t layer = 0;  // index into CDxfDrawing::layers
  std::variant<CPointMark, CSegment, CDxfArc, CDxfCircle, CDxfPolyline, CSolid, CDxfText> shape;
};

struct CDxfLayer {
  std::string name;
  int color = 7;  // the CAD color number: 7 black on white, 8 gray
};

struct CDxfDrawing {
  std::vector<CDxfLayer> layers;
  std::vector<CDxfEntity> entities;  // in file order

  // The index of the layer `name`, added with `color` when there is none
  // yet. Layer names compare as DXF compares them: ASCII letters in either
  // case are the same.
  uint32_t LayerIndex(const std::string& name, int color = 7);

  // Appends the entity `shape` on the layer of index `layer`.
  template <typename Shape>
  void Add(uint32_t layer, Shape shape) {
    CDxfEntity& entity = entities.emplace_back();
    entity.layer = layer;
    entity.shape.template emplace<Shape>(std::move(shape));
  }
};

// Whether two layer names (code page 932) are the same name for DXF: ASCII
// letters match whatever their case; the bytes of Japanese characters match
// only as they are.
bool SameLayerName(const std::string& a, const std::string& b);

// `name` with its ASCII letters (not the second bytes of Japanese
// characters) in lower case: names that are the same for
// SameLayerName have the same key, for finding layers by a table.
std::string LayerNameKey(std::string_view name);

// The stretches of a polyline, each a straight piece or an arc, in order,
// the closing one last for a closed polyline.
using CDxfPiece = std::variant<CSegment, CDxfArc>;

// The pieces of `polyline`: a stretch with bulge 0 (or one between two equal
// points) is a line, any other the arc its bulge gives, walked
// counter-clockwise whichever way the polyline runs. A piece whose numbers
// would not be finite is left out and counted in `notFinite`.
std::vector<CDxfPiece> PolylinePieces(const CDxfPolyline& polyline, size_t& notFinite);

#endif  // DXF_DXF_DRAWING_H_
