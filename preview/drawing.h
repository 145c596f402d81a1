// What the host would draw from a selection file or a result file, read from
// the file's bytes alone, so that any text, however broken, can be fed in.
// Each line is read by the typed reader of those files (frame/drawing_lines.h);
// this gathers the figures of a whole text and numbers its unread lines.
#ifndef PREVIEW_DRAWING_H_
#define PREVIEW_DRAWING_H_

#include <string>
#include <string_view>
#include <vector>

#include "frame/bounds.h"
#include "frame/drawing_lines.h"
#include "frame/point2d.h"
#include "frame/text_lines.h"

struct CDrawing {
  std::vector<CSegment> segments;
  std::vector<CPoint2D> marks;  // "pt" point marks
  std::vector<CArc> arcs;
  std::vector<CSolid> solids;
  std::vector<CPickedPoint> picked;   // the selection's picked points
  std::vector<std::string> captions;  // "h#" messages, code page 932, without "h#"

  bool Empty() const { return segments.empty() && marks.empty() && arcs.empty() && solids.empty() && picked.empty(); }
};

// A figure with a coordinate or radius larger than this in size is no
// drawing anybody made (a tool's arithmetic may still give one: a band's
// corner where the path turns back on itself); a picture leaves it out, as
// it would only make the picture's arithmetic overflow. A DXF drawing holds
// it.
inline constexpr double kLargestDrawable = 1e12;

// The figures of `drawing` a picture can show (none of their numbers
// beyond kLargestDrawable), in order, with its captions.
CDrawing DrawablePart(const CDrawing& drawing);

// Widens `bounds` to every figure of `drawing`: the ends of segments, marks,
// picked points and solid corners, and for an arc its ends and every point
// of it furthest along an axis.
void AddDrawing(CBounds& bounds, const CDrawing& drawing);

// A drawing, the lines it could not read, each with what is wrong, and the
// lines whose figure a picture leaves out (beyond kLargestDrawable), each
// naming its number. Of either, the first kMostLinesNamed are named and the
// rest only counted: a file of a million bad lines gives a few dozen
// messages, not a million.
struct CReadDrawing {
  CDrawing drawing;  // every figure read, those a picture cannot show included
  std::vector<CLineProblem> problems;
  std::vector<CLineProblem> undrawable;
  size_t moreProblems = 0;    // unread lines beyond those named
  size_t moreUndrawable = 0;  // undrawable figures beyond those named

  static constexpr size_t kMostLinesNamed = 20;
};

// Reads the text of a result file ("jwc_temp.txt": code page 932, CR LF or LF
// line ends, the last line with or without one), every line by
// ReadResultLine: an unread line is named in `problems` and left out; every
// other line is still read, and one whose figure is beyond kLargestDrawable
// is also named in `undrawable`.
CReadDrawing ReadResultText(std::string_view text);

// Reads the text of a selection file ("temp.txt") likewise, every line by
// ReadSelectionLine: picked points, segments, arcs and full circles; the
// lines of other kinds are passed over, as the tools pass them over.
CReadDrawing ReadSelectionText(std::string_view text);

#endif  // PREVIEW_DRAWING_H_
