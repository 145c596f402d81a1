// How GoogleTest shows a CPoint2D in a failed comparison: "(x, y)" with every
// digit a double holds, so that two points that print alike are alike.
#ifndef TESTS_SUPPORT_POINT2D_PRINTER_H_
#define TESTS_SUPPORT_POINT2D_PRINTER_H_

#include <ostream>

#include "frame/number_text.h"
#include "frame/point2d.h"

inline void PrintTo(const CPoint2D& p, std::ostream* os) {
  *os << "(" << FormatShortest(p.x) << ", " << FormatShortest(p.y) << ")";
}

#endif  // TESTS_SUPPORT_POINT2D_PRINTER_H_
