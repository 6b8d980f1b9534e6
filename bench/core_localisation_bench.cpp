// What the clock core costs per redraw: a translation look-up (plain, interpolated, whole
// object) and a palette look-up.
#include <benchmark/benchmark.h>

#include "app/core/palette.h"
#include "app/core/translate.h"

namespace velmora {
namespace {

void translatePlainText(benchmark::State& state) {
  const Translator t = makeTranslator("de");
  for (auto _ : state) benchmark::DoNotOptimize(t.translate("calendar.hint"));
}
BENCHMARK(translatePlainText);

// A key the German table lacks: both tables are walked.
void translateEnglishFallback(benchmark::State& state) {
  const Translator t = makeTranslator("de");
  for (auto _ : state) benchmark::DoNotOptimize(t.translate("apostle.jamesGreater"));
}
BENCHMARK(translateEnglishFallback);

void translateWithParameters(benchmark::State& state) {
  const Translator t = makeTranslator("en");
  for (auto _ : state) {
    benchmark::DoNotOptimize(t.translate("sheet.monthProgress",
                                         {{"m", 4}, {"y", 2026}, {"dim", 30}, {"d", 5}, {"pct", 17}}));
  }
}
BENCHMARK(translateWithParameters);

void translateWholeRecord(benchmark::State& state) {
  const Translator t = makeTranslator("fr");
  for (auto _ : state) {
    const TranslatedValue verses = t.translate("verses", returnObjects);
    benchmark::DoNotOptimize(verses[17].member("text").text());
  }
}
BENCHMARK(translateWholeRecord);

void paletteLookUp(benchmark::State& state) {
  benchmark::DoNotOptimize(&paletteFor("volcanic"));  // built once, outside the timing
  for (auto _ : state) benchmark::DoNotOptimize(&paletteFor("parchment"));
}
BENCHMARK(paletteLookUp);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
