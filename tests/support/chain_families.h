// Selections whose ends are placed to make chaining slow, as elements, for
// the chaining's tests and benchmarks: each family crowds ends that do not
// touch the current point near it, the way a drawing (or an attacker) can.
// tests/hostile/chain_families.py writes the same families as selection
// files. Header only: the support library does not link Kessra.
#ifndef TESTS_SUPPORT_CHAIN_FAMILIES_H_
#define TESTS_SUPPORT_CHAIN_FAMILIES_H_

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "kessra/path_element.h"

// A selection and the point its chaining starts from.
struct CChainFamilySelection {
  std::vector<CPathElement> elements;
  CPoint2D start;
};

namespace chain_families {

inline CPathElement Segment(const CPoint2D& from, const CPoint2D& to) {
  CPathElement element;
  element.m_kind = PathKind::kSegment;
  element.m_start = from;
  element.m_end = to;
  element.m_length = Length(to - from);
  return element;
}

// A path through `points`, its segments in shuffled order, every other one
// reversed.
inline std::vector<CPathElement> ShuffledPath(const std::vector<CPoint2D>& points, size_t seed) {
  std::vector<CPathElement> elements;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    elements.push_back(i % 2 == 0 ? Segment(points[i], points[i + 1]) : Segment(points[i + 1], points[i]));
  }
  std::shuffle(elements.begin(), elements.end(), std::mt19937_64(seed));
  return elements;
}

// The everyday shape the others are measured against: a zigzag.
inline CChainFamilySelection Zigzag(size_t n) {
  std::vector<CPoint2D> points;
  for (size_t k = 0; k <= n; ++k) {
    points.emplace_back(static_cast<double>(k) * 1.5 + 1000.123456, 2000.654321 + static_cast<double>(k % 2) * 0.75);
  }
  return {ShuffledPath(points, n), points[0]};
}

// Half the elements lead from `crowd` (near `here`, not touching it) to far
// points, the other half have length 0 at `here`, read after them.
inline CChainFamilySelection Crowded(size_t n, CPoint2D here, CPoint2D crowd, double farY) {
  CChainFamilySelection family{{}, here};
  for (size_t i = 0; i < n / 2; ++i) family.elements.push_back(Segment(crowd, {1000.0 + static_cast<double>(i), farY}));
  for (size_t i = n / 2; i < n; ++i) family.elements.push_back(Segment(here, here));
  return family;
}

// A path through points in cells of a quarter unit that one hash of the form
// x * C + y (mod 2^64) sends to the same place (steps along a short vector
// of the lattice of such cells), from a point far out that stretches the
// drawing so that all of them lie in one part of it.
inline CChainFamilySelection Colliding(size_t n) {
  // The short vector (k, m), m = k * 0x9E3779B97F4A7C15 (mod 2^64), that
  // tests/hostile/chain_families.py finds by lattice reduction.
  const double k = 2971215073.0, m = -50920843.0;
  std::vector<CPoint2D> points;
  for (size_t j = 0; j < n; ++j) points.emplace_back(static_cast<double>(j) * k / 4, -static_cast<double>(j) * m / 4);
  const CPoint2D start(-1.4e17, -1.4e17);
  CChainFamilySelection family{ShuffledPath(points, n), start};
  family.elements.insert(family.elements.begin(), Segment(start, points[0]));
  return family;
}

// One short line drawn n times: the path runs back and forth along it.
inline CChainFamilySelection Duplicates(size_t n) {
  return {std::vector<CPathElement>(n, Segment({0.0, 0.0}, {0.05, 0.0})), {0.0, 0.0}};
}

// Short spokes out from one point and back, their tips crowded in a fifth of
// a unit around it, in shuffled order.
inline CChainFamilySelection Star(size_t n) {
  const size_t tips = n / 2, side = std::max<size_t>(1, static_cast<size_t>(std::sqrt(static_cast<double>(tips))));
  std::vector<CPathElement> elements;
  for (size_t t = 0; t < tips; ++t) {
    CPoint2D tip(0.04 + 0.2 * static_cast<double>(t % side) / static_cast<double>(side),
                 0.04 + 0.2 * static_cast<double>(t / side) / static_cast<double>(side));
    elements.push_back(Segment({0.0, 0.0}, tip));
    elements.push_back(Segment(tip, {0.0, 0.0}));
  }
  std::shuffle(elements.begin(), elements.end(), std::mt19937_64(n));
  return {elements, {0.0, 0.0}};
}

// Points of length 0 just outside the window of the start (read first), at
// it, and just inside the window's edge (read last).
inline CChainFamilySelection Ring(size_t n) {
  const size_t third = n / 3;
  auto edge = [third](size_t k, double d) {
    double t = -0.0316 + 0.0632 * static_cast<double>(k) / static_cast<double>(third);
    const CPoint2D points[] = {{d, t}, {-d, t}, {t, d}, {t, -d}};
    return Segment(points[k % 4], points[k % 4]);
  };
  CChainFamilySelection family{{}, {0.0, 0.0}};
  for (size_t k = 0; k < third; ++k) family.elements.push_back(edge(k, 0.0317));
  for (size_t k = 0; k < third; ++k) family.elements.push_back(Segment({0.0, 0.0}, {0.0, 0.0}));
  for (size_t k = 0; k < n - 2 * third; ++k) family.elements.push_back(edge(k, 0.0316));
  return family;
}

// A long road: n segments of 100 to 3,000 units in random directions,
// shuffled, every other one reversed; its length summed in reading order
// and along the path differ by more than 1e-8.
inline CChainFamilySelection Road(size_t n) {
  std::mt19937_64 random(n);
  std::uniform_real_distribution<double> length(100.0, 3000.0), angle(0.0, 6.283185307179586);
  std::vector<CPoint2D> points{CPoint2D()};
  for (size_t i = 0; i < n; ++i) {
    double l = length(random), a = angle(random);
    points.push_back(points.back() + CPoint2D(l * std::cos(a), l * std::sin(a)));
  }
  return {ShuffledPath(points, n), points[0]};
}

}  // namespace chain_families

// The families by name, as chain_families.py names them ("road", a path to
// lay out, is not among them).
inline const std::vector<std::string>& ChainFamilyNames() {
  static const std::vector<std::string> names{"zigzag",    "crowded",    "neighbor", "far",
                                              "colliding", "duplicates", "star",     "ring"};
  return names;
}

// The family `name` with about `n` elements.
inline CChainFamilySelection MakeChainFamily(const std::string& name, size_t n) {
  using namespace chain_families;
  if (name == "crowded") return Crowded(n, {0.0, 0.0}, {0.1, 0.0}, 1000.0);
  if (name == "neighbor") return Crowded(n, {0.24, 0.0}, {0.4, 0.0}, 1000.0);
  if (name == "far") return Crowded(n, {1e18, 0.0}, {3e18, 0.0}, 5e18);
  if (name == "colliding") return Colliding(n);
  if (name == "duplicates") return Duplicates(n);
  if (name == "star") return Star(n);
  if (name == "ring") return Ring(n);
  if (name == "road") return Road(n);
  return Zigzag(n);
}

#endif  // TESTS_SUPPORT_CHAIN_FAMILIES_H_
