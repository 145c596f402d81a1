// What the host would draw from a selection file or a result file, read from
// the file's bytes alone, so that any text, however broken, can be fed in.
#ifndef PREVIEW_DRAWING_H_
#define PREVIEW_DRAWING_H_

#include <string>
#include <string_view>
#include <vector>

#include "frame/point2d.h"

struct CSegment {
  CPoint2D from;
  CPoint2D to;
};

// An arc walked counter-clockwise from `startDegrees` through `sweepDegrees`
// (0 to 360; 360 is the full circle).
struct CArc {
  CPoint2D centre;
  double radius = 0.0;
  double startDegrees = 0.0;
  double sweepDegrees = 0.0;
};

// A picked point of a selection, with its key ("hp1-") as its label.
struct CLabelledPoint {
  CPoint2D at;
  std::string label;
};

struct CDrawing {
  std::vector<CSegment> segments;
  std::vector<CPoint2D> marks;          // "pt" point marks
  std::vector<CArc> arcs;
  std::vector<std::vector<CPoint2D>> solids;  // four corners each, in order
  std::vector<CLabelledPoint> picked;   // the selection's picked points
  std::vector<std::string> captions;    // "h#" messages, code page 932, without "h#"

  bool Empty() const {
    return segments.empty() && marks.empty() && arcs.empty() && solids.empty() && picked.empty();
  }
};

// A problem of a file: the line's number (from 1; 0 for the file as a
// whole) and what is wrong, in plain English (UTF-8).
struct CLineProblem {
  int lineNumber = 0;
  std::string what;
};

struct CReadDrawing {
  CDrawing drawing;
  std::vector<CLineProblem> problems;
};

// Whether `text` is, whole, a decimal number: [sign] digits [. digits]
// [e|E [sign] digits], with at least one digit before the exponent.
bool IsDecimalNumber(const std::string& text);

// Reads the text of a result file ("jwc_temp.txt": code page 932, CR LF or LF
// line ends, the last line with or without one): segments, "pt" marks, "ci"
// arcs (the turning angle added to both angles), "sl" solids and "h#"
// messages; "hd" lines and empty lines are passed over. Any other line, a
// line with a missing, extra or malformed number, a number that is not
// finite or too large to draw, or a negative radius, is named in `problems`
// and left out; every other line is still read.
CReadDrawing ReadResultText(std::string_view text);

// Reads the text of a selection file ("temp.txt") as the tools read it:
// picked points (every "hp" key), segments (lines that begin with a blank),
// arcs and full circles ("ci"); the scale, layer group and reference angle
// lines and unknown keys are passed over, as the tools do. A line of a known
// kind whose numbers cannot be read is named in `problems` and left out.
CReadDrawing ReadSelectionText(std::string_view text);

#endif  // PREVIEW_DRAWING_H_
