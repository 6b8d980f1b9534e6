#include "app/screens/info/info_sheet.h"

#include "app/core/palette.h"
#include "app/screens/controls/modal_sheet.h"
#include "app/screens/info/info_views.h"
#include "app/screens/info/today_info.h"
#include "app/screens/info/verse_info.h"
#include "app/ui/component.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"

namespace velmora {
namespace {

constexpr double CLOSE_SIZE = 28;
constexpr double CLOSE_REACH = 12;  // how far the close button's press area reaches beyond it

template <class... Views>
struct ViewTable : Views... {
  using Views::operator()...;
};
template <class... Views>
ViewTable(Views...) -> ViewTable<Views...>;

class InfoSheet final : public ComponentWith<InfoSheetProps> {
 public:
  InfoSheet(Runtime& runtime, InfoSheetProps props) : ComponentWith(runtime, std::move(props)) {}

  View render() override {
    AppContext& app = *props().app;
    const Palette& tc = paletteFor(read(app.store, &AppState::shownTheme));
    return paletteSheet({.stack = &app.sheets,
                         .tc = &tc,
                         .visible = props().visible,
                         .onClose = props().onClose,
                         .title = infoSheetTitle(props().content,
                                                 read(app.language, &LanguageContext::t)),
                         .content = [this, &tc] {
                           return card(tc, read(props().app->language, &LanguageContext::t));
                         },
                         // The close button is placed from the card's corner.
                         .cardStyle = {position("relative"), width("92%"), maxWidth(560),
                                       maxHeight("86%"), radius(20), padding(20, 20, 24, 20)}});
  }

 private:
  View card(const Palette& tc, const Translator& t) {
    AppContext* app = props().app;
    const InfoLook look{tc, t, read(app->store, &AppState::churchCalendar),
                        read(app->store, &AppState::hemisphere)};
    // One view per kind of content.
    const View view =
        std::visit(ViewTable{[&](const FeastInfo& info) { return feastInfoView(info, look); },
                             [&](const SeasonInfo& info) { return seasonInfoView(info, look); },
                             [&](const MonthInfo& info) { return monthInfoView(info, look); },
                             [&](const DaysInfo& info) { return daysInfoView(info, look); },
                             [&](const WeekInfo&) { return weekInfoView(look); },
                             [&](const PrayerInfo&) { return prayerInfoView(look); },
                             [&](const TodayInfo& info) {
                               return todayInfoView({app, info, props().onOpenVerse});
                             },
                             [&](const VerseInfo& info) {
                               return verseInfoView({app, info.verse});
                             }},
                   props().content);
    const View close = pressable(
        {.surface = div(position("absolute"), top(14 - CLOSE_REACH), right(16 - CLOSE_REACH),
                        padding(CLOSE_REACH), zIndex(1),
                        div(width(CLOSE_SIZE), height(CLOSE_SIZE), radius(CLOSE_SIZE / 2),
                            border(1, tc.line), alignItems("center"), justifyContent("center"),
                            text("✕", color(tc.inkDim), fontSize(14)))),
         .onPress = props().onClose,
         .name = t.translate("common.close")});
    // The wrapper is not positioned, so that the close button is placed against the card.
    return div(position("static"), close,
               div(attr("class", "scroll-quiet"), maxHeight("70vh"), view));
  }
};

}  // namespace

View infoSheet(InfoSheetProps props) { return component<InfoSheet>(std::move(props)); }

}  // namespace velmora
