// Views that read a shared state redraw when a field they read gets a new identity, and
// only then.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/state_store.h"
#include "app/ui/html.h"
#include "tests/ui/page_harness.h"

namespace velmora {
namespace {

struct SharedState {
  std::string theme = "volcanic";
  std::string accent = "gold";
  Shared<std::vector<int>> reminders;
  int unread = 0;  // read by nobody
};
using Store = StateStore<SharedState>;

struct ReaderProps {
  Store* store = nullptr;
  int* draws = nullptr;
  bool* readsReminders = nullptr;
  bool* readsAccent = nullptr;  // set and true: the first read is the accent, not the theme
  friend bool operator==(const ReaderProps&, const ReaderProps&) = default;
};
class Reader final : public ComponentWith<ReaderProps> {
 public:
  Reader(Runtime& runtime, ReaderProps props) : ComponentWith(runtime, props) {}
  View render() override {
    ++*props().draws;
    const bool accent = props().readsAccent && *props().readsAccent;
    std::string shown = read(*props().store, accent ? &SharedState::accent : &SharedState::theme);
    if (*props().readsReminders) {
      shown += std::to_string(read(*props().store, &SharedState::reminders)->size());
    }
    return text(shown);
  }
};

TEST(StoreRead, AViewRedrawsOnlyWhenAFieldItReadChangesIdentity) {
  Store store;
  int draws = 0;
  bool readsReminders = true;
  testing::PageHarness page;
  page.mount(component<Reader>({&store, &draws, &readsReminders}));
  EXPECT_EQ(page.html(), "<span>volcanic0</span>");

  // Each step: a change, and whether the reader draws again.
  struct Step {
    const char* change;
    void (*apply)(SharedState&);
    int drawsAfter;
  };
  const std::vector<Step> steps{
      {"a field nobody reads", [](SharedState& state) { ++state.unread; }, 1},
      {"the same theme again", [](SharedState& state) { state.theme = "volcanic"; }, 1},
      {"another theme", [](SharedState& state) { state.theme = "ivory"; }, 2},
      {"an equal list, replaced", [](SharedState& state) { state.reminders = std::vector<int>{}; },
       3},
      {"the list kept", [](SharedState& state) { state.unread = 5; }, 3},
  };
  for (const Step& step : steps) {
    store.update(step.apply);
    page.frame();
    EXPECT_EQ(draws, step.drawsAfter) << step.change;
  }
  EXPECT_EQ(page.html(), "<span>ivory0</span>");
}

TEST(StoreRead, AFieldNoLongerReadNoLongerRedraws) {
  Store store;
  int draws = 0;
  bool readsReminders = true;
  testing::PageHarness page;
  page.mount(component<Reader>({&store, &draws, &readsReminders}));
  readsReminders = false;
  store.update([](SharedState& state) { state.reminders = std::vector<int>{1}; });
  page.frame();
  EXPECT_EQ(draws, 2);  // this drawing stops reading the list
  store.update([](SharedState& state) { state.reminders = std::vector<int>{1, 2}; });
  page.frame();
  EXPECT_EQ(draws, 2);
}

// A drawing that reads another field where the last one read the theme watches that field
// alone from then on.
TEST(StoreRead, AnotherFieldReadInTheSamePlaceTakesOverTheWatch) {
  Store store;
  int draws = 0;
  bool readsReminders = false;
  bool readsAccent = false;
  testing::PageHarness page;
  page.mount(component<Reader>({&store, &draws, &readsReminders, &readsAccent}));
  readsAccent = true;
  store.update([](SharedState& state) { state.theme = "ivory"; });
  page.frame();
  EXPECT_EQ(draws, 2);
  EXPECT_EQ(page.html(), "<span>gold</span>");

  store.update([](SharedState& state) { state.theme = "dawn"; });
  page.frame();
  EXPECT_EQ(draws, 2);  // the theme is no longer read
  store.update([](SharedState& state) { state.accent = "silver"; });
  page.frame();
  EXPECT_EQ(draws, 3);
  EXPECT_EQ(page.html(), "<span>silver</span>");
}

TEST(StoreRead, AViewThatGoesAwayStopsObserving) {
  Store store;
  int draws = 0;
  bool readsReminders = false;
  {
    testing::PageHarness page;
    page.mount(component<Reader>({&store, &draws, &readsReminders}));
    page.runtime.mount(div());
    page.frame();
    store.update([](SharedState& state) { state.theme = "dawn"; });
    page.frame();
    EXPECT_EQ(draws, 1);
  }
  store.update([](SharedState& state) { state.theme = "sakura"; });  // the page is gone too
  EXPECT_EQ(draws, 1);
}

}  // namespace
}  // namespace velmora
