#include "kessra/path_chain.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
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

// From 2^58 on, neighbouring doubles lie 32 or more apart, so only equal
// coordinates can touch; all of them (of one sign) share one far cell,
// which keeps every cell number within 64 bits.
constexpr double kFarCoordinate = 288230376151711744.0;  // 2^58
constexpr int64_t kFarCell = int64_t{1} << 62;

// Monotonic in the coordinate, so the cells of the points within the reach
// of v lie between the cells of v - kReach and v + kReach.
int64_t CellOf(double coordinate) {
  if (coordinate >= kFarCoordinate) return kFarCell;
  if (coordinate <= -kFarCoordinate) return -kFarCell;
  return static_cast<int64_t>(std::floor(coordinate * kCellsPerUnit));
}

// Turns an element around: it now starts where it ended.
void Reverse(CPathElement& element) {
  std::swap(element.m_start, element.m_end);
  if (element.m_kind == PathKind::kArc) element.m_kind = PathKind::kReversedArc;
}

// The start (end 0) or the end (end 1) of an element.
const CPoint2D& EndPoint(const CPathElement& element, int end) { return end == 0 ? element.m_start : element.m_end; }

// The ends of all elements, grouped by cell and, within a cell, in the
// order of the elements' rank (a start before the end of the same element),
// so the first live end in the window is the cell's first touching element.
// The rank of an element is its index in the selection as read; the elements
// themselves may lie in another order, so that elements near each other on
// the drawing lie near each other in memory.
// Ends of taken elements are dead and are dropped as they are met. An end is
// kept as its element and side only (its point is read from the element),
// and the cells as runs of ends found through a hash table: about 50 bytes
// per element in all, so a large selection is not held again in the index.
class CEndIndex {
 public:
  // `rank` holds one rank per element, all different.
  CEndIndex(const std::vector<CPathElement>& elements, const std::vector<uint32_t>& rank)
      : m_elements(elements), m_rank(rank) {
    m_taken.assign(elements.size(), false);
    SortEndsIntoCells();
  }

  // The index of the untaken element of lowest rank with an end in the
  // window of `p`, or -1 when there is none.
  long long FindTouching(const CPoint2D& p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return -1;
    uint32_t best = UINT32_MAX;
    // At most two cells each way (never more, even where rounding or the
    // far cells could make the numbers jump).
    int64_t firstX = CellOf(p.x - kReach), firstY = CellOf(p.y - kReach);
    int64_t lastX = std::min(CellOf(p.x + kReach), firstX + 1);
    int64_t lastY = std::min(CellOf(p.y + kReach), firstY + 1);
    for (int64_t cellX = firstX; cellX <= lastX; ++cellX) {
      for (int64_t cellY = firstY; cellY <= lastY; ++cellY) {
        uint32_t cell = FindCell(cellX, cellY);
        if (cell == kNoCell) continue;
        uint32_t first = FirstTouchingIn(m_cells[cell], p);
        if (first != UINT32_MAX && (best == UINT32_MAX || m_rank[first] < m_rank[best])) best = first;
      }
    }
    return best == UINT32_MAX ? -1 : static_cast<long long>(best);
  }

  // Records that `element` has been taken: its ends are now dead.
  void NoteTaken(size_t element) {
    m_taken[element] = true;
    for (size_t end = 0; end < 2; ++end) {
      uint32_t cell = m_cellOfEnd[element * 2 + end];
      if (cell != kNoCell) ++m_cells[cell].dead;
    }
  }

 private:
  static constexpr uint32_t kNoCell = UINT32_MAX;

  // An end as it was before the chaining began: an element is turned around
  // only when it is taken, and from then on its ends are dead.
  struct CEnd {
    uint32_t element;
    uint32_t side;  // 0 its start, 1 its end
  };
  // The run of ends of one cell in m_ends.
  struct CCell {
    int64_t cellX = 0, cellY = 0;
    uint32_t begin = 0, end = 0;
    uint32_t dead = 0;  // dead ends still among them
  };

  // Groups the finite ends by cell into m_ends, in the order of rank within
  // each cell (a counting sort: one pass counts the ends of each cell, a
  // second places them, then each cell's few ends are put in rank order),
  // and finds the cells through a hash table.
  // Ends with a coordinate that is not finite touch nothing and are left out.
  void SortEndsIntoCells() {
    size_t slots = 16;
    while (slots < m_elements.size() * 4) slots *= 2;  // at most half full
    ReserveLargeArray(m_slots, slots);
    m_slots.assign(slots, kNoCell);
    ReserveLargeArray(m_cells, m_elements.size() * 2);  // room enough: no copy as they come
    ReserveLargeArray(m_cellOfEnd, m_elements.size() * 2);
    m_cellOfEnd.assign(m_elements.size() * 2, kNoCell);
    size_t endCount = 0;
    for (size_t i = 0; i < m_elements.size(); ++i) {
      for (uint32_t side = 0; side < 2; ++side) {
        const CPoint2D& p = EndPoint(m_elements[i], static_cast<int>(side));
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        uint32_t cell = FindOrAddCell(CellOf(p.x), CellOf(p.y));
        m_cellOfEnd[i * 2 + side] = cell;
        ++m_cells[cell].end;  // counts the cell's ends for now
        ++endCount;
      }
    }
    uint32_t begin = 0;
    for (CCell& cell : m_cells) {
      uint32_t count = cell.end;
      cell.begin = cell.end = begin;
      begin += count;
    }
    ReserveLargeArray(m_ends, endCount);
    m_ends.resize(endCount);
    for (size_t i = 0; i < m_elements.size(); ++i) {
      for (uint32_t side = 0; side < 2; ++side) {
        uint32_t cell = m_cellOfEnd[i * 2 + side];
        if (cell != kNoCell) m_ends[m_cells[cell].end++] = {static_cast<uint32_t>(i), side};
      }
    }
    for (const CCell& cell : m_cells) PutInRankOrder(m_ends.data() + cell.begin, m_ends.data() + cell.end);
  }

  // A cell mostly holds a few ends, but may hold any number (many
  // elements meeting at one point), in any order of rank.
  void PutInRankOrder(CEnd* first, CEnd* last) const {
    std::sort(first, last, [this](const CEnd& a, const CEnd& b) {
      return m_rank[a.element] < m_rank[b.element] || (a.element == b.element && a.side < b.side);
    });
  }

  // The slot of the hash table where cell (cellX, cellY) is or would go.
  size_t SlotOf(int64_t cellX, int64_t cellY) const {
    uint64_t h = static_cast<uint64_t>(cellX) * 0x9E3779B97F4A7C15ULL ^ static_cast<uint64_t>(cellY) * 0xC2B2AE3D27D4EB4FULL;
    h ^= h >> 29;
    size_t mask = m_slots.size() - 1;
    size_t slot = static_cast<size_t>(h) & mask;
    while (m_slots[slot] != kNoCell) {
      const CCell& cell = m_cells[m_slots[slot]];
      if (cell.cellX == cellX && cell.cellY == cellY) break;
      slot = (slot + 1) & mask;
    }
    return slot;
  }

  uint32_t FindOrAddCell(int64_t cellX, int64_t cellY) {
    size_t slot = SlotOf(cellX, cellY);
    if (m_slots[slot] == kNoCell) {
      CCell cell;
      cell.cellX = cellX;
      cell.cellY = cellY;
      m_slots[slot] = static_cast<uint32_t>(m_cells.size());
      m_cells.push_back(cell);
    }
    return m_slots[slot];
  }

  uint32_t FindCell(int64_t cellX, int64_t cellY) const { return m_slots[SlotOf(cellX, cellY)]; }

  bool IsDead(const CEnd& end) const { return m_taken[end.element]; }

  // Drops the dead ends at the front of the cell, and all of them once they
  // are the majority, so that no end is passed over again and again.
  void DropDeadEnds(CCell& cell) {
    while (cell.begin < cell.end && IsDead(m_ends[cell.begin])) {
      ++cell.begin;
      if (cell.dead > 0) --cell.dead;
    }
    if (cell.dead * 2 <= cell.end - cell.begin) return;
    uint32_t kept = cell.begin;
    for (uint32_t i = cell.begin; i < cell.end; ++i) {
      if (!IsDead(m_ends[i])) m_ends[kept++] = m_ends[i];
    }
    cell.end = kept;
    cell.dead = 0;
  }

  uint32_t FirstTouchingIn(CCell& cell, const CPoint2D& p) {
    DropDeadEnds(cell);
    for (uint32_t i = cell.begin; i < cell.end; ++i) {
      const CEnd& end = m_ends[i];
      if (!IsDead(end) && PointTouches(EndPoint(m_elements[end.element], static_cast<int>(end.side)), p)) {
        return end.element;
      }
    }
    return UINT32_MAX;
  }

  const std::vector<CPathElement>& m_elements;
  const std::vector<uint32_t>& m_rank;
  std::vector<bool> m_taken;  // per element
  std::vector<CEnd> m_ends;
  std::vector<CCell> m_cells;
  std::vector<uint32_t> m_slots;  // the hash table of cells: an index in m_cells, or kNoCell
  std::vector<uint32_t> m_cellOfEnd;  // per element, the cells of its start and end
};

// Takes elements as ChainInPlace describes, calling onTake(index) for each
// after it has been turned.
template <class OnTake>
void Chain(std::vector<CPathElement>& elements, const std::vector<uint32_t>& rank, CPoint2D& current,
           OnTake onTake) {
  CEndIndex index(elements, rank);
  for (;;) {
    long long found = index.FindTouching(current);
    if (found < 0) return;
    CPathElement& element = elements[static_cast<size_t>(found)];
    if (!PointTouches(element.m_start, current)) Reverse(element);
    current = element.m_end;
    index.NoteTaken(static_cast<size_t>(found));
    onTake(static_cast<size_t>(found));
  }
}

// Moves every element to the place `placeOf` gives it (a permutation of
// 0..n-1), following each cycle once. `placeOf` is left as 0..n-1.
void Permute(std::vector<CPathElement>& elements, std::vector<uint32_t>& placeOf) {
  for (size_t i = 0; i < elements.size(); ++i) {
    while (placeOf[i] != i) {
      size_t target = placeOf[i];
      std::swap(elements[i], elements[target]);
      std::swap(placeOf[i], placeOf[target]);
    }
  }
}

// The bits of `v` spread to the even bits of the result.
uint64_t SpreadBits(uint32_t v) {
  uint64_t x = v;
  x = (x | (x << 16)) & 0x0000FFFF0000FFFFULL;
  x = (x | (x << 8)) & 0x00FF00FF00FF00FFULL;
  x = (x | (x << 4)) & 0x0F0F0F0F0F0F0F0FULL;
  x = (x | (x << 2)) & 0x3333333333333333ULL;
  x = (x | (x << 1)) & 0x5555555555555555ULL;
  return x;
}

// Places along a curve that fills the drawing's extent cell by cell, each
// cell number taken relative to the lowest and scaled down to 16 bits, the
// two interleaved: elements near each other get near places, mostly. Only
// speed depends on it.
class CPlaceOnCurve {
 public:
  explicit CPlaceOnCurve(const std::vector<CPathElement>& elements) {
    int64_t highX = INT64_MIN, highY = INT64_MIN;
    for (const CPathElement& element : elements) {
      if (!IsFinite(element.m_start)) continue;
      int64_t x = CellOf(element.m_start.x), y = CellOf(element.m_start.y);
      m_lowX = std::min(m_lowX, x);
      m_lowY = std::min(m_lowY, y);
      highX = std::max(highX, x);
      highY = std::max(highY, y);
    }
    if (highX == INT64_MIN) return;  // no finite start at all
    while (Span(m_lowX, highX) >> m_shift > 0xFFFF || Span(m_lowY, highY) >> m_shift > 0xFFFF) ++m_shift;
  }

  uint32_t operator()(const CPathElement& element) const {
    if (!IsFinite(element.m_start)) return UINT32_MAX;
    uint64_t x = Span(m_lowX, CellOf(element.m_start.x)) >> m_shift;
    uint64_t y = Span(m_lowY, CellOf(element.m_start.y)) >> m_shift;
    return static_cast<uint32_t>(SpreadBits(static_cast<uint32_t>(x)) | SpreadBits(static_cast<uint32_t>(y)) << 1);
  }

 private:
  static bool IsFinite(const CPoint2D& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
  // high - low for low <= high, without overflow.
  static uint64_t Span(int64_t low, int64_t high) { return static_cast<uint64_t>(high) - static_cast<uint64_t>(low); }

  int64_t m_lowX = INT64_MAX, m_lowY = INT64_MAX;
  int m_shift = 0;  // cell numbers are divided by 2^m_shift to fit 16 bits
};

// Sorts keys (a place in the high half, an index in the low half, the
// indices all different) by place, and equal places by index: a radix sort
// of the place in two rounds of 16 bits. Each round keeps the order of equal
// digits, and the keys come in index order.
void SortByPlace(std::vector<uint64_t>& keys) {
  std::vector<uint64_t> other;
  ReserveLargeArray(other, keys.size());
  other.resize(keys.size());
  for (int shift = 32; shift < 64; shift += 16) {
    std::vector<size_t> start(size_t{1} << 16, 0);
    for (uint64_t key : keys) ++start[(key >> shift) & 0xFFFF];
    size_t sum = 0;
    for (size_t& count : start) {
      size_t digitCount = count;
      count = sum;
      sum += digitCount;
    }
    for (uint64_t key : keys) other[start[(key >> shift) & 0xFFFF]++] = key;
    keys.swap(other);
  }
}

// Reorders `elements` along the curve and returns the rank of each: its
// index before. Chaining then steps mostly between elements near in memory.
std::vector<uint32_t> OrderAlongCurve(std::vector<CPathElement>& elements) {
  CPlaceOnCurve placeOnCurve(elements);
  std::vector<uint64_t> keys;
  ReserveLargeArray(keys, elements.size());
  keys.resize(elements.size());
  for (size_t i = 0; i < elements.size(); ++i) keys[i] = uint64_t{placeOnCurve(elements[i])} << 32 | i;
  SortByPlace(keys);
  std::vector<uint32_t> placeOf;
  ReserveLargeArray(placeOf, elements.size());
  placeOf.resize(elements.size());
  for (size_t place = 0; place < keys.size(); ++place) placeOf[static_cast<uint32_t>(keys[place])] = static_cast<uint32_t>(place);
  std::vector<uint32_t> rank;
  ReserveLargeArray(rank, elements.size());
  rank.resize(elements.size());
  for (size_t place = 0; place < keys.size(); ++place) rank[place] = static_cast<uint32_t>(keys[place]);
  keys = std::vector<uint64_t>();
  Permute(elements, placeOf);
  return rank;
}

}  // namespace

bool PointTouches(const CPoint2D& p, const CPoint2D& current) {
  return fmath::Square(p.x - current.x) < kWindow && fmath::Square(p.y - current.y) < kWindow;
}

size_t ChainInPlace(std::vector<CPathElement>& elements, CPoint2D& current) {
  constexpr uint32_t kUnplaced = UINT32_MAX;
  std::vector<uint32_t> rank = OrderAlongCurve(elements);
  std::vector<uint32_t> placeOf(elements.size(), kUnplaced);
  uint32_t placed = 0;
  Chain(elements, rank, current, [&](size_t taken) { placeOf[taken] = placed++; });
  rank = std::vector<uint32_t>();
  // The elements left over go behind the path, to be dropped.
  uint32_t next = placed;
  for (uint32_t& place : placeOf) {
    if (place == kUnplaced) place = next++;
  }
  Permute(elements, placeOf);
  size_t leftOver = elements.size() - placed;
  elements.resize(placed);
  return leftOver;
}
