#include "app/screens/info/info_content.h"

namespace velmora {

InfoContent infoForPick(const PickEvent& pick, CivilDay viewDate, const FaceStyle& face) {
  switch (pick.type) {
    case PickType::fest:
      return FeastInfo{pick.key, viewDate};
    case PickType::season:
      return SeasonInfo{pick.key, viewDate};
    case PickType::month:
      return MonthInfo{viewDate};
    case PickType::date:
      return DaysInfo{viewDate};
    case PickType::week:
      return WeekInfo{};
    case PickType::prayer:
      return PrayerInfo{};
    case PickType::face:
      break;
  }
  return TodayInfo{viewDate, face.center};
}

}  // namespace velmora
