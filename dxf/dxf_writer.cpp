#include "dxf/dxf_writer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "encoding/cp932_text.h"
#include "frame/bounds.h"
#include "frame/number_text.h"

namespace {

// The style of every text. The tools' texts are Japanese, and the fonts
// CAD programs name a style by default (txt, LibreCAD's "standard") have no
// Japanese glyphs. LibreCAD takes a text's style name, not the style's font
// file, for the name of one of its own line fonts, and ships the Japanese
// line font kst32b; other programs take the font file kst32b.shx, that
// Japanese CAD users know, and fall back to their default font without it.
constexpr char kTextStyle[] = "KST32B";
constexpr char kTextFont[] = "kst32b.shx";

// Appends the groups of one DXF text, each code and value on a line.
class CGroupWriter {
 public:
  void Group(int code, const std::string& value) {
    m_text += std::to_string(code);
    m_text += "\r\n";
    m_text += value;
    m_text += "\r\n";
  }
  void Group(int code, int value) { Group(code, std::to_string(value)); }
  void Number(int code, double value) { Group(code, FormatShortest(value)); }

  // A point as groups code, code + 10, code + 20 (x, y and z = 0).
  void Point(int code, const CPoint2D& p) {
    Number(code, p.x);
    Number(code + 10, p.y);
    Group(code + 20, "0");
  }

  std::string& Text() { return m_text; }

 private:
  std::string m_text;
};

std::string WithoutControlCharacters(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return text;
}

// The characters of a code page 932 text: a Japanese character's two bytes
// are one (an escape "\U+XXXX" counts by its bytes, which only widens the
// box).
size_t CharacterCount(const std::string& text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); i += Cp932CharacterLength(text, i)) ++count;
  return count;
}

// Widens the bounds to what an entity covers. A text's glyphs depend on the
// font of the program that draws it; its box is taken as a monospaced font
// of square characters draws it, with descenders a third of its height,
// which holds the glyphs of the usual fonts.
struct CExtentsAdder {
  CBounds& bounds;

  void operator()(const CPointMark& p) { bounds.Add(p.at); }
  void operator()(const CSegment& l) {
    bounds.Add(l.from);
    bounds.Add(l.to);
  }
  // Counter-clockwise from start to end; ends a whole turn apart make the
  // full circle. Each angle is taken within a turn first, so that no
  // difference overflows.
  void operator()(const CDxfArc& a) {
    double sweep = std::fmod(std::fmod(a.endDegrees, 360.0) - std::fmod(a.startDegrees, 360.0), 360.0);
    if (sweep < 0.0) sweep += 360.0;
    if (sweep == 0.0 && a.endDegrees != a.startDegrees) sweep = 360.0;
    AddArcBounds(bounds, a.center, a.radius, a.startDegrees, sweep);
  }
  void operator()(const CDxfCircle& c) { AddArcBounds(bounds, c.center, c.radius, 0.0, 360.0); }
  void operator()(const CDxfPolyline& p) {
    for (const CDxfVertex& v : p.vertices) bounds.Add(v.at);
    size_t notFinite = 0;  // a stretch too large to compute has its ends among the vertices
    for (const CDxfPiece& piece : PolylinePieces(p, notFinite)) std::visit(*this, piece);
  }
  void operator()(const CSolid& s) {
    for (const CPoint2D& corner : s.corners) bounds.Add(corner);
  }
  void operator()(const CDxfText& t) {
    bounds.Add(CPoint2D(t.at.x, t.at.y - t.height / 3.0));
    bounds.Add(CPoint2D(t.at.x + static_cast<double>(CharacterCount(t.text)) * t.height, t.at.y + t.height));
  }
};

// A coordinate of the extents as DXF can hold it: one beyond the largest
// double (an arc's far side where its center and radius are near it) is
// written as the largest.
CPoint2D Finite(double x, double y) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  return CPoint2D(std::clamp(x, -kLargest, kLargest), std::clamp(y, -kLargest, kLargest));
}

// The header, with the extents of every entity ($EXTMIN, $EXTMAX), by which
// a program may open the drawing; a drawing of no entity has the extents of
// the origin.
void WriteHeader(const CDxfDrawing& drawing, CGroupWriter& out) {
  CBounds bounds;
  for (const CDxfEntity& entity : drawing.entities) std::visit(CExtentsAdder{bounds}, entity.shape);
  if (bounds.Empty()) bounds.Add(CPoint2D());
  out.Group(0, "SECTION");
  out.Group(2, "HEADER");
  out.Group(9, "$ACADVER");
  out.Group(1, "AC1009");
  out.Group(9, "$DWGCODEPAGE");
  out.Group(3, "ANSI_932");
  out.Group(9, "$INSBASE");
  out.Point(10, CPoint2D());
  out.Group(9, "$EXTMIN");
  out.Point(10, Finite(bounds.minX, bounds.minY));
  out.Group(9, "$EXTMAX");
  out.Point(10, Finite(bounds.maxX, bounds.maxY));
  out.Group(0, "ENDSEC");
}

void WriteTables(const CDxfDrawing& drawing, CGroupWriter& out) {
  out.Group(0, "SECTION");
  out.Group(2, "TABLES");
  out.Group(0, "TABLE");
  out.Group(2, "LTYPE");
  out.Group(70, 1);
  out.Group(0, "LTYPE");
  out.Group(2, "CONTINUOUS");
  out.Group(70, 0);
  out.Group(3, "Solid line");
  out.Group(72, 65);
  out.Group(73, 0);
  out.Group(40, "0");
  out.Group(0, "ENDTAB");

  out.Group(0, "TABLE");
  out.Group(2, "LAYER");
  out.Group(70, static_cast<int>(drawing.layers.size()) + 1);
  auto layer = [&out](const std::string& name, int color) {
    out.Group(0, "LAYER");
    out.Group(2, name);
    out.Group(70, 0);
    out.Group(62, color);
    out.Group(6, "CONTINUOUS");
  };
  layer("0", 7);  // every drawing has layer 0
  for (const CDxfLayer& l : drawing.layers) {
    if (l.name != "0") layer(l.name, l.color);
  }
  out.Group(0, "ENDTAB");

  out.Group(0, "TABLE");
  out.Group(2, "STYLE");
  out.Group(70, 2);
  auto style = [&out](const char* name, const char* font) {
    out.Group(0, "STYLE");
    out.Group(2, name);
    out.Group(70, 0);
    out.Group(40, "0");
    out.Group(41, "1");
    out.Group(50, "0");
    out.Group(71, 0);
    out.Group(42, "1");
    out.Group(3, font);
    out.Group(4, "");
  };
  style("STANDARD", "txt");  // every drawing has the style STANDARD
  style(kTextStyle, kTextFont);
  out.Group(0, "ENDTAB");
  out.Group(0, "ENDSEC");

  out.Group(0, "SECTION");
  out.Group(2, "BLOCKS");
  out.Group(0, "ENDSEC");
}

// Writes one entity; `out` and the layer's name are set by the caller.
struct CEntityWriter {
  CGroupWriter& out;
  const std::string& layer;

  void Begin(const char* kind) {
    out.Group(0, kind);
    out.Group(8, layer);
  }
  void operator()(const CPointMark& p) {
    Begin("POINT");
    out.Point(10, p.at);
  }
  void operator()(const CSegment& l) {
    Begin("LINE");
    out.Point(10, l.from);
    out.Point(11, l.to);
  }
  void operator()(const CDxfArc& a) {
    Begin("ARC");
    out.Point(10, a.center);
    out.Number(40, a.radius);
    out.Number(50, a.startDegrees);
    out.Number(51, a.endDegrees);
  }
  void operator()(const CDxfCircle& c) {
    Begin("CIRCLE");
    out.Point(10, c.center);
    out.Number(40, c.radius);
  }
  void operator()(const CDxfPolyline& p) {
    Begin("POLYLINE");
    out.Group(66, 1);
    out.Point(10, CPoint2D());
    out.Group(70, p.closed ? 1 : 0);
    for (const CDxfVertex& v : p.vertices) {
      Begin("VERTEX");
      out.Point(10, v.at);
      if (v.bulge != 0.0) out.Number(42, v.bulge);
    }
    Begin("SEQEND");
  }
  // DXF's solid runs 1, 2, 4, 3 around its edge.
  void operator()(const CSolid& s) {
    Begin("SOLID");
    out.Point(10, s.corners[0]);
    out.Point(11, s.corners[1]);
    out.Point(12, s.corners[3]);
    out.Point(13, s.corners[2]);
  }
  void operator()(const CDxfText& t) {
    Begin("TEXT");
    out.Point(10, t.at);
    out.Number(40, t.height);
    out.Group(1, WithoutControlCharacters(t.text));
    out.Group(7, kTextStyle);
  }
};

}  // namespace

std::string DxfText(const CDxfDrawing& drawing) {
  CGroupWriter out;
  WriteHeader(drawing, out);
  WriteTables(drawing, out);
  out.Group(0, "SECTION");
  out.Group(2, "ENTITIES");
  for (const CDxfEntity& entity : drawing.entities) {
    std::visit(CEntityWriter{out, drawing.layers[entity.layer].name}, entity.shape);
  }
  out.Group(0, "ENDSEC");
  out.Group(0, "EOF");
  return std::move(out.Text());
}
