// Chaining the selected elements into one path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "kessra/kessra_messages.h"
#include "kessra/path_chain.h"
#include "tests/support/chain_families.h"
#include "tests/support/point2d_printer.h"
#include "tests/unit/kessra/kessra_job.h"

namespace {

using E = CPathElement;

// Reads and chains the selection; `result`, when given, gets what the
// chaining returned.
CKessraDoc& Chain(CKessraJob& fixture, StageResult* result = nullptr) {
  fixture.Doc().ReadSelection();
  StageResult chained = fixture.Doc().ChainPath();
  if (result != nullptr) *result = chained;
  return fixture.Doc();
}

TEST(KessraChain, LowerIndexWinsWhenTwoElementsTouch) {
  // Both segments start at the first picked point; the one read first is taken.
  CKessraJob fixture({"/D4"}, "hp1- 0 0\r\n 0 0 0 5\r\n 0 0 5 0\r\n");
  StageResult result = StageResult::kGoOn;
  CKessraDoc& doc = Chain(fixture, &result);
  ASSERT_EQ(doc.m_path.size(), 1u);
  EXPECT_EQ(doc.m_path[0].m_end.y, 5.0);
  ASSERT_EQ(fixture.Messages().size(), 1u);
  EXPECT_EQ(fixture.Messages()[0].text, kessra_messages::kDiscontinuous);
  EXPECT_EQ(fixture.Messages()[0].icon, platform::MessageIcon::kError);
  EXPECT_EQ(result, StageResult::kStop);
  EXPECT_TRUE(doc.m_elements.empty());
}

TEST(KessraChain, LowerIndexWinsEvenWhenOnlyItsEndTouches) {
  // The first segment touches with its end, the second with its start.
  CKessraJob fixture({"/D4"}, "hp1- 0 0\r\n 0 5 0 0\r\n 0 0 5 0\r\n 0 5 5 0\r\n");
  CKessraDoc& doc = Chain(fixture);
  ASSERT_EQ(doc.m_path.size(), 3u);
  EXPECT_EQ(doc.m_path[0].m_end.y, 5.0);  // the first, turned around
  EXPECT_EQ(doc.m_path[1].m_end.x, 5.0);  // then the third, from (0, 5)
  EXPECT_EQ(doc.m_path[2].m_end.x, 0.0);  // then the second, back to (0, 0)
  EXPECT_TRUE(fixture.Messages().empty());
}

TEST(KessraChain, ElementTouchingWithBothEndsIsTakenForward) {
  // A closed arc (from 0 to 360 degrees) and a zero-length leg.
  CKessraJob fixture({"/D4"}, "hp1- 10 0\r\nci 0 0 10 0 360 1 0\r\nhp2- 10 0\r\n");
  CKessraDoc& doc = Chain(fixture);
  ASSERT_EQ(doc.m_path.size(), 2u);
  EXPECT_EQ(doc.m_path[0].m_kind, PathKind::kArc);
  EXPECT_EQ(doc.m_path[1].m_kind, PathKind::kArc);  // the leg took the arc's kind
  EXPECT_TRUE(fixture.Messages().empty());
}

TEST(KessraChain, ArcTouchingWithItsEndIsWalkedBackward) {
  CKessraJob fixture({"/D4"}, "hp1- 0 10\r\nci 0 0 10 0 90 1 0\r\n");
  CKessraDoc& doc = Chain(fixture);
  ASSERT_EQ(doc.m_path.size(), 1u);
  const E& arc = doc.m_path[0];
  EXPECT_EQ(arc.m_kind, PathKind::kReversedArc);
  EXPECT_NEAR(arc.m_start.x, 0.0, 1e-7);  // cos of 90 degrees with pi as 3.14159265
  EXPECT_EQ(arc.m_start.y, 10.0);
  EXPECT_EQ(arc.m_end, CPoint2D(10.0, 0.0));
  EXPECT_EQ(arc.m_startAngle, 0.0);  // the angles stay as read
  EXPECT_EQ(arc.m_endAngle, 90.0);
  EXPECT_EQ(doc.m_cur, CPoint2D(10.0, 0.0));
}

TEST(KessraChain, SmallGapsAreBridgedAndKept) {
  struct CCase {
    const char* selection;
    bool joined;
  };
  const CCase cases[] = {
      {"hp1- 0 0\r\n 0.03 0.03 10 0\r\n", true},   // 0.0009 < 0.001 in x and in y
      {"hp1- 0 0\r\n 0.032 0 10 0\r\n", false},    // 0.001024 in x alone
      {"hp1- 0 0\r\n 0 -0.0316 10 0\r\n", true},   // 0.00099856
      {"hp1- 0 0\r\n -0.0317 0 10 0\r\n", false},  // 0.00100489
      {"hp1- 0 0\r\n 10 0 0.03 -0.03\r\n", true},  // by its end
  };
  for (const CCase& c : cases) {
    CKessraJob fixture({"/D4"}, c.selection);
    CKessraDoc& doc = Chain(fixture);
    EXPECT_EQ(doc.m_path.size(), c.joined ? 1u : 0u) << c.selection;
    EXPECT_EQ(fixture.Messages().size(), c.joined ? 0u : 1u) << c.selection;
  }
  CKessraJob fixture({"/D4"}, "hp1- 0 0\r\n 0.03 0.03 10 0\r\n");
  CKessraDoc& doc = Chain(fixture);
  EXPECT_EQ(doc.m_path[0].m_start.x, 0.03);  // nothing is snapped
}

TEST(KessraChain, SegmentWrittenFromItsFarEndFollowsTheLegs) {
  CKessraJob fixture({"/D4"}, " 30 40 10 0\r\nhp1- 0 0\r\nhp2- 10 0\r\n");
  StageResult result = StageResult::kStop;
  CKessraDoc& doc = Chain(fixture, &result);
  ASSERT_EQ(doc.m_path.size(), 2u);
  EXPECT_EQ(doc.m_path[0].m_kind, PathKind::kLeg);
  EXPECT_EQ(doc.m_path[1].m_kind, PathKind::kSegment);
  EXPECT_EQ(doc.m_path[1].m_start.x, 10.0);
  EXPECT_EQ(doc.m_path[1].m_end, CPoint2D(30.0, 40.0));
  EXPECT_EQ(doc.m_cur, CPoint2D(30.0, 40.0));
  EXPECT_TRUE(doc.m_elements.empty());
  EXPECT_EQ(result, StageResult::kGoOn);
}

TEST(KessraChain, WithoutFirstPickedPointTheChainStartsAtTheOrigin) {
  CKessraJob touching({"/D4"}, " 5 0 0 0\r\n");
  EXPECT_EQ(Chain(touching).m_path.size(), 1u);
  CKessraJob away({"/D4"}, " 5 0 9 0\r\n");
  EXPECT_EQ(Chain(away).m_path.size(), 0u);
  EXPECT_EQ(away.Messages().size(), 1u);
}

TEST(KessraChain, EmptySelectionChainsNothingAndSaysNothing) {
  CKessraJob fixture({"/D4"}, "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n");
  StageResult result = StageResult::kStop;
  CKessraDoc& doc = Chain(fixture, &result);
  EXPECT_TRUE(doc.m_path.empty());
  EXPECT_TRUE(fixture.Messages().empty());
  EXPECT_EQ(result, StageResult::kGoOn);
}

// The rule written out plainly: scan from index 0 for an untaken element
// whose start, or else whose end, touches the current point; take it; start
// again from index 0.
void ChainByPlainScan(std::vector<E>& elements, CPoint2D& current, std::vector<E>& path) {
  auto touches = [](const CPoint2D& a, const CPoint2D& b) {
    return (a.x - b.x) * (a.x - b.x) < 0.001 && (a.y - b.y) * (a.y - b.y) < 0.001;
  };
  std::vector<bool> taken(elements.size(), false);
  for (bool appended = true; appended;) {
    appended = false;
    for (size_t i = 0; i < elements.size(); ++i) {
      E& element = elements[i];
      if (taken[i]) continue;
      if (touches(element.m_start, current)) {
        path.push_back(element);
      } else if (touches(element.m_end, current)) {
        std::swap(element.m_start, element.m_end);
        if (element.m_kind == PathKind::kArc) element.m_kind = PathKind::kReversedArc;
        path.push_back(element);
      } else {
        continue;
      }
      current = element.m_end;
      taken[i] = true;
      appended = true;
      break;
    }
  }
}

// Coordinates that meet near the edge of the window, on cell boundaries
// (multiples of 1/16), far out, and not finite.
class CSelectionMaker {
 public:
  explicit CSelectionMaker(unsigned seed) : m_random(seed) {}

  double Coordinate() {
    static const double kHubs[] = {0.0, 1.0, -1.0, 0.0625, 0.125, -0.0625, 3.03125, 1e6, 288230376151711744.0, -1e20};
    static const double kNudges[] = {0.0,     0.0,  0.01, -0.01,   0.0316, -0.0316, 0.03162, 0.0317,
                                     -0.0317, 0.03, 0.05, -0.0625, 0.0624, 1e-9,    32.0,    0.5};
    if (Pick(200) == 0) return std::numeric_limits<double>::infinity();
    if (Pick(200) == 0) return std::numeric_limits<double>::quiet_NaN();
    double hub = kHubs[Pick(sizeof kHubs / sizeof kHubs[0])];
    return hub + kNudges[Pick(sizeof kNudges / sizeof kNudges[0])];
  }

  std::vector<E> Selection(size_t count) {
    std::vector<E> elements;
    for (size_t i = 0; i < count; ++i) {
      if (!elements.empty() && Pick(8) == 0) {  // a duplicate, sometimes reversed
        E copy = elements[Pick(elements.size())];
        if (Pick(2) == 0) std::swap(copy.m_start, copy.m_end);
        elements.push_back(copy);
        continue;
      }
      E element;
      element.m_kind = Pick(3) == 0 ? PathKind::kArc : (Pick(2) == 0 ? PathKind::kSegment : PathKind::kLeg);
      element.m_start.x = Coordinate();
      element.m_start.y = Coordinate();
      element.m_end.x = Coordinate();
      element.m_end.y = Coordinate();
      element.m_length = static_cast<double>(i);  // tells the elements apart
      elements.push_back(element);
    }
    return elements;
  }

  size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(m_random); }

 private:
  std::mt19937_64 m_random;
};

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SamePoint(const CPoint2D& a, const CPoint2D& b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }

// The fields the chaining reads or changes.
bool SameElement(const E& a, const E& b) {
  return a.m_kind == b.m_kind && SamePoint(a.m_start, b.m_start) && SamePoint(a.m_end, b.m_end) &&
         SameBits(a.m_length, b.m_length);
}

TEST(KessraChain, TakesExactlyWhatThePlainScanTakes) {
  CSelectionMaker maker(20240611);
  size_t longest = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    std::vector<E> inPlace = maker.Selection(1 + maker.Pick(60));
    std::vector<E> plain = inPlace;
    CPoint2D start(maker.Coordinate(), maker.Coordinate());
    CPoint2D plainEnd = start, inPlaceEnd = start;
    std::vector<E> plainPath;
    ChainByPlainScan(plain, plainEnd, plainPath);
    size_t leftOver = ChainInPlace(inPlace, inPlaceEnd);
    ASSERT_EQ(inPlace.size(), plainPath.size()) << "trial " << trial;
    ASSERT_EQ(leftOver, plain.size() - plainPath.size()) << "trial " << trial;
    for (size_t i = 0; i < inPlace.size(); ++i) {
      ASSERT_TRUE(SameElement(inPlace[i], plainPath[i])) << "trial " << trial << " step " << i;
    }
    ASSERT_TRUE(SamePoint(inPlaceEnd, plainEnd)) << "trial " << trial;
    longest = std::max(longest, inPlace.size());
  }
  EXPECT_GT(longest, 5u);  // the selections do chain, not only stop at once
}

// A walk of `count` steps from kWalkStart: mostly short steps, some within the
// window of the point before, some far jumps (so that the drawing's extent is
// wide and its elements crowd a few places of it), and now and then back to
// a point visited before (so that several untaken elements touch there).
// Each element tells its step by its length field.
const CPoint2D kWalkStart(500.5, 500.5);

std::vector<E> Walk(CSelectionMaker& maker, size_t count) {
  std::vector<CPoint2D> visited{kWalkStart};
  std::vector<E> elements(count);
  for (size_t i = 0; i < count; ++i) {
    E& element = elements[i];
    element.m_kind = maker.Pick(4) == 0 ? PathKind::kArc : PathKind::kSegment;
    element.m_start = visited.back();
    auto across = [&maker] { return static_cast<double>(maker.Pick(2001)) * 0.01 - 10.0; };  // -10 to 10
    CPoint2D step(across(), across());
    switch (maker.Pick(10)) {
      case 0:
        step = 0.002 * step;
        break;  // within the window
      case 1:
        step = 1e5 * step;
        break;
      case 2:
        step = visited[maker.Pick(visited.size())] - element.m_start;
        break;
      default:
        break;
    }
    element.m_end = element.m_start + step;
    element.m_length = static_cast<double>(i);
    visited.push_back(element.m_end);
  }
  return elements;
}

// Selections of thousands of elements: the order along the curve, the index
// and the moving of the elements into path order work in blocks and regions
// that only selections this large fill.
TEST(KessraChain, LongShuffledWalksChainAsThePlainScanDoes) {
  CSelectionMaker maker(20250301);
  for (size_t count : {1500, 5000}) {
    std::vector<E> inPlace = Walk(maker, count);
    for (const E& extra : maker.Selection(count / 10)) inPlace.push_back(extra);
    std::shuffle(inPlace.begin(), inPlace.end(), std::mt19937_64(count));
    for (E& element : inPlace) {
      if (maker.Pick(2) == 0) std::swap(element.m_start, element.m_end);
    }
    std::vector<E> plain = inPlace;
    CPoint2D plainEnd = kWalkStart, inPlaceEnd = kWalkStart;
    std::vector<E> plainPath;
    ChainByPlainScan(plain, plainEnd, plainPath);
    size_t leftOver = ChainInPlace(inPlace, inPlaceEnd);
    ASSERT_EQ(inPlace.size(), plainPath.size()) << count;
    EXPECT_EQ(leftOver, plain.size() - plainPath.size()) << count;
    for (size_t i = 0; i < inPlace.size(); ++i) {
      ASSERT_TRUE(SameElement(inPlace[i], plainPath[i])) << count << " step " << i;
    }
    EXPECT_TRUE(SamePoint(inPlaceEnd, plainEnd)) << count;
    EXPECT_GT(inPlace.size(), count / 10) << count;  // the walk chains far, not only a step or two
  }
}

// A long path of one point repeated: every element touches the current
// point at every step.
TEST(KessraChain, ManyElementsAtOnePointChainInIndexOrder) {
  std::vector<E> elements(5000);
  for (size_t i = 0; i < elements.size(); ++i) {
    elements[i].m_kind = PathKind::kSegment;
    elements[i].m_length = static_cast<double>(i);
  }
  CPoint2D current;
  EXPECT_EQ(ChainInPlace(elements, current), 0u);
  ASSERT_EQ(elements.size(), 5000u);
  for (size_t i = 0; i < elements.size(); ++i) EXPECT_EQ(elements[i].m_length, static_cast<double>(i));
}

// A fan of segments drawn out from one point, read in an order unlike the
// order of their far ends: all of them have an end in one cell. The first
// read is taken, turned, and the path ends at its far end. (Putting that
// cell's ends in order by moving one end at a time grew with the square of
// their number: 300,000 took 17 s, a million would take minutes.)
TEST(KessraChain, FanOfManySegmentsMeetingAtOnePoint) {
  const size_t count = 300000;
  std::vector<E> elements(count);
  for (size_t i = 0; i < count; ++i) {
    size_t spot = (i * 7919) % count;  // far ends in a scrambled order
    elements[i].m_kind = PathKind::kSegment;
    elements[i].m_start = CPoint2D(static_cast<double>(spot % 1000) + 5.0, static_cast<double>(spot / 1000) + 5.0);
    elements[i].m_length = static_cast<double>(i);
  }
  CPoint2D current;
  size_t leftOver = ChainInPlace(elements, current);
  ASSERT_EQ(elements.size(), 1u);
  EXPECT_EQ(leftOver, count - 1);
  EXPECT_EQ(elements[0].m_length, 0.0);
  EXPECT_EQ(elements[0].m_end.x, 5.0);
  EXPECT_EQ(current.x, 5.0);
}

// Every family of ends placed to make chaining slow chains as the plain scan
// does, the families' own shapes and each shuffled with some ends turned.
TEST(KessraChain, EveryHardFamilyChainsAsThePlainScanDoes) {
  for (const std::string& name : ChainFamilyNames()) {
    for (bool shuffled : {false, true}) {
      CChainFamilySelection family = MakeChainFamily(name, 3000);
      std::vector<E>& inPlace = family.elements;
      if (shuffled) {
        std::mt19937_64 random(inPlace.size());
        std::shuffle(inPlace.begin(), inPlace.end(), random);
        for (E& element : inPlace) {
          if (random() % 2 == 0) std::swap(element.m_start, element.m_end);
        }
      }
      for (size_t i = 0; i < inPlace.size(); ++i) inPlace[i].m_length = static_cast<double>(i);
      std::vector<E> plain = inPlace;
      CPoint2D plainEnd = family.start, inPlaceEnd = family.start;
      std::vector<E> plainPath;
      ChainByPlainScan(plain, plainEnd, plainPath);
      size_t leftOver = ChainInPlace(inPlace, inPlaceEnd);
      ASSERT_EQ(inPlace.size(), plainPath.size()) << name << (shuffled ? " shuffled" : "");
      EXPECT_EQ(leftOver, plain.size() - plainPath.size()) << name;
      for (size_t i = 0; i < inPlace.size(); ++i) {
        ASSERT_TRUE(SameElement(inPlace[i], plainPath[i])) << name << (shuffled ? " shuffled" : "") << " step " << i;
      }
      EXPECT_TRUE(SamePoint(inPlaceEnd, plainEnd)) << name;
    }
  }
}

}  // namespace
