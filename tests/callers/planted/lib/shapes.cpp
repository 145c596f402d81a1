/*
 * Measure visits the variant with CMeasure; Countdown recurses down and returns 0 for any n.
 */
#include "lib/shapes.h"

int Measure(const std::variant<CSquare, int>& shape) { return std::visit(CMeasure{}, shape); }

int Planted() { return 1; }

int Countdown(int n) { return n <= 0 ? 0 : Countdown(n - 1); }

int Kept() { return 2; }
