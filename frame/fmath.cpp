#include "frame/fmath.h"

#include <cmath>

namespace fmath {

double Sin(double x) { return std::sin(x); }
double Cos(double x) { return std::cos(x); }
double Atan2(double y, double x) { return std::atan2(y, x); }
double Sqrt(double x) { return std::sqrt(x); }
double PowInt(double base, int n) { return std::pow(base, static_cast<double>(n)); }

}  // namespace fmath
