#include "app/screens/main/live_dial.h"

#include "app/core/palette.h"
#include "app/faces/catalogue.h"
#include "app/ui/component.h"
#include "app/ui/runtime.h"
#include "app/ui/redraw_every_second.h"

namespace velmora {
namespace {

class LiveDial final : public ComponentWith<LiveDialProps> {
 public:
  LiveDial(Runtime& runtime, LiveDialProps props) : ComponentWith(runtime, std::move(props)) {}

  View render() override {
    AppContext& app = *props().app;
    const std::string& faceKey = read(app.store, &AppState::faceKey);
    const DialScene scene{
        .tc = paletteFor(read(app.store, &AppState::shownTheme)),
        .t = read(app.language, &LanguageContext::t),
        .face = faceStyleFor(faceKey),
        .layers = read(app.store, &AppState::layers),
        .viewDate = read(app.store, viewedDay),
        .verseOffset = props().verseOffset,
        .artXform = read(
            app.store, [](const AppState& state) { return placementOf(state, state.faceKey); }),
        .calendar = read(app.store, &AppState::churchCalendar),
        .hemisphere = read(app.store, &AppState::hemisphere),
    };
    return dial_.view({scene, app.localTime.toLocal(runtime().scheduler().nowMs())}, props().size,
                      props().onPick, DialRole::described);
  }

 private:
  LiveDialSvg dial_;
  RedrawEverySecond ticking_{*this};
};

}  // namespace

View liveDial(LiveDialProps props) { return component<LiveDial>(std::move(props)); }

}  // namespace velmora
