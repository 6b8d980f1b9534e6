#pragma once
// The three pages of the calendar sheet as plain views of what they show and what their
// presses do: the month grid, a day with its verse, feast and reminders, and the reminder
// editor.
#include <functional>
#include <string>
#include <vector>

#include "app/calendar/reminder.h"
#include "app/core/civil_day.h"
#include "app/core/palette.h"
#include "app/core/translate.h"
#include "app/screens/calendar/calendar_model.h"
#include "app/ui/view.h"

namespace velmora {

struct MonthPage {
  CivilDay shownMonth;  // its first day
  CivilDay today;
  CivilDay selected;
  const std::vector<Reminder>& reminders;
  std::function<void(int months)> onShift;  // -1 the month before, +1 the one after
  std::function<void(CivilDay)> onPickDay;
};

struct DayPage {
  CivilDay day;
  const std::vector<Reminder>& reminders;
  double maxHeight;  // of the scroll area
  std::function<void()> onBack;
  std::function<void(const Reminder&)> onOpen;
  std::function<void()> onAdd;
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
  double maxHeight;
  std::function<void()> onCancel;
  std::function<void(const std::string&)> onTitle;
  std::function<void(int hour)> onHour;
  std::function<void(int minute)> onMinute;
  std::function<void(const std::string&)> onRepeat;
  std::function<void()> onNotify;
  std::function<void()> onSave;
  std::function<void()> onDelete;
};

View monthPageView(const MonthPage& page, const Palette& tc, const Translator& t);
View dayPageView(const DayPage& page, const Palette& tc, const Translator& t);
View editPageView(const EditPage& page, const Palette& tc, const Translator& t);

}  // namespace velmora
