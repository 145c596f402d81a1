#include "preview/svg_document.h"

#include "frame/number_text.h"

namespace {

constexpr char kFonts[] = "IPAGothic, 'IPAexGothic', 'Noto Sans CJK JP', sans-serif";
constexpr char kProblemAttributes[] = " font-size=\"13\" fill=\"#b00000\"";

std::string DocumentStart(const std::string& width, const std::string& height) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width +
         "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height + "\" font-family=\"" + kFonts +
         "\">\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
}

std::string Text(const std::string& x, const std::string& y, const std::string& text, const std::string& attributes) {
  return "<text x=\"" + x + "\" y=\"" + y + "\"" + attributes + ">" + EscapeXml(CleanUtf8(text)) + "</text>\n";
}

void AppendUtf8(std::string& out, unsigned codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xc0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3f));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xe0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (codePoint & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (codePoint & 0x3f));
  }
}

// The code point of the UTF-8 sequence at `text[i]`, advancing `i`; one byte
// and U+FFFD for a broken, overlong or surrogate sequence.
unsigned NextCodePoint(const std::string& text, size_t& i) {
  constexpr unsigned kReplacement = 0xfffd;
  unsigned char lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int length = lead >= 0xc2 && lead <= 0xdf ? 2 : lead >= 0xe0 && lead <= 0xef ? 3 : lead >= 0xf0 && lead <= 0xf4 ? 4 : 0;
  if (length == 0 || i + static_cast<size_t>(length - 1) > text.size()) return kReplacement;
  unsigned codePoint = lead & (0x7f >> length);
  for (int k = 1; k < length; ++k) {
    unsigned char next = static_cast<unsigned char>(text[i + static_cast<size_t>(k - 1)]);
    if ((next & 0xc0) != 0x80) return kReplacement;
    codePoint = (codePoint << 6) | (next & 0x3f);
  }
  static const unsigned kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (codePoint < kSmallest[length] || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff)) {
    return kReplacement;
  }
  i += static_cast<size_t>(length - 1);
  return codePoint;
}

}  // namespace

std::string SvgNumber(int value) { return std::to_string(value); }

std::string SvgNumber(double value) { return FormatFixed(value, 2); }

std::string SvgDocumentStart(int width, int height) { return DocumentStart(SvgNumber(width), SvgNumber(height)); }

std::string SvgDocumentStart(double width, double height) {
  return DocumentStart(SvgNumber(width), SvgNumber(height));
}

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
    bool allowed = codePoint >= 0x20 || codePoint == '\t';
    if (codePoint == 0xfffe || codePoint == 0xffff) codePoint = 0xfffd;
    if (allowed) AppendUtf8(out, codePoint);
  }
  return out;
}

std::string EscapeXml(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

