// The parts of an SVG document that every picture of the preview is made of:
// the document's start and end (size, fonts, white ground), text elements
// with their text made safe, and the red lines that name problems. The
// picture of a run and the sheet of a menu are both written with these, so
// they look alike and escape alike.
#ifndef PREVIEW_SVG_DOCUMENT_H_
#define PREVIEW_SVG_DOCUMENT_H_

#include <string>

// A coordinate or size as the document writes it: whole numbers as they are,
// others with two decimals ("12.50").
std::string SvgNumber(int value);
std::string SvgNumber(double value);

// The XML declaration, the opening svg element of `width` by `height` pixels
// with the preview's font family, and a white ground.
std::string SvgDocumentStart(int width, int height);
std::string SvgDocumentStart(double width, double height);

// The closing svg element.
std::string SvgDocumentEnd();

// A text element at (x, y) holding `text` (UTF-8, made clean and escaped);
// `attributes` follow the position as written, each with a blank before it.
std::string SvgText(int x, int y, const std::string& text, const std::string& attributes);
std::string SvgText(double x, double y, const std::string& text, const std::string& attributes);

// A line below the drawing that names a problem, in red.
std::string SvgProblemLine(int x, int y, const std::string& text);
std::string SvgProblemLine(double x, double y, const std::string& text);

// `text` as valid UTF-8 that XML accepts: broken sequences become U+FFFD,
// control characters other than tab are dropped.
std::string CleanUtf8(const std::string& text);

// `text` with &, <, >, " and ' written as XML entities.
std::string EscapeXml(const std::string& text);

#endif  // PREVIEW_SVG_DOCUMENT_H_
