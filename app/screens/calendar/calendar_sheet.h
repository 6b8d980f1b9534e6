#pragma once
// CalendarSheet: the month calendar over the main screen. The month page marks the feasts
// and the reminders of each day; a day opens its page (and becomes the dial's viewed day)
// with its verse, feast and reminders; reminders are added, edited and deleted in the
// editor. Its state lasts as long as the main screen; each opening starts on the month.
#include "app/core/function.h"
#include "app/screens/app/app_context.h"
#include "app/ui/view.h"

namespace velmora {

struct CalendarSheetProps {
  AppContext* app = nullptr;
  bool visible = false;
  Action onClose{};
  friend bool operator==(const CalendarSheetProps&, const CalendarSheetProps&) = default;
};

View calendarSheet(CalendarSheetProps props);

}  // namespace velmora
