#include "kessra/path_chain.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

#include "frame/fmath.h"

namespace {

// The window is a bound on squared coordinate differences.
constexpr double kWindow = 0.001;

// How far a touching point can lie from the current point in x or in y:
// a little more than the window's half side √0.001 = 0.031623, so that the
// rounding of the squared difference cannot reach past it.
constexpr double kReach = 0.0317;

// The end points are sorted into square cells of 1/8 drawing unit, more than
// twice the reach: the points that can touch a point lie in at most two
// cells across and two cells down.
constexpr double kCellsPerUnit = 8.0;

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
// order of the element index (a start before the end of the same element),
// so the first live end in the window is the cell's lowest touching element.
// Ends of taken elements are dead and are dropped as they are met. An end is
// kept as its element and side only (its point is read from the element),
// and the cells as a sorted list of runs of ends: about 30 bytes per
// element in all, so a large selection is not held again in the index.
class CEndIndex {
 public:
  explicit CEndIndex(const std::vector<CPathElement>& elements) : m_elements(elements) {
    m_taken.resize(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) m_taken[i] = elements[i].m_taken;
    SortEndsIntoCells();
  }

  // The lowest index of an untaken element with an end in the window of
  // `p`, or -1 when there is none.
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
        size_t cell = FindCell(cellX, cellY);
        if (cell == kNoCell) continue;
        uint32_t first = FirstTouchingIn(m_cells[cell], p);
        if (first < best) best = first;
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
  struct End {
    uint32_t element;
    uint32_t side;  // 0 its start, 1 its end
  };
  // The run of ends of one cell in m_ends; the cells are sorted by their
  // numbers.
  struct Cell {
    int64_t cellX = 0, cellY = 0;
    uint32_t begin = 0, end = 0;
    uint32_t dead = 0;  // dead ends still among them
  };

  // Sorts the finite ends by cell (and by element and side within one) into
  // m_ends, and makes the list of cells. Ends with a coordinate that is not
  // finite touch nothing and are left out.
  void SortEndsIntoCells() {
    struct Keyed {
      int64_t cellX, cellY;
      End end;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(m_elements.size() * 2);
    for (size_t i = 0; i < m_elements.size(); ++i) {
      for (uint32_t side = 0; side < 2; ++side) {
        const CPoint2D& p = EndPoint(m_elements[i], static_cast<int>(side));
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        keyed.push_back({CellOf(p.x), CellOf(p.y), {static_cast<uint32_t>(i), side}});
      }
    }
    // By cell, then by element and side: a sort that needs no buffer of its own.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
      if (a.cellX != b.cellX) return a.cellX < b.cellX;
      if (a.cellY != b.cellY) return a.cellY < b.cellY;
      return a.end.element != b.end.element ? a.end.element < b.end.element : a.end.side < b.end.side;
    });
    auto startsCell = [&keyed](size_t k) {
      return k == 0 || keyed[k - 1].cellX != keyed[k].cellX || keyed[k - 1].cellY != keyed[k].cellY;
    };
    size_t cellCount = 0;
    for (size_t k = 0; k < keyed.size(); ++k) cellCount += startsCell(k) ? 1 : 0;
    m_cells.reserve(cellCount);
    m_cellOfEnd.assign(m_elements.size() * 2, kNoCell);
    m_ends.resize(keyed.size());
    for (size_t k = 0; k < keyed.size(); ++k) {
      if (startsCell(k)) {
        Cell cell;
        cell.cellX = keyed[k].cellX;
        cell.cellY = keyed[k].cellY;
        cell.begin = cell.end = static_cast<uint32_t>(k);
        m_cells.push_back(cell);
      }
      m_ends[k] = keyed[k].end;
      ++m_cells.back().end;
      m_cellOfEnd[keyed[k].end.element * size_t{2} + keyed[k].end.side] = static_cast<uint32_t>(m_cells.size() - 1);
    }
  }

  size_t FindCell(int64_t cellX, int64_t cellY) const {
    auto before = [](const Cell& cell, const std::pair<int64_t, int64_t>& key) {
      return cell.cellX != key.first ? cell.cellX < key.first : cell.cellY < key.second;
    };
    auto found = std::lower_bound(m_cells.begin(), m_cells.end(), std::make_pair(cellX, cellY), before);
    if (found == m_cells.end() || found->cellX != cellX || found->cellY != cellY) return kNoCell;
    return static_cast<size_t>(found - m_cells.begin());
  }

  bool IsDead(const End& end) const { return m_taken[end.element]; }

  // Drops the dead ends at the front of the cell, and all of them once they
  // are the majority, so that no end is passed over again and again.
  void DropDeadEnds(Cell& cell) {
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

  uint32_t FirstTouchingIn(Cell& cell, const CPoint2D& p) {
    DropDeadEnds(cell);
    for (uint32_t i = cell.begin; i < cell.end; ++i) {
      const End& end = m_ends[i];
      if (!IsDead(end) && PointTouches(EndPoint(m_elements[end.element], static_cast<int>(end.side)), p)) {
        return end.element;
      }
    }
    return UINT32_MAX;
  }

  const std::vector<CPathElement>& m_elements;
  std::vector<bool> m_taken;  // per element
  std::vector<End> m_ends;
  std::vector<Cell> m_cells;
  std::vector<uint32_t> m_cellOfEnd;  // per element, the cells of its start and end
};

// Takes elements as ChainElements describes, calling onTake(index) for each
// after it has been turned and marked taken.
template <class OnTake>
void Chain(std::vector<CPathElement>& elements, CPoint2D& current, OnTake onTake) {
  CEndIndex index(elements);
  for (;;) {
    long long found = index.FindTouching(current);
    if (found < 0) return;
    CPathElement& element = elements[static_cast<size_t>(found)];
    if (!PointTouches(element.m_start, current)) Reverse(element);
    current = element.m_end;
    element.m_taken = true;
    index.NoteTaken(static_cast<size_t>(found));
    onTake(static_cast<size_t>(found));
  }
}

// Moves every element to the place `placeOf` gives it (a permutation of
// 0..n-1), following each cycle once.
void Permute(std::vector<CPathElement>& elements, std::vector<uint32_t>& placeOf) {
  for (size_t i = 0; i < elements.size(); ++i) {
    while (placeOf[i] != i) {
      size_t target = placeOf[i];
      std::swap(elements[i], elements[target]);
      std::swap(placeOf[i], placeOf[target]);
    }
  }
}

}  // namespace

bool PointTouches(const CPoint2D& p, const CPoint2D& current) {
  return fmath::Square(p.x - current.x) < kWindow && fmath::Square(p.y - current.y) < kWindow;
}

void ChainElements(std::vector<CPathElement>& elements, CPoint2D& current, std::vector<CPathElement>& path) {
  Chain(elements, current, [&](size_t taken) {
    path.push_back(elements[taken]);
    path.back().m_taken = false;
  });
}

size_t ChainInPlace(std::vector<CPathElement>& elements, CPoint2D& current) {
  constexpr uint32_t kUnplaced = UINT32_MAX;
  std::vector<uint32_t> placeOf(elements.size(), kUnplaced);
  uint32_t placed = 0;
  Chain(elements, current, [&](size_t taken) { placeOf[taken] = placed++; });
  // The elements left over go behind the path, to be dropped.
  uint32_t next = placed;
  for (uint32_t& place : placeOf) {
    if (place == kUnplaced) place = next++;
  }
  Permute(elements, placeOf);
  size_t leftOver = elements.size() - placed;
  elements.resize(placed);
  for (CPathElement& element : elements) element.m_taken = false;
  return leftOver;
}
