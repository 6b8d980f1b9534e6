// A live dial's once-a-second redraw in the page: the display list, its view tree and the
// DOM edits of one second passing, for the main screen's dial and for a picker thumbnail.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/core/manual_scheduler.h"
#include "app/core/palette.h"
#include "app/faces/catalogue.h"
#include "app/faces/dial_view.h"
#include "app/screens/dial/dial_svg_view.h"
#include "app/ui/edit_batch.h"
#include "app/ui/page_host.h"
#include "app/ui/runtime.h"

namespace velmora {
namespace {

class BenchHost final : public PageHost {
 public:
  void requestFrame() override {}
  WindowSize windowSize() const override { return {}; }
  bool windowActive() const override { return true; }
  std::vector<std::string> preferredLanguages() const override { return {}; }
  void downloadFile(std::string_view, std::string_view, std::string_view) override {}
};

View dialAt(const Translator& t, int second, Layers layers, double sizePx) {
  const CivilDay today{2026, 3, 5};
  return dialSvgView(DialView({.tc = paletteFor("volcanic"),
                               .t = t,
                               .face = faceStyleFor("classic"),
                               .layers = layers,
                               .viewDate = today,
                               .now = {today, 10, 10, second, 0, 0}}),
                     sizePx);
}

void redrawEachSecond(benchmark::State& state, Layers layers, double sizePx) {
  const Translator t = makeTranslator("en");
  ManualScheduler scheduler;
  BenchHost host;
  BatchEncoder batch;
  Runtime runtime{scheduler, host};
  runtime.mount(dialAt(t, 0, layers, sizePx));
  runtime.runFrame(0, batch);
  int second = 0;
  std::size_t words = 0;
  for (auto _ : state) {
    second = (second + 1) % 60;
    batch.clear();
    runtime.mount(dialAt(t, second, layers, sizePx));
    runtime.runFrame(0, batch);
    words = batch.words().size();
  }
  state.counters["batch words"] = static_cast<double>(words);
}

void BM_ThumbnailDialSecondCached(benchmark::State& state) {
  const Translator t = makeTranslator("en");
  ManualScheduler scheduler;
  BenchHost host;
  BatchEncoder batch;
  Runtime runtime{scheduler, host};
  DialSvgCache cache;
  const auto drawAt = [&](int second) {
    const CivilDay today{2026, 3, 5};
    runtime.mount(cache.view(DialView({.tc = paletteFor("volcanic"),
                                       .t = t,
                                       .face = faceStyleFor("classic"),
                                       .layers = {.verse = true},
                                       .viewDate = today,
                                       .now = {today, 10, 10, second, 0, 0}}),
                             48));
    runtime.runFrame(0, batch);
  };
  drawAt(0);
  int second = 0;
  for (auto _ : state) {
    second = (second + 1) % 60;
    batch.clear();
    drawAt(second);
  }
  state.counters["batch words"] = static_cast<double>(batch.words().size());
}

void BM_MainDialSecond(benchmark::State& state) {
  redrawEachSecond(state, {true, true, true, true, true, true}, 700);
}
void BM_ThumbnailDialSecond(benchmark::State& state) {
  redrawEachSecond(state, {.verse = true}, 48);
}

BENCHMARK(BM_MainDialSecond)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThumbnailDialSecond)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThumbnailDialSecondCached)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
