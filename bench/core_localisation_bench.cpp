// What the clock core costs per redraw: a translation look-up (plain, interpolated, whole
// object) and a palette look-up; and, once per language, parsing the shipped tables.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "app/core/palette.h"
#include "app/core/translate.h"
#include "app/locales/embedded_tables.h"

namespace velmora {
namespace {

// Parsing all nine tables, as the program does once per language on first use.
void parseAllTables(benchmark::State& state) {
  std::size_t bytes = 0;
  for (const EmbeddedTable& table : embeddedTables()) bytes += table.json.size();
  for (auto _ : state) {
    for (const EmbeddedTable& table : embeddedTables()) {
      benchmark::DoNotOptimize(nlohmann::json::parse(table.json));
    }
  }
  state.counters["tables"] = static_cast<double>(embeddedTables().size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(parseAllTables)->Unit(benchmark::kMillisecond);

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
