#pragma once
// The whole page natively for the screens' tests: the root view on a hand-moved clock, with
// the store, the language and the sheet stack in memory, in a zone one hour east of UTC,
// and helpers that find the screen's parts the way a user sees them.
#include <cstdint>
#include <string>

#include "app/screens/desktop/host_notifications.h"
#include "app/core/language_state.h"
#include "app/core/storage.h"
#include "app/screens/app/app_root.h"
#include "app/screens/controls/sheet_stack.h"
#include "app/store/app_store.h"
#include "app/ui/pressable.h"
#include "tests/core/fixed_offset_local_time.h"
#include "tests/ui/page_harness.h"

namespace velmora::testing {

// 2026-03-05 10:00:00.000 local time (UTC+1), a Thursday.
inline constexpr std::int64_t THURSDAY_10AM = 1'772'701'200'000;
inline constexpr double SECOND_MS = 1000;

class AppHarness {
 public:
  explicit AppHarness(std::int64_t wallClockMs = THURSDAY_10AM) : page(wallClockMs) {}
  // The views go before the services they use.
  ~AppHarness() {
    page.runtime.mount(View{});
    page.frame();
  }

  // Reads the saved settings, as the page does before its first frame, and shows the root.
  void start() {
    language.loadSavedPreference();
    store.loadPersistedSettings();
    page.mount(appRoot(app));
  }

  // The first element whose text is exactly `text`, or 0.
  NodeId find(const std::string& text) const { return page.dom.findByText(text); }
  bool shows(const std::string& text) const { return find(text) != 0; }
  // The same inside the topmost open sheet (the dial shows numbers too), or 0.
  NodeId findInSheet(const std::string& text) const {
    NodeId sheet = 0;
    for (const NodeId node : page.dom.findByTag("div")) {
      if (page.dom.attributeOf(node, "aria-modal") == "true") sheet = node;
    }
    return sheet ? page.dom.findByText(text, sheet) : 0;
  }
  void tapInSheet(const std::string& text) {
    page.click(findInSheet(text));
    page.frame();
  }
  // Presses and releases the element with this text, then draws a frame.
  void tap(const std::string& text) {
    page.click(find(text));
    page.frame();
  }
  // Opens the calendar as a user does: a long press on the dock's readout of the day, then
  // the sheet's fade-in.
  void openCalendar() {
    const NodeId readout = find("3/5/2026");
    page.pointer(readout, EventKind::pointerDown, 100, 800);
    page.frames(DEFAULT_LONG_PRESS_MS + 100);
    page.pointer(readout, EventKind::pointerUp, 100, 800);
    page.frames(400);
  }
  // The elements that take touch gestures (a gesture area's child), in document order.
  std::vector<NodeId> gestureAreas() const {
    std::vector<NodeId> found;
    for (const NodeId node : page.dom.findByTag("div")) {
      if (page.dom.styleOf(node, "touch-action") == "none") found.push_back(node);
    }
    return found;
  }
  // The main dial's zoom wrapper (the first gesture area), and its transform.
  NodeId dialWrapper() const { return gestureAreas().front(); }
  std::string dialTransform() const { return page.dom.styleOf(dialWrapper(), "transform"); }

  PageHarness page;
  MemoryStorage storage;
  // Answers nothing until a test answers for the host: notifications are not yet allowed.
  HostNotificationService notifications{page.host, page.scheduler};
  FixedOffsetLocalTime zone{60};
  LanguageState language{"en", &storage};
  double nextRandom = 0;
  AppStore store{
      {storage, notifications, language, zone, page.scheduler, [this] { return nextRandom; }}};
  SheetStack sheets{page.runtime};
  AppContext app{store, language, zone, storage, notifications, page.host, sheets};
};

}  // namespace velmora::testing
