#include "kessra/path_chain.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "frame/fmath.h"
#include "frame/large_array.h"

namespace {

// The window is a bound on squared coordinate differences.
constexpr double kWindow = 0.001;

// The end points are sorted along a curve through square cells of 1/4
// drawing unit, so that elements near each other on the drawing lie near
// each other in memory.
constexpr double kCellsPerUnit = 4.0;

// From 2^58 on, all coordinates (of one sign) share one far cell, which
// keeps every cell number within 64 bits.
constexpr double kFarCoordinate = 288230376151711744.0;  // 2^58
constexpr int64_t kFarCell = int64_t{1} << 62;

// No element, rank or place: all of them fit below it.
constexpr uint32_t kNone = UINT32_MAX;

// Monotonic in the coordinate.
// REQUIRES: `coordinate` is not NaN.
int64_t CellOf(double coordinate) {
  if (!(std::fabs(coordinate) < kFarCoordinate)) return coordinate > 0.0 ? kFarCell : -kFarCell;
  // The floor of the scaled coordinate (within 2^60, so exact in 64 bits),
  // from its truncation toward zero.
  double scaled = coordinate * kCellsPerUnit;
  int64_t cell = static_cast<int64_t>(scaled);
  return static_cast<double>(cell) > scaled ? cell - 1 : cell;
}

// A cell by its numbers across and up.
struct CCell {
  int64_t x = 0, y = 0;
};

CCell CellOf(const CPoint2D& p) { return {CellOf(p.x), CellOf(p.y)}; }

bool IsFinite(const CPoint2D& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Turns an element around: it now starts where it ended.
void Reverse(CPathElement& element) {
  std::swap(element.m_start, element.m_end);
  if (element.m_kind == PathKind::kArc) element.m_kind = PathKind::kReversedArc;
}

// The start (end 0) or the end (end 1) of an element.
const CPoint2D& EndPoint(const CPathElement& element, int end) { return end == 0 ? element.m_start : element.m_end; }

// The 16 low bits of `v` spread to the even bits of the result.
uint32_t SpreadBits(uint32_t v) {
  // Each byte spread through a table of the 256 bytes spread.
  static constexpr auto kSpreadByte = [] {
    std::array<uint16_t, 256> table{};
    for (uint32_t byte = 0; byte < 256; ++byte) {
      for (int bit = 0; bit < 8; ++bit) table[byte] |= static_cast<uint16_t>(((byte >> bit) & 1) << (2 * bit));
    }
    return table;
  }();
  return uint32_t{kSpreadByte[v & 0xFF]} | uint32_t{kSpreadByte[(v >> 8) & 0xFF]} << 16;
}

// Places along a curve that fills the extent of the elements' starts cell by
// cell, each cell number taken relative to the lowest and scaled down to a
// number of bits, the two interleaved: cells near each other get near
// places, mostly. Only speed depends on it.
class CCurve {
 public:
  // The bits per axis for `count` elements: about four places per element
  // (at most 16 bits), fine enough that elements near each other on the
  // drawing stay near, and coarse enough that the places sort in two rounds
  // with tables of about twice the square root of the count.
  static int BitsFor(size_t count) {
    int bits = 1;
    while (bits < 16 && (uint64_t{1} << (2 * bits)) < uint64_t{count} * 4) ++bits;
    return bits;
  }

  explicit CCurve(const std::vector<CPathElement>& elements) : m_bits(BitsFor(elements.size())) {
    bool any = false;
    for (const CPathElement& element : elements) {
      if (!IsFinite(element.m_start)) continue;
      CCell cell = CellOf(element.m_start);
      m_low.x = any ? std::min(m_low.x, cell.x) : cell.x;
      m_low.y = any ? std::min(m_low.y, cell.y) : cell.y;
      m_high.x = any ? std::max(m_high.x, cell.x) : cell.x;
      m_high.y = any ? std::max(m_high.y, cell.y) : cell.y;
      any = true;
    }
    const uint64_t highest = (uint64_t{1} << m_bits) - 1;
    while (Span(m_low.x, m_high.x) >> m_shift > highest || Span(m_low.y, m_high.y) >> m_shift > highest) ++m_shift;
  }

  int Bits() const { return m_bits; }
  // Places run from 0 to PlaceCount() - 1.
  uint32_t PlaceCount() const { return uint32_t{1} << (2 * m_bits); }

  // The place of `cell`; a cell beyond the extent takes the place of the
  // nearest cell within it.
  uint32_t PlaceOf(const CCell& cell) const {
    uint64_t x = Span(m_low.x, std::clamp(cell.x, m_low.x, m_high.x)) >> m_shift;
    uint64_t y = Span(m_low.y, std::clamp(cell.y, m_low.y, m_high.y)) >> m_shift;
    return SpreadBits(static_cast<uint32_t>(x)) | SpreadBits(static_cast<uint32_t>(y)) << 1;
  }

  // The place of an element's start; the last place when it is not finite.
  uint32_t PlaceOfStart(const CPathElement& element) const {
    return IsFinite(element.m_start) ? PlaceOf(CellOf(element.m_start)) : PlaceCount() - 1;
  }

 private:
  // high - low for low <= high, without overflow.
  static uint64_t Span(int64_t low, int64_t high) { return static_cast<uint64_t>(high) - static_cast<uint64_t>(low); }

  int m_bits;
  CCell m_low, m_high;  // the extent; both (0, 0) when no start is finite
  int m_shift = 0;      // cell numbers are divided by 2^m_shift to fit the bits
};

// The ends of all elements in a tree that halves them again and again,
// across and up in turn, down to runs of a few ends. Each part keeps the
// box its ends lie in and the lowest rank of its untaken elements: the search
// for the untaken element of lowest rank with an end in the window of a
// point passes over every part whose box lies wholly outside the window or
// whose lowest rank is not below the best found so far, and takes a part
// whose box lies wholly inside at its lowest rank without looking further.
// So ends crowded anywhere, equal, or far out cost a few steps down the tree
// each, never a scan of those that do not touch. The rank of an element is
// its index in the selection as read; the elements themselves lie in the
// order of the curve, so that ends near each other on the drawing are read
// from nearby memory.
// The parts are numbered as in a heap (part i splits into 2i + 1 and
// 2i + 2) and each holds a run of places [low, high): its ends, split at the
// middle place by one coordinate, the ends before it not above any from it
// on. An end is kept as its element and side only (its point is
// read from the element, and only while the element is untaken: a taken one
// may have been turned around). A part's lowest rank is brought up to date
// only when the search reaches it: taking an element leaves the parts that
// kept its rank behind, lower than the truth, which only makes the search
// look further until it mends them.
// About 12 bytes per element and 36 per part, a part per 8 to 16 ends: some
// 20 to 30 bytes per element in all, 24 more while the tree is built.
class CEndIndex {
 public:
  // `rank` holds one rank per element, all different.
  // REQUIRES: elements.size() <= kMaxChainedElements.
  CEndIndex(const std::vector<CPathElement>& elements, const std::vector<uint32_t>& rank)
      : m_elements(elements), m_rank(rank) {
    m_taken.assign(elements.size(), false);
    m_elementOfRank = LargeArray<uint32_t>(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) m_elementOfRank[rank[i]] = static_cast<uint32_t>(i);
    BuildTree();
  }

  // The index of the untaken element of lowest rank with an end in the
  // window of `p`, or kNone when there is none.
  uint32_t FindTouching(const CPoint2D& p) {
    if (!IsFinite(p) || m_ends.empty()) return kNone;
    uint32_t bestRank = kNone;
    SearchPart(0, 0, static_cast<uint32_t>(m_ends.size()), p, bestRank);
    return bestRank == kNone ? kNone : m_elementOfRank[bestRank];
  }

  // Records that `element` has been taken: its ends no longer count.
  void NoteTaken(size_t element) { m_taken[element] = true; }

 private:
  // An end as it was before the chaining began: its element's index times
  // two, plus 0 for its start or 1 for its end.
  using EndCode = uint32_t;

  // The smallest box holding some ends (both bounds included).
  struct CBox {
    double low[2] = {HUGE_VAL, HUGE_VAL};
    double high[2] = {-HUGE_VAL, -HUGE_VAL};

    void Take(const CBox& other) {
      for (int axis = 0; axis < 2; ++axis) {
        low[axis] = std::min(low[axis], other.low[axis]);
        high[axis] = std::max(high[axis], other.high[axis]);
      }
    }
  };

  // An end with one of its coordinates, while the tree is built; packed, so
  // that a selection's ends take 12 bytes each.
#pragma pack(push, 4)
  struct CKeyedEnd {
    double key;
    EndCode code;
  };
#pragma pack(pop)

  // Runs of at most this many ends are not split: their ends are read one
  // by one.
  static constexpr uint32_t kLeafEnds = 16;

  static uint32_t ElementOf(EndCode end) { return end >> 1; }
  static int SideOf(EndCode end) { return static_cast<int>(end & 1); }
  static uint32_t MiddleOf(uint32_t low, uint32_t high) { return low + (high - low) / 2; }
  static bool IsLeaf(uint32_t low, uint32_t high) { return high - low <= kLeafEnds; }

  // The point of an end as read; only for an untaken element.
  const CPoint2D& PointOf(EndCode end) const { return EndPoint(m_elements[ElementOf(end)], SideOf(end)); }
  static double CoordinateOf(const CPoint2D& p, int axis) { return axis == 0 ? p.x : p.y; }

  bool IsTaken(EndCode end) const { return m_taken[ElementOf(end)]; }
  bool RankIsTaken(uint32_t rank) const { return rank != kNone && m_taken[m_elementOfRank[rank]]; }

  // Puts the finite ends in tree order and gives each part its box and its
  // lowest rank. Ends with a coordinate that is not finite touch nothing and
  // are left out.
  void BuildTree() {
    size_t endCount = 0;
    for (const CPathElement& element : m_elements)
      endCount += size_t{IsFinite(element.m_start)} + IsFinite(element.m_end);
    std::vector<CKeyedEnd> keyed = LargeArray<CKeyedEnd>(endCount);
    size_t next = 0;
    for (size_t i = 0; i < m_elements.size(); ++i) {
      for (int side = 0; side < 2; ++side) {
        if (IsFinite(EndPoint(m_elements[i], side))) keyed[next++].code = static_cast<EndCode>(i * 2 + side);
      }
    }
    SplitRun(keyed, 0, static_cast<uint32_t>(endCount), 0);
    m_ends = LargeArray<EndCode>(endCount);
    for (size_t place = 0; place < endCount; ++place) m_ends[place] = keyed[place].code;
    keyed = std::vector<CKeyedEnd>();
    if (endCount == 0) return;
    const size_t parts = size_t{PartsBelow(0, 0, static_cast<uint32_t>(endCount))} + 1;
    m_boxes = LargeArray<CBox>(parts);
    m_lowestRank = LargeArray<uint32_t>(parts, kNone);
    FillPart(0, 0, static_cast<uint32_t>(endCount));
  }

  // Splits the run [low, high) of `keyed` at its middle by the coordinate
  // of the depth, then each half by the other, down to leaves; a run whose
  // ends all share the coordinate of its depth by the other. (A long row of
  // ends halved across a coordinate they share would give halves lying on
  // one another, both of which a search would enter. Split only where the
  // ends lie wider apart, a thin band across the edge of the window would
  // never be split across it.)
  void SplitRun(std::vector<CKeyedEnd>& keyed, uint32_t low, uint32_t high, int depth) const {
    if (IsLeaf(low, high)) return;
    int axis = depth & 1;
    const double first = CoordinateOf(PointOf(keyed[low].code), axis);
    bool shared = true;
    for (uint32_t i = low; i < high; ++i) {
      keyed[i].key = CoordinateOf(PointOf(keyed[i].code), axis);
      shared = shared && keyed[i].key == first;
    }
    if (shared) {
      axis = 1 - axis;
      for (uint32_t i = low; i < high; ++i) keyed[i].key = CoordinateOf(PointOf(keyed[i].code), axis);
    }
    const uint32_t middle = MiddleOf(low, high);
    std::nth_element(keyed.begin() + low, keyed.begin() + middle, keyed.begin() + high,
                     [](const CKeyedEnd& a, const CKeyedEnd& b) { return a.key < b.key; });
    SplitRun(keyed, low, middle, depth + 1);
    SplitRun(keyed, middle, high, depth + 1);
  }

  // The highest number of a part within part `part` of the run [low, high).
  static uint32_t PartsBelow(uint32_t part, uint32_t low, uint32_t high) {
    if (IsLeaf(low, high)) return part;
    const uint32_t middle = MiddleOf(low, high);
    return std::max(PartsBelow(2 * part + 1, low, middle), PartsBelow(2 * part + 2, middle, high));
  }

  // Sets the box and the lowest rank of `part`, of the run [low, high), and
  // of every part within it.
  void FillPart(uint32_t part, uint32_t low, uint32_t high) {
    if (IsLeaf(low, high)) {
      CBox box;
      uint32_t lowest = kNone;
      for (uint32_t place = low; place < high; ++place) {
        const CPoint2D& p = PointOf(m_ends[place]);
        box.Take(CBox{{p.x, p.y}, {p.x, p.y}});
        lowest = std::min(lowest, m_rank[ElementOf(m_ends[place])]);
      }
      m_boxes[part] = box;
      m_lowestRank[part] = lowest;
      return;
    }
    const uint32_t middle = MiddleOf(low, high), before = 2 * part + 1, after = 2 * part + 2;
    FillPart(before, low, middle);
    FillPart(after, middle, high);
    m_boxes[part] = m_boxes[before];
    m_boxes[part].Take(m_boxes[after]);
    m_lowestRank[part] = std::min(m_lowestRank[before], m_lowestRank[after]);
  }

  // Brings the lowest rank of `part` up to date when the element it names
  // has been taken, mending the parts within it that kept the same.
  void MendLowestRank(uint32_t part, uint32_t low, uint32_t high) {
    if (!RankIsTaken(m_lowestRank[part])) return;
    uint32_t lowest = kNone;
    if (IsLeaf(low, high)) {
      for (uint32_t place = low; place < high; ++place) {
        if (!IsTaken(m_ends[place])) lowest = std::min(lowest, m_rank[ElementOf(m_ends[place])]);
      }
    } else {
      const uint32_t middle = MiddleOf(low, high), before = 2 * part + 1, after = 2 * part + 2;
      MendLowestRank(before, low, middle);
      MendLowestRank(after, middle, high);
      lowest = std::min(m_lowestRank[before], m_lowestRank[after]);
    }
    m_lowestRank[part] = lowest;
  }

  // Whether the coordinate v lies in the window of c along one axis, by the
  // same test as PointTouches. The values that do form one run of doubles
  // around c: v - c rounded grows with v, and its square with its size.
  static bool AxisTouches(double v, double c) { return fmath::Square(v - c) < kWindow; }

  // Lowers `bestRank` to the lowest rank of an untaken element with an end
  // in the window of `p` among the ends of `part`, the run [low, high).
  void SearchPart(uint32_t part, uint32_t low, uint32_t high, const CPoint2D& p, uint32_t& bestRank) {
    if (m_lowestRank[part] >= bestRank) return;
    const CBox& box = m_boxes[part];
    bool inside = true;
    for (int axis = 0; axis < 2; ++axis) {
      const double c = CoordinateOf(p, axis);
      const bool lowTouches = AxisTouches(box.low[axis], c), highTouches = AxisTouches(box.high[axis], c);
      if ((box.high[axis] < c && !highTouches) || (box.low[axis] > c && !lowTouches)) return;  // wholly outside
      inside = inside && lowTouches && highTouches;
    }
    if (inside) {
      MendLowestRank(part, low, high);
      bestRank = std::min(bestRank, m_lowestRank[part]);
      return;
    }
    if (IsLeaf(low, high)) {
      for (uint32_t place = low; place < high; ++place) {
        const EndCode end = m_ends[place];
        const uint32_t rank = m_rank[ElementOf(end)];
        if (rank < bestRank && !IsTaken(end) && PointTouches(PointOf(end), p)) bestRank = rank;
      }
      return;
    }
    const uint32_t middle = MiddleOf(low, high), before = 2 * part + 1, after = 2 * part + 2;
    // The half nearer p first: its ranks are likelier to be found, and so to
    // spare the other half.
    if (DistanceOutside(m_boxes[before], p) <= DistanceOutside(m_boxes[after], p)) {
      SearchPart(before, low, middle, p, bestRank);
      SearchPart(after, middle, high, p, bestRank);
    } else {
      SearchPart(after, middle, high, p, bestRank);
      SearchPart(before, low, middle, p, bestRank);
    }
  }

  // How far `p` lies outside `box`, across or up, whichever is more; 0 when
  // inside. Only the order of the search depends on it.
  static double DistanceOutside(const CBox& box, const CPoint2D& p) {
    double distance = 0.0;
    for (int axis = 0; axis < 2; ++axis) {
      const double c = CoordinateOf(p, axis);
      distance = std::max({distance, box.low[axis] - c, c - box.high[axis]});
    }
    return distance;
  }

  const std::vector<CPathElement>& m_elements;
  const std::vector<uint32_t>& m_rank;
  std::vector<uint32_t> m_elementOfRank;
  std::vector<bool> m_taken;           // per element
  std::vector<EndCode> m_ends;         // in tree order
  std::vector<CBox> m_boxes;           // per part
  std::vector<uint32_t> m_lowestRank;  // per part: kNone when none is untaken
};

// Asks the memory for an element ahead of its use: a hint, which changes
// nothing but speed.
void PrefetchElement(const CPathElement* element) {
  const char* bytes = reinterpret_cast<const char*>(element);
  __builtin_prefetch(bytes);
  __builtin_prefetch(bytes + sizeof(CPathElement) - 1);  // its last byte may lie in the next cache line
}

// Moves every element i to the place placeOf[i] (a permutation of 0..n-1).
// `placeOf` is left as 0..n-1.
// Moved one by one along the permutation's cycles, elements that lie anywhere
// would each wait for the memory in turn. So each element is first carried
// into its block of kBlock places, where the blocks fill from the front,
// element after element: the few places at the fronts of all the blocks stay
// near at hand. Then each block, small enough to be near at hand as a whole,
// is put in order by its cycles.
void PermuteInPlace(std::vector<CPathElement>& elements, std::vector<uint32_t>& placeOf) {
  constexpr size_t kBlock = 1024;  // about 100 KB of elements
  const size_t count = elements.size();
  auto blockOf = [](uint32_t place) { return place / kBlock; };
  std::vector<size_t> front((count + kBlock - 1) / kBlock);
  for (size_t block = 0; block < front.size(); ++block) front[block] = block * kBlock;
  for (size_t block = 0; block < front.size(); ++block) {
    const size_t blockEnd = std::min(count, (block + 1) * kBlock);
    while (front[block] < blockEnd) {
      size_t here = front[block];
      if (blockOf(placeOf[here]) == block) {
        ++front[block];
        continue;
      }
      // Carry the element to the front of its block, bring back the one
      // there, and so on until one belongs here.
      CPathElement carried = elements[here];
      uint32_t carriedPlace = placeOf[here];
      do {
        size_t to = front[blockOf(carriedPlace)]++;
        std::swap(carried, elements[to]);
        std::swap(carriedPlace, placeOf[to]);
        if (to + 1 < count) PrefetchElement(elements.data() + to + 1);  // the block's next front
      } while (blockOf(carriedPlace) != block);
      elements[here] = carried;
      placeOf[here] = carriedPlace;
      ++front[block];
    }
  }
  for (size_t i = 0; i < count; ++i) {
    while (placeOf[i] != i) {
      size_t target = placeOf[i];
      std::swap(elements[i], elements[target]);
      std::swap(placeOf[i], placeOf[target]);
    }
  }
}

// Sorts keys (a place below 2^(2 * bits) in the high half, an index in the
// low half, the indices all different) by place, and equal places by index:
// a radix sort of the place in two rounds of `bits` bits. Each round keeps
// the order of equal digits, and the keys come in index order.
void SortByPlace(std::vector<uint64_t>& keys, int bits) {
  const size_t digits = size_t{1} << bits;
  auto digit = [bits, mask = digits - 1](uint64_t key, int round) { return (key >> (32 + round * bits)) & mask; };
  // Both rounds' counts in one pass.
  std::vector<size_t> start(digits * 2, 0);
  for (uint64_t key : keys) {
    ++start[digit(key, 0)];
    ++start[digits + digit(key, 1)];
  }
  std::vector<uint64_t> other = LargeArray<uint64_t>(keys.size());
  for (int round = 0; round < 2; ++round) {
    size_t* next = start.data() + round * digits;
    size_t sum = 0;
    for (size_t d = 0; d < digits; ++d) {
      size_t count = next[d];
      next[d] = sum;
      sum += count;
    }
    for (uint64_t key : keys) other[next[digit(key, round)]++] = key;
    keys.swap(other);
  }
}

// Reorders `elements` in the order of the places of their starts on `curve`
// and returns the rank of each: its index before. Chaining then steps mostly
// between elements near in memory.
std::vector<uint32_t> OrderAlongCurve(std::vector<CPathElement>& elements, const CCurve& curve) {
  std::vector<uint64_t> keys = LargeArray<uint64_t>(elements.size());
  for (size_t i = 0; i < elements.size(); ++i) keys[i] = uint64_t{curve.PlaceOfStart(elements[i])} << 32 | i;
  SortByPlace(keys, curve.Bits());
  std::vector<uint32_t> rank = LargeArray<uint32_t>(elements.size());
  std::vector<uint32_t> placeOf = LargeArray<uint32_t>(elements.size());
  for (size_t place = 0; place < keys.size(); ++place) {
    rank[place] = static_cast<uint32_t>(keys[place]);
    placeOf[rank[place]] = static_cast<uint32_t>(place);
  }
  keys = std::vector<uint64_t>();
  PermuteInPlace(elements, placeOf);
  return rank;
}

// Chains the elements as ChainInPlace describes, turning each taken element,
// and returns the place of each in the path: 0 for the first taken, 1 for the
// next, and so on; the elements left over get the places after the path, in
// their order. Returns how many were taken in `taken`. The elements are left
// in the order of the curve.
std::vector<uint32_t> PlacesInPath(std::vector<CPathElement>& elements, CPoint2D& current, size_t& taken) {
  const CCurve curve(elements);
  std::vector<uint32_t> rank = OrderAlongCurve(elements, curve);
  CEndIndex index(elements, rank);
  std::vector<uint32_t> placeOf = LargeArray<uint32_t>(elements.size(), kNone);
  uint32_t placed = 0;
  for (;;) {
    uint32_t found = index.FindTouching(current);
    if (found == kNone) break;
    CPathElement& element = elements[found];
    if (!PointTouches(element.m_start, current)) Reverse(element);
    current = element.m_end;
    index.NoteTaken(found);
    placeOf[found] = placed++;
  }
  taken = placed;
  for (uint32_t& place : placeOf) {
    if (place == kNone) place = placed++;
  }
  return placeOf;
}

}  // namespace

bool PointTouches(const CPoint2D& p, const CPoint2D& current) {
  return fmath::Square(p.x - current.x) < kWindow && fmath::Square(p.y - current.y) < kWindow;
}

size_t ChainInPlace(std::vector<CPathElement>& elements, CPoint2D& current) {
  if (elements.size() > kMaxChainedElements) throw std::length_error("too many elements to chain");
  size_t taken = 0;
  std::vector<uint32_t> placeOf = PlacesInPath(elements, current, taken);
  // The elements left over go behind the path, to be dropped.
  PermuteInPlace(elements, placeOf);
  size_t leftOver = elements.size() - taken;
  elements.resize(taken);
  return leftOver;
}
