#include "app/calendar/church_year_text.h"

namespace velmora {

std::string churchSeasonName(ChurchSeason season, const Translator& t) {
  return t.translate("churchSeason." + std::string(churchSeasonKey(season)));
}

std::string churchDayName(const ChurchDay& day, const Translator& t) {
  if (day.sunday == 0) return churchSeasonName(day.season, t);
  const TranslatedValue ordinal =
      t.translate("churchSunday.ordinals", returnObjects)[static_cast<std::size_t>(day.sunday - 1)];
  return t.translate("churchSunday." + std::string(churchSeasonKey(day.season)),
                     {{"ordinal", std::string(ordinal.text())}});
}

std::string liturgicalColorName(LiturgicalColor color, const Translator& t) {
  return t.translate("liturgicalColor." + std::string(liturgicalColorKey(color)));
}

}  // namespace velmora
