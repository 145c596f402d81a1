// Kessra's result lines of a segment begin with a blank: " x1 y1 x2 y2".
#ifndef KESSRA_SEGMENT_LINE_H_
#define KESSRA_SEGMENT_LINE_H_

#include "frame/point2d.h"
#include "frame/result_file.h"

// Appends the segment from `from` to `to` as one line that begins with a
// blank, each number as "%f"; a coordinate that is not finite is rejected as
// by Print, and nothing of the line is written.
inline void PrintSegmentLine(CResultFile& file, const CPoint2D& from, const CPoint2D& to) {
  file.Print(" %f %f %f %f\n", {from.x, from.y, to.x, to.y});
}

#endif  // KESSRA_SEGMENT_LINE_H_
