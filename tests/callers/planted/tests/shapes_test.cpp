// Test code: its calls do not count.
#include "lib/orphan.h"
#include "lib/shapes.h"

int main() {
  CBox box;
  return Planted() + box.Corners() + Countdown(3) + Kept() + Orphan();
}
