/*
 * Builds elements by hand, turns them into SVG text and compares the result with the exact markup
 * expected. The order of attributes, the spacing and the closing newlines are therefore all
 * pinned, and a harmless-looking change in the writer's output shows up here. Most tests go
 * through svgOf, which serializes a single element. The whole document and the name lookups are
 * checked by direct calls at the end.
 */
#include "app/faces/svg_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "app/faces/svg_attributes.h"

namespace velmora {
namespace {

// Starts from an empty string, so the result is exactly what appendSvgElements adds for a list of
// one, trailing newline included.
std::string svgOf(const Element& element) {
  std::string out;
  appendSvgElements(out, {element});
  return out;
}

// Each primitive with the attributes it uses, in the writer's fixed order.
TEST(SvgWriter, WritesEachPrimitive) {
  struct Case {
    Element element;
    const char* expected;
  };
  // Paint members left unset write no attribute, as the bare ellipse shows, and a rect without
  // radii leaves out rx and ry. Polygon points take a comma inside a pair and a space between
  // pairs, while dash lengths are joined by spaces.
  const Case cases[] = {
      {{Circle{500, 500, 499}, Paint{.fill = "#111111"}},
       "<circle cx=\"500\" cy=\"500\" r=\"499\" fill=\"#111111\"/>\n"},
      {{Ellipse{1, 2, 3, 4.5}}, "<ellipse cx=\"1\" cy=\"2\" rx=\"3\" ry=\"4.5\"/>\n"},
      {{Line{0, 0.5, 10, 20}, Paint{.stroke = "#222222", .strokeWidth = 2,
                                    .strokeLinecap = LineCap::butt}},
       "<line x1=\"0\" y1=\"0.5\" x2=\"10\" y2=\"20\" stroke=\"#222222\" stroke-width=\"2\" "
       "stroke-linecap=\"butt\"/>\n"},
      {{Path{"M0 0 L1 1"}, Paint{.fill = "none", .stroke = "#333333",
                                 .strokeLinejoin = LineJoin::round}},
       "<path d=\"M0 0 L1 1\" fill=\"none\" stroke=\"#333333\" stroke-linejoin=\"round\"/>\n"},
      {{Polygon{{{495, 25.84}, {505, 25.84}, {500, 35.84}}}, Paint{.fill = "#c9a24a"}},
       "<polygon points=\"495,25.84 505,25.84 500,35.84\" fill=\"#c9a24a\"/>\n"},
      {{Rect{1, 2, 30, 40, 5, 6}}, "<rect x=\"1\" y=\"2\" width=\"30\" height=\"40\" rx=\"5\" ry=\"6\"/>\n"},
      {{Rect{1, 2, 30, 40}}, "<rect x=\"1\" y=\"2\" width=\"30\" height=\"40\"/>\n"},
      {{Circle{0, 0, 1}, Paint{.stroke = "#444444", .strokeDasharray = {12, 10}, .opacity = 0.8}},
       "<circle cx=\"0\" cy=\"0\" r=\"1\" stroke=\"#444444\" stroke-dasharray=\"12 10\" "
       "opacity=\"0.8\"/>\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(svgOf(c.element), c.expected);
}

TEST(SvgWriter, WritesTextCentredOrOnItsBaseline) {
  EXPECT_EQ(svgOf({Text{500, 26, "JAN", 14, FontWeight::bold, 1}, Paint{.fill = "#000000"}}),
            "<text x=\"500\" y=\"26\" font-size=\"14\" font-weight=\"700\" letter-spacing=\"1\" "
            "text-anchor=\"middle\" dominant-baseline=\"central\" fill=\"#000000\">JAN</text>\n");
  // The alphabetic baseline writes no dominant-baseline, unlike the centred text above, and a
  // letter spacing of 0 is left out too.
  EXPECT_EQ(svgOf({Text{1, 2, "α", 7.8, FontWeight::bold, 0, TextBaseline::alphabetic},
                   Paint{.fill = "#cccccc", .stroke = "#111111", .strokeWidth = 0.15}}),
            "<text x=\"1\" y=\"2\" font-size=\"7.8\" font-weight=\"700\" text-anchor=\"middle\" "
            "fill=\"#cccccc\" stroke=\"#111111\" stroke-width=\"0.15\">α</text>\n");
  // Weight 400 is the default and is not written.
  EXPECT_EQ(svgOf({Text{0, 0, "x", 10}}),
            "<text x=\"0\" y=\"0\" font-size=\"10\" text-anchor=\"middle\" "
            "dominant-baseline=\"central\">x</text>\n");
}

TEST(SvgWriter, EscapesTextAndAttributes) {
  // Every character of the input is escaped once: were "<" replaced before "&", the result would
  // hold "&amp;lt;". A bare quote in the fill would end the attribute early.
  EXPECT_EQ(svgOf({Text{0, 0, "Alpha & <Omega> \"x\"", 10}, Paint{.fill = "a\"b"}}),
            "<text x=\"0\" y=\"0\" font-size=\"10\" text-anchor=\"middle\" "
            "dominant-baseline=\"central\" fill=\"a&quot;b\">Alpha &amp; &lt;Omega&gt; "
            "&quot;x&quot;</text>\n");
}

TEST(SvgWriter, WritesGroupsWithTransformsAndPicks) {
  // SVG applies the rightmost step first, so the hand turns about 500,500 and is then shifted. The
  // pivot itself stays put in the turn and lands on 510,480.
  Element hand{Group{{{Line{500, 510, 500, 100}}}},
               Paint{.stroke = "#ffffff", .strokeWidth = 4, .strokeLinecap = LineCap::round},
               {Translate{10, -20}, Rotate{123.46, 500, 500}}, std::nullopt, Taps::passThrough};
  EXPECT_EQ(svgOf(hand),
            "<g stroke=\"#ffffff\" stroke-width=\"4\" stroke-linecap=\"round\" "
            "transform=\"translate(10 -20) rotate(123.46 500 500)\" pointer-events=\"none\">\n"
            "<line x1=\"500\" y1=\"510\" x2=\"500\" y2=\"100\"/>\n"
            "</g>\n");
  // A group without children closes itself. The pick's key becomes data-key here, and the face
  // pick below has no key and so writes data-pick alone.
  EXPECT_EQ(svgOf({Group{}, Paint{.opacity = 0.85}, {}, PickEvent{PickType::fest, "easter"}}),
            "<g opacity=\"0.85\" data-pick=\"fest\" data-key=\"easter\"/>\n");
  EXPECT_EQ(svgOf({Circle{1, 1, 1}, {}, {}, PickEvent{PickType::face}}),
            "<circle cx=\"1\" cy=\"1\" r=\"1\" data-pick=\"face\"/>\n");
}

// The other one of a pair: the same shapes in a group mirrored about x = 0.
TEST(SvgWriter, WritesMirroredGroups) {
  // The scale acts first and the translation second: the centre -20,5 flips to 20,5 and then lands
  // on 520,385.
  Element mirrored{Group{{{Circle{-20, 5, 3}}}}, {}, {Translate{500, 380}, Scale{-1, 1}}};
  EXPECT_EQ(svgOf(mirrored),
            "<g transform=\"translate(500 380) scale(-1 1)\">\n"
            "<circle cx=\"-20\" cy=\"5\" r=\"3\"/>\n"
            "</g>\n");
}

TEST(SvgWriter, DocumentShowsTheCanvasAtTheGivenSize) {
  // The size sets only width and height; the viewBox stays 1000 units wide. At 48 pixels a radius
  // of 10 units is drawn as 0.48 pixels.
  EXPECT_EQ(svgDocument({{Circle{500, 500, 10}}}, 48),
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" "
            "viewBox=\"0 0 1000 1000\">\n"
            "<circle cx=\"500\" cy=\"500\" r=\"10\"/>\n"
            "</svg>\n");
}

TEST(SvgWriter, TagNamesAndPickNames) {
  EXPECT_EQ(svgTagName(Group{}), "g");
  EXPECT_EQ(svgTagName(Text{}), "text");
  // Paired with names by index. A new pick type needs an entry in both arrays and a higher loop
  // bound, or it goes unchecked.
  const PickType types[] = {PickType::season, PickType::month, PickType::fest, PickType::date,
                            PickType::week,   PickType::prayer, PickType::face};
  const char* names[] = {"season", "month", "fest", "date", "week", "prayer", "face"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(pickTypeName(types[i]), names[i]);
}

}  // namespace
}  // namespace velmora
