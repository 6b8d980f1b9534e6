// Colour mixing, the derived palettes the themes are known by, and the fall-back of keys
// that name no theme.
#include <gtest/gtest.h>

#include <set>

#include "app/core/color.h"
#include "app/core/palette.h"
#include "app/core/themes.h"

namespace velmora {
namespace {

TEST(Color, MixRoundsHalvesUpAndClamps) {
  EXPECT_EQ(mixColor("#000000", "#ffffff", 0.5), "#808080");  // 127.5 rounds up
  EXPECT_EQ(mixColor("#0f1a12", "#ffffff", 0.06), "#1d2820");
  EXPECT_EQ(mixColor("#102030", "#102030", 0.7), "#102030");
  EXPECT_EQ(mixColor("#000000", "#ffffff", 1.5), "#ffffff");
  EXPECT_EQ(mixColor("#ffffff", "#000000", -1), "#ffffff");
  EXPECT_EQ(mixColor("#ABCDEF", "#abcdef", 0), "#abcdef");  // upper case in, lower case out
}

TEST(Color, AlphaIsPlainDecimal) {
  EXPECT_EQ(withAlpha("#1d2820", 0.86), "rgba(29,40,32,0.86)");
  EXPECT_EQ(withAlpha("#f1f4ec", 0.92), "rgba(241,244,236,0.92)");
  EXPECT_EQ(withAlpha("#000000", 1), "rgba(0,0,0,1)");
  EXPECT_EQ(withAlpha("#000000", 0.5), "rgba(0,0,0,0.5)");
  EXPECT_EQ(withAlpha("#000000", 0.125), "rgba(0,0,0,0.125)");
  EXPECT_EQ(withAlpha("#000000", 2), "rgba(0,0,0,1)");
}

TEST(Color, BadColoursCountAsBlack) {
  for (const char* bad : {"", "#fff", "123456", "#12345g", "#1234567", "rgba(1,2,3,1)"}) {
    EXPECT_FALSE(parseHexColor(bad).has_value()) << bad;
    EXPECT_EQ(mixColor(bad, "#000000", 0.5), "#000000") << bad;
    EXPECT_EQ(withAlpha(bad, 0.5), "rgba(0,0,0,0.5)") << bad;
  }
}

TEST(Palette, DerivedThemesHaveTheirKnownValues) {
  const Palette forest = paletteFor("forest");
  EXPECT_EQ(forest.bg, "#0f1a12");
  EXPECT_EQ(forest.bg2, "#1d2820");
  EXPECT_EQ(forest.bgEdge, "#09100b");
  EXPECT_EQ(forest.face, "#162119");
  EXPECT_EQ(forest.ink, "#e6f0e8");
  EXPECT_EQ(forest.inkDim, "#8c968e");
  EXPECT_EQ(forest.inkFaint, "#616b63");
  EXPECT_EQ(forest.line, "#3e4941");
  EXPECT_EQ(forest.hair, "#29342c");
  EXPECT_EQ(forest.gold, "#6fbf85");
  EXPECT_EQ(forest.goldDim, "#4d855d");
  EXPECT_EQ(forest.red, "#d8443a");
  EXPECT_EQ(forest.green, "#6fbf85");
  EXPECT_EQ(forest.violet, "#9a6ab0");
  EXPECT_EQ(forest.winter, "#6a78b0");
  EXPECT_EQ(forest.spring, "#6a9e68");
  EXPECT_EQ(forest.summer, "#d08a30");
  EXPECT_EQ(forest.autumn, "#c0602c");
  EXPECT_EQ(forest.panel, "rgba(29,40,32,0.86)");

  const Palette moss = paletteFor("moss");
  EXPECT_EQ(moss.bg2, "#d9dfd3");
  EXPECT_EQ(moss.bgEdge, "#cbd1c5");
  EXPECT_EQ(moss.face, "#f1f4ec");
  EXPECT_EQ(moss.inkDim, "#576251");  // moved towards the ink to read at 4.5:1
  EXPECT_EQ(moss.inkFaint, "#a0a899");
  EXPECT_EQ(moss.line, "#b3baac");
  EXPECT_EQ(moss.hair, "#c9d0c2");
  EXPECT_EQ(moss.goldDim, "#8ba279");
  EXPECT_EQ(moss.red, "#a5443a");
  EXPECT_EQ(moss.green, "#4a7a4a");
  EXPECT_EQ(moss.violet, "#6a5a8c");
  EXPECT_EQ(moss.winter, "#5a78a0");
  EXPECT_EQ(moss.spring, "#4a8a54");
  EXPECT_EQ(moss.summer, "#9a8030");
  EXPECT_EQ(moss.autumn, "#9a5a2c");
  EXPECT_EQ(moss.panel, "rgba(241,244,236,0.92)");

  const Palette ruby = paletteFor("ruby");
  EXPECT_EQ(findTheme("ruby")->swatch, "#1e0d12");
  EXPECT_EQ(ruby.gold, "#d2687e");
  EXPECT_EQ(ruby.red, "#e0505a");
  EXPECT_EQ(ruby.goldDim, "#934858");

  // Violet feasts are drawn in midnight's accent colour.
  EXPECT_EQ(paletteFor("midnight").violet, "#8a90c0");
  EXPECT_EQ(paletteFor("midnight").violet, paletteFor("midnight").gold);
}

TEST(Palette, HandMadeThemesAreKeptAsWritten) {
  const Palette& volcanic = paletteFor("volcanic");
  EXPECT_EQ(volcanic.bg, "#16110f");
  EXPECT_EQ(volcanic.winter, "#5a6ea0");
  EXPECT_EQ(volcanic.panel, "rgba(32,25,23,0.85)");
  EXPECT_EQ(paletteFor("ordinary").autumn, "#9a5a2c");
  EXPECT_EQ(paletteFor("dawn").gold, "#3f618f");
}

// Every theme's dim text reads at 4.5:1 (WCAG AA) on the background and on the sheets'
// cards, and the keyboard's focus ring (the ink) stands at 3:1 at least against both.
TEST(Palette, TextAndFocusContrastInEveryTheme) {
  for (const ThemeInfo& theme : THEMES) {
    const Palette& tc = paletteFor(theme.key);
    for (const std::string* background : {&tc.bg, &tc.bg2}) {
      EXPECT_GE(contrastRatio(tc.inkDim, *background), 4.5) << theme.key << " inkDim on " << *background;
      EXPECT_GE(contrastRatio(tc.ink, *background), 3) << theme.key << " focus ring on " << *background;
    }
  }
  EXPECT_NEAR(contrastRatio("#000000", "#ffffff"), 21, 1e-9);
  EXPECT_NEAR(contrastRatio("#777777", "#777777"), 1, 1e-9);
  EXPECT_NEAR(contrastRatio("nonsense", "#ffffff"), 21, 1e-9);  // black
}

TEST(Palette, EveryThemeHasItsOwnPaletteAndSwatch) {
  std::set<std::string> backgrounds;
  for (const ThemeInfo& theme : THEMES) {
    const Palette& palette = paletteFor(theme.key);
    backgrounds.insert(palette.bg);
    const bool darkerSwatch = theme.key == "ivory" || theme.key == "sakura" || theme.key == "dawn";
    EXPECT_EQ(palette.bg == theme.swatch, !darkerSwatch) << theme.key;
    EXPECT_NE(std::find(THEME_GROUPS.begin(), THEME_GROUPS.end(), theme.group), THEME_GROUPS.end());
    for (const std::string* token : {&palette.bg, &palette.ink, &palette.gold, &palette.autumn}) {
      EXPECT_TRUE(parseHexColor(*token).has_value()) << theme.key << " " << *token;
    }
    EXPECT_EQ(palette.panel.rfind("rgba(", 0), 0u) << theme.key;
  }
  EXPECT_EQ(backgrounds.size(), THEMES.size());
}

TEST(Palette, UnknownKeysGiveVolcanic) {
  for (const char* key : {"", "Volcanic", "aurora", "forest "}) {
    EXPECT_EQ(&paletteFor(key), &paletteFor("volcanic")) << key;
    EXPECT_EQ(findTheme(key), nullptr) << key;
  }
}

TEST(Palette, TokensByName) {
  const Palette& palette = paletteFor("forest");
  EXPECT_EQ(*paletteToken(palette, "gold"), "#6fbf85");
  EXPECT_EQ(*paletteToken(palette, "winter"), "#6a78b0");
  EXPECT_EQ(*paletteToken(palette, "panel"), "rgba(29,40,32,0.86)");
  EXPECT_EQ(paletteToken(palette, "Gold"), nullptr);
  EXPECT_EQ(paletteToken(palette, ""), nullptr);
}

}  // namespace
}  // namespace velmora
