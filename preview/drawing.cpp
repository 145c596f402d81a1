#include "preview/drawing.h"

#include <cmath>
#include <variant>

#include "frame/fmath.h"

namespace {

// Puts the record of one line where the drawing keeps its kind, or its
// problem, numbered, among the problems; a line of no figure adds nothing.
class CLineCollector {
 public:
  explicit CLineCollector(CReadDrawing& read) : m_read(read), m_drawing(read.drawing) {}

  void NextLine() { ++m_lineNumber; }

  void operator()(const CNoFigure&) {}
  void operator()(const CSegment& segment) { m_drawing.segments.push_back(segment); }
  void operator()(const CPointMark& mark) { m_drawing.marks.push_back(mark.at); }
  void operator()(const CArc& arc) { m_drawing.arcs.push_back(arc); }
  void operator()(const CSolid& solid) { m_drawing.solids.push_back(solid); }
  void operator()(const CMessage& message) { m_drawing.captions.push_back(message.text); }
  void operator()(const CPickedPoint& point) { m_drawing.picked.push_back(point); }
  void operator()(const CUnreadLine& unread) { m_read.problems.push_back({m_lineNumber, unread.problem}); }

 private:
  CReadDrawing& m_read;
  CDrawing& m_drawing;
  int m_lineNumber = 0;
};

// The ends of the arc and every axis point it passes.
void AddArc(CBounds& bounds, const CArc& arc) {
  bounds.Add(PointOnArc(arc, arc.startDegrees));
  bounds.Add(PointOnArc(arc, arc.startDegrees + arc.sweepDegrees));
  double firstAxis = std::ceil(arc.startDegrees / 90.0) * 90.0;
  for (double axis = firstAxis; axis <= arc.startDegrees + arc.sweepDegrees; axis += 90.0) {
    bounds.Add(PointOnArc(arc, axis));
  }
}

template <typename LineReader>
CReadDrawing ReadLines(std::string_view text, LineReader readLine) {
  CReadDrawing read;
  CLineCollector collect(read);
  ForEachLine(text, [&](std::string_view line) {
    collect.NextLine();
    std::visit(collect, readLine(line));
  });
  return read;
}

}  // namespace

CReadDrawing ReadResultText(std::string_view text) { return ReadLines(text, ReadResultLine); }

CReadDrawing ReadSelectionText(std::string_view text) { return ReadLines(text, ReadSelectionLine); }

void AddDrawing(CBounds& bounds, const CDrawing& drawing) {
  for (const CSegment& s : drawing.segments) {
    bounds.Add(s.from);
    bounds.Add(s.to);
  }
  for (const CPoint2D& p : drawing.marks) bounds.Add(p);
  for (const CPickedPoint& p : drawing.picked) bounds.Add(p.at);
  for (const CArc& arc : drawing.arcs) AddArc(bounds, arc);
  for (const CSolid& solid : drawing.solids) {
    for (const CPoint2D& p : solid.corners) bounds.Add(p);
  }
}

CPoint2D PointOnArc(const CArc& arc, double degrees) {
  double a = degrees * (3.14159265358979323846 / 180.0);
  return CPoint2D(arc.center.x + arc.radius * fmath::Cos(a), arc.center.y + arc.radius * fmath::Sin(a));
}
