// How long a dial takes to draw: the display list, and the display list with its SVG
// text, for each of the 84 dials, as the main screen draws them (every layer on) and as
// the face picker's thumbnails do (the verse only, 48 pixels). "per_dial" is the time of
// one dial.
#include <benchmark/benchmark.h>

#include "app/core/palette.h"
#include "app/core/translate.h"
#include "app/faces/catalogue.h"
#include "app/faces/dial_view.h"
#include "app/faces/svg_writer.h"

namespace velmora {
namespace {

constexpr Layers MAIN_SCREEN_LAYERS{.season = true, .month = true, .date = true, .week = true,
                                    .prayer = true, .verse = true};
constexpr Layers THUMBNAIL_LAYERS{.verse = true};
constexpr double MAIN_SCREEN_SIZE = 700;
constexpr double THUMBNAIL_SIZE = 48;

enum class Output { displayList, svgText };

void drawEveryDial(benchmark::State& state, Layers layers, double size, Output output) {
  const Palette& tc = paletteFor("volcanic");
  const Translator t = makeTranslator("en");
  const CivilDay day{2025, 3, 20};  // Easter: feasts on the date ring
  const LocalDateTime now{day, 17, 50, 12, 345, weekdayOf(day)};
  std::vector<const FaceStyle*> faces;
  for (const Pack& pack : allPacks()) {
    for (const Dial& dial : pack.dials) faces.push_back(&faceStyleFor(dial.id));
  }
  for (auto _ : state) {
    for (const FaceStyle* face : faces) {
      DisplayList list =
          DialView({{.tc = tc, .t = t, .face = *face, .layers = layers, .viewDate = day}, now});
      if (output == Output::svgText) {
        std::string svg = svgDocument(list, size);
        benchmark::DoNotOptimize(svg.data());
      }
      benchmark::DoNotOptimize(list.data());
    }
  }
  const auto dials = static_cast<double>(faces.size());
  state.counters["per_dial"] = benchmark::Counter(
      dials, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(drawEveryDial, main_screen_display_list, MAIN_SCREEN_LAYERS, MAIN_SCREEN_SIZE,
                  Output::displayList)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawEveryDial, main_screen_svg, MAIN_SCREEN_LAYERS, MAIN_SCREEN_SIZE,
                  Output::svgText)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawEveryDial, thumbnail_display_list, THUMBNAIL_LAYERS, THUMBNAIL_SIZE,
                  Output::displayList)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawEveryDial, thumbnail_svg, THUMBNAIL_LAYERS, THUMBNAIL_SIZE, Output::svgText)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
