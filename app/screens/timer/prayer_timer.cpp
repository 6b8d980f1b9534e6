#include "app/screens/timer/prayer_timer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/calendar/timer_notifications.h"
#include "app/core/date_text.h"
#include "app/core/palette.h"
#include "app/screens/controls/button_emphasis.h"
#include "app/screens/controls/modal_sheet.h"
#include "app/ui/component.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"
#include "app/ui/runtime.h"

namespace velmora {
namespace {

constexpr double PILL_PRESSED_OPACITY = 0.8;
constexpr int PILL_LAYER = 25;  // over the main screen's bars, under the sheets
constexpr int SECOND_MS = 1000;

Style cardStyle() { return {width("88%"), maxWidth(420), radius(20), padding(24)}; }

class PrayerTimer final : public ComponentWith<PrayerTimerProps> {
 public:
  PrayerTimer(Runtime& runtime, PrayerTimerProps props)
      : ComponentWith(runtime, std::move(props)),
        visibility_(runtime.listenWindow(
            EventKind::visibility, [this](Event& event) { visibilityChanged(event.data().hidden); })),
        closeDone_([this] {
          doneVisible_ = false;
          redraw();
        }) {}
  ~PrayerTimer() override { stopTicker(); }

  View render() override {
    AppContext& app = *props().app;
    const Palette& tc = paletteFor(read(app.store, &AppState::shownTheme));
    const Translator& t = read(app.language, &LanguageContext::t);
    return div(position("static"), running_ ? pill(tc, t) : View{},
               paletteSheet({.stack = &app.sheets,
                             .tc = &tc,
                             .visible = props().open,
                             .onClose = props().onClose,
                             .title = t.translate("timer.title"),
                             .content = [this, &tc, &t] { return sheet(tc, t); },
                             .cardStyle = cardStyle()}),
               paletteSheet({.stack = &app.sheets,
                             .tc = &tc,
                             .visible = doneVisible_,
                             .onClose = closeDone_,
                             .title = t.translate("timer.doneTitle"),
                             .content = [this, &tc, &t] { return done(tc, t); },
                             .cardStyle = cardStyle()}));
  }

 private:
  static View title(const std::string& label, const Palette& tc) {
    return text(label, color(tc.ink), fontSize(19), fontWeight(700), textAlign("center"));
  }

  View sheet(const Palette& tc, const Translator& t) {
    if (!running_) {
      std::vector<View> presets;
      for (const int minutes : TIMER_PRESETS) {
        presets.push_back(pressable(
            {.surface =
                 div(width("30%"), padding(16, 0), radius(14), border(1, tc.line),
                     background(tc.face), alignItems("center"),
                     text(std::to_string(minutes), color(tc.ink), fontSize(22), fontWeight(700)),
                     text(t.translate("timer.min"), color(tc.inkDim), fontSize(11),
                          margin(2, 0, 0, 0))),
             .onPress = [this, minutes] { start(minutes); },
             .name = std::to_string(minutes) + " " + t.translate("timer.min")},
            key(std::to_string(minutes))));
      }
      return div(title(t.translate("timer.title"), tc),
                 text(t.translate("timer.pickSub"), color(tc.inkDim), fontSize(13), lineHeight(20),
                      textAlign("center"), margin(6, 0, 18, 0)),
                 row(flexWrap("wrap"), justifyContent("center"), gap(10), std::move(presets)));
    }
    const auto button = [&](const std::string& label, ButtonEmphasis emphasis, Action onPress) {
      const bool filled = emphasis == ButtonEmphasis::primary;
      return div(flex(1),
                 pressable({.surface = div(
                                padding(13, 0), radius(14), border(1, filled ? tc.gold : tc.line),
                                background(filled ? tc.gold : "transparent"), alignItems("center"),
                                text(label, color(filled ? tc.bg : tc.ink), fontSize(15),
                                     fontWeight(filled ? 700 : 600))),
                            .onPress = std::move(onPress)}));
    };
    return div(title(t.translate("timer.title"), tc),
               text(t.translate("timer.runningSub"), color(tc.inkDim), fontSize(13),
                    textAlign("center"), margin(6, 0, 0, 0)),
               text(formatMinSec(remaining_), color(tc.ink), fontSize(52), fontWeight(700),
                    letterSpacing(2), textAlign("center"), tabularNumbers()),
               row(margin(20, 0, 0, 0), gap(10),
                   button(t.translate("common.close"), ButtonEmphasis::secondary,
                          [this] { props().onClose(); }),
                   button(t.translate("timer.stop"), ButtonEmphasis::primary, [this] { end(); })));
  }

  View pill(const Palette& tc, const Translator& t) {
    const View cross = pressable({.surface = text("  ✕", color(tc.inkDim), fontSize(12)),
                                  .onPress = [this] { end(); },
                                  .pressedOpacity = 1,
                                  .name = t.translate("a11y.endTimer")});
    return pressable(
        {.surface = row(position("absolute"), top(52), right(16), zIndex(PILL_LAYER),
                        alignItems("center"), gap(6), background(tc.panel), border(1, tc.line),
                        radius(999), padding(6, 12), text("🕊", color(tc.gold), fontSize(13)),
                        text(formatMinSec(remaining_), color(tc.ink), fontSize(14), fontWeight(600),
                             tabularNumbers()),
                        cross),
         .onPress = [this] { props().onOpen(); },
         .pressedOpacity = PILL_PRESSED_OPACITY,
         .name = t.translate("a11y.timer") + " " + formatMinSec(remaining_)});
  }

  View done(const Palette& tc, const Translator& t) {
    return div(alignItems("center"), text("🕊", color(tc.gold), fontSize(40), margin(0, 0, 6, 0)),
               title(t.translate("timer.doneTitle"), tc),
               text(t.translate("timer.doneAmen"), color(tc.inkDim), fontSize(13),
                    textAlign("center"), margin(6, 0, 0, 0)),
               div(width("100%"),
                   pressable({.surface = div(margin(20, 0, 0, 0), padding(13, 0), radius(14),
                                             background(tc.gold), alignItems("center"),
                                             text(t.translate("common.done"), color(tc.bg),
                                                  fontSize(15), fontWeight(700))),
                              .onPress = closeDone_})));
  }

  void start(int minutes) {
    AppContext& app = *props().app;
    const int seconds = minutes * 60;
    deadlineMs_ = runtime().scheduler().nowMs() + int64_t{seconds} * SECOND_MS;
    const Translator& t = app.language.translator();
    app.notifications.setTimerNotification(
        timerNotification(deadlineMs_, t.translate("timer.doneTitle"),
                          t.translate("timer.doneBody", {{"min", minutes}})));
    doneVisible_ = false;
    remaining_ = seconds;
    running_ = true;
    stopTicker();
    startTicker();
    props().onClose();
    redraw();
  }

  // The time left, from the deadline; at 0 the timer finishes.
  void catchUp() {
    if (!running_) return;
    const double left = static_cast<double>(deadlineMs_ - runtime().scheduler().nowMs());
    remaining_ = std::max<long long>(0, std::llround(left / SECOND_MS));
    if (remaining_ == 0) finish();
    redraw();
  }

  void finish() {
    stopTicker();
    running_ = false;
    remaining_ = 0;
    // Its notification stays: it rings at the deadline, up to half a second from now, and
    // the host forgets it once it has rung.
    doneVisible_ = true;
  }

  void end() {
    stopTicker();
    props().app->notifications.setTimerNotification(std::nullopt);
    running_ = false;
    remaining_ = 0;
    doneVisible_ = false;
    props().onClose();
    redraw();
  }

  // Hidden pages run their timers late or not at all, and nobody sees the count: the ticker
  // rests while the page is hidden, and any change of the window's visibility or focus
  // checks the deadline at once (a time that ended meanwhile shows its dialog).
  void visibilityChanged(bool hidden) {
    catchUp();
    if (!running_) return;
    stopTicker();
    if (!hidden) startTicker();
  }

  void startTicker() {
    ticker_ = runtime().scheduler().setInterval([this] { catchUp(); }, TIMER_TICK_MS);
  }
  void stopTicker() { runtime().scheduler().clearTimer(std::exchange(ticker_, 0)); }

  Subscription visibility_;
  Action closeDone_;
  bool running_ = false;
  long long remaining_ = 0;
  bool doneVisible_ = false;
  int64_t deadlineMs_ = 0;
  TimerId ticker_ = 0;
};

}  // namespace

std::string formatMinSec(long long seconds) {
  const long long whole = std::max(0LL, seconds);
  return twoDigits(whole / 60) + ':' + twoDigits(whole % 60);
}

View prayerTimer(PrayerTimerProps props) { return component<PrayerTimer>(std::move(props)); }

}  // namespace velmora
