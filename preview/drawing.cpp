#include "preview/drawing.h"

#include <variant>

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
