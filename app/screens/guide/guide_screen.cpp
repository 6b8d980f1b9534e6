#include "app/screens/guide/guide_screen.h"

#include <cstdint>
#include <string>
#include <vector>

#include "app/calendar/liturgical_calendar.h"
#include "app/calendar/prayer_hours.h"
#include "app/core/date_text.h"
#include "app/core/localized_date.h"
#include "app/screens/info/info_views.h"
#include "app/core/palette.h"
#include "app/core/same_words.h"
#include "app/screens/dial/dial_svg_view.h"
#include "app/ui/component.h"
#include "app/ui/html.h"

namespace velmora {
namespace {

constexpr double CONTENT_MAX_WIDTH = 600;
constexpr double GLYPH_BOX = 30;
constexpr double GLYPH_SIZE = 24;

View glyphBox(std::string_view kind, std::string_view colour) {
  return div(width(GLYPH_BOX), height(GLYPH_BOX), glyphIcon(kind, colour, GLYPH_BOX, GLYPH_SIZE));
}

View heading(std::string title, const Palette& tc) {
  return text(std::move(title), color(tc.ink), fontSize(16), fontWeight(700), margin(28, 0, 10, 0));
}

View feastRow(const Festival& feast, const Palette& tc, const Translator& t) {
  const std::string key = "fest." + std::string(feast.key);
  const std::string name = t.translate(key + ".name");
  const std::string rule = t.translate(key + ".rule");
  return row(
      gap(12), padding(12, 0), borderTop(1, tc.line),
      glyphBox(feast.glyph, feastColour(tc, feast.color)),
      column(flex(1),
             span(color(tc.ink), fontSize(14), fontWeight(600), name + " ",
                  span(color(tc.gold), localizedDayAndMonth(feast.date, t))),
             text(sameWords(name, feast.en) ? rule : std::string(feast.en) + " · " + rule,
                  color(tc.inkFaint), fontSize(11)),
             text(t.translate(key + ".desc"), color(tc.inkDim), fontSize(13), lineHeight(20),
                  margin(2, 0, 0, 0))));
}

View prayerCard(const PrayerHour& hour, const Palette& tc, const Translator& t) {
  const std::string en(hour.en);
  return row(alignItems("center"), gap(12), padding(12), radius(12), border(1, tc.line),
             margin(0, 0, 8, 0), glyphBox(hour.glyph, tc.gold),
             column(flex(1),
                    span(color(tc.ink), fontSize(15), fontWeight(600),
                         t.translate("prayerName." + en) + " ",
                         span(color(tc.gold), twoDigits(hour.hour) + ":00")),
                    text(en, color(tc.inkFaint), fontSize(12), margin(2, 0, 0, 0))));
}

class GuideScreen final : public ComponentWith<AppContext*> {
 public:
  GuideScreen(Runtime& runtime, AppContext* app) : ComponentWith(runtime, app) {}

  View render() override {
    AppContext& app = *props();
    const Palette& tc = paletteFor(read(app.store, &AppState::shownTheme));
    const Translator& t = read(app.language, &LanguageContext::t);
    // The present year, whatever day the main screen previews.
    const int year = read(app.store, &AppState::today).year;

    std::vector<View> feasts;
    for (const Festival& feast : festivalsOfYear(year, read(app.store, &AppState::churchCalendar))) {
      feasts.push_back(feastRow(feast, tc, t));
    }
    std::vector<View> hours;
    for (const PrayerHour& hour : PRAYER_HOURS) hours.push_back(prayerCard(hour, tc, t));

    return div(
        flex(1), background(tc.bg), css("overflow-y", "auto"),
        div(width("100%"), maxWidth(CONTENT_MAX_WIDTH), alignSelf("center"),
            padding(12, 20, 20, 20),
            text(t.translate("guide.howTo"), color(tc.ink), fontSize(20), fontWeight(700),
                 margin(0, 0, 8, 0)),
            text(t.translate("guide.howToBody"), color(tc.ink), fontSize(14), lineHeight(24)),
            text(t.translate("guide.tip"), color(tc.inkDim), fontSize(13), lineHeight(21),
                 margin(12, 0, 0, 0)),
            heading(t.translate("guide.festSection", {{"y", std::int64_t{year}}}), tc),
            std::move(feasts),
            heading(t.translate("guide.churchSection"), tc),
            text(t.translate("guide.churchBody"), color(tc.ink), fontSize(14), lineHeight(24)),
            heading(t.translate("guide.prayerSection"), tc), std::move(hours)));
  }
};

}  // namespace

View guideScreen(AppContext& app) { return component<GuideScreen>(&app); }

}  // namespace velmora
