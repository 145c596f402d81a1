#include "kessra/path_chain.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "frame/fmath.h"
#include "frame/large_array.h"

namespace {

// The window is a bound on squared coordinate differences.
constexpr double kWindow = 0.001;

// How far a touching point can lie from the current point in x or in y:
// a little more than the window's half side √0.001 = 0.031623, so that the
// rounding of the squared difference cannot reach past it.
constexpr double kReach = 0.0317;

// The end points are sorted into square cells of 1/4 drawing unit, about
// eight times the reach: the points that can touch a point lie in at most two
// cells across and two cells down, and mostly in one cell only.
constexpr double kCellsPerUnit = 4.0;

// From 2^58 on, neighboring doubles lie 32 or more apart, so only equal
// coordinates can touch; all of them (of one sign) share one far cell,
// which keeps every cell number within 64 bits.
constexpr double kFarCoordinate = 288230376151711744.0;  // 2^58
constexpr int64_t kFarCell = int64_t{1} << 62;

// No element, group or end: the indices of all three fit below it.
constexpr uint32_t kNone = UINT32_MAX;

// Monotonic in the coordinate, so the cells of the points within the reach
// of v lie between the cells of v - kReach and v + kReach.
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

// A 32-bit number for a cell, spread over all 32 bits whatever the pattern
// of the cell numbers.
uint32_t CellHash(const CCell& cell) {
  uint64_t h = static_cast<uint64_t>(cell.x) * 0x9E3779B97F4A7C15ULL + static_cast<uint64_t>(cell.y);
  h ^= h >> 32;
  h *= 0xC2B2AE3D27D4EB4FULL;
  h ^= h >> 29;
  return static_cast<uint32_t>(h >> 32);
}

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

// The ends of all elements, grouped by the hash of their cell and, within a
// group, in the order of the elements' rank (a start before the end of the
// same element), so the first live end in the window is the group's first
// touching element. The rank of an element is its index in the selection as
// read; the elements themselves lie in the order of the curve, so that
// elements near each other on the drawing lie near each other in memory.
// A group holds the ends of one cell, or of a few whose hashes are equal:
// the ends of a cell outside the window do not touch, so the search passes
// over them, which costs a little time and changes no answer. Ends of taken
// elements are dead; a search drops those it passes. An end is kept as its
// element and side only (its point is read from the element), and the
// groups are found through a hash table: about 31 bytes per element in all,
// 8 more while it is built, so a large selection is not held again in the
// index.
// The hash table is cut into regions of consecutive places on the curve,
// each with room for the ends that lie in it, and a cell is looked for in
// its own region first: cells near each other on the drawing are found in
// nearby slots, so the steps of the chaining, and the building of the index
// in the order of the curve, read memory near the last.
class CEndIndex {
 public:
  // `rank` holds one rank per element, all different; `curve` is the one
  // the elements lie in the order of.
  // REQUIRES: elements.size() <= kMaxChainedElements.
  CEndIndex(const std::vector<CPathElement>& elements, const std::vector<uint32_t>& rank, const CCurve& curve)
      : m_elements(elements), m_rank(rank), m_curve(curve) {
    m_taken.assign(elements.size(), false);
    SortEndsIntoGroups();
  }

  // The index of the untaken element of lowest rank with an end in the
  // window of `p`, or kNone when there is none.
  uint32_t FindTouching(const CPoint2D& p) {
    if (!IsFinite(p)) return kNone;
    uint32_t best = kNone;
    // At most two cells each way (never more, even where rounding or the
    // far cells could make the numbers jump).
    CCell first = CellOf(CPoint2D(p.x - kReach, p.y - kReach));
    CCell last = CellOf(CPoint2D(p.x + kReach, p.y + kReach));
    CCell cell;
    for (cell.x = first.x; cell.x <= std::min(last.x, first.x + 1); ++cell.x) {
      for (cell.y = first.y; cell.y <= std::min(last.y, first.y + 1); ++cell.y) {
        uint32_t group = m_slots[SlotOf(cell, CellHash(cell))];
        if (group == kNone) continue;
        uint32_t found = FirstTouchingIn(m_groups[group], p);
        if (found != kNone && (best == kNone || m_rank[found] < m_rank[best])) best = found;
      }
    }
    return best;
  }

  // Records that `element` has been taken: its ends are now dead.
  void NoteTaken(size_t element) { m_taken[element] = true; }

 private:
  // An end as it was before the chaining began (an element is turned around
  // only when it is taken, and from then on its ends are dead): its
  // element's index times two, plus 0 for its start or 1 for its end.
  using EndCode = uint32_t;
  // The run of ends of one group in m_ends.
  struct CGroup {
    uint32_t hash = 0;
    uint32_t begin = 0, end = 0;
  };

  static uint32_t ElementOf(EndCode end) { return end >> 1; }
  static int SideOf(EndCode end) { return static_cast<int>(end & 1); }

  // Calls onEnd(code, cell) for each end with finite coordinates, in the
  // order of the elements.
  template <class OnEnd>
  void ForEachFiniteEnd(OnEnd onEnd) const {
    for (size_t i = 0; i < m_elements.size(); ++i) {
      for (int side = 0; side < 2; ++side) {
        const CPoint2D& p = EndPoint(m_elements[i], side);
        if (IsFinite(p)) onEnd(static_cast<EndCode>(i * 2 + side), CellOf(p));
      }
    }
  }

  // Groups the finite ends by the hash of their cell into m_ends, in the
  // order of rank within each group (a counting sort: one pass finds each
  // end's group and counts the ends of each group, a second places them,
  // then each group's few ends are put in rank order). Ends with a
  // coordinate that is not finite touch nothing and are left out.
  void SortEndsIntoGroups() {
    size_t endCount = MakeRegions();
    ReserveLargeArray(m_groups, endCount);  // room enough: no copy as they come
    std::vector<uint32_t> groupOfEnd = LargeArray<uint32_t>(m_elements.size() * 2, kNone);
    ForEachFiniteEnd([this, &groupOfEnd](EndCode end, const CCell& cell) {
      uint32_t hash = CellHash(cell);
      size_t slot = SlotOf(cell, hash);
      if (m_slots[slot] == kNone) {
        m_slots[slot] = static_cast<uint32_t>(m_groups.size());
        m_groups.push_back(CGroup{hash, 0, 0});
      }
      groupOfEnd[end] = m_slots[slot];
      ++m_groups[m_slots[slot]].end;  // counts the group's ends for now
    });
    uint32_t begin = 0;
    for (CGroup& group : m_groups) {
      uint32_t count = group.end;
      group.begin = group.end = begin;
      begin += count;
    }
    m_ends = LargeArray<EndCode>(endCount);
    for (size_t end = 0; end < groupOfEnd.size(); ++end) {
      if (groupOfEnd[end] != kNone) m_ends[m_groups[groupOfEnd[end]].end++] = static_cast<EndCode>(end);
    }
    groupOfEnd = std::vector<uint32_t>();
    for (const CGroup& group : m_groups) PutInRankOrder(m_ends.data() + group.begin, m_ends.data() + group.end);
  }

  // Cuts the curve into regions of about eight ends each where the ends are
  // spread evenly, gives each region a quarter more slots than it has ends
  // (so that the table is at most four fifths full), makes the table and
  // returns the number of finite ends.
  size_t MakeRegions() {
    while ((m_curve.PlaceCount() >> m_regionShift) > std::max<size_t>(m_elements.size() / 4, 1)) ++m_regionShift;
    m_regionStart = LargeArray<uint32_t>((m_curve.PlaceCount() >> m_regionShift) + 1);
    size_t endCount = 0;
    ForEachFiniteEnd([this, &endCount](EndCode, const CCell& cell) {
      ++m_regionStart[RegionOf(cell)];
      ++endCount;
    });
    uint32_t start = 0;
    for (uint32_t& region : m_regionStart) {
      uint32_t ends = region;
      region = start;
      start += ends + (ends + 3) / 4;
    }
    // One slot more, so that a search always meets an empty slot.
    m_slots = LargeArray<uint32_t>(size_t{start} + 1, kNone);
    return endCount;
  }

  uint32_t RegionOf(const CCell& cell) const { return m_curve.PlaceOf(cell) >> m_regionShift; }

  // The slot of the hash table where the group of `cell` (whose hash is
  // `hash`) is or would go: from a slot of its region on, the first that is
  // empty or holds a group of the same hash.
  size_t SlotOf(const CCell& cell, uint32_t hash) const {
    uint32_t region = RegionOf(cell);
    size_t first = m_regionStart[region];
    size_t slot = first + static_cast<size_t>((uint64_t{hash} * (m_regionStart[region + 1] - first)) >> 32);
    while (m_slots[slot] != kNone && m_groups[m_slots[slot]].hash != hash) {
      if (++slot == m_slots.size()) slot = 0;
    }
    return slot;
  }

  // The order of ends within a group: by rank, a start before its end.
  uint64_t RankOrder(EndCode end) const { return uint64_t{m_rank[ElementOf(end)]} << 1 | (end & 1); }

  // A group mostly holds two ends, but may hold any number (many elements
  // meeting at one point), in any order of rank.
  void PutInRankOrder(EndCode* first, EndCode* last) const {
    if (last - first == 2) {
      if (RankOrder(first[1]) < RankOrder(first[0])) std::swap(first[0], first[1]);
      return;
    }
    std::sort(first, last, [this](EndCode a, EndCode b) { return RankOrder(a) < RankOrder(b); });
  }

  bool IsDead(EndCode end) const { return m_taken[ElementOf(end)]; }

  // The first live end of `group` in the window of `p`; the dead ends passed
  // on the way are dropped, the live ones kept in their order, so that no
  // dead end is passed over twice.
  uint32_t FirstTouchingIn(CGroup& group, const CPoint2D& p) {
    bool passedDead = false;
    uint32_t i = group.begin;
    for (; i < group.end; ++i) {
      EndCode end = m_ends[i];
      if (IsDead(end)) {
        passedDead = true;
      } else if (PointTouches(EndPoint(m_elements[ElementOf(end)], SideOf(end)), p)) {
        break;
      }
    }
    if (passedDead) DropDeadEndsBefore(group, i);
    return i < group.end ? ElementOf(m_ends[i]) : kNone;
  }

  // Moves the live ends of the group before `stop` up to it, in their order,
  // and lets the group begin with them.
  void DropDeadEndsBefore(CGroup& group, uint32_t stop) {
    uint32_t kept = stop;
    for (uint32_t i = stop; i-- > group.begin;) {
      if (!IsDead(m_ends[i])) m_ends[--kept] = m_ends[i];
    }
    group.begin = kept;
  }

  const std::vector<CPathElement>& m_elements;
  const std::vector<uint32_t>& m_rank;
  const CCurve& m_curve;
  std::vector<bool> m_taken;  // per element
  std::vector<EndCode> m_ends;
  std::vector<CGroup> m_groups;
  // The hash table of groups: an index in m_groups, or kNone. Region r
  // starts at slot m_regionStart[r] and ends where region r + 1 starts; a
  // full region goes on in the slots after it.
  std::vector<uint32_t> m_slots;
  std::vector<uint32_t> m_regionStart;
  int m_regionShift = 0;  // a region is 2^m_regionShift places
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
  CEndIndex index(elements, rank, curve);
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
