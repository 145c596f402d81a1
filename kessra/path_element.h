// The records of Kessra's model: the elements of the path (selected line
// segments, legs between picked points, arcs) and the points laid out along
// it. Both are fixed arrays of double slots, numbered as the job's stages
// use them; the named slot numbers below are those uses.
#ifndef KESSRA_PATH_ELEMENT_H_
#define KESSRA_PATH_ELEMENT_H_

#include <string>

// One element of the path, or in wave mode the start record and the arc
// records. The kind says what it is: "L" a selected line segment, "LP" a leg
// between two picked points, "C" an arc walked counter-clockwise, "-C" an arc
// walked clockwise (its end points swapped), "" a wave record.
class CPathElement {
 public:
  static constexpr int kSlotCount = 20;
  enum Slot {
    kTaken = 0,  // 9999.0 once the chaining has taken the element
    kX1 = 1,     // start point; on an arc the point at the angle walked from
    kY1 = 2,
    kX2 = 3,  // end point
    kY2 = 4,
    kSweep = 5,  // arc: end angle less start angle, 0 to 360 degrees
    kLength = 9,
    kMarkElement = 10,  // wave record: index in the path of its layout point
    kCenterX = 11,
    kCenterY = 12,
    kRadius = 13,
    kStartAngle = 14,  // degrees, rotation included
    kEndAngle = 15,
    kField6 = 16,    // the sixth number of the "ci" line, kept unused
    kRotation = 17,  // degrees, already added to both angles
  };
  // A wave record keeps the point where the wave arrives at its arc in the
  // start slots and the point where it departs in the end slots.
  static constexpr int kArrivalX = kX1;
  static constexpr int kArrivalY = kY1;
  static constexpr int kDepartureX = kX2;
  static constexpr int kDepartureY = kY2;
  // The value of the taken slot once the chaining has taken the element.
  static constexpr double kTakenMark = 9999.0;

  CPathElement() = default;
  virtual ~CPathElement() = default;
  CPathElement(const CPathElement&) = default;
  CPathElement& operator=(const CPathElement&) = default;

  // Every slot 0.0 and the kind empty, as a new element.
  void Clear() { *this = CPathElement(); }

  double m_slot[kSlotCount] = {};
  std::string m_kind;
};

// One layout point with its left and right points (half the width across
// the path on either side; set in the tick, band and wave modes only).
class CPitchPoint {
 public:
  static constexpr int kSlotCount = 10;
  enum Slot {
    kX = 1,
    kY = 2,
    kLeftX = 3,
    kLeftY = 4,
    kRightX = 5,
    kRightY = 6,
    kElement = 9,  // index in the path of the element the point lies on
  };

  CPitchPoint() = default;
  virtual ~CPitchPoint() = default;
  CPitchPoint(const CPitchPoint&) = default;
  CPitchPoint& operator=(const CPitchPoint&) = default;

  double m_slot[kSlotCount] = {};
};

#endif  // KESSRA_PATH_ELEMENT_H_
