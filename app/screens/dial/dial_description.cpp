#include "app/screens/dial/dial_description.h"

#include "app/calendar/church_year_text.h"
#include "app/calendar/verse.h"
#include "app/core/date_text.h"
#include "app/core/localized_date.h"

namespace velmora {

std::string dialDescription(const DialInputs& inputs) {
  const Translator& t = inputs.t;
  const CivilDay day = inputs.viewDate;
  const std::string date = localizedFullDate(day, t);
  const std::string time = formatClockTime({inputs.now.hour, inputs.now.minute});
  const std::string season = churchDayName(churchDayOf(day, inputs.calendar), t);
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
