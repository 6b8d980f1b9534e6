#include "app/screens/main/dock.h"

#include "app/core/localized_date.h"
#include "app/core/palette.h"
#include "app/faces/catalogue.h"
#include "app/screens/animation/animated_value.h"
#include "app/screens/animation/animated_view.h"
#include "app/ui/component.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"
#include "app/ui/runtime.h"

namespace velmora {
namespace {

// Gap between the hidden dock and the window's edge.
constexpr double HIDDEN_MARGIN = 8;
constexpr double READOUT_PRESSED_OPACITY = 0.7;
// Above the stage and the dial, below the sheets.
constexpr int STRIP_LAYER = 10;

class Dock final : public ComponentWith<DockProps> {
 public:
  Dock(Runtime& runtime, DockProps props)
      : ComponentWith(runtime, std::move(props)),
        offset_(runtime, DOCK_FIRST_HIDDEN_OFFSET),
        autoHide_(runtime.scheduler()),
        layerRowHide_(runtime.scheduler()) {}

  View render() override {
    AppStore& store = props().app->store;
    const Palette& tc = paletteFor(read(store, &AppState::shownTheme));
    const Translator& t = read(props().app->language, &LanguageContext::t);
    const Style slid = animatedStyle(*this, [this] {
      return Style{transform("translateY(" + px(offset_.value()) + ")")};
    });
    const View panel = AnimatedView(
        slid, attr("class", "shown-while-focused"), background(tc.panel), borderTop(1, tc.line),
        padding(2, 10, 8, 10),
        onLayout([this](Event& event) { measured(event.data().height); }),
        layerRowShown_ ? layerRow(tc, t) : View{}, readout(tc, t));
    const View strip =
        dockShown_ ? View{}
                   : pressable({.surface = div(position("absolute"), left(0), right(0), bottom(0),
                                               height(BOTTOM_STRIP_HEIGHT), zIndex(STRIP_LAYER)),
                                .onPress = [this] { show(); },
                                .pressedOpacity = 1,
                                // For the pointer: the keyboard shows the dock by entering it.
                                .target = PressTarget::surfaceOnly});
    return div(panel, strip);
  }

 private:
  View layerRow(const Palette& tc, const Translator& t) {
    AppStore& store = props().app->store;
    const Layers& layers = read(store, &AppState::layers);
    const FaceStyle& face = faceStyleFor(read(store, &AppState::faceKey));
    std::vector<View> switches;
    for (const LayerField& layer : dockLayers(face)) {
      const bool on = layers.*layer.member;
      const std::string name(layer.name);
      switches.push_back(pressable(
          {.surface = div(padding(6, 9), radius(8), border(1, on ? tc.gold : "transparent"),
                          background(on ? tc.gold : "transparent"),
                          text(t.translate("dock." + name), color(on ? tc.bg : tc.inkDim),
                               fontSize(12))),
           .onPress =
               [this, name] {
                 props().app->store.toggleLayer(name);
                 restartAutoHide();
               },
           .role = ControlRole::toggleButton,
           .on = on},
          key(name)));
    }
    return row(justifyContent("center"), gap(4), margin(0, 0, 8, 0), flexWrap("wrap"),
               std::move(switches));
  }

  View readout(const Palette& tc, const Translator& t) {
    const CivilDay day = read(props().app->store, viewedDay);
    const bool today = !read(props().app->store, previewing);
    std::string weekday = localizedWeekday(day, t);
    if (today) weekday += " · " + t.translate("date.today");
    const View surface = row(
        alignItems("baseline"), padding(4, 14),
        text(localizedDate(day, t), color(tc.ink), fontSize(13), fontWeight(500),
             letterSpacing(0.3), tabularNumbers()),
        text(weekday, color(tc.inkFaint), fontSize(11), letterSpacing(1), margin(0, 0, 0, 8)));
    return row(justifyContent("center"), gap(2),
               pressable({.surface = surface,
                          .onPress = [this] { toggleLayerRow(); },
                          .onLongPress = [this] { props().onOpenCalendar(); },
                          .longPressDelayMs = READOUT_LONG_PRESS_MS,
                          .pressedOpacity = READOUT_PRESSED_OPACITY}));
  }

  // A hidden dock keeps just out of sight: also when it shrinks while sliding out (the
  // layer row closes with it), the slide goes on to the new height.
  void measured(double height) {
    hiddenOffset_ = height + HIDDEN_MARGIN;
    if (dockShown_) return;
    if (offset_.animating()) {
      offset_.setValue(timingTo(hiddenOffset_, DOCK_SLIDE_MS));
    } else {
      offset_.setValue(hiddenOffset_);
    }
  }

  void show() {
    dockShown_ = true;
    offset_.setValue(timingTo(0, DOCK_SLIDE_MS));
    restartAutoHide();
    redraw();
  }

  void restartAutoHide() {
    autoHide_.restart(DOCK_AUTO_HIDE_MS, [this] {
      dockShown_ = false;
      layerRowShown_ = false;
      layerRowHide_.clear();
      offset_.setValue(timingTo(hiddenOffset_, DOCK_SLIDE_MS));
      redraw();
    });
  }

  void toggleLayerRow() {
    layerRowShown_ = !layerRowShown_;
    if (layerRowShown_) {
      layerRowHide_.restart(LAYER_ROW_AUTO_HIDE_MS, [this] {
        layerRowShown_ = false;
        redraw();
      });
    } else {
      layerRowHide_.clear();
    }
    restartAutoHide();
    redraw();
  }

  bool dockShown_ = false;
  bool layerRowShown_ = false;
  AnimatedValue offset_;
  double hiddenOffset_ = DOCK_FIRST_HIDDEN_OFFSET;
  Timeout autoHide_;
  Timeout layerRowHide_;
};

}  // namespace

std::vector<LayerField> dockLayers(const FaceStyle& face) {
  const std::size_t offered = face.rings == Rings::hidden ? RING_LAYER_COUNT : 0;
  return {LAYER_FIELDS.begin() + static_cast<std::ptrdiff_t>(offered), LAYER_FIELDS.end()};
}

View dock(DockProps props) { return component<Dock>(std::move(props)); }

}  // namespace velmora
