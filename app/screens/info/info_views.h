#pragma once
// The views of the information sheet that are plain functions of their arguments (the
// feast, the seasons, the months, the days of the month, the weekdays, the hours of
// prayer), and the pieces they share with the today and verse views.
#include <string>
#include <string_view>

#include "app/calendar/church_calendar.h"
#include "app/calendar/hemisphere.h"
#include "app/core/civil_day.h"
#include "app/core/palette.h"
#include "app/core/translate.h"
#include "app/screens/info/info_content.h"
#include "app/ui/view.h"

namespace velmora {

// The palette and the language every view draws in, and the user's church calendar and
// hemisphere.
struct InfoLook {
  const Palette& tc;
  const Translator& t;
  ChurchCalendar calendar = ChurchCalendar::western;
  Hemisphere hemisphere = Hemisphere::north;
};

View feastInfoView(const FeastInfo& info, const InfoLook& look);
View seasonInfoView(const SeasonInfo& info, const InfoLook& look);
View monthInfoView(const MonthInfo& info, const InfoLook& look);
View daysInfoView(const DaysInfo& info, const InfoLook& look);
View weekInfoView(const InfoLook& look);
View prayerInfoView(const InfoLook& look);

// What the sheet showing `content` is called: the title its view shows first (the day's
// date for the today summary).
std::string infoSheetTitle(const InfoContent& content, const Translator& t);

// The first line of most views: the title, then its English label in capitals unless the
// title says the same.
View infoTitle(const std::string& title, std::string_view english, const Palette& tc);

// The month's progress of MonthInfo: days in the month, the day, and the percentage.
struct MonthProgress {
  int daysInMonth;
  int day;
  int percent;
  friend bool operator==(const MonthProgress&, const MonthProgress&) = default;
};
MonthProgress monthProgress(CivilDay day);

}  // namespace velmora
