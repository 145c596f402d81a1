// A point or vector of the drawing plane, in drawing units.
#ifndef FRAME_POINT2D_H_
#define FRAME_POINT2D_H_

class CPoint2D {
 public:
  // Both coordinates start at 0: a point whose selection key never came is
  // the origin.
  CPoint2D() = default;
  CPoint2D(double xValue, double yValue) : y(yValue), x(xValue) {}
  virtual ~CPoint2D() = default;
  CPoint2D(const CPoint2D&) = default;
  CPoint2D& operator=(const CPoint2D&) = default;

  double y = 0.0;
  double x = 0.0;
};

#endif  // FRAME_POINT2D_H_
