// Test code: its calls do not count.
#include "lib/shapes.h"
#include "lib/orphan.h"

int main() {
  CBox box;
  return Planted() + box.Corners() + Countdown(3) + Kept() + Orphan();
}
