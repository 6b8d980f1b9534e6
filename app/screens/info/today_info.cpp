#include "app/screens/info/today_info.h"

#include "app/calendar/calendar_tables.h"
#include "app/calendar/church_year_text.h"
#include "app/calendar/liturgical_calendar.h"
#include "app/core/date_text.h"
#include "app/core/localized_date.h"
#include "app/core/palette.h"
#include "app/screens/dial/dial_svg_view.h"
#include "app/screens/info/info_views.h"
#include "app/ui/component.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"
#include "app/ui/runtime.h"
#include "app/ui/redraw_every_second.h"

namespace velmora {
namespace {

constexpr double VERSE_CARD_PRESSED_OPACITY = 0.7;
constexpr double FEAST_GLYPH_BOX = 32;
constexpr double FEAST_GLYPH_SIZE = 26;

class TodayInfoView final : public ComponentWith<TodayInfoProps> {
 public:
  TodayInfoView(Runtime& runtime, TodayInfoProps props)
      : ComponentWith(runtime, std::move(props)) {}

  View render() override {
    AppContext& app = *props().app;
    const Palette& tc = paletteFor(read(app.store, &AppState::shownTheme));
    const Translator& t = read(app.language, &LanguageContext::t);
    const CivilDay day = props().info.viewDate;
    const LocalDateTime now = app.localTime.toLocal(runtime().scheduler().nowMs());
    const Verse verse = verseOfDate(day, 0, t.translate("verses", returnObjects));
    const bool showsClock = day == now.day && props().info.center != Center::digitalCross;
    const ChurchCalendar calendar = read(app.store, &AppState::churchCalendar);
    const std::string season(seasonOfMonth(day.month, read(app.store, &AppState::hemisphere)).key);
    return div(
        showsClock ? clockLine(now, tc) : View{},
        text(localizedDate(day, t),
             color(tc.ink), fontSize(16), fontWeight(600), margin(2, 0, 0, 0)),
        text(localizedWeekday(day, t) +
                 " · " + t.translate("season." + season),
             color(tc.inkDim), fontSize(13), margin(2, 0, 0, 0)),
        text(churchDayName(churchDayOf(day, calendar), t), color(tc.gold), fontSize(13),
             margin(2, 0, 0, 0)),
        verseCard(verse, tc, t), feastCard(day, calendar, tc, t));
  }

 private:
  static View clockLine(const LocalDateTime& now, const Palette& tc) {
    return row(alignItems("baseline"), margin(2, 0, 4, 0),
               text(twoDigits(now.hour) + ":" + twoDigits(now.minute), color(tc.ink), fontSize(40),
                    fontWeight(700), letterSpacing(1), tabularNumbers()),
               text(std::string(":").append(twoDigits(now.second)), color(tc.inkDim), fontSize(20),
                    fontWeight(600), margin(0, 0, 0, 4), tabularNumbers()));
  }

  View verseCard(const Verse& verse, const Palette& tc, const Translator& t) {
    const View card =
        div(margin(18, 0, 0, 0), padding(16), radius(14), background(tc.face),
            row(justifyContent("space-between"), margin(0, 0, 6, 0),
                text(t.translate("today.verseLabel"), color(tc.inkFaint), fontSize(11),
                     letterSpacing(1.5)),
                text("›", color(tc.inkFaint), fontSize(15))),
            text(verse.text, color(tc.ink), fontSize(17), lineHeight(27), fontWeight(500)),
            text(verse.ref, color(tc.gold), fontSize(13), margin(6, 0, 0, 0)));
    return pressable({.surface = card,
                      .onPress = [this, verse] { props().onOpenVerse(verse); },
                      .pressedOpacity = VERSE_CARD_PRESSED_OPACITY});
  }

  static View feastCard(CivilDay day, ChurchCalendar calendar, const Palette& tc,
                        const Translator& t) {
    const Festival feast = nextFestival(day, calendar);
    const int64_t days = daysUntil(day, feast.date);
    const std::string key = "fest." + std::string(feast.key);
    return row(
        margin(14, 0, 0, 0), alignItems("center"), gap(12), padding(14), radius(14),
        border(1, tc.line),
        div(width(FEAST_GLYPH_BOX), height(FEAST_GLYPH_BOX),
            glyphIcon(feast.glyph, feastColour(tc, feast.color), FEAST_GLYPH_BOX,
                      FEAST_GLYPH_SIZE)),
        column(flex(1),
               text(t.translate(days == 0 ? "today.festToday" : "today.nextFest"),
                    color(tc.inkFaint), fontSize(11), letterSpacing(1)),
               span(color(tc.ink), fontSize(16), fontWeight(600), margin(1, 0, 0, 0),
                    t.translate(key + ".name") + " ",
                    span(color(tc.gold), fontSize(14), fontWeight(400), localizedDayAndMonth(feast.date, t)))),
        days == 0 ? View{} : daysLeft(days, tc, t));
  }

  // "in 12 days", the number set large in gold within the language's own words.
  static View daysLeft(int64_t days, const Palette& tc, const Translator& t) {
    const PlaceholderSplit words =
        splitAtPlaceholder(t.translateCount("today.inDays", days, returnObjects).text(), "count");
    const auto small = [&](std::string_view part) {
      return part.empty() ? View{}
                          : span(color(tc.inkDim), fontSize(12), fontWeight(400), std::string(part));
    };
    return span(small(words.before),
                span(color(tc.gold), fontSize(22), fontWeight(700), std::to_string(days)),
                small(words.after));
  }

  RedrawEverySecond clock_{*this};  // the clock line, in step with the dial
};

}  // namespace

View todayInfoView(TodayInfoProps props) { return component<TodayInfoView>(std::move(props)); }

}  // namespace velmora
