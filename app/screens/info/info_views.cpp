#include "app/screens/info/info_views.h"

#include <cmath>
#include <vector>

#include "app/calendar/calendar_tables.h"
#include "app/calendar/church_year_text.h"
#include "app/calendar/liturgical_calendar.h"
#include "app/calendar/prayer_hours.h"
#include "app/core/date_text.h"
#include "app/core/localized_date.h"
#include "app/core/same_words.h"
#include "app/screens/dial/dial_svg_view.h"
#include "app/ui/html.h"

namespace velmora {
namespace {

constexpr double ROW_GLYPH_BOX = 30;
constexpr double ROW_GLYPH_SIZE = 24;

std::string upperCase(std::string_view english) {
  std::string upper(english);
  for (char& letter : upper) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return upper;
}

// A row of a list: the glyph on the left, two lines on the right.
View listRow(std::string_view glyph, std::string_view glyphColour, View firstLine, View secondLine,
             const Palette& tc) {
  return row(gap(12), padding(10, 0), borderTop(1, tc.line),
             div(width(ROW_GLYPH_BOX), height(ROW_GLYPH_BOX),
                 glyphIcon(glyph, glyphColour, ROW_GLYPH_BOX, ROW_GLYPH_SIZE)),
             column(flex(1), std::move(firstLine), std::move(secondLine)));
}

// A first line of a list row: the name, then a second text in gold unless it repeats the name.
View nameWithGold(const std::string& name, const std::string& gold, const Palette& tc) {
  if (sameWords(name, gold)) return span(color(tc.ink), fontSize(14), fontWeight(600), name);
  return span(color(tc.ink), fontSize(14), fontWeight(600), name + " ", span(color(tc.gold), gold));
}

}  // namespace

View infoTitle(const std::string& title, std::string_view english, const Palette& tc) {
  return row(alignItems("baseline"), gap(10), margin(0, 0, 4, 0),
             text(title, color(tc.ink), fontSize(20), fontWeight(600)),
             sameWords(title, english) ? View{}
                                       : text(upperCase(english), color(tc.gold), fontSize(12),
                                              letterSpacing(1.5)));
}

std::string infoSheetTitle(const InfoContent& content, const Translator& t) {
  struct TitleOf {
    const Translator& t;
    std::string operator()(const FeastInfo& info) const {
      return t.translate("fest." + info.key + ".name");
    }
    std::string operator()(const SeasonInfo&) const { return t.translate("sheet.seasonTitle"); }
    std::string operator()(const MonthInfo&) const { return t.translate("sheet.monthTitle"); }
    std::string operator()(const DaysInfo&) const { return t.translate("sheet.dateTitle"); }
    std::string operator()(const WeekInfo&) const { return t.translate("sheet.weekTitle"); }
    std::string operator()(const PrayerInfo&) const { return t.translate("sheet.prayerTitle"); }
    std::string operator()(const TodayInfo& info) const { return localizedDate(info.viewDate, t); }
    std::string operator()(const VerseInfo&) const { return t.translate("today.verseLabel"); }
  };
  return std::visit(TitleOf{t}, content);
}

MonthProgress monthProgress(CivilDay day) {
  const int days = daysInMonth(day.year, day.month);
  return {days, day.day, static_cast<int>(std::lround(100.0 * day.day / days))};
}

View feastInfoView(const FeastInfo& info, const InfoLook& look) {
  const Palette& tc = look.tc;
  const Translator& t = look.t;
  for (const Festival& festival : festivalsOfYear(info.viewDate.year, look.calendar)) {
    if (festival.key != info.key) continue;
    const std::string key = "fest." + info.key;
    return div(infoTitle(t.translate(key + ".name"), festival.en, tc),
               text(localizedDate(festival.date, t) + " · " + t.translate(key + ".rule"),
                    color(tc.gold), fontSize(13), margin(0, 0, 8, 0)),
               text(t.translate(key + ".desc"), color(tc.ink), fontSize(14), lineHeight(24)),
               text(t.translate(isEastern(look.calendar) ? "sheet.festFootnoteEast"
                                                         : "sheet.festFootnote"),
                    color(tc.inkFaint), fontSize(12),
                    margin(14, 0, 0, 0), lineHeight(20)));
  }
  return View{};  // a key that names no feast: an empty sheet
}

// The church season of the day: its name and span, the Sunday if the day is one, and the
// day's colour.
View churchSeasonPart(CivilDay day, const InfoLook& look) {
  const Palette& tc = look.tc;
  const Translator& t = look.t;
  const ChurchDay church = churchDayOf(day, look.calendar);
  const std::string season = t.translate(
      "sheet.churchSeason", {{"season", churchSeasonName(church.season, t)},
                             {"from", localizedDayAndMonth(church.seasonStart, t)},
                             {"to", localizedDayAndMonth(church.seasonEnd, t)}});
  const std::string colour = t.translate(
      "sheet.churchColor", {{"color", liturgicalColorName(church.color, t)}});
  return div(margin(0, 0, 16, 0),
             text(t.translate("sheet.churchTitle"), color(tc.gold), fontSize(12),
                  letterSpacing(1.5), margin(0, 0, 4, 0)),
             church.sunday != 0 ? text(churchDayName(church, t), color(tc.ink), fontSize(15),
                                       fontWeight(600))
                                : View{},
             text(season, color(tc.ink), fontSize(14), lineHeight(22)),
             row(alignItems("center"), gap(8),
                 div(width(10), height(10), radius(5),
                     background(feastColour(tc, liturgicalColorToken(church.color)))),
                 text(colour, color(tc.inkDim), fontSize(13))));
}

View seasonInfoView(const SeasonInfo& info, const InfoLook& look) {
  const Palette& tc = look.tc;
  const Translator& t = look.t;
  const Hemisphere hemisphere = look.hemisphere;
  const Season* named = &seasonOfMonth(info.viewDate.month, hemisphere);
  if (!info.key.empty()) {
    named = nullptr;
    for (const Season& season : SEASONS) {
      if (season.key == info.key) named = &season;
    }
  }
  const Season& shown = named ? *named : SEASONS.front();
  const auto rangeOf = [&](const Season& season) {
    return t.translate("seasonRange." + std::string(seasonOfSameMonths(season, hemisphere).key));
  };
  std::vector<View> rows;
  for (const Season& season : SEASONS) {
    rows.push_back(listRow(
        season.glyph, tc.inkDim,
        nameWithGold(t.translate("season." + std::string(season.key)), std::string(season.en), tc),
        text(rangeOf(season), color(tc.inkFaint), fontSize(12)), tc));
  }
  const std::string name = t.translate("season." + std::string(shown.key));
  return div(infoTitle(t.translate("sheet.seasonTitle"), "Seasons", tc),
             churchSeasonPart(info.viewDate, look),
             text(t.translate("sheet.seasonBody", {{"name", name}, {"range", rangeOf(shown)}}),
                  color(tc.inkDim), fontSize(13), margin(0, 0, 14, 0)),
             std::move(rows));
}

View monthInfoView(const MonthInfo& info, const InfoLook& look) {
  const Palette& tc = look.tc;
  const Translator& t = look.t;
  const MonthProgress progress = monthProgress(info.viewDate);
  return div(
      infoTitle(t.translate("sheet.monthTitle"), "Months", tc),
      text(t.translate("sheet.monthBody"), color(tc.inkDim), fontSize(13), margin(0, 0, 10, 0)),
      text(t.translate("sheet.monthProgress", {{"month", localizedMonthAndYear(info.viewDate, t)},
                                               {"dim", progress.daysInMonth},
                                               {"d", progress.day},
                                               {"pct", progress.percent}}),
           color(tc.ink), fontSize(14), lineHeight(24)));
}

View daysInfoView(const DaysInfo& info, const InfoLook& look) {
  const Palette& tc = look.tc;
  const Translator& t = look.t;
  const std::vector<Festival> festivals =
      festivalsOfMonth(info.viewDate.year, info.viewDate.month, look.calendar);
  std::vector<View> rows;
  for (const Festival& festival : festivals) {
    const std::string key = "fest." + std::string(festival.key);
    rows.push_back(listRow(festival.glyph, feastColour(tc, festival.color),
                           nameWithGold(t.translate(key + ".name"), localizedDayAndMonth(festival.date, t), tc),
                           text(t.translate(key + ".desc"), color(tc.inkDim), fontSize(13),
                                lineHeight(20), margin(2, 0, 0, 0)),
                           tc));
  }
  return div(
      infoTitle(t.translate("sheet.dateTitle"), "Days of Month", tc),
      text(t.translate("sheet.dateBody"), color(tc.inkDim), fontSize(13), margin(0, 0, 10, 0)),
      festivals.empty() ? text(t.translate("sheet.dateEmpty"), color(tc.inkDim), fontSize(13))
                        : div(std::move(rows)));
}

View weekInfoView(const InfoLook& look) {
  const Palette& tc = look.tc;
  const Translator& t = look.t;
  return div(infoTitle(t.translate("sheet.weekTitle"), "Weekdays", tc),
             text(t.translate("sheet.weekBody"), color(tc.inkDim), fontSize(14), lineHeight(24)));
}

View prayerInfoView(const InfoLook& look) {
  const Palette& tc = look.tc;
  const Translator& t = look.t;
  std::vector<View> cards;
  for (const PrayerHour& hour : PRAYER_HOURS) {
    const std::string en(hour.en);
    const std::string clock = twoDigits(hour.hour).append(":00");
    cards.push_back(row(alignItems("center"), gap(12), padding(12), radius(12), border(1, tc.line),
                        margin(0, 0, 8, 0),
                        div(width(ROW_GLYPH_BOX), height(ROW_GLYPH_BOX),
                            glyphIcon(hour.glyph, tc.gold, ROW_GLYPH_BOX, ROW_GLYPH_SIZE)),
                        column(flex(1),
                               span(color(tc.ink), fontSize(15), fontWeight(600),
                                    t.translate("prayerName." + en) + " ",
                                    span(color(tc.gold), css("font-family", "monospace"), clock)),
                               text(en + " · " + t.translate("prayerVerse." + en),
                                    color(tc.inkFaint), fontSize(12), margin(2, 0, 0, 0)))));
  }
  return div(
      infoTitle(t.translate("sheet.prayerTitle"), "Hours of Prayer", tc),
      text(t.translate("sheet.prayerBody"), color(tc.inkDim), fontSize(13), margin(0, 0, 14, 0)),
      std::move(cards));
}

}  // namespace velmora
