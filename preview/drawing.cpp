#include "preview/drawing.h"

#include <cmath>
#include <optional>

#include "frame/field_list.h"
#include "frame/text_lines.h"

namespace {

// Coordinates beyond this are no drawing anybody made; they would only make
// the view's arithmetic overflow.
constexpr double kLargestCoordinate = 1e12;

// The fields of `line` cut at blanks as the tools cut them; the empty last
// field that blanks at the end of a line leave is dropped. A line of more
// fields than the field list holds gives no fields.
std::optional<std::vector<std::string>> FieldsOf(const std::string& line) {
  CFieldList fields;
  int last = fields.SplitFields(line, " ");
  if (last >= CFieldList::kFieldCount) return std::nullopt;
  std::vector<std::string> result;
  for (int i = 0; i <= last; ++i) result.push_back(fields[i]);
  if (!result.empty() && result.back().empty()) result.pop_back();
  return result;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A field as a message quotes it: short printable text in quotes; anything
// else (binary bytes, Japanese text, very long fields) only by its position.
std::string Quoted(const std::string& field) {
  constexpr size_t kLongestQuoted = 24;
  bool printable = field.size() <= kLongestQuoted;
  for (char c : field) printable = printable && c > ' ' && c < 0x7f;
  return printable ? "\"" + field + "\"" : std::string("a field");
}

}  // namespace

// Lenient readers take "abc" as 0; a picture must not show a 0 that nobody
// wrote.
bool IsDecimalNumber(const std::string& text) {
  size_t i = 0;
  auto digits = [&]() {
    size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i - start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t mantissaDigits = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissaDigits += digits();
  }
  if (mantissaDigits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == text.size();
}

namespace {

// Reads fields[first..first+count) as numbers. On failure names the first
// field that is no number, or too large to draw, in `problem`.
std::optional<std::vector<double>> NumbersOf(const std::vector<std::string>& fields, size_t first, size_t count,
                                             std::string& problem) {
  std::vector<double> numbers;
  for (size_t i = first; i < first + count; ++i) {
    if (i >= fields.size()) {
      problem = "too few numbers";
      return std::nullopt;
    }
    if (!IsDecimalNumber(fields[i])) {
      problem = Quoted(fields[i]) + " is not a number";
      return std::nullopt;
    }
    double value = CFieldList::ParseReal(fields[i]);
    if (!std::isfinite(value) || std::fabs(value) > kLargestCoordinate) {
      problem = "the number " + Quoted(fields[i]) + " is too large to draw";
      return std::nullopt;
    }
    numbers.push_back(value);
  }
  return numbers;
}

// An arc from the turned angles: the sweep runs counter-clockwise from start
// to end, 360 when they differ by a whole turn.
CArc ArcOf(CPoint2D centre, double radius, double start, double end) {
  double sweep = std::fmod(end - start, 360.0);
  if (sweep < 0.0) sweep += 360.0;
  if (sweep == 0.0 && end != start) sweep = 360.0;
  double first = std::fmod(start, 360.0);
  if (first < 0.0) first += 360.0;
  return CArc{centre, radius, first, sweep};
}

bool StartsWith(const std::string& text, std::string_view prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// One result line into `drawing`; false with `problem` set when it cannot be read.
bool ReadResultLine(const std::string& line, CDrawing& drawing, std::string& problem) {
  auto fields = FieldsOf(line);
  if (!fields) {
    problem = "more fields than any line kind has";
    return false;
  }
  if (fields->empty() || (*fields)[0] == "hd") return true;
  const std::string& key = (*fields)[0];
  if (StartsWith(key, "h#")) {
    drawing.captions.push_back(line.substr(line.find("h#") + 2));
    return true;
  }
  auto exactly = [&](size_t first, size_t count) -> std::optional<std::vector<double>> {
    if (fields->size() > first + count) {
      problem = "more numbers than a \"" + (first == 0 ? std::string("segment") : key) + "\" line has";
      return std::nullopt;
    }
    return NumbersOf(*fields, first, count, problem);
  };
  if (key == "pt") {
    auto n = exactly(1, 2);
    if (n) drawing.marks.push_back(CPoint2D((*n)[0], (*n)[1]));
    return n.has_value();
  }
  if (key == "sl") {
    auto n = exactly(1, 8);
    if (n) drawing.solids.push_back({CPoint2D((*n)[0], (*n)[1]), CPoint2D((*n)[2], (*n)[3]),
                                     CPoint2D((*n)[4], (*n)[5]), CPoint2D((*n)[6], (*n)[7])});
    return n.has_value();
  }
  if (key == "ci") {
    // centre and radius alone: a full circle; else the angles, then the
    // further value and the turning angle when present
    size_t count = fields->size() - 1;
    if (count != 3 && (count < 5 || count > 7)) {
      problem = "a \"ci\" line has 3, or 5 to 7 numbers";
      return false;
    }
    auto n = NumbersOf(*fields, 1, count, problem);
    if (!n) return false;
    if ((*n)[2] < 0.0) {
      problem = "the radius is below 0";
      return false;
    }
    double turn = count == 7 ? (*n)[6] : 0.0;
    CPoint2D centre((*n)[0], (*n)[1]);
    drawing.arcs.push_back(count == 3 ? CArc{centre, (*n)[2], 0.0, 360.0}
                                      : ArcOf(centre, (*n)[2], (*n)[3] + turn, (*n)[4] + turn));
    return true;
  }
  if (!IsDecimalNumber(key)) {
    problem = Quoted(key) + " begins no kind of line the host draws";
    return false;
  }
  auto n = exactly(0, 4);
  if (n) drawing.segments.push_back({CPoint2D((*n)[0], (*n)[1]), CPoint2D((*n)[2], (*n)[3])});
  return n.has_value();
}

// One selection line into `drawing`, read as the tools read it.
bool ReadSelectionLine(const std::string& line, CDrawing& drawing, std::string& problem) {
  auto fields = FieldsOf(line);
  if (!fields) {
    problem = "more fields than a selection line has";
    return false;
  }
  if (fields->empty()) return true;
  const std::string& key = (*fields)[0];
  if (line[0] == ' ') {
    auto n = NumbersOf(*fields, 0, 4, problem);
    if (n) drawing.segments.push_back({CPoint2D((*n)[0], (*n)[1]), CPoint2D((*n)[2], (*n)[3])});
    return n.has_value();
  }
  if (key == "ci") {
    bool fullCircle = fields->size() < 5;
    auto n = NumbersOf(*fields, 1, fullCircle ? 3 : 5, problem);
    if (!n) return false;
    if ((*n)[2] < 0.0) {
      problem = "the radius is below 0";
      return false;
    }
    double turn = 0.0;
    if (fields->size() > 7) {
      auto t = NumbersOf(*fields, 7, 1, problem);
      if (!t) return false;
      turn = (*t)[0];
    }
    CPoint2D centre((*n)[0], (*n)[1]);
    drawing.arcs.push_back(fullCircle ? CArc{centre, (*n)[2], 0.0, 360.0}
                                      : ArcOf(centre, (*n)[2], (*n)[3] + turn, (*n)[4] + turn));
    return true;
  }
  if (StartsWith(line, "hp")) {
    auto n = NumbersOf(*fields, 1, 2, problem);
    if (n) drawing.picked.push_back({CPoint2D((*n)[0], (*n)[1]), key});
    return n.has_value();
  }
  return true;  // scales, layer group, reference angle and other kinds draw nothing
}

template <typename LineReader>
CReadDrawing ReadLines(std::string_view text, LineReader readLine) {
  CReadDrawing read;
  int number = 0;
  ForEachLine(text, [&](std::string_view lineText) {
    ++number;
    std::string line(lineText);
    std::string problem;
    if (!readLine(line, read.drawing, problem)) read.problems.push_back({number, problem});
  });
  return read;
}

}  // namespace

CReadDrawing ReadResultText(std::string_view text) { return ReadLines(text, ReadResultLine); }

CReadDrawing ReadSelectionText(std::string_view text) { return ReadLines(text, ReadSelectionLine); }
