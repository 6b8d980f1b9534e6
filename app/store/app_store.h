#pragma once
// AppStore: the application's state and the only way to change it. Every action replaces
// the fields it changes (views see a new identity and redraw) and saves what lasts at
// once; a write the storage refuses is dropped, and the page goes on with what it holds.
// loadPersistedSettings reads the saved settings back, key by key; a key that is absent,
// unreadable or malformed keeps its default.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/calendar/notification_service.h"
#include "app/calendar/reminder.h"
#include "app/core/function.h"
#include "app/core/language_state.h"
#include "app/core/local_time.h"
#include "app/core/scheduler.h"
#include "app/core/state_store.h"
#include "app/core/storage.h"
#include "app/core/subscription.h"
#include "app/store/app_state.h"

namespace velmora {

// What the store works with; all must outlive it.
struct StoreServices {
  StorageBackend& storage;
  NotificationService& notifications;
  // The interface language: untitled reminders ring in it, and ring anew when it changes.
  LanguageState& language;
  const LocalTime& localTime;
  const Scheduler& clock;               // nowMs: today, and the time notifications count from
  Function<double()> random;            // uniform in [0, 1): the face of the day
};

// A change of some members of an illustration placement.
struct ArtXformChange {
  std::optional<double> scale{};
  std::optional<double> offX{};
  std::optional<double> offY{};
};

// A change of some members of a reminder.
struct ReminderChange {
  std::optional<std::string> title{};
  std::optional<std::string> date{};
  std::optional<std::string> time{};
  std::optional<std::string> repeat{};
  std::optional<bool> notify{};
};

class AppStore {
 public:
  // The defaults, with today taken from the clock.
  explicit AppStore(StoreServices services);
  AppStore(const AppStore&) = delete;
  AppStore& operator=(const AppStore&) = delete;

  const AppState& state() const { return state_.state(); }
  // The listener hears every change; views read fields through Component::read.
  Subscription observe(Action listener) { return state_.observe(std::move(listener)); }

  // A theme key, or CHURCH_YEAR_THEME for the theme of the day's liturgical colour.
  void setTheme(std::string_view key);
  void setChurchCalendar(ChurchCalendar calendar);
  void setHemisphereChoice(HemisphereChoice choice);
  // While the random face is on, the face set is also the one that turning it off brings back.
  void setFace(std::string_view dialId);
  // Changes the given members of the current face's placement, each held within its limits.
  void setArtXform(const ArtXformChange& change);
  void resetArtXform();
  // An unknown layer name changes nothing.
  void toggleLayer(std::string_view layer);
  // Views the calendar day of the instant; today's day means "today, whatever day it is".
  void setViewDate(std::int64_t instantMs);
  // Turning it on keeps the present face as the chosen one; turning it off shows the chosen
  // face again (when it names a dial) and forgets it.
  void setRandomFace(bool on);
  // The face of the day: a different dial, once per calendar day, while randomFace is on.
  void maybeRotateFace();
  void addReminder(Reminder reminder);
  // Changes the reminder with this id; an unknown id changes nothing but still saves.
  void updateReminder(std::string_view id, const ReminderChange& change);
  // Removes every reminder with this id.
  void deleteReminder(std::string_view id);

  // Reads the saved settings and applies them in one change (a value that is absent,
  // empty or unreadable keeps what the state holds), then picks the face of the day and
  // schedules the reminders' notifications. The page calls it before its first frame.
  void loadPersistedSettings();

  // Moves `today` on when the calendar day of the present moment has changed (the page
  // calls it every second); within a day it changes nothing.
  void followClock();

 private:
  CivilDay presentDay() const;
  // Changes the state and brings the fields kept from others up to date with it.
  template <class Change>
  void update(Change&& change);
  void saveReminders();
  void rescheduleReminders();

  StoreServices services_;
  std::string zone_;  // the time zone at start, for the hemisphere
  StateStore<AppState> state_;
  Subscription languageWatch_;
};

}  // namespace velmora
