// A small program for the caller check to find its planted faults in.
#ifndef LIB_SHAPES_H_
#define LIB_SHAPES_H_

#include <variant>

struct CSquare {
  int side;
  int label;  // written, never read
};

class CShape {
 public:
  virtual ~CShape() = default;
  virtual int Area() const = 0;
};

class CBox : public CShape {
 public:
  CBox() = default;
  CBox(const CBox&) = delete;
  CBox& operator=(const CBox&) = delete;
  int Area() const override { return 4; }
  int Corners() const { return 4; }  // only the test calls it
};

// Called by the visit in Measure.
struct CMeasure {
  int operator()(const CSquare& square) const { return square.side * square.side; }
  int operator()(int length) const { return length; }
};

int Measure(const std::variant<CSquare, int>& shape);
int Planted();
int Countdown(int n);  // calls only itself
int Kept();            // waived in scripts/callers-waived.txt

#endif  // LIB_SHAPES_H_
