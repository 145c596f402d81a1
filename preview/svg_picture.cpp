/*
 * Draws a CPicture as one SVG page 720 pixels wide: a bold title, the drawing area, a scale bar,
 * then caption lines and red problem lines. A CView maps drawing units to pixels. It is fitted to
 * the bounds of the selection and result or to an asked box, or rebuilt from a frame that
 * PictureFrame gave out, so a later picture can reuse the same mapping. RenderSvg draws the
 * selection in grey before the result in black, then stacks the text lines below, adding each
 * line's height to a running y that sets the page's height.
 */
#include "preview/svg_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/fmath.h"
#include "frame/number_text.h"
#include "preview/svg_document.h"

namespace {

constexpr double kWidth = 720.0;  // the picture's width in pixels
constexpr double kMargin = 20.0;
constexpr double kTitleHeight = 34.0;
// The drawing area is never taller than this; a tall drawing is shrunk to fit and comes out
// narrower than the page.
constexpr double kMostDrawingHeight = 520.0;
constexpr double kScaleBarHeight = 34.0;
constexpr double kTextLineHeight = 20.0;
constexpr double kMarkSize = 4.0;  // half the arm of a point mark's cross
constexpr char kSelectionColor[] = "#9a9a9a";

// Drawing units to pixels: y up in the drawing, down in the picture.
class CView {
 public:
  // Fitted to `bounds` (empty: the origin) below `top`.
  CView(CBounds bounds, double top) {
    // An empty drawing is viewed around the origin, which keeps the scale below finite.
    if (bounds.Empty()) bounds.Add(CPoint2D(0.0, 0.0));
    // A line or a point still gets a view of some size around it.
    double span = std::max({bounds.maxX - bounds.minX, bounds.maxY - bounds.minY, 1e-9});
    // A side shorter than a tenth of the longer one is widened to that tenth, so a horizontal
    // segment 100 long gets a view 10 high.
    double width = std::max(bounds.maxX - bounds.minX, span * 0.1);
    double height = std::max(bounds.maxY - bounds.minY, span * 0.1);
    double centerX = (bounds.minX + bounds.maxX) / 2.0;
    double centerY = (bounds.minY + bounds.maxY) / 2.0;
    const double padding = 0.06;  // room for marks and labels at the edges
    width *= 1.0 + 2.0 * padding;
    height *= 1.0 + 2.0 * padding;
    double available = kWidth - 2.0 * kMargin;
    // Example: bounds 0..100 by 0..50 pad to 112 by 56, so the scale is min(680/112, 520/56) =
    // 6.07 pixels per unit and the area is 340 pixels high.
    m_scale = std::min(available / width, kMostDrawingHeight / height);
    m_height = height * m_scale;
    // These offsets put the bounds' center at the middle of the available width and of the area
    // below `top`; in the example X(0) is 56.4 and Y(50) is 52.2.
    m_left = kMargin + available / 2.0 - centerX * m_scale;
    m_top = top + m_height / 2.0 + centerY * m_scale;
  }

  explicit CView(const CPictureFrame& frame)
      : m_scale(frame.scale), m_height(frame.height), m_left(frame.left), m_top(frame.top) {}

  // The frame holds exactly the four values the frame constructor takes back, so a view
  // round-trips unchanged.
  CPictureFrame Frame() const { return {m_scale, m_left, m_top, m_height}; }
  double X(double x) const { return m_left + x * m_scale; }
  double Y(double y) const { return m_top - y * m_scale; }
  double Scale() const { return m_scale; }
  double Height() const { return m_height; }

 private:
  double m_scale = 1.0;
  double m_height = 0.0;
  double m_left = 0.0;
  double m_top = 0.0;
};

std::string Number(double value) { return SvgNumber(value); }

std::string XY(const CView& view, const CPoint2D& p) { return Number(view.X(p.x)) + "," + Number(view.Y(p.y)); }

std::string LineElement(const CView& view, const CPoint2D& a, const CPoint2D& b) {
  return "<line x1=\"" + Number(view.X(a.x)) + "\" y1=\"" + Number(view.Y(a.y)) + "\" x2=\"" + Number(view.X(b.x)) +
         "\" y2=\"" + Number(view.Y(b.y)) + "\"/>\n";
}

// Counter-clockwise in the drawing is clockwise on the screen: sweep flag 0.
std::string ArcElement(const CView& view, const CArc& arc) {
  double r = arc.radius * view.Scale();
  // A sweep of 360 degrees or more is written as a whole circle, since an SVG arc whose ends meet
  // draws nothing.
  if (arc.sweepDegrees >= 360.0) {
    return "<circle cx=\"" + Number(view.X(arc.center.x)) + "\" cy=\"" + Number(view.Y(arc.center.y)) + "\" r=\"" +
           Number(r) + "\"/>\n";
  }
  if (arc.sweepDegrees <= 0.0 || r <= 0.0) return "";
  CPoint2D from = PointAtDegrees(arc.center, arc.radius, arc.startDegrees);
  CPoint2D to = PointAtDegrees(arc.center, arc.radius, arc.startDegrees + arc.sweepDegrees);
  // The large-arc flag is set only for sweeps above 180 degrees.
  return "<path d=\"M" + XY(view, from) + " A" + Number(r) + "," + Number(r) + " 0 " +
         (arc.sweepDegrees > 180.0 ? "1" : "0") + " 0 " + XY(view, to) + "\"/>\n";
}

std::string CrossElement(const CView& view, const CPoint2D& p) {
  double x = view.X(p.x);
  double y = view.Y(p.y);
  return "<path d=\"M" + Number(x - kMarkSize) + "," + Number(y) + " H" + Number(x + kMarkSize) + " M" + Number(x) +
         "," + Number(y - kMarkSize) + " V" + Number(y + kMarkSize) + "\"/>\n";
}

std::string SolidElement(const CView& view, const CSolid& solid) {
  std::string points;
  for (const CPoint2D& p : solid.corners) points += (points.empty() ? "" : " ") + XY(view, p);
  return "<polygon points=\"" + points + "\"/>\n";
}

std::string DrawingGroup(const CView& view, const CDrawing& drawing, const std::string& color,
                         const std::string& strokeWidth) {
  std::string svg = "<g fill=\"none\" stroke=\"" + color + "\" stroke-width=\"" + strokeWidth +
                    "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
  for (const CSegment& s : drawing.segments) svg += LineElement(view, s.from, s.to);
  for (const CArc& arc : drawing.arcs) svg += ArcElement(view, arc);
  for (const CPoint2D& p : drawing.marks) svg += CrossElement(view, p);
  // Solids get a nested group that fills them in the drawing's color; all other figures stay
  // unfilled.
  if (!drawing.solids.empty()) {
    svg += "<g fill=\"" + color + "\">\n";
    for (const CSolid& solid : drawing.solids) svg += SolidElement(view, solid);
    svg += "</g>\n";
  }
  svg += "</g>\n";
  // Picked points come after the group closes: filled dots of radius 3, each with its key 5 pixels
  // up and to the right.
  for (const CPickedPoint& p : drawing.picked) {
    svg += "<circle cx=\"" + Number(view.X(p.at.x)) + "\" cy=\"" + Number(view.Y(p.at.y)) + "\" r=\"3\" fill=\"" +
           color + "\"/>\n";
    svg += SvgText(view.X(p.at.x) + 5.0, view.Y(p.at.y) - 5.0, p.key, " font-size=\"11\" fill=\"" + color + "\"");
  }
  return svg;
}

// The longest of 1, 2 or 5 times a power of ten that fits into `most`.
double RoundLength(double most) {
  // For example, 450 gives power 100; 500 does not fit, 200 does. 173 gives 100.
  double power = std::pow(10.0, std::floor(std::log10(most)));
  for (double step : {5.0, 2.0}) {
    if (step * power <= most) return step * power;
  }
  return power;
}

std::string ScaleBar(const CView& view, double y) {
  // The bar aims at a quarter of the available width, 170 pixels, taken to drawing units and
  // rounded down to a round length, which its label then shows.
  double length = RoundLength((kWidth - 2.0 * kMargin) / 4.0 / view.Scale());
  double x0 = kMargin;
  double x1 = kMargin + length * view.Scale();
  std::string svg = "<g stroke=\"#000\" stroke-width=\"1.5\">\n";
  svg += "<path d=\"M" + Number(x0) + "," + Number(y - 5.0) + " V" + Number(y) + " H" + Number(x1) + " V" +
         Number(y - 5.0) + "\" fill=\"none\"/>\n</g>\n";
  svg += SvgText(x1 + 6.0, y + 4.0, FormatGeneral(length, 6), " font-size=\"12\"");
  return svg;
}

CView ViewOf(const CDrawing& selection, const CDrawing& result, const CPictureView& asked) {
  // A given frame wins over a box, and a box wins over the figures' own bounds.
  if (asked.frame) return CView(*asked.frame);
  if (asked.box) return CView(*asked.box, kTitleHeight);
  CBounds bounds;
  AddDrawing(bounds, selection);
  AddDrawing(bounds, result);
  return CView(bounds, kTitleHeight);
}

// The drawing's figures kept within its area, for a view not fitted to them.
std::string ClippedFigures(const CView& view, const std::string& figures) {
  // The clip spans the full width from the title's bottom for the view's height, because an asked
  // view may leave figures outside the area.
  return "<clipPath id=\"drawing-area\"><rect x=\"0\" y=\"" + Number(kTitleHeight) + "\" width=\"" + Number(kWidth) +
         "\" height=\"" + Number(view.Height()) + "\"/></clipPath>\n" + "<g clip-path=\"url(#drawing-area)\">\n" +
         figures + "</g>\n";
}

}  // namespace

CPictureFrame PictureFrame(const CPicture& picture, const CPictureView& view) {
  // Uses the same drawable parts and the same choice of view as RenderSvg, so the frame matches
  // the drawn picture.
  return ViewOf(DrawablePart(picture.selection), DrawablePart(picture.result), view).Frame();
}

std::string RenderSvg(const CPicture& picture, const CPictureView& asked) {
  const double drawingTop = kTitleHeight;
  const CDrawing selection = DrawablePart(picture.selection);
  const CDrawing result = DrawablePart(picture.result);
  const CView view = ViewOf(selection, result, asked);
  // The scale bar has a band below the drawing area, with its baseline 10 pixels above the band's
  // end; each caption and message adds 20 pixels.
  double y = drawingTop + view.Height() + kScaleBarHeight;
  const double scaleBarY = y - 10.0;
  std::string texts;
  for (const std::string& caption : picture.captions) {
    y += kTextLineHeight;
    texts += SvgText(kMargin, y, caption, " font-size=\"15\"");
  }
  for (const std::string& message : picture.messages) {
    y += kTextLineHeight;
    texts += SvgProblemLine(kMargin, y, message);
  }
  const double height = y + kMargin;

  std::string svg = SvgDocumentStart(kWidth, height);
  svg += SvgText(kMargin, 22.0, picture.title, " font-size=\"16\" font-weight=\"bold\"");
  const std::string figures =
      DrawingGroup(view, selection, kSelectionColor, "1.2") + DrawingGroup(view, result, "#000", "1.5");
  // Only asked views are clipped; a fitted view already surrounds its figures.
  svg += asked.box || asked.frame ? ClippedFigures(view, figures) : figures;
  svg += ScaleBar(view, scaleBarY);
  svg += texts;
  svg += SvgDocumentEnd();
  return svg;
}
