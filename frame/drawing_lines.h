// The lines of the selection file ("temp.txt") and of the result file
// ("jwc_temp.txt") read as typed records, for programs that show or convert
// those files. One line in, one record out: what the line is, told by its
// key, and its numbers.
//
// The rule for every kind: the line is cut at blanks as the field list cuts
// it (blanks at either end ignored), and a number is a field that is, whole,
// a decimal number by the field list's own grammar
// (CFieldList::ParseWholeReal) and finite: however large, a number a double
// holds is read (a picture may leave out what it cannot show). Each kind
// takes a fixed count of numbers, the arc its three or five to seven; a
// line with fewer or more numbers, or with a field that is no
// number, is not read: its record (CUnreadLine) says what is wrong, quoting a
// short printable field and naming any other one only by its kind. Nothing here reads a file or keeps state.
//
// The tools do not read through this: they keep their own lenient rules
// (selection_file.h: "12abc" reads 12, a missing field reads 0) and write
// through result_file.h.
#ifndef FRAME_DRAWING_LINES_H_
#define FRAME_DRAWING_LINES_H_

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "frame/point2d.h"
#include "texts/shown_text.h"

// A straight line: a result's segment line or a selected segment.
struct CSegment {
  CPoint2D from;
  CPoint2D to;
};

// A circle or an arc ("ci"), walked counter-clockwise from `startDegrees`
// (0 up to below 360) through `sweepDegrees` (0 up to 360; 360 is the full
// circle). The line's turning angle is already added to its angles, and
// angles that differ by a whole turn give the full circle, as the host
// draws them.
struct CArc {
  CPoint2D center;
  double radius = 0.0;
  double startDegrees = 0.0;
  double sweepDegrees = 0.0;
};

// A point mark of a result ("pt").
struct CPointMark {
  CPoint2D at;
};

// A filled four-cornered area of a result ("sl"), corners in line order.
struct CSolid {
  std::array<CPoint2D, 4> corners;
};

// A message of a result for the host to show ("h#"): the text after "h#",
// its code page 932 bytes unchanged.
struct CMessage {
  std::string text;
};

// A picked point of a selection: its key as the file writes it ("hp1-",
// "hp2", ...) and where it is.
struct CPickedPoint {
  std::string key;
  CPoint2D at;
};

// A line that gives no figure: empty, "hd" in a result, or in a selection
// one of the lines that set scales, groups and angles, or that no tool reads.
struct CNoFigure {};

// A line of a known kind (or, in a result, of no kind at all) that cannot be
// read; `problem` says why (see the top of this file).
struct CUnreadLine {
  CText problem;
};

using CResultLine = std::variant<CNoFigure, CSegment, CPointMark, CArc, CSolid, CMessage, CUnreadLine>;
using CSelectionLine = std::variant<CNoFigure, CPickedPoint, CSegment, CArc, CUnreadLine>;

// One line of a result file, without its line end. A line whose first field
// begins with "h#" is a message whatever follows; "pt" takes x y, "sl" four
// corners x y each, "ci" cx cy r [start end [k [turn]]], and a line whose
// first field is a number is a segment x1 y1 x2 y2; "hd" and an empty line
// give CNoFigure; any other first field is unread. A negative radius is
// unread.
CResultLine ReadResultLine(std::string_view line);

// One line of a selection file, without its line end, its kind told as the
// tools tell it: a line that begins with a blank is a segment x1 y1 x2 y2, a
// first field "ci" an arc as in a result, a line that begins with "hp" a
// picked point x y; every other line gives CNoFigure without being looked
// at further.
CSelectionLine ReadSelectionLine(std::string_view line);

#endif  // FRAME_DRAWING_LINES_H_
