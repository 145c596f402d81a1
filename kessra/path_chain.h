// Putting the elements of a selection into path order: from the current
// point, the element that touches it is taken, turned to run away from it,
// and its far end becomes the current point.
#ifndef KESSRA_PATH_CHAIN_H_
#define KESSRA_PATH_CHAIN_H_

#include <cstddef>
#include <vector>

#include "kessra/path_element.h"

// Whether the point `p` lies in the window of the point `current`: each
// coordinate difference squared is below 0.001 (a square window of half side
// a little over 0.03, not a circle).
bool PointTouches(const CPoint2D& p, const CPoint2D& current);

// The most elements ChainInPlace takes (about a hundred gigabytes of them):
// the index numbers their ends and their places in 32 bits.
constexpr size_t kMaxChainedElements = size_t{1} << 30;

// Chains `elements` from the point `current`, in place. Each step takes, of
// the elements not taken yet, the one of lowest index whose start or end
// lies in the window of the current point. If its start does, it is taken as
// it is; otherwise it is reversed (start and end points swapped, kind kArc
// becomes kReversedArc). `current` moves to its far end. Ends when no
// untaken element touches the current point; elements with a coordinate
// that is not finite never touch. The taken elements end up in path order in
// `elements`, and the elements left over are dropped. Returns how many were
// left over. The cost grows as n log n with the number n of elements, however
// their ends lie, and no second copy of the elements is made, so a large
// selection is chained in little more memory than it takes itself. Throws std::length_error for
// more than kMaxChainedElements elements, as a vector does beyond its size.
size_t ChainInPlace(std::vector<CPathElement>& elements, CPoint2D& current);

#endif  // KESSRA_PATH_CHAIN_H_
