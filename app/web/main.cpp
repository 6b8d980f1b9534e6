// The page's entry: mounts into #root and shows the live time on the default
// theme's background until the screens are mounted here.
#include <emscripten.h>

#include <cstdio>

namespace {

EM_JS(void, mountClock, (), {
  const root = document.getElementById("root");
  root.style.cssText =
      "display:flex;align-items:center;justify-content:center;background:#16110f;" +
      "color:#f2ebe5;font:600 64px system-ui,sans-serif;font-variant-numeric:tabular-nums";
  const time = document.createElement("div");
  time.id = "clock";
  root.appendChild(time);
});

EM_JS(void, showTime, (const char* text), {
  document.getElementById("clock").textContent = UTF8ToString(text);
});

EM_JS(double, localSecondsOfDay, (), {
  const now = new Date();
  return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds();
});

EM_JS(double, millisToNextSecond, (), { return 1000 - (Date.now() % 1000); });

void tick(void*) {
  const int seconds = static_cast<int>(localSecondsOfDay());
  char text[9];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  showTime(text);
  emscripten_async_call(tick, nullptr, static_cast<int>(millisToNextSecond()));
}

}  // namespace

int main() {
  mountClock();
  tick(nullptr);
  return 0;
}
