#include "app/core/localized_date.h"

namespace velmora {

std::string localizedDate(CivilDay day, const Translator& t) {
  return t.translate("date.ymd", {{"y", day.year}, {"m", day.month + 1}, {"d", day.day}});
}

std::string localizedDayAndMonth(CivilDay day, const Translator& t) {
  return t.translate("date.md", {{"m", day.month + 1}, {"d", day.day}});
}

}  // namespace velmora
