#pragma once
// The three pages of the calendar sheet as plain views of what they show and what their
// presses do: the month grid, a day with its verse, feast and reminders, and the reminder
// editor.
#include <string>
#include <string_view>
#include <vector>

#include "app/calendar/church_calendar.h"
#include "app/calendar/hemisphere.h"
#include "app/calendar/reminder.h"
#include "app/core/civil_day.h"
#include "app/core/function.h"
#include "app/core/palette.h"
#include "app/core/translate.h"
#include "app/screens/calendar/calendar_model.h"
#include "app/ui/view.h"

namespace velmora {

// The share of the window's height the day and edit pages may take, as the window is now.
inline constexpr std::string_view CALENDAR_PAGE_HEIGHT = "62vh";

struct MonthPage {
  CivilDay shownMonth;  // its first day
  CivilDay today;
  CivilDay selected;
  const std::vector<Reminder>& reminders;
  // The day the keyboard stands on: the grid's one place in the tab order; with
  // `focusMoved`, the keyboard just moved it there and the focus follows.
  CivilDay keyboardDay;
  bool focusMoved = false;
  ChurchCalendar calendar = ChurchCalendar::western;
  Function<void(int months)> onShift;  // -1 the month before, +1 the one after
  Function<void(CivilDay)> onPickDay;
  Function<void(CivilDay)> onKeyboardDay;  // an arrow or page key moved the keyboard's day
};

struct DayPage {
  CivilDay day;
  const std::vector<Reminder>& reminders;
  ChurchCalendar calendar = ChurchCalendar::western;
  Hemisphere hemisphere = Hemisphere::north;
  Action onBack;
  Function<void(const Reminder&)> onOpen;
  Action onAdd;
};

// The editor's fields.
struct ReminderDraft {
  std::string title;
  int hour = 9;
  int minute = 0;
  std::string repeat{REPEAT_KINDS.front()};
  bool notify = true;
};

struct EditPage {
  CivilDay day;
  bool existing;             // an existing reminder (it can be deleted) or a new one
  int session;               // a new editing starts a new title field …
  std::string sessionTitle;  // … holding the title it started with
  const ReminderDraft& draft;
  Action onCancel;
  Function<void(const std::string&)> onTitle;
  Function<void(int hour)> onHour;
  Function<void(int minute)> onMinute;
  Function<void(const std::string&)> onRepeat;
  Action onNotify;
  Action onSave;
  Action onDelete;
};

View monthPageView(const MonthPage& page, const Palette& tc, const Translator& t);
View dayPageView(const DayPage& page, const Palette& tc, const Translator& t);
View editPageView(const EditPage& page, const Palette& tc, const Translator& t);

}  // namespace velmora
