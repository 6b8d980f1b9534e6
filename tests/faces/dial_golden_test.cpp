// Whole dials compared byte for byte with golden SVG files, so that any change to a
// drawing shows. After an intended change, regenerate them with
//   VELMORA_UPDATE_GOLDENS=1 build/tests/faces/velmora_faces_dial_tests --gtest_filter='DialGolden*'
// and review the difference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/core/palette.h"
#include "app/core/translate.h"
#include "app/faces/catalogue.h"
#include "app/faces/dial_view.h"
#include "app/faces/svg_writer.h"
#include "dial_inspection.h"

namespace velmora {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Easter Sunday 2025 at 10:08:37 in the default theme and English.
std::string goldenDial(std::string_view id, Layers layers) {
  const CivilDay easter{2025, 3, 20};
  const Translator t = makeTranslator("en");
  return svgDocument(DialView({{.tc = paletteFor("volcanic"),
                                .t = t,
                                .face = faceStyleFor(id),
                                .layers = layers,
                                .viewDate = easter},
                               momentOn(easter, 10, 8, 37)}),
                     480);
}

void expectGolden(std::string_view id, Layers layers) {
  const std::string path = std::string(VELMORA_FACES_GOLDEN_DIR) + "/" + std::string(id) + ".svg";
  const std::string drawn = goldenDial(id, layers);
  if (std::getenv("VELMORA_UPDATE_GOLDENS")) {
    std::ofstream(path, std::ios::binary) << drawn;
    GTEST_SKIP() << "wrote " << path;
  }
  EXPECT_EQ(drawn, readFile(path)) << "the drawing of " << id << " differs from " << path;
}

TEST(DialGolden, ClassicWithEveryLayer) {
  expectGolden("classic", {.season = true, .month = true, .date = true, .week = true,
                           .prayer = true, .verse = true});
}

TEST(DialGolden, SketchWithTheDefaultLayers) {
  expectGolden("sketch", {.month = true, .date = true, .prayer = true, .verse = true});
}

TEST(DialGolden, AnEmblemDial) {
  expectGolden("apostle-peter", {.month = true, .date = true, .prayer = true, .verse = true});
}

// Every colour of every dial comes from the palette: with a palette of distinct marker
// colours, nothing else may appear in the SVG text.
TEST(DialColours, NoColourOutsideThePalette) {
  const Palette& tc = markerColours();
  const std::set<std::string> allowed{tc.bg, tc.bg2, tc.bgEdge, tc.face, tc.ink, tc.inkDim,
                                      tc.inkFaint, tc.line, tc.hair, tc.gold, tc.goldDim, tc.red,
                                      tc.green, tc.violet, tc.winter, tc.spring, tc.summer,
                                      tc.autumn, "none"};
  const Translator t = makeTranslator("en");
  const std::regex colour(R"re((fill|stroke)="([^"]*)")re");
  const CivilDay day{2025, 3, 20};
  for (const Pack& pack : allPacks()) {
    for (const Dial& dial : pack.dials) {
      const std::string svg = svgDocument(DialView({{.tc = tc,
                                                     .t = t,
                                                     .face = faceStyleFor(dial.id),
                                                     .layers = {true, true, true, true, true, true},
                                                     .viewDate = day,
                                                     .bgFill = BackgroundFill::bg},
                                                    momentOn(day, 17, 50)}),
                                          100);
      for (auto match = std::sregex_iterator(svg.begin(), svg.end(), colour);
           match != std::sregex_iterator(); ++match) {
        EXPECT_TRUE(allowed.count((*match)[2].str())) << dial.id << ": " << match->str();
      }
    }
  }
}

}  // namespace
}  // namespace velmora
