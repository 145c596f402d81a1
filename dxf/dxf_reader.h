// Reading a DXF drawing from its bytes: the two-dimensional entities of its
// ENTITIES section that the tools can take, and a count of every other kind,
// so that nothing is passed over unsaid. Any bytes may be fed in: the
// reader ends in time proportional to their size and never trusts a count
// the file states.
#ifndef DXF_DXF_READER_H_
#define DXF_DXF_READER_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dxf/dxf_drawing.h"
#include "texts/shown_text.h"

// Entities of one kind that were not taken, and how many.
struct CDxfSkipped {
  CText kind;  // the entity's DXF name, with why in brackets: "INSERT", "POLYLINE (3D)"
  size_t count = 0;
};

// Entities that were not taken, counted by kind and listed in the order
// first met. Each kind is found through a table, not by a search: a file may
// name a hundred thousand kinds of its own.
class CDxfSkippedKinds {
 public:
  // Counts `count` more entities of the kind `name` (the entity's DXF name),
  // not taken for `reason` (TextId::kDxfKindIn3D, ...: the kind is shown
  // with it) or, with none, because no tool takes the kind.
  void Add(std::string_view name, std::optional<TextId> reason = std::nullopt, size_t count = 1);

  const std::vector<CDxfSkipped>& Kinds() const { return m_kinds; }

 private:
  std::vector<CDxfSkipped> m_kinds;
  std::unordered_map<std::string, size_t> m_index;  // the name and the reason's number: where in m_kinds
};

// A part of the file that could not be read: its line (from 1; 0 for the
// file as a whole) and what is wrong.
struct CDxfProblem {
  size_t lineNumber = 0;
  CText what;
};

struct CDxfRead {
  CDxfDrawing drawing;
  CDxfSkippedKinds skipped;
  std::vector<CDxfProblem> problems;  // the first kMostProblems
  size_t moreProblems = 0;            // how many more there were
  std::optional<CText> failure;       // why no DXF drawing could be read at all, if none could

  static constexpr size_t kMostProblems = 50;
};

// Reads the ASCII DXF text `bytes` (LF or CR LF line ends; any version):
// POINT, LINE, ARC, CIRCLE, LWPOLYLINE and two-dimensional POLYLINE entities
// of the ENTITIES section, in file order, with their layers. Texts are
// turned into code page 932 from the file's encoding: UTF-8 from AC1021 on,
// else the $DWGCODEPAGE of the header (ANSI_932 as it is, ANSI_1252 and
// Latin letters converted, any other non-ASCII byte "?"), and DXF's "\U+XXXX"
// escapes resolved where code page 932 has the character.
//
// Taken from other planes: arcs, circles and polylines seen from below
// (extrusion 0,0,-1) are mirrored into the drawing plane; lines and points
// keep their x and y when both ends lie at one height. Everything else is
// counted in `skipped`: other kinds (blocks' inserts, texts, splines,
// hatches, solids ...), three-dimensional polylines and meshes, entities in
// paper space or in another plane. Blocks' contents are not entities of the
// drawing and are not read.
//
// An entity with a value that is no number, or whose numbers are not
// finite, is left out and named in `problems`; so is a file that ends
// before its EOF (what was read stays). A binary DXF or bytes that do not
// begin as a DXF file give `failure` and an empty drawing.
CDxfRead ReadDxfText(std::string_view bytes);

#endif  // DXF_DXF_READER_H_
