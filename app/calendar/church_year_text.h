#pragma once
// The church year in the reader's words: a season's name, and the name of the day, which
// is the Sunday's where the season names its Sundays.
#include <string>

#include "app/calendar/church_year.h"
#include "app/core/translate.h"

namespace velmora {

// churchSeason.<key>.
std::string churchSeasonName(ChurchSeason season, const Translator& t);

// "Third Sunday of Advent" on such a Sunday, else the season's name.
std::string churchDayName(const ChurchDay& day, const Translator& t);

// liturgicalColor.<key>.
std::string liturgicalColorName(LiturgicalColor color, const Translator& t);

}  // namespace velmora
