// The one place that decides how the tools compute the elementary functions.
// The Linux and the Windows builds must write the same bytes for the same
// input, and the C runtimes of the two round sin, cos, atan2 and pow
// differently in the last bits, so every tool calls these instead.
#ifndef FRAME_FMATH_H_
#define FRAME_FMATH_H_

namespace fmath {

double Sin(double x);
double Cos(double x);
double Atan2(double y, double x);

// IEEE square root: correctly rounded on every platform.
double Sqrt(double x);

// x raised to the power 2.0, computed as the exact product x * x (what a
// power function returns for that exponent anyway).
inline double Square(double x) { return x * x; }

// base raised to the integer power n (n may be negative or zero).
double PowInt(double base, int n);

}  // namespace fmath

#endif  // FRAME_FMATH_H_
