#include "dxf/dxf_reader.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "encoding/cp932_text.h"
#include "encoding/utf8_text.h"
#include "frame/ascii_text.h"
#include "frame/field_list.h"

namespace {

constexpr std::string_view kBinarySentinel = "AutoCAD Binary DXF";

// One group of the file: its code and its value, and the line of the code.
struct CGroup {
  int code = 0;
  std::string_view value;
  size_t lineNumber = 0;
};

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// A value as a message quotes it. Where a group is read, the file's code
// page is not known yet, so each byte beyond ASCII is shown as "?" too.
CText Quoted(std::string_view value) {
  std::string ascii(Trimmed(value));
  for (char& c : ascii) {
    if (static_cast<unsigned char>(c) >= 0x80) c = '?';
  }
  return QuotedValue(ascii);
}

// Hands out the file's groups, two lines each, in order.
class CGroupReader {
 public:
  explicit CGroupReader(std::string_view text) : m_text(text) {}

  // The next group, or nullopt at the end of the text or at a code line
  // that holds no group code (then Broken() says so).
  std::optional<CGroup> Next() {
    if (m_position >= m_text.size() || m_broken) return std::nullopt;
    CGroup group;
    group.lineNumber = m_line + 1;
    std::string_view codeText = Trimmed(NextLine());
    std::optional<int> code = GroupCode(codeText);
    if (!code || m_position > m_text.size()) {
      m_broken = true;
      m_brokenLine = group.lineNumber;
      m_brokenText = Quoted(codeText);
      return std::nullopt;
    }
    group.code = *code;
    group.value = NextLine();
    if (!group.value.empty() && group.value.back() == '\r') group.value.remove_suffix(1);
    return group;
  }

  bool Broken() const { return m_broken; }
  size_t BrokenLine() const { return m_brokenLine; }
  const CText& BrokenText() const { return m_brokenText; }

 private:
  // The next line without its LF; past the end of the text when there is
  // none left, which a code line without its value shows.
  std::string_view NextLine() {
    if (m_position >= m_text.size()) {
      m_position = m_text.size() + 1;
      return {};
    }
    size_t end = m_text.find('\n', m_position);
    if (end == std::string_view::npos) end = m_text.size();
    std::string_view line = m_text.substr(m_position, end - m_position);
    m_position = end + 1;
    ++m_line;
    return line;
  }

  static std::optional<int> GroupCode(std::string_view text) {
    size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (i == text.size() || text.size() > 6) return std::nullopt;
    int value = 0;
    for (; i < text.size(); ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      value = value * 10 + (text[i] - '0');
    }
    return text[0] == '-' ? -value : value;
  }

  std::string_view m_text;
  size_t m_position = 0;
  size_t m_line = 0;
  bool m_broken = false;
  size_t m_brokenLine = 0;
  CText m_brokenText = CText::Verbatim("");
};

// How the file's texts are encoded.
enum class TextEncoding { kCp932, kUtf8, kCp1252, kOther };

TextEncoding EncodingOf(std::string_view version, std::string_view codePage) {
  // AC1021 (2007) and later hold every text in UTF-8.
  if (version.size() == 6 && version.substr(0, 2) == "AC" && version >= "AC1021") return TextEncoding::kUtf8;
  std::string page = UpperAscii(codePage);
  if (page == "ANSI_932" || page == "DOS932") return TextEncoding::kCp932;
  if (page.empty() || page == "ANSI_1252") return TextEncoding::kCp1252;  // the format's default
  return TextEncoding::kOther;
}

// One character into code page 932, or as DXF's escape where that code page
// lacks it, so that it is still told apart from every other character.
void AppendCharacter(uint32_t codePoint, std::string& cp932) {
  if (codePoint < 0x80) {
    cp932 += static_cast<char>(codePoint);
    return;
  }
  std::string utf8;
  AppendUtf8(utf8, codePoint);
  if (std::optional<std::string> bytes = Cp932FromUtf8(utf8)) {
    cp932 += *bytes;
    return;
  }
  static const char kHex[] = "0123456789ABCDEF";
  cp932 += "\\U+";
  for (int shift = codePoint > 0xffff ? 20 : 12; shift >= 0; shift -= 4) cp932 += kHex[(codePoint >> shift) & 0xf];
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The character of the escape "\U+XXXX" at `at`, or nullopt when none is there.
std::optional<uint32_t> EscapeAt(std::string_view text, size_t at) {
  if (text.substr(at, 3) != "\\U+" || at + 7 > text.size()) return std::nullopt;
  uint32_t codePoint = 0;
  for (size_t i = at + 3; i < at + 7; ++i) {
    int digit = HexDigit(text[i]);
    if (digit < 0) return std::nullopt;
    codePoint = codePoint * 16 + static_cast<uint32_t>(digit);
  }
  return codePoint;
}

// Code page 1252's characters at 0x80 to 0x9f; from 0xa0 on it is Latin-1.
uint32_t CodePoint1252(unsigned char byte) {
  static const uint16_t kHigh[32] = {0x20ac, 0xfffd, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
                                     0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0xfffd, 0x017d, 0xfffd,
                                     0xfffd, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
                                     0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0xfffd, 0x017e, 0x0178};
  return byte >= 0x80 && byte < 0xa0 ? kHigh[byte - 0x80] : byte;
}

// A text of the file in code page 932.
std::string DecodedText(std::string_view raw, TextEncoding encoding) {
  std::string cp932;
  for (size_t at = 0; at < raw.size();) {
    if (std::optional<uint32_t> escaped = EscapeAt(raw, at)) {
      AppendCharacter(*escaped, cp932);
      at += 7;
      continue;
    }
    unsigned char byte = static_cast<unsigned char>(raw[at]);
    switch (encoding) {
      case TextEncoding::kCp932: {
        // a double-byte character is copied whole: its second byte may be a backslash
        const size_t length = Cp932CharacterLength(raw, at);
        cp932 += raw.substr(at, length);
        at += length;
        break;
      }
      case TextEncoding::kUtf8:
        AppendCharacter(NextCodePoint(raw, at), cp932);
        break;
      case TextEncoding::kCp1252:
        AppendCharacter(CodePoint1252(byte), cp932);
        ++at;
        break;
      case TextEncoding::kOther:
        cp932 += byte < 0x80 ? static_cast<char>(byte) : '?';
        ++at;
        break;
    }
  }
  return cp932;
}

// The groups of one entity that the reader uses.
struct CEntityGroups {
  std::string_view kind;
  size_t lineNumber = 0;
  std::string_view layer = "0";
  double x[4] = {}, y[4] = {}, z[4] = {};       // groups 10-13, 20-23, 30-33
  double radius = 0.0;                          // 40
  double startDegrees = 0.0, endDegrees = 0.0;  // 50, 51
  double bulge = 0.0;                           // 42
  double extrusion[3] = {0.0, 0.0, 1.0};        // 210, 220, 230
  int flags = 0;                                // 70
  bool paperSpace = false;                      // 67
  std::vector<CDxfVertex> vertices;             // LWPOLYLINE: 10, 20, 42 repeated
  std::optional<CText> problem;                 // why the entity cannot be taken
};

std::optional<double> NumberOf(std::string_view value) {
  std::optional<double> number = CFieldList::ParseWholeReal(std::string(Trimmed(value)));
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return number;
}

// Takes one group into `entity`; a group the reader does not use is passed over.
void TakeGroup(const CGroup& group, CEntityGroups& entity) {
  int code = group.code;
  if (code == 8) {
    entity.layer = Trimmed(group.value);
    return;
  }
  bool numeric = (code >= 10 && code <= 59) || (code >= 210 && code <= 230) || code == 67 || code == 70;
  if (!numeric || entity.problem) return;
  std::optional<double> number = NumberOf(group.value);
  if (!number) {
    entity.problem = Text(TextId::kDxfNotFinite, code, Quoted(group.value));
    return;
  }
  bool lightweight = entity.kind == "LWPOLYLINE";
  if (lightweight && code == 10) {
    entity.vertices.push_back({CPoint2D(*number, 0.0), 0.0});
  } else if (lightweight && (code == 20 || code == 42)) {
    if (entity.vertices.empty()) {
      entity.problem = Text(TextId::kDxfGroupBeforeVertex, code);
    } else if (code == 20) {
      entity.vertices.back().at.y = *number;
    } else {
      entity.vertices.back().bulge = *number;
    }
  } else if (code >= 10 && code <= 13) {
    entity.x[code - 10] = *number;
  } else if (code >= 20 && code <= 23) {
    entity.y[code - 20] = *number;
  } else if (code >= 30 && code <= 33) {
    entity.z[code - 30] = *number;
  } else if (code == 40) {
    entity.radius = *number;
  } else if (code == 42) {
    entity.bulge = *number;
  } else if (code == 50) {
    entity.startDegrees = *number;
  } else if (code == 51) {
    entity.endDegrees = *number;
  } else if (code == 67) {
    entity.paperSpace = *number != 0.0;
  } else if (code == 70) {
    entity.flags = std::fabs(*number) < 65536.0 ? static_cast<int>(*number) : 0;
  } else if (code >= 210) {
    entity.extrusion[(code - 210) / 10] = *number;
  }
}

// Which way an entity's own plane faces: the drawing plane seen from above
// (no change), from below (x mirrored), or another plane.
enum class Facing { kUp, kDown, kOther };

Facing FacingOf(const CEntityGroups& entity) {
  const double* e = entity.extrusion;
  if (std::fabs(e[0]) > 1e-12 || std::fabs(e[1]) > 1e-12 || e[2] == 0.0) return Facing::kOther;
  return e[2] > 0.0 ? Facing::kUp : Facing::kDown;
}

// Everything the reading of the ENTITIES section builds up.
class CEntitiesReader {
 public:
  explicit CEntitiesReader(CDxfRead& read) : m_read(read) {}

  // Takes the entity whose groups are `entity` (a VERTEX or SEQEND within
  // a POLYLINE included).
  void Take(CEntityGroups& entity) {
    if (m_polyline && entity.kind == "VERTEX") return AddVertex(entity);
    if (m_polyline) FinishPolyline();                                // SEQEND, or an entity where SEQEND was missing
    if (entity.kind == "SEQEND" || entity.kind == "ATTRIB") return;  // the end of a polyline's or insert's parts
    if (entity.problem) return Problem(entity.lineNumber, entity.kind, *entity.problem);
    if (entity.paperSpace) return Skip(entity.kind, TextId::kDxfKindInPaperSpace);
    if (entity.kind == "LINE") return TakeLine(entity);
    if (entity.kind == "POINT") return TakePoint(entity);
    if (entity.kind == "ARC" || entity.kind == "CIRCLE") return TakeCurve(entity);
    if (entity.kind == "LWPOLYLINE") return TakeLightweight(entity);
    if (entity.kind == "POLYLINE") return StartPolyline(entity);
    Skip(entity.kind);
  }

  void Finish() {
    if (m_polyline) FinishPolyline();
  }

  // The layer names in the order first met, as the file spells them.
  const std::vector<std::string_view>& RawLayerNames() const { return m_rawLayerNames; }

 private:
  void Skip(std::string_view kind, std::optional<TextId> reason = std::nullopt) { m_read.skipped.Add(kind, reason); }

  // An entity of `kind` that is three-dimensional, or lies in another plane.
  void Skip3D(std::string_view kind) { Skip(kind, TextId::kDxfKindIn3D); }

  void Problem(size_t lineNumber, std::string_view kind, const CText& what) {
    if (m_read.problems.size() < CDxfRead::kMostProblems) {
      m_read.problems.push_back({lineNumber, Text(TextId::kDxfEntityLeftOut, std::string(kind), what)});
    } else {
      ++m_read.moreProblems;
    }
  }

  // Layers are found by name through a table, not by a search: a file may
  // hold a million of them.
  uint32_t LayerOf(std::string_view name) {
    std::string key = LayerNameKey(name);
    auto found = m_layerIndex.find(key);
    if (found != m_layerIndex.end()) return found->second;
    uint32_t index = static_cast<uint32_t>(m_rawLayerNames.size());
    m_layerIndex.emplace(std::move(key), index);
    m_rawLayerNames.push_back(name);
    return index;
  }

  template <typename Shape>
  void Add(std::string_view layer, Shape shape) {
    m_read.drawing.Add(LayerOf(layer), std::move(shape));
  }

  // Lines and points are in the drawing's own coordinates.
  void TakeLine(const CEntityGroups& e) {
    if (e.z[0] != e.z[1]) return Skip3D("LINE");
    Add(e.layer, CSegment{CPoint2D(e.x[0], e.y[0]), CPoint2D(e.x[1], e.y[1])});
  }

  void TakePoint(const CEntityGroups& e) { Add(e.layer, CPointMark{CPoint2D(e.x[0], e.y[0])}); }

  // Seen from below, x runs the other way and so does every angle.
  void TakeCurve(const CEntityGroups& e) {
    Facing facing = FacingOf(e);
    if (facing == Facing::kOther) return Skip3D(e.kind);
    if (e.radius < 0.0) return Problem(e.lineNumber, e.kind, Text(TextId::kRadiusBelowZero));
    bool down = facing == Facing::kDown;
    CPoint2D center(down ? -e.x[0] : e.x[0], e.y[0]);
    if (e.kind == "CIRCLE") return Add(e.layer, CDxfCircle{center, e.radius});
    double start = down ? 180.0 - e.endDegrees : e.startDegrees;
    double end = down ? 180.0 - e.startDegrees : e.endDegrees;
    Add(e.layer, CDxfArc{center, e.radius, start, end});
  }

  void TakeLightweight(CEntityGroups& e) {
    Facing facing = FacingOf(e);
    if (facing == Facing::kOther) return Skip3D("LWPOLYLINE");
    CDxfPolyline polyline{std::move(e.vertices), (e.flags & 1) != 0};
    if (facing == Facing::kDown) Mirror(polyline);
    Add(e.layer, std::move(polyline));
  }

  static void Mirror(CDxfPolyline& polyline) {
    for (CDxfVertex& v : polyline.vertices) {
      v.at.x = -v.at.x;
      v.bulge = -v.bulge;
    }
  }

  // POLYLINE flags: 8 a 3D polyline, 16 a 3D mesh, 64 a polyface mesh.
  void StartPolyline(const CEntityGroups& e) {
    m_polyline.emplace();
    m_polyline->closed = (e.flags & 1) != 0;
    m_polylineFacing = FacingOf(e);
    m_polylineLayer = e.layer;
    m_polylineLine = e.lineNumber;
    m_polylineIn3D = (e.flags & (8 | 16 | 64)) != 0 || m_polylineFacing == Facing::kOther;
    m_polylineProblem.reset();
  }

  // VERTEX flag 16: a control point of a spline fit, not a point on the line.
  void AddVertex(const CEntityGroups& vertex) {
    if (vertex.problem && !m_polylineProblem) {
      m_polylineProblem = Text(TextId::kDxfPartProblem, "VERTEX", *vertex.problem);
    }
    if ((vertex.flags & 16) != 0 || m_polylineIn3D) return;
    m_polyline->vertices.push_back({CPoint2D(vertex.x[0], vertex.y[0]), vertex.bulge});
  }

  void FinishPolyline() {
    if (m_polylineIn3D) {
      Skip3D("POLYLINE");
    } else if (m_polylineProblem) {
      Problem(m_polylineLine, "POLYLINE", *m_polylineProblem);
    } else {
      if (m_polylineFacing == Facing::kDown) Mirror(*m_polyline);
      Add(m_polylineLayer, std::move(*m_polyline));
    }
    m_polyline.reset();
  }

  CDxfRead& m_read;
  std::unordered_map<std::string, uint32_t> m_layerIndex;
  std::vector<std::string_view> m_rawLayerNames;
  std::optional<CDxfPolyline> m_polyline;  // the POLYLINE whose vertices come
  Facing m_polylineFacing = Facing::kUp;
  std::string_view m_polylineLayer;
  size_t m_polylineLine = 0;
  bool m_polylineIn3D = false;  // a 3D polyline or mesh, or one in another plane: skipped
  std::optional<CText> m_polylineProblem;
};

bool BeginsAsDxf(std::string_view bytes) {
  CGroupReader groups(bytes);
  std::optional<CGroup> first = groups.Next();
  while (first && first->code == 999) first = groups.Next();
  return first && first->code == 0 && Trimmed(first->value) == "SECTION";
}

}  // namespace

void CDxfSkippedKinds::Add(std::string_view name, std::optional<TextId> reason, size_t count) {
  std::string key(name);
  key += '\0';
  key += reason ? std::to_string(static_cast<int>(*reason)) : std::string();
  auto [found, added] = m_index.emplace(std::move(key), m_kinds.size());
  if (added) {
    const std::string kind(name);
    m_kinds.push_back({reason ? Text(*reason, kind) : CText::Verbatim(kind), 0});
  }
  m_kinds[found->second].count += count;
}

CDxfRead ReadDxfText(std::string_view bytes) {
  CDxfRead read;
  if (bytes.substr(0, 3) == "\xef\xbb\xbf") bytes.remove_prefix(3);
  if (bytes.substr(0, kBinarySentinel.size()) == kBinarySentinel) {
    read.failure = Text(TextId::kDxfBinary);
    return read;
  }
  if (!BeginsAsDxf(bytes)) {
    read.failure = Text(TextId::kDxfNotDxf);
    return read;
  }

  CGroupReader groups(bytes);
  CEntitiesReader entities(read);
  std::string_view section;   // the section the groups are in
  std::string_view variable;  // the header variable whose value comes
  std::string_view version, codePage;
  std::optional<CEntityGroups> entity;  // the entity whose groups come
  bool ended = false;
  while (std::optional<CGroup> group = groups.Next()) {
    std::string_view value = Trimmed(group->value);
    if (group->code == 999) continue;
    if (group->code == 0 && entity) {
      entities.Take(*entity);
      entity.reset();
    }
    if (group->code == 0) {
      if (value == "EOF") {
        ended = true;
        break;
      }
      if (value == "SECTION" || value == "ENDSEC") {
        section = {};
      } else if (section == "ENTITIES") {
        entity.emplace();
        entity->kind = value;
        entity->lineNumber = group->lineNumber;
      }
    } else if (group->code == 2 && section.empty()) {
      section = value;
    } else if (section == "HEADER") {
      if (group->code == 9) variable = value;
      if (variable == "$ACADVER" && group->code == 1) version = value;
      if (variable == "$DWGCODEPAGE" && group->code == 3) codePage = value;
    } else if (entity) {
      TakeGroup(*group, *entity);
    }
  }
  if (entity) entities.Take(*entity);
  entities.Finish();

  if (groups.Broken()) {
    read.problems.push_back({groups.BrokenLine(), Text(TextId::kDxfNoGroupCode, groups.BrokenText())});
  } else if (!ended) {
    read.problems.push_back({0, Text(TextId::kDxfEndsBeforeEof)});
  }
  TextEncoding encoding = EncodingOf(version, codePage);
  for (std::string_view name : entities.RawLayerNames()) {
    read.drawing.layers.push_back({DecodedText(name, encoding), 7});
  }
  return read;
}
