// Writing a drawing as DXF text that CAD programs read: the oldest form all
// of them take, release 12 (AC1009), with its texts in code page 932 as the
// header says ($DWGCODEPAGE ANSI_932), lines ended by CR LF.
#ifndef DXF_DXF_WRITER_H_
#define DXF_DXF_WRITER_H_

#include <string>

#include "dxf/dxf_drawing.h"

// The DXF text of `drawing`: a header with the extents of everything
// written ($EXTMIN, $EXTMAX: a text's box estimated from its characters and
// height; the origin for a drawing of no entity), the tables (the layers
// with their colors, the continuous line type, the standard text style and
// KST32B), an empty BLOCKS section and the entities in order. Every text is in the
// style KST32B (font kst32b.shx), a Japanese line font that LibreCAD has
// under that name; a program without it draws the text in its default font.
// Every number is written in the shortest form that reads back as the same
// double, so a reader gets the very coordinates given. A solid's corners
// are written in DXF's order (the third and fourth swapped); control
// characters in texts become blanks.
// REQUIRES: every number is finite; every entity's layer is an index into
// `drawing.layers`; layer names are valid DXF names (no control
// characters, none of <>/\":;?*|=`).
std::string DxfText(const CDxfDrawing& drawing);

#endif  // DXF_DXF_WRITER_H_
