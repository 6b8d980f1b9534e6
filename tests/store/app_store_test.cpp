// The application store: defaults, each action and what it saves, the face of the day, the
// viewed day across midnight, and loading back what was saved, including values that
// cannot be read.
#include "app/store/app_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


#include "app/faces/catalogue.h"
#include "app/store/stored_settings.h"
#include "tests/store/store_fixture.h"

namespace velmora {
namespace {

using testing::HOUR_MS;
using testing::StoreFixture;

TEST(AppStore, EmptyStorageGivesTheDefaults) {
  StoreFixture fixture;
  AppStore& store = fixture.make();
  store.loadPersistedSettings();
  const AppState& state = store.state();
  EXPECT_EQ(state.themeKey, "volcanic");
  EXPECT_EQ(state.faceKey, "classic");
  EXPECT_EQ(state.layers, (Layers{.month = true, .date = true, .prayer = true, .verse = true}));
  EXPECT_TRUE(state.reminders->empty());
  EXPECT_TRUE(state.artXforms->empty());
  EXPECT_FALSE(state.randomFace);
  EXPECT_EQ(state.today, (CivilDay{2026, 2, 5}));
  EXPECT_EQ(viewedDay(state), (CivilDay{2026, 2, 5}));
  EXPECT_TRUE(fixture.storage.writes.empty());
  EXPECT_EQ(fixture.notifications.rebuilds, 1);
}

TEST(AppStore, EveryActionSavesWhatItChanged) {
  StoreFixture fixture;
  AppStore& store = fixture.make();
  auto& saved = fixture.storage;

  store.setTheme("ivory");
  store.setFace("animal-lamb");
  store.toggleLayer("season");
  EXPECT_EQ(saved.get("theme"), "ivory");
  EXPECT_EQ(saved.get("face"), "animal-lamb");
  EXPECT_EQ(saved.get("layers"),
            R"({"date":true,"month":true,"prayer":true,"season":true,"verse":true,"week":false})");

  // Toggling twice returns the layers to where they were and saves twice.
  store.toggleLayer("week");
  store.toggleLayer("week");
  EXPECT_EQ(store.state().layers.week, false);
  EXPECT_EQ(std::count(saved.writes.begin(), saved.writes.end(), "layers"), 3);
  store.toggleLayer("bezel");  // no such layer
  EXPECT_EQ(std::count(saved.writes.begin(), saved.writes.end(), "layers"), 3);

  store.setRandomFace(false);
  EXPECT_EQ(saved.get("randomFace"), "0");
}

TEST(AppStore, IllustrationPlacementsAreHeldWithinTheirLimits) {
  StoreFixture fixture;
  AppStore& store = fixture.make();
  store.setFace("animal-lamb");
  store.setArtXform({.scale = 3});
  EXPECT_EQ(fixture.storage.get("artXforms"), R"({"animal-lamb":{"offX":0,"offY":0,"scale":1.9}})");
  store.setArtXform({.offY = 0.25});
  store.setArtXform({.offX = -2});
  EXPECT_EQ(placementOf(store.state(), "animal-lamb"), (ArtXform{1.9, -0.5, 0.25}));

  // Resetting a face without an entry still saves the unchanged map.
  store.setFace("animal-lion");
  const auto before = fixture.storage.writes.size();
  store.resetArtXform();
  EXPECT_EQ(fixture.storage.writes.size(), before + 1);
  store.setFace("animal-lamb");
  store.resetArtXform();
  EXPECT_EQ(fixture.storage.get("artXforms"), "{}");
  EXPECT_EQ(placementOf(store.state(), "animal-lamb"), ArtXform{});
}

// Views tell changes apart by identity: an action gives the fields it changes a new
// identity and leaves the others as they were.
TEST(AppStore, AnActionReplacesOnlyTheFieldsItChanges) {
  StoreFixture fixture;
  AppStore& store = fixture.make();
  int changes = 0;
  const Subscription observed(store.observe([&changes] { ++changes; }));
  const AppState before = store.state();
  store.setFace("animal-lamb");
  store.setArtXform({.scale = 1.2});
  EXPECT_FALSE(store.state().artXforms.sameAs(before.artXforms));
  EXPECT_TRUE(store.state().reminders.sameAs(before.reminders));
  const AppState placed = store.state();
  store.addReminder({.id = "a", .title = "Pray", .date = "2026-03-06"});
  EXPECT_FALSE(store.state().reminders.sameAs(placed.reminders));
  EXPECT_TRUE(store.state().artXforms.sameAs(placed.artXforms));
  EXPECT_EQ(changes, 3);
}

TEST(AppStore, RemindersAreSavedAndTheirNotificationsRebuiltOnEveryChange) {
  StoreFixture fixture;
  AppStore& store = fixture.make();
  store.addReminder({.id = "a", .title = "Pray", .date = "2026-03-06"});
  store.addReminder({.id = "b", .title = "Read", .date = "2026-03-07", .notify = false});
  store.updateReminder("a", {.title = "Pray for family", .time = "07:30"});
  EXPECT_EQ(store.state().reminders->front().title, "Pray for family");
  EXPECT_EQ(store.state().reminders->front().time, "07:30");
  EXPECT_EQ(fixture.notifications.rebuilds, 3);
  EXPECT_EQ(fixture.notifications.scheduled.back(), "Pray for family");

  // An unknown id saves the unchanged list and still rebuilds.
  const std::string savedBefore = fixture.storage.get("reminders");
  const auto writes = fixture.storage.writes.size();
  store.updateReminder("zz", {.title = "x"});
  EXPECT_EQ(fixture.storage.writes.size(), writes + 1);
  EXPECT_EQ(fixture.storage.get("reminders"), savedBefore);
  EXPECT_EQ(fixture.notifications.rebuilds, 4);

  store.deleteReminder("a");
  ASSERT_EQ(store.state().reminders->size(), 1u);
  EXPECT_EQ(store.state().reminders->front().id, "b");
  const std::vector<Reminder> kept = *store.state().reminders;
  EXPECT_EQ(*fixture.restart().state().reminders, kept);
}

// An untitled reminder rings with the interface language's "New reminder": a change of
// language makes its notification again, and one with a title of its own is left alone.
TEST(AppStore, UntitledRemindersRingAgainInANewLanguage) {
  StoreFixture fixture;
  AppStore& store = fixture.make();
  store.addReminder({.id = "a", .title = "Pray", .date = "2026-03-06"});
  fixture.language.setLang("de");
  EXPECT_EQ(fixture.notifications.rebuilds, 1);

  store.addReminder({.id = "b", .title = "", .date = "2026-03-07"});
  EXPECT_EQ(fixture.notifications.scheduled.back(),
            makeTranslator("de").translate("calendar.newReminder"));
  fixture.language.setLang("fr");
  EXPECT_EQ(fixture.notifications.rebuilds, 3);
  EXPECT_EQ(fixture.notifications.scheduled.back(),
            makeTranslator("fr").translate("calendar.newReminder"));
}

// Records read from storage that miss members or hold others are written back as they were
// until the user changes them.
TEST(AppStore, OddStoredRemindersAreKeptUntilChanged) {
  StoreFixture fixture;
  const std::string old = R"({"extra":[1],"id":"a","title":"Old"})";
  const std::string loose = R"({"date":"2026-03-06","id":"b","time":"7:5"})";
  fixture.storage.items.setItem("reminders", "[" + old + "," + loose + "]");
  AppStore& store = fixture.make();
  store.loadPersistedSettings();
  EXPECT_EQ(store.state().reminders->front().time, "") << "shown without a time";
  store.addReminder({.id = "c", .title = "New", .date = "2026-03-07"});
  // The saved records' texts.
  const auto saved = [&] {
    const std::string text = fixture.storage.get("reminders");
    const auto document = JsonDocument::parse(text);
    std::vector<std::string> records;
    for (const JsonValue& record : document->root().elements()) {
      records.emplace_back(record.raw());
    }
    return records;
  };
  EXPECT_EQ(saved()[0], old);
  EXPECT_EQ(saved()[1], loose);

  store.updateReminder("a", {.time = "08:00"});
  EXPECT_EQ(saved()[0],
            R"({"date":"","id":"a","notify":true,"repeat":"none","time":"08:00","title":"Old"})");
  EXPECT_EQ(saved()[1], loose);
}

// A damaged record among the stored ones: the others are read and shown, nothing is written
// until the user changes something, and then the damaged record's text is written back as
// it was, beside the change.
TEST(AppStore, ADamagedStoredReminderCostsNoOtherRecord) {
  const std::string keep =
      R"({"date":"2026-03-06","id":"a","notify":true,"repeat":"none","time":"09:00","title":"keep me"})";
  const std::string edited =
      R"({"date":"2026-03-06","id":"a","notify":true,"repeat":"none","time":"09:00","title":"edited"})";
  const std::string deep = R"({"x":)" + std::string(70, '[') + std::string(70, ']') + "}";
  const std::string tabbed = "{\"date\":\"2026-03-07\",\"id\":\"t\",\"title\":\"tab\there\"}";
  const std::string other = R"({"date":"2026-03-08","id":"b","title":"other"})";
  struct Case {
    std::string what;
    std::string stored;
    std::vector<std::string> titles;  // as the store shows them after loading
    std::string savedAfterEdit;       // after "a" is retitled "edited"
  };
  const std::vector<Case> cases = {
      {"nested too deep", "[" + keep + "," + deep + "]", {"keep me", ""}, "[" + edited + "," + deep + "]"},
      {"a raw tab in a title", "[" + tabbed + "," + keep + "]", {"tab\there", "keep me"},
       "[" + tabbed + "," + edited + "]"},
      {"a trailing comma", "[" + keep + "," + other + ",]", {"keep me", "other"},
       "[" + edited + "," + other + "]"},
      {"cut short", "[" + other + "," + keep + R"(,{"id":"z")", {"other", "keep me", ""},
       "[" + other + "," + edited + R"(,{"id":"z"])"},
      {"an object closed by the list's end", "[" + keep + R"(,{"id":"z"])", {"keep me", ""},
       "[" + edited + R"(,{"id":"z"])"},
  };
  for (const Case& row : cases) {
    StoreFixture fixture;
    fixture.storage.items.setItem("reminders", row.stored);
    AppStore& store = fixture.make();
    store.loadPersistedSettings();
    std::vector<std::string> titles;
    for (const Reminder& reminder : *store.state().reminders) titles.push_back(reminder.title);
    EXPECT_EQ(titles, row.titles) << row.what;
    EXPECT_TRUE(fixture.storage.writes.empty()) << row.what;
    EXPECT_EQ(fixture.storage.get("reminders"), row.stored) << row.what;

    store.updateReminder("a", {.title = "edited"});
    EXPECT_EQ(fixture.storage.get("reminders"), row.savedAfterEdit) << row.what;
    // Deleting the edited one leaves the rest, and the next start shows the same.
    store.deleteReminder("a");
    const std::size_t left = row.titles.size() - 1;
    EXPECT_EQ(store.state().reminders->size(), left) << row.what;
    EXPECT_EQ(fixture.restart().state().reminders->size(), left) << row.what;
  }
}

// Records from elsewhere without an id of their own: each edit or deletion touches its own
// reminder alone, and the others are written back as they were.
TEST(AppStore, StoredRemindersWithoutIdsAreEachTheirOwn) {
  StoreFixture fixture;
  const std::string first = R"({"date":"2026-03-05","title":"First"})";
  const std::string second = R"({"date":"2026-03-06","id":"","title":"Second"})";
  const std::string third = R"({"date":"2026-03-07","id":7,"title":"Third"})";
  const std::string twin = R"({"date":"2026-03-08","id":"a","title":"Twin"})";
  fixture.storage.items.setItem("reminders",
                                "[" + first + "," + second + "," + third + "," + twin + "," + twin + "]");
  AppStore& store = fixture.make();
  store.loadPersistedSettings();
  std::vector<std::string> ids;
  for (const Reminder& reminder : *store.state().reminders) ids.push_back(reminder.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"stored-0", "stored-1", "stored-2", "a", "stored-4"}));

  store.updateReminder(ids[1], {.title = "Second, edited"});
  store.deleteReminder(ids[0]);
  store.deleteReminder(ids[4]);
  const std::string saved = fixture.storage.get("reminders");
  EXPECT_EQ(saved, "[" + std::string(R"({"date":"2026-03-06","id":"stored-1","notify":true,)") +
                       R"("repeat":"none","time":"","title":"Second, edited"})" + "," + third + "," +
                       twin + "]");
  // At the next start the edited one keeps its id, the others get theirs again.
  std::vector<std::string> after;
  for (const Reminder& reminder : *fixture.restart().state().reminders) after.push_back(reminder.id);
  EXPECT_EQ(after, (std::vector<std::string>{"stored-1", "stored-2", "a"}));
}

TEST(AppStore, SavedSettingsComeBackAtTheNextStart) {
  StoreFixture fixture;
  AppStore& first = fixture.make();
  first.setTheme("sapphire");
  first.setFace("animal-peacock");
  first.setArtXform({.scale = 1.5, .offX = 0.1});
  first.toggleLayer("week");
  first.toggleLayer("verse");
  const AppState& loaded = fixture.restart().state();
  EXPECT_EQ(loaded.themeKey, "sapphire");
  EXPECT_EQ(loaded.faceKey, "animal-peacock");
  EXPECT_EQ(placementOf(loaded, "animal-peacock"), (ArtXform{1.5, 0.1, 0}));
  EXPECT_EQ(loaded.layers, (Layers{.month = true, .date = true, .week = true, .prayer = true}));
}

// The face of the day changes once a day, to another face, and only while it is on.
TEST(AppStore, TheRandomFacePicksAnotherFaceOncePerDay) {
  StoreFixture fixture({0.5, 0});
  AppStore& store = fixture.make();
  store.setFace("classic");
  store.setRandomFace(true);
  const std::string picked = store.state().faceKey;
  EXPECT_NE(picked, "classic");
  EXPECT_EQ(fixture.storage.get("face"), picked);
  EXPECT_EQ(fixture.storage.get("randomFaceDate"), "2026-03-05");
  EXPECT_EQ(fixture.storage.get("randomFace"), "1");

  // A restart on the same day keeps it; the first start of the next day picks again.
  fixture.clock.advance(13 * HOUR_MS);  // 23:00
  EXPECT_EQ(fixture.restart().state().faceKey, picked);
  fixture.clock.advance(HOUR_MS);  // 00:00 the next day
  const AppState& nextDay = fixture.restart().state();
  EXPECT_NE(nextDay.faceKey, picked);
  EXPECT_EQ(nextDay.faceKey, "classic");  // the first candidate once `picked` is left out
  EXPECT_EQ(nextDay.randomFaceDate, "2026-03-06");

  // A running store does not change the face at midnight, and off means off.
  fixture.clock.advance(24 * HOUR_MS);
  fixture.store->followClock();
  EXPECT_EQ(fixture.store->state().faceKey, "classic");
  fixture.store->setRandomFace(false);
  fixture.clock.advance(24 * HOUR_MS);
  EXPECT_EQ(fixture.restart().state().faceKey, "classic");
}

// Turning the random face off brings back the face the user chose: the one shown when it
// was turned on, or one picked by hand while it was on; across restarts and new days too.
TEST(AppStore, TurningTheRandomFaceOffBringsBackTheChosenFace) {
  StoreFixture fixture({0.5});
  AppStore& store = fixture.make();
  store.setFace("animal-lamb");
  store.setRandomFace(true);
  store.setRandomFace(true);  // already on: the random face is not taken as chosen
  EXPECT_NE(store.state().faceKey, "animal-lamb");
  EXPECT_EQ(fixture.storage.get("chosenFace"), "animal-lamb");

  fixture.clock.advance(24 * HOUR_MS);
  AppStore& nextDay = fixture.restart();
  EXPECT_NE(nextDay.state().faceKey, "animal-lamb");
  nextDay.setRandomFace(false);
  EXPECT_EQ(nextDay.state().faceKey, "animal-lamb");
  EXPECT_EQ(fixture.storage.get("face"), "animal-lamb");
  EXPECT_EQ(fixture.storage.get("chosenFace"), "<absent>");

  nextDay.setRandomFace(true);
  nextDay.setFace("classic");
  fixture.clock.advance(24 * HOUR_MS);
  AppStore& dayAfter = fixture.restart();
  EXPECT_NE(dayAfter.state().faceKey, "classic");
  dayAfter.setRandomFace(false);
  EXPECT_EQ(fixture.restart().state().faceKey, "classic");
}

// A kept face that names no dial, or one left behind while the random face is off, changes
// nothing.
TEST(AppStore, AChosenFaceThatCannotBeShownIsIgnored) {
  for (const char* randomFace : {"1", "0"}) {
    StoreFixture fixture;
    fixture.storage.setItem("randomFace", randomFace);
    fixture.storage.setItem("randomFaceDate", "2026-03-05");
    fixture.storage.setItem("face", "animal-lamb");
    fixture.storage.setItem("chosenFace", randomFace == std::string("1") ? "sundial" : "classic");
    AppStore& store = fixture.restart();
    store.setRandomFace(false);
    EXPECT_EQ(store.state().faceKey, "animal-lamb") << randomFace;
    EXPECT_EQ(fixture.storage.get("face"), "animal-lamb") << randomFace;
  }
}

TEST(AppStore, TheRandomDrawIndexesEveryCandidate) {
  const std::size_t dialCount = dialsById().size();
  for (const double draw : {0.0, 0.999999, 1.0}) {
    StoreFixture fixture({draw});
    AppStore& store = fixture.make();
    store.setRandomFace(true);
    EXPECT_TRUE(dialsById().contains(store.state().faceKey)) << draw;
    EXPECT_NE(store.state().faceKey, "classic") << draw;
  }
  EXPECT_EQ(dialCount, 84u);
}

// Without a chosen day the dial shows today and moves on at midnight; a chosen day stays
// until the user goes back to today.
TEST(AppStore, TheViewedDayFollowsTodayUntilTheUserChoosesAnother) {
  StoreFixture fixture;
  AppStore& store = fixture.make();
  fixture.clock.advance(14 * HOUR_MS - 1000);  // 23:59:59
  store.followClock();
  EXPECT_EQ(viewedDay(store.state()), (CivilDay{2026, 2, 5}));
  fixture.clock.advance(1000);
  store.followClock();
  EXPECT_EQ(viewedDay(store.state()), (CivilDay{2026, 2, 6}));
  EXPECT_FALSE(previewing(store.state()));

  store.setViewDate(fixture.clock.nowMs() + 30 * 24 * HOUR_MS);
  EXPECT_EQ(viewedDay(store.state()), (CivilDay{2026, 3, 5}));
  EXPECT_TRUE(previewing(store.state()));
  fixture.clock.advance(24 * HOUR_MS);
  store.followClock();
  EXPECT_EQ(viewedDay(store.state()), (CivilDay{2026, 3, 5}));

  store.setViewDate(fixture.clock.nowMs());
  EXPECT_FALSE(store.state().viewDate.has_value());
  EXPECT_EQ(viewedDay(store.state()), (CivilDay{2026, 2, 7}));
}

// What a stored value may hold: each row stores one key and checks the loaded field;
// everything else keeps its default.
struct StoredCase {
  const char* what;
  std::string key;
  std::string value;
  std::function<bool(const AppState&)> expected;
};

bool defaults(const AppState& state) {
  return state.themeKey == "volcanic" && state.faceKey == "classic" &&
         state.layers == DEFAULT_LAYERS && state.artXforms->empty() &&
         state.reminders->empty() && !state.randomFace && state.randomFaceDate.empty();
}

TEST(AppStore, LoadingIsLenientKeyByKey) {
  const std::string huge(1 << 20, 'x');
  const std::vector<StoredCase> cases = {
      {"layers: one member", "layers", R"({"season":true})",
       [](const AppState& state) {
         return state.layers == Layers{.season = true, .month = true, .date = true,
                                       .prayer = true, .verse = true};
       }},
      {"layers: not booleans", "layers", R"({"month":"no","week":1})",
       [](const AppState& state) { return defaults(state); }},
      {"layers: an array", "layers", "[true,false]", defaults},
      {"layers: malformed", "layers", "{season:true", defaults},
      {"layers: null", "layers", "null", defaults},
      {"randomFace: true is not 1", "randomFace", "true", defaults},
      {"randomFace: 1", "randomFace", "1",
       [](const AppState& state) { return state.randomFace; }},
      {"theme: empty", "theme", "", defaults},
      {"theme: names no theme", "theme", "plaid",
       [](const AppState& state) { return state.themeKey == "plaid"; }},
      {"theme: huge", "theme", huge,
       [&huge](const AppState& state) { return state.themeKey == huge; }},
      {"face: names no dial", "face", "sundial",
       [](const AppState& state) { return state.faceKey == "sundial"; }},
      {"artXforms: out of range, taken as stored", "artXforms", R"({"animal-lamb":{"scale":9,"offX":-3}})",
       [](const AppState& state) {
         return state.artXforms->at("animal-lamb") == ArtXform{9, -3, 0} &&
                placementOf(state, "animal-lamb") == ArtXform{1.9, -0.5, 0};
       }},
      {"artXforms: non-numbers and non-objects", "artXforms",
       R"({"animal-lamb":{"scale":"big","offY":0.2},"animal-lion":7})",
       [](const AppState& state) {
         return state.artXforms->size() == 1 && state.artXforms->at("animal-lamb") == ArtXform{1, 0, 0.2};
       }},
      {"artXforms: an array", "artXforms", "[1,2]", defaults},
      {"artXforms: null", "artXforms", "null", defaults},
      {"artXforms: malformed", "artXforms", "{\"lamb\":", defaults},
      {"reminders: an object", "reminders", R"({"id":"a"})", defaults},
      {"reminders: malformed, kept as text", "reminders", "[{",
       [](const AppState& state) {
         return state.reminders->size() == 1 && state.reminders->front().stored == "{";
       }},
      {"reminders: loose records", "reminders", R"([{"id":"a","title":5,"extra":true},"junk"])",
       [](const AppState& state) {
         return state.reminders->size() == 2 && state.reminders->front().id == "a";
       }},
  };
  for (const StoredCase& row : cases) {
    StoreFixture fixture;
    fixture.storage.items.setItem(row.key, row.value);
    AppStore& store = fixture.make();
    store.loadPersistedSettings();
    EXPECT_TRUE(row.expected(store.state())) << row.what;
  }
}

TEST(AppStore, StorageThatFailsLeavesThePageOnItsDefaultsAndItsChanges) {
  StoreFixture fixture;
  fixture.storage.items.setItem("theme", "ivory");
  fixture.storage.failReads = true;
  AppStore& store = fixture.make();
  store.loadPersistedSettings();
  EXPECT_TRUE(defaults(store.state()));

  fixture.storage.failWrites = true;
  store.setTheme("ruby");
  store.addReminder({.id = "a", .title = "Pray", .date = "2026-03-06"});
  EXPECT_EQ(store.state().themeKey, "ruby");
  EXPECT_EQ(store.state().reminders->size(), 1u);
  EXPECT_EQ(fixture.notifications.rebuilds, 2);
}

// The load applies everything it read in one change, so views redraw once.
TEST(AppStore, LoadingAppliesItsPatchInOneChange) {
  StoreFixture fixture;
  fixture.storage.items.setItem("theme", "ivory");
  fixture.storage.items.setItem("face", "animal-lamb");
  fixture.storage.items.setItem("layers", R"({"week":true})");
  AppStore& store = fixture.make();
  int changes = 0;
  const Subscription observed(store.observe([&changes] { ++changes; }));
  store.loadPersistedSettings();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(store.state().themeKey, "ivory");
  EXPECT_EQ(store.state().faceKey, "animal-lamb");
  EXPECT_TRUE(store.state().layers.week);
}

}  // namespace
}  // namespace velmora
