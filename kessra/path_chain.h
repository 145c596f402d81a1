// Putting the elements of a selection into path order: from the current
// point, the element that touches it is taken, turned to run away from it,
// and its far end becomes the current point.
#ifndef KESSRA_PATH_CHAIN_H_
#define KESSRA_PATH_CHAIN_H_

#include <vector>

#include "kessra/path_element.h"

// Whether the point (x, y) lies in the window of the point (curX, curY): each
// coordinate difference squared is below 0.001 (a square window of half side
// a little over 0.03, not a circle).
bool PointTouches(double x, double y, double curX, double curY);

// Chains `elements` from the point (curX, curY). Each step takes, of the
// elements not taken yet, the one of lowest index whose start or end lies in
// the window of the current point. If its start does, it is taken as it is;
// otherwise it is reversed in `elements` (start and end points swapped, kind
// "C" becomes "-C"). A copy is appended to `path`, the element is marked
// taken in `elements` (its taken slot set to 9999.0; the copy keeps 0.0),
// and (curX, curY) moves to its far end. Ends when no untaken element touches
// the current point. Elements with a coordinate that is not finite never
// touch. The cost grows about linearly with the number of elements.
void ChainElements(std::vector<CPathElement>& elements, double& curX, double& curY,
                   std::vector<CPathElement>& path);

#endif  // KESSRA_PATH_CHAIN_H_
