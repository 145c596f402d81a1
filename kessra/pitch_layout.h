// Laying out points at a constant pitch along Kessra's chained path.
#ifndef KESSRA_PITCH_LAYOUT_H_
#define KESSRA_PITCH_LAYOUT_H_

#include <vector>

#include "kessra/path_element.h"

// Fills `marks` with a point every `pitch` along the straight and arc
// elements of `path` (other kinds are passed over), the first at `carry`
// from the path's start, the remainder carried from one element to the next,
// each with the index of its element. With `width`, each point also gets its
// left and right point at half `width` across the path and the unit vector
// toward the path's left (on an arc walked counter-clockwise the left side
// is toward the center). A point beyond an element's end by at most the
// end tolerance still belongs to that element, and the next lies a pitch
// further on: the tolerance is 1e-8, or on a long path the rounding its
// length can gather (four units of rounding of the length per element), so
// that a path divided exactly keeps its last point. On an element of length
// 0 a point lies at its start, with its left and right points on it when the
// element is straight.
// REQUIRES: `pitch` above 0, or `path` empty.
// Returns false, with `marks` empty, when more than `maxPoints` points would
// be placed (checked before placing any where the lengths tell).
bool PlacePitchPoints(const std::vector<CPathElement>& path, double pitch, double carry, const double* width,
                      long long maxPoints, std::vector<CPitchPoint>& marks);

#endif  // KESSRA_PITCH_LAYOUT_H_
