// A live dial's once-a-second redraw in the page: the display list, its view tree and the
// DOM edits of one second passing, for the main screen's dial and for a picker thumbnail,
// drawn whole and as a live dial that draws only its hands.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/core/manual_scheduler.h"
#include "app/core/palette.h"
#include "app/faces/catalogue.h"
#include "app/faces/dial_view.h"
#include "app/screens/dial/dial_svg_view.h"
#include "app/ui/edit_batch.h"
#include "app/ui/runtime.h"
#include "bench/bench_page_host.h"

namespace velmora {
namespace {

// The classic dial at 10:10 and `second` seconds.
DialInputs dialAt(const Translator& t, int second, Layers layers) {
  const CivilDay today{2026, 3, 5};
  return {{.tc = paletteFor("volcanic"),
           .t = t,
           .face = faceStyleFor("classic"),
           .layers = layers,
           .viewDate = today},
          {today, 10, 10, second, 0, 0}};
}

// Redraws the dial once per iteration, one second later each time; `toView` makes its view.
template <class ToView>
void redrawEachSecond(benchmark::State& state, Layers layers, ToView toView) {
  const Translator t = makeTranslator("en");
  ManualScheduler scheduler;
  BenchPageHost host;
  BatchEncoder batch;
  Runtime runtime{scheduler, host};
  runtime.mount(toView(dialAt(t, 0, layers)));
  runtime.runFrame(0, batch);
  int second = 0;
  for (auto _ : state) {
    second = (second + 1) % 60;
    batch.clear();
    runtime.mount(toView(dialAt(t, second, layers)));
    runtime.runFrame(0, batch);
  }
  state.counters["batch words"] = static_cast<double>(batch.words().size());
}

constexpr Layers ALL_LAYERS{true, true, true, true, true, true};
constexpr Layers THUMBNAIL_LAYERS{.verse = true};

// The dial drawn whole each second, and through a live dial that draws only its hands.
void wholeDialEachSecond(benchmark::State& state, Layers layers, double sizePx) {
  redrawEachSecond(state, layers, [sizePx](const DialInputs& dial) {
    return dialSvgView(DialView(dial), sizePx);
  });
}
void liveDialEachSecond(benchmark::State& state, Layers layers, double sizePx) {
  LiveDialSvg live;
  redrawEachSecond(state, layers,
                   [&live, sizePx](const DialInputs& dial) { return live.view(dial, sizePx); });
}

void BM_MainDialSecond(benchmark::State& state) { wholeDialEachSecond(state, ALL_LAYERS, 700); }
void BM_MainDialSecondLive(benchmark::State& state) { liveDialEachSecond(state, ALL_LAYERS, 700); }
void BM_ThumbnailDialSecond(benchmark::State& state) {
  wholeDialEachSecond(state, THUMBNAIL_LAYERS, 48);
}
void BM_ThumbnailDialSecondLive(benchmark::State& state) {
  liveDialEachSecond(state, THUMBNAIL_LAYERS, 48);
}

BENCHMARK(BM_MainDialSecond)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainDialSecondLive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThumbnailDialSecond)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThumbnailDialSecondLive)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
