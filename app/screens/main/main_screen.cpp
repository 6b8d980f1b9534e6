#include "app/screens/main/main_screen.h"

#include <algorithm>
#include <cmath>

#include "app/calendar/verse.h"
#include "app/core/palette.h"
#include "app/faces/catalogue.h"
#include "app/screens/appearance/appearance_sheet.h"
#include "app/screens/calendar/calendar_sheet.h"
#include "app/screens/gestures/gesture_area.h"
#include "app/screens/info/info_sheet.h"
#include "app/screens/main/dial_stage.h"
#include "app/screens/main/dock.h"
#include "app/screens/main/preview_banner.h"
#include "app/screens/timer/prayer_timer.h"
#include "app/ui/component.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"
#include "app/ui/runtime.h"

namespace velmora {
namespace {

// Stacking inside the screen: the dial may be zoomed past the stage, but the bars and the
// dock stay on top of it.
constexpr int OVERLAY_LAYER = 1;  // the adjustment gestures, over the dial
constexpr int BAR_LAYER = 20;     // the top bar, the dock, the adjustment bar
// The stage's top that the preview banner takes (10 above it, its height and a gap below):
// while it shows, the dial is centred in the rest, so that the banner covers no ring.
constexpr double PREVIEW_BANNER_ROOM = 56;

struct StageSize {
  double width = 0;
  double height = 0;
};

// A button drawn as a symbol, named for assistive tools by what it does.
View roundButton(const std::string& symbol, std::string name, const Palette& tc, Action onPress) {
  return pressable({.surface = div(width(36), height(36), radius(18), alignItems("center"),
                                   justifyContent("center"),
                                   text(symbol, color(tc.inkDim), fontSize(19), lineHeight(19))),
                    .onPress = std::move(onPress),
                    .name = std::move(name)});
}

struct MainScreenProps {
  AppContext* app = nullptr;
  Navigator* navigator = nullptr;
  friend bool operator==(const MainScreenProps&, const MainScreenProps&) = default;
};

class MainScreen final : public ComponentWith<MainScreenProps> {
 public:
  MainScreen(Runtime& runtime, MainScreenProps props)
      : ComponentWith(runtime, std::move(props)),
        stage_(firstStageGuess(runtime.host().windowSize())),
        pick_([this](const PickEvent& pick) { picked(pick); }),
        closeAppearance_([this] { setOpen(appearanceOpen_, false); }),
        enterAdjustment_([this] {
          appearanceOpen_ = false;
          adjusting_ = true;
          redraw();
        }),
        closeInfo_([this] { setOpen(infoOpen_, false); }),
        openVerse_([this](const Verse& verse) {
          infoContent_ = VerseInfo{verse};
          redraw();
        }),
        openCalendar_([this] { setOpen(calendarOpen_, true); }),
        closeCalendar_([this] { setOpen(calendarOpen_, false); }),
        openTimer_([this] { setOpen(timerOpen_, true); }),
        closeTimer_([this] { setOpen(timerOpen_, false); }) {}

  View render() override {
    AppContext& app = *props().app;
    const Palette& tc = paletteFor(read(app.store, &AppState::shownTheme));
    const Translator& t = read(app.language, &LanguageContext::t);
    const double bannerRoom = !adjusting_ && read(app.store, previewing) ? PREVIEW_BANNER_ROOM : 0;
    const double dialSize =
        DIAL_SIZE_FACTOR * std::max(0.0, std::min(stage_.width, stage_.height - bannerRoom));
    return column(
        flex(1), height("100%"), background(tc.bg), overflow("hidden"), topBar(tc, t),
        explanations(tc, t),
        div(flex(1), alignItems("center"), justifyContent("center"), padding(bannerRoom, 0, 0, 0),
            onLayout([this](Event& event) { measured(event.data().width, event.data().height); }),
            dialStage({.app = &app,
                       .dialSize = dialSize,
                       .verseOffset = verseOffset_,
                       .adjusting = adjusting_,
                       .onPick = pick_}),
            adjusting_ ? adjustmentOverlay(dialSize) : previewBanner(app)),
        div(zIndex(BAR_LAYER), dock({.app = &app, .onOpenCalendar = openCalendar_})),
        adjusting_ ? adjustmentBar(tc) : View{},
        prayerTimer(
            {.app = &app, .open = timerOpen_, .onOpen = openTimer_, .onClose = closeTimer_}),
        infoSheet({.app = &app,
                   .visible = infoOpen_,
                   .content = infoContent_,
                   .onClose = closeInfo_,
                   .onOpenVerse = openVerse_}),
        appearanceSheet({.app = &app,
                         .visible = appearanceOpen_,
                         .onClose = closeAppearance_,
                         .onAdjust = enterAdjustment_}),
        calendarSheet({.app = &app, .visible = calendarOpen_, .onClose = closeCalendar_}));
  }

 private:
  static StageSize firstStageGuess(WindowSize window) {
    return {window.width, std::round(window.height * FIRST_STAGE_HEIGHT_SHARE)};
  }

  View topBar(const Palette& tc, const Translator& t) {
    return row(zIndex(BAR_LAYER), justifyContent("flex-end"), alignItems("center"), gap(8),
               padding(6, 16, 0, 16), height(44),
               roundButton("🕊", t.translate("a11y.timer"), tc, openTimer_),
               roundButton("◐", t.translate("a11y.appearance"), tc,
                           [this] { setOpen(appearanceOpen_, true); }),
               roundButton("⚙", t.translate("settings.title"), tc,
                           [this] { props().navigator->navigate(Route::Settings); }));
  }

  // What a tap on the dial explains, as a row of buttons for the keyboard: out of sight until
  // one of them has the focus.
  View explanations(const Palette& tc, const Translator& t) {
    AppStore& store = props().app->store;
    const CivilDay day = read(store, viewedDay);
    const FaceStyle& face = faceStyleFor(read(store, &AppState::faceKey));
    const std::pair<std::string, InfoContent> entries[] = {
        {t.translate("sheet.seasonTitle"), SeasonInfo{"", day}},
        {t.translate("sheet.monthTitle"), MonthInfo{day}},
        {t.translate("sheet.dateTitle"), DaysInfo{day}},
        {t.translate("sheet.weekTitle"), WeekInfo{}},
        {t.translate("sheet.prayerTitle"), PrayerInfo{}},
        {t.translate("date.today"), TodayInfo{day, face.center}},
        {t.translate("today.verseLabel"),
         VerseInfo{verseForDial(face.fixedVerseKey, day, verseOffset_, t)}},
    };
    std::vector<View> buttons;
    for (const auto& entry : entries) {
      buttons.push_back(pressable(
          {.surface = text(entry.first, color(tc.ink), fontSize(13), padding(6, 10), radius(8),
                           border(1, tc.line), background(tc.bg2)),
           .onPress = [this, content = entry.second] {
             infoContent_ = content;
             setOpen(infoOpen_, true);
           }}));
    }
    return row(attr("class", "keyboard-only"), attr("role", "group"),
               attr("aria-label", t.translate("a11y.explanations")), position("absolute"), top(50),
               left(12), zIndex(BAR_LAYER), flexWrap("wrap"), gap(6), std::move(buttons));
  }

  // While adjusting, a transparent area over the whole stage takes every press: a drag
  // moves the illustration, a pinch resizes it. Each gesture starts from its own part of
  // the placement: a drag that goes on after a pinch in between still moves from where the
  // drag began.
  View adjustmentOverlay(double dialSize) {
    const double halfDial = dialSize / 2 > 0 ? dialSize / 2 : 1;
    AppStore& store = props().app->store;
    const auto placement = [&store] { return placementOf(store.state(), store.state().faceKey); };
    return gestureArea(
        GestureFactory::Simultaneous(
            GestureFactory::Pan()
                .onBegin([this, placement](const GestureEvent&) {
                  artBase_.offX = placement().offX;
                  artBase_.offY = placement().offY;
                })
                .onUpdate([this, &store, halfDial](const GestureEvent& event) {
                  store.setArtXform({.offX = artBase_.offX + event.translationX / halfDial,
                                     .offY = artBase_.offY + event.translationY / halfDial});
                }),
            GestureFactory::Pinch()
                .onBegin([this, placement](const GestureEvent&) { artBase_.scale = placement().scale; })
                .onUpdate([this, &store](const GestureEvent& event) {
                  store.setArtXform({.scale = artBase_.scale * event.scale});
                })),
        div(position("absolute"), inset(0), zIndex(OVERLAY_LAYER)));
  }

  View adjustmentBar(const Palette& tc) {
    const Translator& t = read(props().app->language, &LanguageContext::t);
    const View reset = pressable(
        {.surface = div(padding(10, 20), radius(12), border(1, tc.line),
                        text(t.translate("adjust.reset"), color(tc.ink), fontSize(14),
                             fontWeight(600))),
         .onPress = [this] { props().app->store.resetArtXform(); }});
    const View done = pressable({.surface = div(padding(10, 28), radius(12), background(tc.gold),
                                                text(t.translate("adjust.done"), color(tc.bg),
                                                     fontSize(14), fontWeight(700))),
                                 .onPress = [this] {
                                   adjusting_ = false;
                                   redraw();
                                 }});
    return column(position("absolute"), left(0), right(0), bottom(0), zIndex(BAR_LAYER),
                  background(tc.panel), borderTop(1, tc.line), alignItems("center"), gap(10),
                  padding(12, 16),
                  text(t.translate("adjust.hint"), color(tc.inkDim), fontSize(12.5),
                       textAlign("center")),
                  row(gap(10), reset, done));
  }

  // A tap on the scripture face steps its verse; any other part opens its explanation.
  void picked(const PickEvent& pick) {
    const AppState& state = props().app->store.state();
    if (pick.type == PickType::face && state.faceKey == "scripture") {
      ++verseOffset_;
    } else {
      infoContent_ = infoForPick(pick, viewedDay(state), faceStyleFor(state.faceKey));
      infoOpen_ = true;
    }
    redraw();
  }

  void setOpen(bool& shown, bool open) {
    shown = open;
    redraw();
  }

  // The stage's size after a layout; changes of a pixel or less are ignored.
  void measured(double width, double height) {
    if (std::abs(width - stage_.width) <= 1 && std::abs(height - stage_.height) <= 1) return;
    stage_ = {width, height};
    redraw();
  }

  StageSize stage_;
  int verseOffset_ = 0;
  bool adjusting_ = false;
  bool appearanceOpen_ = false;
  InfoContent infoContent_{WeekInfo{}};
  bool infoOpen_ = false;
  bool calendarOpen_ = false;
  bool timerOpen_ = false;
  ArtXform artBase_;
  PickHandler pick_;
  Action closeAppearance_;
  Action enterAdjustment_;
  Action closeInfo_;
  Function<void(const Verse&)> openVerse_;
  Action openCalendar_;
  Action closeCalendar_;
  Action openTimer_;
  Action closeTimer_;
};

}  // namespace

View mainScreen(AppContext& app, Navigator& navigator) {
  return component<MainScreen>({&app, &navigator});
}

}  // namespace velmora
