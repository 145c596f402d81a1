// The picture of a tool's run as one SVG document: the selection in gray, the
// result in black, y up as in the host, the view fitted to the geometry with
// a margin and a scale bar, the result's messages as a caption and the
// program's messages below it.
#ifndef PREVIEW_SVG_PICTURE_H_
#define PREVIEW_SVG_PICTURE_H_

#include <optional>
#include <string>
#include <vector>

#include "frame/bounds.h"
#include "preview/drawing.h"

struct CPicture {
  std::string title;                  // UTF-8
  CDrawing selection;                 // drawn gray
  CDrawing result;                    // drawn black
  std::vector<std::string> captions;  // UTF-8: the result's "h#" messages
  std::vector<std::string> messages;  // UTF-8: what the tool and the preview said
};

// Where RenderSvg puts the drawing: the point (x, y) of the drawing lies at
// the pixel (left + x * scale, top - y * scale) of the picture, so that a
// page can tell which point of the drawing a click means; the drawing's
// area is `height` pixels high.
struct CPictureFrame {
  double scale = 1.0;
  double left = 0.0;
  double top = 0.0;
  double height = 0.0;
};

// How a picture places its drawing: fitted to its figures (no box, no
// frame: cadprevew's picture), fitted to `box`, or at `frame` (the view a
// page keeps while the user edits the drawing). With a box or a frame the
// figures are clipped to the drawing's area.
struct CPictureView {
  std::optional<CBounds> box;
  std::optional<CPictureFrame> frame;
};

// The whole SVG document, UTF-8. Every text is made valid UTF-8 (a broken
// sequence becomes U+FFFD), stripped of characters XML forbids and escaped;
// the same picture always gives the same bytes. A figure beyond
// kLargestDrawable is left out (the program names it among the messages);
// an empty drawing fitted to its figures gives a view of the origin.
std::string RenderSvg(const CPicture& picture, const CPictureView& view = {});

// The frame RenderSvg draws `picture` at in `view`.
CPictureFrame PictureFrame(const CPicture& picture, const CPictureView& view = {});

#endif  // PREVIEW_SVG_PICTURE_H_
