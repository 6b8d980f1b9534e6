// A measured run, not a timed one: a week of seconds on a driven clock, natively, with the
// appearance sheet open on every pack, the theme and the language changed every hour.
// Prints, at the end of each simulated day, the heap in use, the nodes of the page and the
// live miniatures, then the growth from the end of the first day to the end of the last.
//   build/bench/velmora_memory_week [days]      (7 days unless told)
#include <malloc.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/core/language.h"
#include "app/core/themes.h"
#include "app/core/translate.h"
#include "app/faces/catalogue.h"
#include "tests/screens/app_harness.h"

namespace velmora {
namespace {

constexpr int SECONDS_PER_HOUR = 3600;
constexpr int HOURS_PER_DAY = 24;

std::size_t heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

double mebibytes(double bytes) { return bytes / (1024.0 * 1024.0); }

// Expands every pack of the open appearance sheet but the current face's, which a choice
// leaves open: a choice collapses the others.
void expandEveryPack(testing::AppHarness& app, std::string_view language) {
  const Translator translator = makeTranslator(language);
  for (const Pack& pack : allPacks()) {
    if (pack.id != allPacks().front().id) app.tap(translator.translate(pack.titleKey));
  }
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  using namespace velmora;
  const int days = argc > 1 ? std::atoi(argv[1]) : 7;
  if (days < 2) {
    std::fprintf(stderr, "usage: %s [days ≥ 2]\n", argv[0]);
    return 2;
  }
  testing::AppHarness app;
  app.start();
  app.tap("◐");
  app.page.frames(320);

  std::size_t afterFirstDay = 0;
  int hour = 0;
  for (int day = 1; day <= days; ++day) {
    for (int dayHour = 0; dayHour < HOURS_PER_DAY; ++dayHour, ++hour) {
      const auto choice = static_cast<std::size_t>(hour);
      const std::string_view language = LANGUAGE_NAMES[choice % LANGUAGE_NAMES.size()].code;
      app.store.setTheme(THEMES[choice % THEMES.size()].key);
      app.language.setLang(language);
      app.page.frame();
      expandEveryPack(app, language);
      for (int second = 0; second < SECONDS_PER_HOUR; ++second) app.page.frame(testing::SECOND_MS);
    }
    const std::size_t heap = heapInUse();
    if (day == 1) afterFirstDay = heap;
    std::printf("day %d: heap in use %.2f MiB, page nodes %zu, live miniatures %zu\n", day,
                mebibytes(static_cast<double>(heap)), app.page.dom.nodeCount(),
                app.page.dom.findByTag("svg").size() - 1);
    std::fflush(stdout);
  }
  std::printf("heap growth from day 1 to day %d: %.3f MiB\n", days,
              mebibytes(static_cast<double>(heapInUse()) - static_cast<double>(afterFirstDay)));
  return 0;
}
