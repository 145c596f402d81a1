// The preview's exchange with other CAD programs through DXF: the elements
// and picked points a DXF drawing gives a tool, and the drawing of a run
// (its selection and result) as DXF entities. Pure: the DXF bytes are read
// and written by the dxf module, the files by the program.
#ifndef PREVIEW_DXF_EXCHANGE_H_
#define PREVIEW_DXF_EXCHANGE_H_

#include <string>
#include <vector>

#include "dxf/dxf_reader.h"
#include "preview/drawing.h"
#include "preview/selection_description.h"
#include "texts/shown_text.h"

// What the user takes from a DXF drawing. Names are as the command line
// gives them; each matches a layer written in code page 932 or in UTF-8
// (ASCII letters in either case).
struct CDxfChoice {
  std::vector<std::string> layers;  // the layers whose elements are selected; none: every layer
  std::string pointLayer;           // the layer that gives the picked points; empty: none
};

// What a drawing gave, and what the user is told about it.
struct CDxfTaken {
  std::vector<CText> notes;     // what was skipped, one line per kind
  std::vector<CText> problems;  // what went wrong; no run should follow one that says so
  bool usable = true;           // false: a named layer is missing or the point layer gives no point: run nothing
};

// Adds to `description`, after what it holds, the picked points of the
// point layer (its POINT entities and the vertices of its polylines, in
// file order, a closed polyline back to its first vertex) and then the
// elements of the chosen layers in file order: lines as segments, arcs,
// circles, and polylines as their segments and arcs. The numbers are written
// so that they read back as the drawing's very doubles. Everything else is
// counted in a note per kind, with the reader's own skipped kinds; the
// reader's problems come back as problems, prefixed with `fileName`. A named
// layer that holds nothing the reader takes, or a point layer that gives no
// picked point, is a problem that leaves the drawing unusable.
CDxfTaken TakeDxfSelection(const CDxfRead& read, const CDxfChoice& choice, const std::string& fileName,
                           CSelectionDescription& description);

// The drawing of a run as DXF: the result's figures on the layer
// `toolLayer` (segments as lines, marks as points, arcs and circles, solids)
// with each "h#" message as a text below the figures, and the selection's
// segments, arcs and picked points on the layer "selection" (gray). Every
// figure is written, also one beyond the drawable limit; the texts are
// placed by the figures within it.
CDxfDrawing DxfOfRun(const CDrawing& selection, const CDrawing& result, const std::string& toolLayer);

// The layer name for the figures of `program` (a path or a name): its file
// name in lower case without ".exe" ("kessra"), "result" when that is no
// plain name of letters, digits, "-" and "_".
std::string ToolLayerName(const std::string& program);

#endif  // PREVIEW_DXF_EXCHANGE_H_
