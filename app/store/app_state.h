#pragma once
// AppState: the one record of the application's state that every screen reads, with its
// defaults; the store (app_store.h) replaces it on every change.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/calendar/church_calendar.h"
#include "app/calendar/hemisphere.h"
#include "app/calendar/reminder.h"
#include "app/core/civil_day.h"
#include "app/core/state_store.h"
#include "app/core/themes.h"
#include "app/faces/dial_inputs.h"

namespace velmora {

// The user's illustration placements by dial id.
using ArtXforms = std::map<std::string, ArtXform, std::less<>>;

inline constexpr std::string_view DEFAULT_FACE = "classic";
inline constexpr Layers DEFAULT_LAYERS{
    .season = false, .month = true, .date = true, .week = false, .prayer = true, .verse = true};

struct AppState {
  std::string themeKey{DEFAULT_THEME};
  std::string faceKey{DEFAULT_FACE};
  Shared<ArtXforms> artXforms;
  Layers layers = DEFAULT_LAYERS;
  // The day the user chose to view; nothing while the dial shows today, whatever day that
  // is (a window left open overnight moves on to the new day).
  std::optional<CivilDay> viewDate;
  // The calendar day of the present moment, moved on by the store's followClock.
  CivilDay today;
  bool randomFace = false;
  std::string randomFaceDate;  // YYYY-MM-DD of the last random pick, or empty
  // The face the user chose, kept while the random face is on so that turning it off
  // brings that face back; empty while the random face is off.
  std::string chosenFace;
  Shared<std::vector<Reminder>> reminders;
  ChurchCalendar churchCalendar = DEFAULT_CHURCH_CALENDAR;
  HemisphereChoice hemisphereChoice = HemisphereChoice::fromTimeZone;

  // Kept by the store from the fields above, so that views read them as fields: the theme
  // shown today (the church year's theme of today's colour while that is chosen) and the
  // hemisphere of the natural seasons.
  std::string shownTheme{DEFAULT_THEME};
  Hemisphere hemisphere = Hemisphere::north;
};

// The day the dial shows: the chosen day, or today.
inline CivilDay viewedDay(const AppState& state) { return state.viewDate.value_or(state.today); }
// Whether another day than today is shown (the preview banner).
inline bool previewing(const AppState& state) { return viewedDay(state) != state.today; }

// The placement of a dial's illustration, held within its limits; the defaults when the
// dial has none.
ArtXform placementOf(const AppState& state, std::string_view dialId);

}  // namespace velmora
