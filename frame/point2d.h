// A point or vector of the drawing plane, in drawing units, and the few
// operations the tools share on it. A plain value: x before y, copied freely.
#ifndef FRAME_POINT2D_H_
#define FRAME_POINT2D_H_

#include "frame/fmath.h"

struct CPoint2D {
  // Both coordinates start at 0: a point whose selection key never came is
  // the origin.
  CPoint2D() = default;
  CPoint2D(double xValue, double yValue) : x(xValue), y(yValue) {}

  double x = 0.0;
  double y = 0.0;
};

inline CPoint2D operator+(const CPoint2D& a, const CPoint2D& b) { return CPoint2D(a.x + b.x, a.y + b.y); }
inline CPoint2D operator-(const CPoint2D& a, const CPoint2D& b) { return CPoint2D(a.x - b.x, a.y - b.y); }
inline CPoint2D operator-(const CPoint2D& v) { return CPoint2D(-v.x, -v.y); }
inline CPoint2D operator*(double k, const CPoint2D& v) { return CPoint2D(k * v.x, k * v.y); }

// Exactly the same point: coordinates compared as doubles (0 equals -0).
inline bool operator==(const CPoint2D& a, const CPoint2D& b) { return a.x == b.x && a.y == b.y; }

// The Euclidean length, computed alike by every build.
inline double Length(const CPoint2D& v) { return fmath::Sqrt(fmath::Square(v.x) + fmath::Square(v.y)); }

// `v` turned counter-clockwise by the angle whose sine and cosine are given.
inline CPoint2D Rotate(const CPoint2D& v, double sine, double cosine) {
  return CPoint2D(v.x * cosine - v.y * sine, v.y * cosine + v.x * sine);
}

#endif  // FRAME_POINT2D_H_
