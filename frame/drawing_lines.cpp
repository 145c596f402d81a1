#include "frame/drawing_lines.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "frame/ascii_text.h"
#include "frame/field_list.h"

namespace {

// The fields of a line cut at blanks as the tools cut them; the empty last
// field that blanks at the end leave is dropped. A line of more fields than
// the field list holds gives none.
std::optional<std::vector<std::string>> FieldsOf(std::string_view line) {
  CFieldList fields;
  int last = fields.SplitFields(std::string(line), " ");
  if (last >= CFieldList::kFieldCount) return std::nullopt;
  std::vector<std::string> result;
  for (int i = 0; i <= last; ++i) result.push_back(fields[i]);
  if (!result.empty() && result.back().empty()) result.pop_back();
  return result;
}

// The numbers of a line of one kind: after its key, if it has one, the
// fields from `first` on; how many there are is the kind's to check.
class CLineNumbers {
 public:
  CLineNumbers(const std::vector<std::string>& fields, size_t first) : m_fields(fields), m_first(first) {}

  size_t Count() const { return m_fields.size() - m_first; }

  // All numbers when there are exactly `count` of them; else nullopt with
  // the problem set. `tooMany` is the problem of more numbers.
  std::optional<std::vector<double>> Exactly(size_t count, const CText& tooMany) {
    if (Count() > count) {
      m_problem = tooMany;
      return std::nullopt;
    }
    return All(count);
  }

  // The first `count` numbers; nullopt with the problem set when there are
  // fewer, or one is no number or beyond a double.
  std::optional<std::vector<double>> All(size_t count) {
    std::vector<double> numbers;
    for (size_t i = m_first; i < m_first + count; ++i) {
      if (i >= m_fields.size()) {
        m_problem = Text(TextId::kTooFewNumbers);
        return std::nullopt;
      }
      std::optional<double> value = CFieldList::ParseWholeReal(m_fields[i]);
      if (!value) {
        m_problem = Text(TextId::kFieldNotNumber, QuotedValue(m_fields[i]));
        return std::nullopt;
      }
      if (!std::isfinite(*value)) {
        m_problem = Text(TextId::kNumberTooLarge, QuotedValue(m_fields[i]));
        return std::nullopt;
      }
      numbers.push_back(*value);
    }
    return numbers;
  }

  CUnreadLine Unread() const { return CUnreadLine{m_problem}; }

 private:
  const std::vector<std::string>& m_fields;
  size_t m_first;
  CText m_problem = Text(TextId::kTooFewNumbers);  // set whenever a reading fails
};

// The arc from its turned angles: the sweep runs counter-clockwise from start
// to end, 360 when they differ by a whole turn.
CArc ArcOf(CPoint2D center, double radius, double start, double end) {
  double sweep = std::fmod(end - start, 360.0);
  if (sweep < 0.0) sweep += 360.0;
  if (sweep == 0.0 && end != start) sweep = 360.0;
  double first = std::fmod(start, 360.0);
  if (first < 0.0) first += 360.0;
  return CArc{center, radius, first, sweep};
}

// A "ci" line: center and radius alone make the full circle; else the start
// and end angles follow, then the further value and the turning angle when
// present.
template <typename Line>
Line ReadArc(const std::vector<std::string>& fields) {
  CLineNumbers numbers(fields, 1);
  size_t count = numbers.Count();
  if (count != 3 && (count < 5 || count > 7)) return CUnreadLine{Text(TextId::kArcNumberCount)};
  auto n = numbers.All(count);
  if (!n) return numbers.Unread();
  if ((*n)[2] < 0.0) return CUnreadLine{Text(TextId::kRadiusBelowZero)};
  CPoint2D center((*n)[0], (*n)[1]);
  if (count == 3) return CArc{center, (*n)[2], 0.0, 360.0};
  double turn = count == 7 ? (*n)[6] : 0.0;
  return ArcOf(center, (*n)[2], (*n)[3] + turn, (*n)[4] + turn);
}

template <typename Line>
Line ReadSegment(const std::vector<std::string>& fields) {
  CLineNumbers numbers(fields, 0);
  auto n = numbers.Exactly(4, Text(TextId::kMoreNumbersThanSegment));
  if (!n) return numbers.Unread();
  return CSegment{CPoint2D((*n)[0], (*n)[1]), CPoint2D((*n)[2], (*n)[3])};
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

CResultLine ReadResultFigure(const std::vector<std::string>& fields) {
  const std::string& key = fields[0];
  CLineNumbers numbers(fields, 1);
  if (key == "pt") {
    auto n = numbers.Exactly(2, Text(TextId::kMoreNumbersThanKind, key));
    if (!n) return numbers.Unread();
    return CPointMark{CPoint2D((*n)[0], (*n)[1])};
  }
  if (key == "sl") {
    auto n = numbers.Exactly(8, Text(TextId::kMoreNumbersThanKind, key));
    if (!n) return numbers.Unread();
    return CSolid{{CPoint2D((*n)[0], (*n)[1]), CPoint2D((*n)[2], (*n)[3]), CPoint2D((*n)[4], (*n)[5]),
                   CPoint2D((*n)[6], (*n)[7])}};
  }
  if (key == "ci") return ReadArc<CResultLine>(fields);
  if (!CFieldList::ParseWholeReal(key)) {
    return CUnreadLine{Text(TextId::kNoKindOfLine, QuotedValue(key))};
  }
  return ReadSegment<CResultLine>(fields);
}

}  // namespace

CResultLine ReadResultLine(std::string_view line) {
  std::string_view start = line.substr(std::min(line.find_first_not_of(' '), line.size()));
  // A message is text, however many blanks it holds.
  if (StartsWith(start, "h#")) return CMessage{std::string(start.substr(2))};
  auto fields = FieldsOf(line);
  if (!fields) return CUnreadLine{Text(TextId::kMoreFieldsThanAnyKind)};
  if (fields->empty() || (*fields)[0] == "hd") return CNoFigure{};
  return ReadResultFigure(*fields);
}

CSelectionLine ReadSelectionLine(std::string_view line) {
  bool segment = StartsWith(line, " ");
  bool pickedPoint = StartsWith(line, "hp");
  bool arc = StartsWith(line, "ci ") || line == "ci";
  if (!segment && !pickedPoint && !arc) return CNoFigure{};
  auto fields = FieldsOf(line);
  if (!fields) return CUnreadLine{Text(TextId::kMoreFieldsThanAnyKind)};
  if (fields->empty()) return CNoFigure{};
  if (segment) return ReadSegment<CSelectionLine>(*fields);
  if (arc) return ReadArc<CSelectionLine>(*fields);
  CLineNumbers numbers(*fields, 1);
  auto n = numbers.Exactly(2, Text(TextId::kMoreNumbersThanKind, "hp"));
  if (!n) return numbers.Unread();
  return CPickedPoint{(*fields)[0], CPoint2D((*n)[0], (*n)[1])};
}
