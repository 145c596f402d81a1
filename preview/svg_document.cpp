/*
 * Builds the text pieces of the SVG documents the preview writes. Every text element passes
 * through Text, which cleans the string with CleanUtf8 and then escapes it with EscapeXml before
 * putting it in the markup.
 */
#include "preview/svg_document.h"

#include "encoding/utf8_text.h"
#include "frame/number_text.h"

namespace {

// Fonts that can show Japanese come first, with sans-serif as the last fallback.
constexpr char kFonts[] = "IPAGothic, 'IPAexGothic', 'Noto Sans CJK JP', sans-serif";
constexpr char kProblemAttributes[] = " font-size=\"13\" fill=\"#b00000\"";

std::string DocumentStart(const std::string& width, const std::string& height) {
  // The viewBox matches the width and height, so one user unit is one pixel.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width +
         "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height + "\" font-family=\"" + kFonts +
         "\">\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
}

std::string Text(const std::string& x, const std::string& y, const std::string& text, const std::string& attributes) {
  // Cleaning comes before escaping, so the escaped text is built from allowed code points only;
  // `attributes` are inserted unescaped.
  return "<text x=\"" + x + "\" y=\"" + y + "\"" + attributes + ">" + EscapeXml(CleanUtf8(text)) + "</text>\n";
}

}  // namespace

std::string SvgNumber(int value) { return std::to_string(value); }

// Two decimals always: 12.5 is written "12.50".
std::string SvgNumber(double value) { return FormatFixed(value, 2); }

std::string SvgDocumentStart(int width, int height) { return DocumentStart(SvgNumber(width), SvgNumber(height)); }

std::string SvgDocumentStart(double width, double height) { return DocumentStart(SvgNumber(width), SvgNumber(height)); }

std::string SvgDocumentEnd() { return "</svg>\n"; }

std::string SvgText(int x, int y, const std::string& text, const std::string& attributes) {
  return Text(SvgNumber(x), SvgNumber(y), text, attributes);
}

std::string SvgText(double x, double y, const std::string& text, const std::string& attributes) {
  return Text(SvgNumber(x), SvgNumber(y), text, attributes);
}

std::string SvgProblemLine(int x, int y, const std::string& text) { return SvgText(x, y, text, kProblemAttributes); }

std::string SvgProblemLine(double x, double y, const std::string& text) {
  return SvgText(x, y, text, kProblemAttributes);
}

std::string CleanUtf8(const std::string& text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    unsigned codePoint = NextCodePoint(text, i);
    // Tab is the only control character below 0x20 that is kept; newline and carriage return are
    // dropped as well.
    bool allowed = codePoint >= 0x20 || codePoint == '\t';
    // U+FFFE and U+FFFF are not XML characters, so they become U+FFFD.
    if (codePoint == 0xfffe || codePoint == 0xffff) codePoint = 0xfffd;
    if (allowed) AppendUtf8(out, codePoint);
  }
  return out;
}

std::string EscapeXml(const std::string& text) {
  std::string out;
  // Works byte by byte, which suits UTF-8 because these five characters never occur inside a
  // multibyte sequence.
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}
