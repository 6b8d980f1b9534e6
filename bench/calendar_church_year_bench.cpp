// The church year's computations, as the dial and the store call them: the feasts of a
// month for the days ring (once per drawing under the hands, that is once a minute), the
// day's place in the church year for the spoken name (once a minute) and the church-year
// theme (once a day, at midnight).
#include <benchmark/benchmark.h>

#include "app/calendar/church_year.h"
#include "app/calendar/liturgical_calendar.h"

namespace velmora {
namespace {

void feastsOfAMonth(benchmark::State& state) {
  const auto calendar = static_cast<ChurchCalendar>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(festivalsOfMonth(2027, 0, calendar));
}
BENCHMARK(feastsOfAMonth)->Arg(0)->Arg(1)->Arg(2);

void placeInTheChurchYear(benchmark::State& state) {
  const auto calendar = static_cast<ChurchCalendar>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(churchDayOf({2026, 11, 18}, calendar));
}
BENCHMARK(placeInTheChurchYear)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
}  // namespace velmora
