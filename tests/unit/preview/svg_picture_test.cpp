#include "preview/svg_picture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(RenderSvg, DrawsEveryKindInItsColor) {
  CPicture picture;
  picture.title = "kessra /T5-2 <&>";
  picture.selection.picked.push_back({"hp1-", CPoint2D(0, 0)});
  picture.selection.segments.push_back({CPoint2D(0, 0), CPoint2D(100, 0)});
  picture.result.segments.push_back({CPoint2D(0, 10), CPoint2D(100, 10)});
  picture.result.marks.push_back(CPoint2D(50, 50));
  picture.result.arcs.push_back({CPoint2D(50, 50), 10.0, 350.0, 20.0});
  picture.result.arcs.push_back({CPoint2D(50, 50), 20.0, 0.0, 360.0});
  picture.result.arcs.push_back({CPoint2D(50, 50), 30.0, 0.0, 270.0});
  picture.result.solids.push_back({{CPoint2D(0, 0), CPoint2D(1, 0), CPoint2D(1, 1), CPoint2D(0, 1)}});
  picture.captions.push_back(
      "\xe5\xb7\xbe\xe3\x80\x80"
      "3.000000");
  picture.messages.push_back("Kessra: \x82");
  std::string svg = RenderSvg(picture);
  EXPECT_EQ(svg, RenderSvg(picture));  // the same bytes every time
  EXPECT_NE(svg.find("kessra /T5-2 &lt;&amp;&gt;"), std::string::npos);
  EXPECT_EQ(Count(svg, "<line "), 2u);
  EXPECT_EQ(Count(svg, "<polygon "), 1u);
  EXPECT_EQ(Count(svg, " A"), 2u);                    // two arcs as paths, the full circle as a circle
  EXPECT_NE(svg.find(" 0 0 0 "), std::string::npos);  // the short arc: small, counter-clockwise
  EXPECT_NE(svg.find(" 0 1 0 "), std::string::npos);  // the 270 degrees: large, counter-clockwise
  EXPECT_NE(svg.find("\xe5\xb7\xbe\xe3\x80\x80"
                     "3.000000"),
            std::string::npos);
  EXPECT_NE(svg.find("Kessra: \xef\xbf\xbd"), std::string::npos);
  EXPECT_NE(svg.find("stroke=\"#9a9a9a\""), std::string::npos);
}

// Figures beyond 1e12 either way are left out of the picture: it is the
// picture of the rest, to the byte, however far away they lie.
TEST(RenderSvg, FiguresBeyondTheDrawableLimitAreLeftOut) {
  CPicture picture;
  picture.selection.picked.push_back({"hp1-", CPoint2D(0, 0)});
  picture.result.segments.push_back({CPoint2D(0, 10), CPoint2D(100, 10)});
  picture.captions.push_back("x");
  CPicture far = picture;
  far.selection.picked.push_back({"hp2-", CPoint2D(0, -2e12)});
  far.result.segments.push_back({CPoint2D(100, 10), CPoint2D(2.1e18, 1.2e18)});
  far.result.segments.push_back({CPoint2D(-1.7e308, 0), CPoint2D(1.7e308, 0)});
  far.result.marks.push_back(CPoint2D(1e300, 0));
  far.result.arcs.push_back({CPoint2D(0, 0), 1.7e308, 0.0, 90.0});
  far.result.solids.push_back({{CPoint2D(0, 0), CPoint2D(1, 0), CPoint2D(1, 1e13), CPoint2D(0, 1)}});
  EXPECT_EQ(RenderSvg(far), RenderSvg(picture));
}

TEST(RenderSvg, EmptyAndDegenerateDrawingsStillFitAView) {
  CPicture empty;
  EXPECT_NE(RenderSvg(empty).find("</svg>"), std::string::npos);
  CPicture point;
  point.result.marks.push_back(CPoint2D(1e12, -1e12));
  std::string svg = RenderSvg(point);
  EXPECT_EQ(svg.find("nan"), std::string::npos);
  EXPECT_EQ(svg.find("inf"), std::string::npos);
}

}  // namespace

// A page keeps the frame of its first picture while the drawing changes:
// a figure added far away neither moves nor scales the view, and is clipped
// to the drawing's area. An empty drawing shown through a box gets that box.
TEST(RenderSvg, AKeptFrameStaysWhateverTheFigures) {
  CPicture picture;
  picture.selection.segments.push_back({CPoint2D(0, 0), CPoint2D(100, 50)});
  const CPictureFrame fitted = PictureFrame(picture);
  EXPECT_GT(fitted.height, 0.0);
  CPictureView kept;
  kept.frame = fitted;
  picture.selection.segments.push_back({CPoint2D(0, 0), CPoint2D(1e6, 0)});
  const CPictureFrame frame = PictureFrame(picture, kept);
  EXPECT_EQ(frame.scale, fitted.scale);
  EXPECT_EQ(frame.left, fitted.left);
  EXPECT_EQ(frame.top, fitted.top);
  EXPECT_EQ(frame.height, fitted.height);
  EXPECT_NE(RenderSvg(picture, kept).find("clip-path=\"url(#drawing-area)\""), std::string::npos);
  EXPECT_EQ(RenderSvg(picture).find("clip-path"), std::string::npos);  // cadpreview's picture: fitted, whole

  CPicture empty;
  CPictureView box;
  box.box = CBounds();
  box.box->Add(CPoint2D(0, 0));
  box.box->Add(CPoint2D(100, 60));
  const CPictureFrame boxed = PictureFrame(empty, box);
  EXPECT_GT(boxed.scale, 1.0);  // 100 units over most of the picture's width
  EXPECT_LT(boxed.scale, 10.0);
}
