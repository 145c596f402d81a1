// Kessra's result lines of a segment begin with a blank: " x1 y1 x2 y2".
#ifndef KESSRA_SEGMENT_LINE_H_
#define KESSRA_SEGMENT_LINE_H_

#include "frame/point2d.h"
#include "frame/result_file.h"

// Appends the segment from `from` to `to` as a line that begins with a
// blank; a coordinate that is not finite is rejected as by Print.
inline void PrintSegmentLine(CResultFile& file, const CPoint2D& from, const CPoint2D& to) {
  file.Write(" ");
  file.PrintSegment(from, to);
}

#endif  // KESSRA_SEGMENT_LINE_H_
