#include "app/screens/dial/dial_description.h"

#include "app/calendar/calendar_tables.h"
#include "app/calendar/liturgical_calendar.h"
#include "app/calendar/verse.h"
#include "app/core/date_text.h"

namespace velmora {

std::string dialDescription(const DialInputs& inputs) {
  const Translator& t = inputs.t;
  const CivilDay day = inputs.viewDate;
  const std::string weekday(t.translate("weekday.full", returnObjects)[weekdayOf(day)].text());
  const std::string month(
      t.translate("month.full", returnObjects)[static_cast<std::size_t>(day.month)].text());
  const std::string date = t.translate(
      "date.full", {{"weekday", weekday}, {"month", month}, {"d", day.day}, {"y", day.year}});
  const std::string time = twoDigits(inputs.now.hour) + ":" + twoDigits(inputs.now.minute);
  const std::string season = t.translate("season." + std::string(seasonOfMonth(day.month).key));
  if (!inputs.layers.verse) {
    return t.translate("a11y.dial", {{"date", date}, {"time", time}, {"season", season}});
  }
  const Verse verse = verseForDial(inputs.face.fixedVerseKey, day, inputs.verseOffset, t);
  return t.translate("a11y.dialVerse", {{"date", date},
                                        {"time", time},
                                        {"season", season},
                                        {"verse", verse.text},
                                        {"ref", verse.ref}});
}

}  // namespace velmora
