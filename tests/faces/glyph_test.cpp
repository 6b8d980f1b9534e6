#include "app/faces/glyph.h"

#include <gtest/gtest.h>

#include <string>

#include "app/faces/svg_writer.h"

namespace velmora {
namespace {

std::string svgOf(const DisplayList& list) {
  std::string out;
  appendSvgElements(out, list);
  return out;
}

TEST(GlyphTest, EveryKindDrawsOneElement) {
  EXPECT_EQ(glyphKinds().size(), 22u);
  for (std::string_view kind : glyphKinds()) {
    DisplayList list;
    Glyph(list, kind, 100, 100, 22, "#123456");
    EXPECT_EQ(list.size(), 1u) << kind;
  }
}

TEST(GlyphTest, UnknownKindsDrawNothing) {
  for (std::string_view kind : {"", "Cross", "cross ", "lamb", "\xFF"}) {
    DisplayList list;
    Glyph(list, kind, 100, 100, 22, "#123456");
    EXPECT_TRUE(list.empty()) << kind;
  }
}

TEST(GlyphTest, StrokedGlyphsShareTheirStrokeInOneGroup) {
  DisplayList list;
  Glyph(list, "cross", 50, 60, 20, "#aa0000");
  EXPECT_EQ(svgOf(list),
            "<g fill=\"none\" stroke=\"#aa0000\" stroke-width=\"2.6\" stroke-linecap=\"round\" "
            "stroke-linejoin=\"round\">\n"
            "<line x1=\"50\" y1=\"50\" x2=\"50\" y2=\"70\"/>\n"
            "<line x1=\"44\" y1=\"57.5\" x2=\"56\" y2=\"57.5\"/>\n"
            "</g>\n");
}

TEST(GlyphTest, StrokeWidthIsRoundedToTwoDecimals) {
  DisplayList list;
  Glyph(list, "leaf", 0, 0, 0.14 * 424, "#000000");  // 59.36 * 0.13 = 7.7168
  EXPECT_EQ(*list[0].paint.strokeWidth, 7.72);
}

TEST(GlyphTest, FilledGlyphs) {
  DisplayList list;
  Glyph(list, "star", 100, 100, 20, "#ffcc00");
  EXPECT_EQ(svgOf(list),
            "<polygon points=\"100,90.5 102.83,97.17 109.5,100 102.83,102.83 100,109.5 "
            "97.17,102.83 90.5,100 97.17,97.17\" fill=\"#ffcc00\"/>\n");
  list.clear();
  Glyph(list, "flame", 0, 0, 2, "#ff0000");
  EXPECT_EQ(svgOf(list),
            "<path d=\"M0 -1 C0.75 -0.3 0.55 0.9 0 1 C-0.55 0.9 -0.75 -0.3 0 -1 Z\" "
            "fill=\"#ff0000\"/>\n");
}

// The moon is a crescent opening to the right: its outer edge the left half circle of
// radius 0.9 r, its inner edge returning between the same horns less far to the left.
TEST(GlyphTest, MoonIsAVisibleCrescent) {
  DisplayList list;
  Glyph(list, "moon", 100, 100, 22, "#eeeeee");
  EXPECT_EQ(svgOf(list),
            "<path d=\"M100 90.1 A9.9 9.9 0 0 0 100 109.9 A4.4 9.9 0 0 1 100 90.1 Z\" "
            "fill=\"#eeeeee\"/>\n");
  // At its middle the crescent is (0.9 − 0.4) r thick: 5.5 units at size 22.
}

TEST(GlyphTest, KeysAreTwoGroupsTurnedAboutTheCentre) {
  DisplayList list;
  Glyph(list, "keys", 10, 20, 2, "#000000");
  const auto& keys = std::get<Group>(list[0].shape);
  ASSERT_EQ(keys.children.size(), 2u);
  EXPECT_EQ(svgOf({keys.children[0]}),
            "<g transform=\"rotate(-30 10 20)\">\n"
            "<circle cx=\"10\" cy=\"19.45\" r=\"0.3\"/>\n"
            "<line x1=\"10\" y1=\"19.75\" x2=\"10\" y2=\"20.85\"/>\n"
            "<line x1=\"10\" y1=\"20.5\" x2=\"10.4\" y2=\"20.5\"/>\n"
            "<line x1=\"10\" y1=\"20.8\" x2=\"10.4\" y2=\"20.8\"/>\n"
            "</g>\n");
  const auto& second = std::get<Group>(keys.children[1].shape);
  EXPECT_EQ(std::get<Rotate>(keys.children[1].transform[0]).degrees, 30);
  EXPECT_DOUBLE_EQ(std::get<Line>(second.children[2].shape).x2, 9.6);
}

TEST(GlyphTest, SunriseAndSunsetDifferOnlyInTheirRays) {
  DisplayList sunrise, sunset;
  Glyph(sunrise, "sunrise", 0, 0, 2, "#000000");
  Glyph(sunset, "sunset", 0, 0, 2, "#000000");
  const auto& rise = std::get<Group>(sunrise[0].shape).children;
  const auto& set = std::get<Group>(sunset[0].shape).children;
  ASSERT_EQ(rise.size(), 5u);
  ASSERT_EQ(set.size(), 5u);
  EXPECT_EQ(std::get<Path>(rise[1].shape).d, "M-0.55 0.55 A0.55 0.55 0 0 1 0.55 0.55");
  EXPECT_EQ(std::get<Path>(set[1].shape).d, std::get<Path>(rise[1].shape).d);
  const Line& level = std::get<Line>(set[3].shape);
  EXPECT_EQ(level.y1, level.y2);  // the side rays of the sunset are level
}

}  // namespace
}  // namespace velmora
