#pragma once
// What the information sheet explains: one record per view, holding the view's arguments
// as they were at the moment of the tap, and the table that turns a tap on the dial into
// one of them.
#include <string>
#include <variant>

#include "app/calendar/verse.h"
#include "app/core/civil_day.h"
#include "app/faces/display_list.h"
#include "app/faces/face_style.h"

namespace velmora {

struct FeastInfo {
  std::string key;  // a feast key ("easter")
  CivilDay viewDate;
  friend bool operator==(const FeastInfo&, const FeastInfo&) = default;
};
struct SeasonInfo {
  std::string key;  // empty: the season of viewDate's month
  CivilDay viewDate;
  friend bool operator==(const SeasonInfo&, const SeasonInfo&) = default;
};
struct MonthInfo {
  CivilDay viewDate;
  friend bool operator==(const MonthInfo&, const MonthInfo&) = default;
};
struct DaysInfo {
  CivilDay viewDate;
  friend bool operator==(const DaysInfo&, const DaysInfo&) = default;
};
struct WeekInfo {
  friend bool operator==(const WeekInfo&, const WeekInfo&) = default;
};
struct PrayerInfo {
  friend bool operator==(const PrayerInfo&, const PrayerInfo&) = default;
};
struct TodayInfo {
  CivilDay viewDate;
  Center center = Center::digitalCross;  // the face's centre: whether it shows the time
  friend bool operator==(const TodayInfo&, const TodayInfo&) = default;
};
struct VerseInfo {
  Verse verse;
  friend bool operator==(const VerseInfo&, const VerseInfo&) = default;
};

using InfoContent = std::variant<FeastInfo, SeasonInfo, MonthInfo, DaysInfo, WeekInfo, PrayerInfo,
                                 TodayInfo, VerseInfo>;

// The explanation of a tap on the dial (all but the scripture face's, which steps its verse).
InfoContent infoForPick(const PickEvent& pick, CivilDay viewDate, const FaceStyle& face);

}  // namespace velmora
