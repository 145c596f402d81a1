// Every text a program can show its user is documented in every guide: the
// README in each language and each guide the Windows zip carries. The tools'
// and Tabbo's texts (Japanese, the same in every guide) are the string
// constants of the message headers, found by a rule rather than a list, so
// that a new header or a new constant cannot be left out of the check; the
// guides are found by a rule too. A constant with printf conversions (a
// result's message line) is documented by a line of its form, each
// conversion standing for one word ("h#割付寸法　ピッチ"). cadpreview's texts
// are the rows of its table (texts/shown_text.h), each documented in the
// guides of its language, its placeholders written as their bare names
// ("FILE: skipped N KIND").
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "encoding/cp932_text.h"
#include "platform/platform.h"
#include "texts/shown_text.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSourceRoot = SOURCE_ROOT;

// One string constant of a message header.
struct CShownText {
  std::string origin;  // "kBadOption in lumo/lumo_messages.h"
  std::string utf8;    // the text as the user sees it
};

// Folders below the source root that hold no program's texts.
bool IsOutsidePrograms(const fs::path& relative) {
  const std::string top = relative.begin()->string();
  return top == "tests" || top == "benchmarks" || top.rfind("build", 0) == 0 || top[0] == '.';
}

// Every source file of the programs, as paths relative to the source root.
std::vector<fs::path> ProgramSources() {
  std::vector<fs::path> sources;
  for (auto it = fs::recursive_directory_iterator(kSourceRoot); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path relative = fs::relative(it->path(), kSourceRoot);
    if (IsOutsidePrograms(relative)) {
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    const std::string extension = relative.extension().string();
    if (it->is_regular_file() && (extension == ".h" || extension == ".cpp" || extension == ".rc")) {
      sources.push_back(relative);
    }
  }
  std::sort(sources.begin(), sources.end());
  return sources;
}

// The rule: a message header is named "messages.h" or "<something>_messages.h".
bool IsMessageHeader(const fs::path& relative) {
  const std::string name = relative.filename().string();
  const std::string suffix = "_messages.h";
  return name == "messages.h" ||
         (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0);
}

std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A byte above 0x7F written as an escape: code page 932 text in C++ source.
const std::regex& HighByteEscape() {
  static const std::regex escape(R"(\\x[89a-fA-F][0-9a-fA-F])");
  return escape;
}

bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The bytes of the body of a C++ string literal (between the quotes). Takes
// the escapes the headers use; any other one is a failure of the header's
// reading, reported in `error`.
std::string DecodeLiteral(const std::string& body, std::string& error) {
  std::string bytes;
  for (size_t i = 0; i < body.size(); ++i) {
    if (body[i] != '\\') {
      bytes += body[i];
      continue;
    }
    const char kind = ++i < body.size() ? body[i] : '\0';
    if (kind == 'x') {
      // As in C++, the escape takes every hex digit that follows.
      size_t end = i + 1;
      while (end < body.size() && IsHexDigit(body[end])) ++end;
      const std::string digits = body.substr(i + 1, end - i - 1);
      if (digits.empty() || std::stoul(digits, nullptr, 16) > 0xFF) {
        error = "a \\x escape without a byte value";
        return bytes;
      }
      bytes += static_cast<char>(std::stoul(digits, nullptr, 16));
      i = end - 1;
    } else if (kind == 'n' || kind == 'r' || kind == 't') {
      bytes += kind == 'n' ? '\n' : kind == 'r' ? '\r' : '\t';
    } else if (kind == '\\' || kind == '"' || kind == '\'') {
      bytes += kind;
    } else {
      error = std::string("an escape this reader does not take: \\") + kind;
      return bytes;
    }
  }
  return bytes;
}

// The `constexpr char kName[] = "..." "...";` constants of a header's text,
// each turned from code page 932 into UTF-8. A constant that cannot be read,
// and code page 932 text outside such constants (which would go unchecked),
// are test failures naming them.
std::vector<CShownText> ReadShownTexts(const std::string& headerText, const std::string& headerName) {
  static const std::regex constant(R"re(constexpr\s+char\s+(\w+)\s*\[\]\s*=\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+);)re");
  static const std::regex piece(R"re("((?:[^"\\\n]|\\.)*)")re");
  std::vector<CShownText> texts;
  for (std::sregex_iterator it(headerText.begin(), headerText.end(), constant), end; it != end; ++it) {
    const std::string origin = (*it)[1].str() + " in " + headerName;
    const std::string literals = (*it)[2].str();
    std::string cp932;
    std::string error;
    for (std::sregex_iterator p(literals.begin(), literals.end(), piece); p != end && error.empty(); ++p) {
      cp932 += DecodeLiteral((*p)[1].str(), error);
    }
    const std::string utf8 = Utf8FromCp932(cp932);
    if (!error.empty()) {
      ADD_FAILURE() << origin << ": " << error;
    } else if (utf8.find("\xef\xbf\xbd") != std::string::npos) {
      ADD_FAILURE() << origin << ": not code page 932 text";
    } else {
      texts.push_back({origin, utf8});
    }
  }
  const std::string rest = std::regex_replace(std::regex_replace(headerText, constant, ""), std::regex("//[^\n]*"), "");
  if (std::regex_search(rest, HighByteEscape())) {
    ADD_FAILURE() << headerName << " holds code page 932 text outside constexpr char constants";
  }
  return texts;
}

// The texts of every message header below the source root.
std::vector<CShownText> AllShownTexts() {
  std::vector<CShownText> texts;
  for (const fs::path& source : ProgramSources()) {
    if (!IsMessageHeader(source)) continue;
    std::vector<CShownText> found = ReadShownTexts(ReadWholeFile(kSourceRoot / source), source.generic_string());
    texts.insert(texts.end(), found.begin(), found.end());
  }
  return texts;
}

// A printf conversion ("%f", "%.3g", "%%").
const std::regex& Conversion() {
  static const std::regex conversion(R"(%[-+ #0]*[0-9]*(?:\.[0-9]+)?[a-zA-Z%])");
  return conversion;
}

bool IsFormat(const std::string& text) { return std::regex_search(text, Conversion()); }

std::string EscapedForRegex(const std::string& text) {
  static const std::string special = R"(\^$.|?*+()[]{})";
  std::string escaped;
  for (char c : text) {
    if (special.find(c) != std::string::npos) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// A line of the format's form: its fixed parts as they are, each conversion
// one word (no blank, back quote or table bar), the line end left out.
std::regex FormatLine(std::string format) {
  while (!format.empty() && (format.back() == '\n' || format.back() == '\r')) format.pop_back();
  std::string pattern;
  std::smatch match;
  while (std::regex_search(format, match, Conversion())) {
    pattern += EscapedForRegex(match.prefix().str());
    pattern += match.str() == "%%" ? "%" : "[^ \\t\\r\\n`|]+";
    format = match.suffix().str();
  }
  return std::regex(pattern + EscapedForRegex(format));
}

// Whether `guide` holds `text` at `at` only as a piece of a longer text of
// `all` ("巾が狭すぎます　！" inside "巾が狭すぎます　！！").
bool IsInsideLongerText(const std::string& guide, size_t at, const std::string& text,
                        const std::vector<CShownText>& all) {
  for (const CShownText& other : all) {
    if (other.utf8.size() <= text.size()) continue;
    for (size_t k = other.utf8.find(text); k != std::string::npos; k = other.utf8.find(text, k + 1)) {
      if (at >= k && guide.compare(at - k, other.utf8.size(), other.utf8) == 0) return true;
    }
  }
  return false;
}

// Whether `guide` documents `text`: the plain text on its own, or a line of
// a format's form.
bool Documents(const std::string& guide, const CShownText& text, const std::vector<CShownText>& all) {
  if (IsFormat(text.utf8)) return std::regex_search(guide, FormatLine(text.utf8));
  for (size_t at = guide.find(text.utf8); at != std::string::npos; at = guide.find(text.utf8, at + 1)) {
    if (!IsInsideLongerText(guide, at, text.utf8, all)) return true;
  }
  return false;
}

// `text` with its line ends shown as escapes, for a report on one line.
std::string OnOneLine(const std::string& text) {
  std::string shown;
  for (char c : text) {
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\r') {
      shown += "\\r";
    } else {
      shown += c;
    }
  }
  return shown;
}

// One line per text of `all` that `guide` (named `guideName`) leaves out.
std::vector<std::string> Undocumented(const std::string& guide, const std::string& guideName,
                                      const std::vector<CShownText>& all) {
  std::vector<std::string> missing;
  for (const CShownText& text : all) {
    if (!Documents(guide, text, all)) {
      missing.push_back(guideName + " does not document \"" + OnOneLine(text.utf8) + "\" (" + text.origin + ")");
    }
  }
  return missing;
}

// The rule for the guides: the READMEs at the root, and the templates of the
// zip's guides.
std::vector<fs::path> Guides() {
  std::vector<fs::path> guides;
  const std::regex readme(R"(README.*\.md)");
  const std::regex zipGuide(R"(README-windows.*\.txt\.in)");
  for (const auto& entry : fs::directory_iterator(kSourceRoot)) {
    if (std::regex_match(entry.path().filename().string(), readme)) guides.push_back(entry.path().filename());
  }
  for (const auto& entry : fs::directory_iterator(kSourceRoot / "cmake")) {
    if (std::regex_match(entry.path().filename().string(), zipGuide)) {
      guides.push_back(fs::path("cmake") / entry.path().filename());
    }
  }
  std::sort(guides.begin(), guides.end());
  return guides;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::ostringstream joined;
  for (const std::string& line : lines) joined << line << "\n";
  return joined.str();
}

// The language a guide is written in: ".ja." in its name for Japanese.
platform::Language LanguageOf(const fs::path& guide) {
  return guide.filename().string().find(".ja.") != std::string::npos ? platform::Language::kJapanese
                                                                     : platform::Language::kEnglish;
}

// A text of the table as the guides write it: each placeholder as its bare
// name.
std::string GuideForm(const std::string& text) {
  return std::regex_replace(text, std::regex(R"(\{([A-Z0-9_]+)\})"), "$1");
}

// The table's texts in `language` that a guide documents: all but the help
// (it tells what the guides tell, and is no message to look up) and the ones
// of placeholders and punctuation alone, which tell nothing by themselves.
std::vector<CShownText> TableTexts(platform::Language language) {
  std::vector<CShownText> texts;
  for (int i = 0; i < static_cast<int>(TextId::kCount); ++i) {
    const CTextRow& row = TextRowOf(static_cast<TextId>(i));
    const std::string english = GuideForm(row.english);
    if (row.id == TextId::kHelp || english == GuideForm(row.japanese)) continue;
    const std::string text = language == platform::Language::kJapanese ? GuideForm(row.japanese) : english;
    texts.push_back({"the table's text \"" + english + "\"", text});
  }
  return texts;
}

// `text` without its blanks and line ends: a guide may wrap a long text
// where its lines end.
std::string WithoutBlanks(const std::string& text) {
  std::string kept;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') kept += c;
  }
  return kept;
}

std::vector<CShownText> WithoutBlanks(std::vector<CShownText> texts) {
  for (CShownText& text : texts) text.utf8 = WithoutBlanks(text.utf8);
  return texts;
}

TEST(GuideMessages, EveryTableTextIsInEveryGuideOfItsLanguage) {
  std::vector<std::string> missing;
  for (const fs::path& guide : Guides()) {
    const std::vector<CShownText> texts = WithoutBlanks(TableTexts(LanguageOf(guide)));
    std::vector<std::string> found =
        Undocumented(WithoutBlanks(ReadWholeFile(kSourceRoot / guide)), guide.generic_string(), texts);
    missing.insert(missing.end(), found.begin(), found.end());
  }
  EXPECT_TRUE(missing.empty()) << "Document each text, with what to do about it, in every guide of its language "
                                  "(blanks and line ends aside):\n"
                               << Joined(missing);
}

TEST(GuideMessages, EveryShownTextIsInEveryGuide) {
  const std::vector<CShownText> texts = AllShownTexts();
  std::vector<std::string> missing;
  for (const fs::path& guide : Guides()) {
    std::vector<std::string> found = Undocumented(ReadWholeFile(kSourceRoot / guide), guide.generic_string(), texts);
    missing.insert(missing.end(), found.begin(), found.end());
  }
  EXPECT_TRUE(missing.empty()) << "Document each text, with what to do about it, in every guide:\n" << Joined(missing);
}

// Guards the rules above against finding too little: a rename of a header or
// a guide, or a reader that no longer sees the constants, would otherwise
// leave nothing to check.
TEST(GuideMessages, RulesFindTheKnownHeadersAndGuides) {
  const std::vector<CShownText> texts = AllShownTexts();
  for (const char* origin : {"kFileMissing in frame/messages.h", "kWaveComment in kessra/kessra_messages.h",
                             "kCountTooLarge in madrel/madrel_messages.h", "kBadOption in lumo/lumo_messages.h",
                             "kPictureFormatWrong in tabbo/tabbo_messages.h"}) {
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const CShownText& t) { return t.origin == origin; }))
        << origin;
  }
  const std::vector<fs::path> guides = Guides();
  for (const char* guide :
       {"README.md", "README.ja.md", "cmake/README-windows.txt.in", "cmake/README-windows.ja.txt.in"}) {
    EXPECT_NE(std::find(guides.begin(), guides.end(), fs::path(guide)), guides.end()) << guide;
  }
}

// Code page 932 text outside the message headers is what the check above
// cannot see. The files that hold such text hold none a user is shown as a
// message; a new one must either move its texts into a message header or be
// listed here with what its texts are.
TEST(GuideMessages, NoProgramTextOutsideTheMessageHeaders) {
  const std::vector<std::string> holdsNoMessage = {
      "dxf/dxf_reader.cpp",            // the UTF-8 byte order mark a DXF file may begin with
      "platform/win32/wide_text.cpp",  // the replacement character, in UTF-16
      "tabbo/launch_batch.cpp",        // the launch batch file's comment line
      "tabbo/menu_geometry.h",         // the captions' font face
      "tabbo/menu_settings.cpp",       // the keys of the settings file
      "tabbo/settings_traps.cpp",      // the full-width blank a key may be followed by
      "tabbo/win32/tabbo.rc",          // the menu's labels and the About box
      "tabbo/win32/tabbo_dlg.cpp",     // the buttons' window texts, never drawn
  };
  for (const fs::path& source : ProgramSources()) {
    if (IsMessageHeader(source)) continue;
    const std::string text = ReadWholeFile(kSourceRoot / source);
    const bool holdsText = source.extension() == ".rc"
                               ? std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; })
                               : std::regex_search(text, HighByteEscape());
    const bool listed =
        std::find(holdsNoMessage.begin(), holdsNoMessage.end(), source.generic_string()) != holdsNoMessage.end();
    EXPECT_TRUE(!holdsText || listed) << source.generic_string()
                                      << " holds code page 932 text outside a message header";
  }
}

// The reading and the matching on small texts, each with the fault it must
// catch.
TEST(GuideMessages, ReadsConstantsAsTheCompilerDoes) {
  const std::string header =
      "// \"x\" in a comment is no constant\n"
      "inline constexpr char kA[] = \"\\x83\\x49\\x83\\x76\"\n"
      "    \"\\x83\\x56\\x83\\x87\\x83\\x93\";\n"
      "inline constexpr char kB[] = \"h#\\x8b\\xd0\\x81\\x40%f , %f\\n\";\n"
      "constexpr int kNotText = 3;\n";
  const std::vector<CShownText> texts = ReadShownTexts(header, "h.h");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].utf8, "オプション");
  EXPECT_EQ(texts[0].origin, "kA in h.h");
  EXPECT_EQ(texts[1].utf8, "h#巾　%f , %f\n");

  EXPECT_NONFATAL_FAILURE(ReadShownTexts("inline const char* kC = \"\\x82\\xa0\";\n", "c.h"),
                          "c.h holds code page 932 text outside constexpr char constants");
  EXPECT_NONFATAL_FAILURE(ReadShownTexts("inline constexpr char kD[] = \"\\x82\";\n", "d.h"),
                          "kD in d.h: not code page 932 text");
}

TEST(GuideMessages, ReportsEachTextAGuideLeavesOut) {
  const std::vector<CShownText> all = {{"kNarrow in k.h", "巾が狭すぎます　！"},
                                       {"kTooNarrow in k.h", "巾が狭すぎます　！！"},
                                       {"kWidthLine in k.h", "h#巾　%f , %f\n"}};
  struct CCase {
    const char* guide;
    std::vector<std::string> missing;
  };
  const CCase cases[] = {
      {"`巾が狭すぎます　！` `巾が狭すぎます　！！` `h#巾　w1 , w2`", {}},
      // the shorter text only inside the longer one
      {"`巾が狭すぎます　！！` `h#巾　w1 , w2`", {"G does not document \"巾が狭すぎます　！\" (kNarrow in k.h)"}},
      // a format's fixed part without its words
      {"`巾が狭すぎます　！` `巾が狭すぎます　！！` h#巾　 , ",
       {"G does not document \"h#巾　%f , %f\\n\" (kWidthLine in k.h)"}},
  };
  for (const CCase& c : cases) {
    EXPECT_EQ(Undocumented(c.guide, "G", all), c.missing) << c.guide;
  }
}

}  // namespace
