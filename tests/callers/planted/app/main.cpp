/*
 * Returns 13: the square with side 3 measures 9, and the box's area is 4.
 */
#include "lib/shapes.h"

int main() {
  CSquare square{3, 0};
  square.label = 7;
  CBox box;
  const CShape& shape = box;
  return Measure(square) + shape.Area();
}
