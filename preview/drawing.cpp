/*
 * Reads a result or selection text line by line into a CReadDrawing, and filters and measures
 * finished drawings. ReadLines numbers each line and passes the typed figure the line reader
 * returns to CLineCollector. The collector appends the figure to the drawing's matching list, or
 * records an unread line as a problem, and it names each figure holding a number beyond
 * kLargestDrawable. Each named list stops at kMostLinesNamed entries and only counts the rest.
 * DrawablePart keeps the figures without such a number, and AddDrawing widens bounds to every
 * figure.
 */
#include "preview/drawing.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <variant>

#include "frame/number_text.h"

namespace {

// The first of `numbers` larger than kLargestDrawable in size.
std::optional<double> FirstUndrawable(std::initializer_list<double> numbers) {
  for (double n : numbers) {
    // fabs makes a large negative number count too; for {3, -2e12} the result is -2e12, signed, as
    // the message later shows it.
    if (std::fabs(n) > kLargestDrawable) return n;
  }
  return std::nullopt;
}

// A figure's coordinates and radius, in the order its line writes them.
std::optional<double> FirstUndrawable(const CPoint2D& p) { return FirstUndrawable({p.x, p.y}); }
std::optional<double> FirstUndrawable(const CPickedPoint& p) { return FirstUndrawable(p.at); }
std::optional<double> FirstUndrawable(const CSegment& s) {
  return FirstUndrawable({s.from.x, s.from.y, s.to.x, s.to.y});
}
std::optional<double> FirstUndrawable(const CArc& a) { return FirstUndrawable({a.center.x, a.center.y, a.radius}); }
// Corners are checked in order, so the first corner with a number too large gives the reported
// number.
std::optional<double> FirstUndrawable(const CSolid& s) {
  for (const CPoint2D& p : s.corners) {
    if (std::optional<double> n = FirstUndrawable(p)) return n;
  }
  return std::nullopt;
}

template <typename Figure>
void AddDrawable(const std::vector<Figure>& figures, std::vector<Figure>& drawable) {
  for (const Figure& f : figures) {
    // An empty optional means every number is within the limit; the kept figures stay in their
    // input order.
    if (!FirstUndrawable(f)) drawable.push_back(f);
  }
}

// Puts the record of one line where the drawing keeps its kind, or its
// problem, numbered, among the problems; a line of no figure adds nothing.
class CLineCollector {
 public:
  // m_drawing refers into `read`, so the CReadDrawing must outlive the collector; ReadLines
  // declares it first.
  explicit CLineCollector(CReadDrawing& read) : m_read(read), m_drawing(read.drawing) {}

  // Called before each line is visited, so the first line is numbered 1, and lines with no figure
  // are counted too.
  void NextLine() { ++m_lineNumber; }

  void operator()(const CNoFigure&) {}
  void operator()(const CSegment& segment) { Keep(segment, m_drawing.segments); }
  void operator()(const CPointMark& mark) { Keep(mark.at, m_drawing.marks); }
  void operator()(const CArc& arc) { Keep(arc, m_drawing.arcs); }
  void operator()(const CSolid& solid) { Keep(solid, m_drawing.solids); }
  // Captions carry no coordinates and are never checked against the limit.
  void operator()(const CMessage& message) { m_drawing.captions.push_back(message.text); }
  void operator()(const CPickedPoint& point) { Keep(point, m_drawing.picked); }
  // An unread line adds no figure; it is only named or counted among the problems.
  void operator()(const CUnreadLine& unread) { Name(m_read.problems, m_read.moreProblems, unread.problem); }

 private:
  // Every figure is kept; one a picture cannot show is named as well.
  template <typename Figure>
  void Keep(const Figure& figure, std::vector<Figure>& figures) {
    figures.push_back(figure);
    // The figure has already been stored, so the drawing holds undrawable figures too;
    // DrawablePart drops them later.
    if (std::optional<double> number = FirstUndrawable(figure)) {
      if (m_read.undrawable.size() < CReadDrawing::kMostLinesNamed) {
        m_read.undrawable.push_back({m_lineNumber, Text(TextId::kBeyondDrawable, FormatShortest(*number))});
      } else {
        ++m_read.moreUndrawable;
      }
    }
  }

  // This line named in `named` while fewer than kMostLinesNamed are, else counted in `more`.
  void Name(std::vector<CLineProblem>& named, size_t& more, const CText& what) {
    if (named.size() < CReadDrawing::kMostLinesNamed) {
      named.push_back({m_lineNumber, what});
    } else {
      ++more;
    }
  }

  CReadDrawing& m_read;
  CDrawing& m_drawing;
  int m_lineNumber = 0;
};

template <typename LineReader>
CReadDrawing ReadLines(std::string_view text, LineReader readLine) {
  CReadDrawing read;
  CLineCollector collect(read);
  ForEachLine(text, [&](std::string_view line) {
    collect.NextLine();
    // std::visit calls the operator() overload matching the alternative the reader returned, so
    // each alternative needs an overload here.
    std::visit(collect, readLine(line));
  });
  return read;
}

}  // namespace

CReadDrawing ReadResultText(std::string_view text) { return ReadLines(text, ReadResultLine); }

CReadDrawing ReadSelectionText(std::string_view text) { return ReadLines(text, ReadSelectionLine); }

CDrawing DrawablePart(const CDrawing& drawing) {
  CDrawing drawable;
  AddDrawable(drawing.segments, drawable.segments);
  AddDrawable(drawing.marks, drawable.marks);
  AddDrawable(drawing.arcs, drawable.arcs);
  AddDrawable(drawing.solids, drawable.solids);
  AddDrawable(drawing.picked, drawable.picked);
  // Captions are copied whole, since they never exceed the limit.
  drawable.captions = drawing.captions;
  return drawable;
}

void AddDrawing(CBounds& bounds, const CDrawing& drawing) {
  for (const CSegment& s : drawing.segments) {
    bounds.Add(s.from);
    bounds.Add(s.to);
  }
  for (const CPoint2D& p : drawing.marks) bounds.Add(p);
  for (const CPickedPoint& p : drawing.picked) bounds.Add(p.at);
  // The arc's extent comes from its start and sweep, not only its center and radius.
  for (const CArc& a : drawing.arcs) AddArcBounds(bounds, a.center, a.radius, a.startDegrees, a.sweepDegrees);
  for (const CSolid& solid : drawing.solids) {
    for (const CPoint2D& p : solid.corners) bounds.Add(p);
  }
}
