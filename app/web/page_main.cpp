// The page's entry: the view runtime on the browser, mounted into #root. The browser
// calls back into the functions below (frames, timers, delegated events).
#include <emscripten.h>

#include <cstdint>
#include <string>

#include "app/core/language.h"
#include "app/core/language_state.h"
#include "app/screens/app/app_root.h"
#include "app/screens/desktop/host_notifications.h"
#include "app/store/app_store.h"
#include "app/ui/base_stylesheet.h"
#include "app/ui/edit_batch.h"
#include "app/ui/runtime.h"
#include "app/web/browser_page_host.h"
#include "app/web/browser_scheduler.h"
#include "app/web/date_local_time.h"
#include "app/web/local_storage.h"

namespace velmora::web {
namespace {

EM_JS(double, browserRandom, (), { return Math.random(); });

std::string systemLanguage(const PageHost& host) {
  PlatformLanguages platform;
  platform.preferredLanguages = host.preferredLanguages();
  return std::string(detectSystemLanguage(platform));
}

EM_JS(void, browserFetchLanguageTexts, (int language, const char* address, int length), {
  velmoraBrowser.fetchLanguageTexts(language, UTF8ToString(address, length));
});

// Asks the browser for a language's texts; the answer names the language by its place
// among LANGUAGE_NAMES.
void fetchLanguageTexts(std::string_view code, std::string_view address) {
  for (std::size_t index = 0; index < LANGUAGE_NAMES.size(); ++index) {
    if (LANGUAGE_NAMES[index].code != code) continue;
    browserFetchLanguageTexts(static_cast<int>(index), address.data(),
                              static_cast<int>(address.size()));
  }
}

// Everything the page holds, in the order it is made (the views in the runtime use what
// comes before it). The page lives until the window closes.
struct Page {
  BrowserScheduler scheduler;
  BrowserPageHost host;
  LocalStorage storage;
  DateLocalTime localTime;
  HostNotificationService notifications{host, scheduler};
  LanguageState language{systemLanguage(host), &storage, programLanguageTables(),
                         fetchLanguageTexts};
  AppStore store{
      {storage, notifications, language, localTime, scheduler, [] { return browserRandom(); }}};
  Runtime runtime{scheduler, host};
  SheetStack sheets{runtime};
  AppContext app{store, language, localTime, storage, notifications, host, sheets};
  BatchEncoder edits;
  std::string scratch;  // where the browser writes an event's texts
  bool mounted = false;
};

Page* page = nullptr;

// The first frame waits for the language's texts, so that it is already in that language.
void mountWhenReady() {
  if (page->mounted || !page->language.ready()) return;
  page->mounted = true;
  page->runtime.mount(appRoot(page->app));
}

EM_JS(void, attachRoot, (const char* stylesheet, int length), {
  const style = document.createElement("style");
  style.textContent = UTF8ToString(stylesheet, length);
  document.head.appendChild(style);
  velmoraBrowser.attach(document.getElementById("root"));
});

EM_JS(void, applyEdits, (const std::uint32_t* words, int wordCount, const char* bytes,
                         int byteCount), {
  velmoraBrowser.applyBatch(words, wordCount, bytes, byteCount);
});

}  // namespace
}  // namespace velmora::web

using velmora::web::page;

extern "C" {

EMSCRIPTEN_KEEPALIVE void velmora_frame(double frameTimeMs) {
  page->runtime.runFrame(frameTimeMs, page->edits);
  if (!page->edits.empty()) {
    velmora::web::applyEdits(page->edits.words().data(), static_cast<int>(page->edits.words().size()),
                             page->edits.bytes().data(), static_cast<int>(page->edits.bytes().size()));
    page->edits.clear();
  }
}

EMSCRIPTEN_KEEPALIVE void velmora_timer_fired(unsigned timer) { page->scheduler.fire(timer); }

EMSCRIPTEN_KEEPALIVE void velmora_picture_ready(unsigned id, const char* bytes, int count) {
  page->host.pictureReady(id, std::string(bytes, static_cast<size_t>(count)));
}

EMSCRIPTEN_KEEPALIVE void velmora_host_answered(unsigned id, bool ok, const char* bytes,
                                                 int count) {
  page->host.hostAnswered(id, {ok, std::string(bytes, static_cast<size_t>(count))});
}

EMSCRIPTEN_KEEPALIVE void velmora_language_texts(int language, const char* bytes, int count) {
  if (language < 0 || static_cast<std::size_t>(language) >= velmora::LANGUAGE_NAMES.size()) return;
  page->language.textsArrived(velmora::LANGUAGE_NAMES[static_cast<std::size_t>(language)].code,
                              std::string(bytes, static_cast<size_t>(count)));
  velmora::web::mountWhenReady();
}

EMSCRIPTEN_KEEPALIVE char* velmora_scratch(int size) {
  page->scratch.resize(static_cast<size_t>(size));
  return page->scratch.data();
}

// Returns bit 0: prevent the default; the other bits: the node to capture the pointer.
EMSCRIPTEN_KEEPALIVE unsigned velmora_dispatch(unsigned target, int kind, double x, double y,
                                               int pointerId, int pointerType, int button,
                                               const char* texts, int keyLength,
                                               int textLength, double scrollLeft,
                                               double scrollTop, double wheelDelta,
                                               double width, double height,
                                               bool visible, bool hidden, bool shift) {
  velmora::EventData data;
  data.x = x;
  data.y = y;
  data.pointerId = pointerId;
  data.pointerType = static_cast<velmora::PointerType>(pointerType);
  data.button = button;
  data.key.assign(texts, static_cast<size_t>(keyLength));
  data.text.assign(texts + keyLength, static_cast<size_t>(textLength));
  data.scrollLeft = scrollLeft;
  data.scrollTop = scrollTop;
  data.wheelDelta = wheelDelta;
  data.width = width;
  data.height = height;
  data.visible = visible;
  data.hidden = hidden;
  data.shiftKey = shift;
  const velmora::DispatchResult result =
      page->runtime.dispatchEvent(target, static_cast<velmora::EventKind>(kind), data);
  return (result.pointerCaptureNode << 1) | (result.defaultPrevented ? 1u : 0u);
}

// Starts the page once the module is ready (boot.js). It is an exported call rather than
// main: a fault inside main escapes the module's start-up without reaching its onAbort,
// while one inside an exported call aborts the module, and the page loads afresh.
EMSCRIPTEN_KEEPALIVE void velmora_start() {
  page = new velmora::web::Page;
  velmora::web::attachRoot(velmora::BASE_STYLESHEET.data(),
                           static_cast<int>(velmora::BASE_STYLESHEET.size()));
  // The saved settings are read before the first frame, so it already shows them.
  page->language.loadSavedPreference();
  page->store.loadPersistedSettings();
  velmora::web::mountWhenReady();
}

}  // extern "C"
