#include "app/screens/main/dial_stage.h"

#include <algorithm>
#include <string>

#include "app/core/scheduler.h"
#include "app/screens/animation/animated_value.h"
#include "app/screens/animation/animated_view.h"
#include "app/screens/gestures/gesture_area.h"
#include "app/screens/main/live_dial.h"
#include "app/ui/component.h"
#include "app/ui/html.h"
#include "app/ui/runtime.h"

namespace velmora {
namespace {

class DialStage final : public ComponentWith<DialStageProps> {
 public:
  DialStage(Runtime& runtime, DialStageProps props)
      : ComponentWith(runtime, std::move(props)),
        zoom_(runtime, 1),
        panX_(runtime, 0),
        panY_(runtime, 0),
        busyRelease_(runtime.scheduler()),
        guardedPick_([this](const PickEvent& pick) {
          if (!gestureBusy_) this->props().onPick(pick);
        }),
        keys_(runtime.listenWindow(EventKind::keyDown, [this](Event& event) { keyPressed(event); })) {}

  View render() override {
    // A new face starts unzoomed.
    const std::string& faceKey = read(props().app->store, &AppState::faceKey);
    if (faceKey != shownFace_) {
      if (!shownFace_.empty()) resetView();
      shownFace_ = faceKey;
    }
    const Style placed = animatedStyle(*this, [this] {
      return Style{transform(translateScale(panX_.value(), panY_.value(), zoom_.value()))};
    });
    const View dial = liveDial({.app = props().app,
                                .size = props().dialSize,
                                .verseOffset = props().verseOffset,
                                .onPick = props().adjusting ? PickHandler{} : guardedPick_});
    return gestureArea(gestures(), AnimatedView(placed, width(props().dialSize),
                                                height(props().dialSize), dial));
  }

 protected:
  void propsChanged(const DialStageProps& previous) override {
    if (props().adjusting != previous.adjusting) resetView();
  }

 private:
  GestureCombination gestures() {
    const bool enabled = !props().adjusting;
    return GestureFactory::Simultaneous(
        GestureFactory::Pinch()
            .enabled(enabled)
            .onBegin([this](const GestureEvent&) { holdPicks(); })
            .onUpdate([this](const GestureEvent& event) {
              zoom_.setValue(std::clamp(zoomBase_ * event.scale, PINCH_ZOOM_MIN, PINCH_ZOOM_MAX));
            })
            .onEnd([this](const GestureEvent&) {
              const double settled = std::clamp(zoom_.value(), ZOOM_MIN, ZOOM_MAX);
              zoom_.setValue(timingTo(settled, SETTLE_MS));
              zoomBase_ = settled;
              settleShift(settled);
            })
            .onFinalize([this](const GestureEvent&) { releasePicks(); }),
        GestureFactory::Pan()
            .enabled(enabled)
            .onStart([this](const GestureEvent&) { holdPicks(); })
            .onUpdate([this](const GestureEvent& event) {
              panX_.setValue(panBaseX_ + event.translationX);
              panY_.setValue(panBaseY_ + event.translationY);
            })
            .onEnd([this](const GestureEvent&) { settleShift(zoom_.value()); })
            .onFinalize([this](const GestureEvent&) { releasePicks(); }),
        GestureFactory::Tap()
            .enabled(enabled)
            .numberOfTaps(2)
            .onEnd([this](const GestureEvent&) { resetView(); }));
  }

  // Eases the shift into the dial's reach at `zoom` and makes it the new base.
  void settleShift(double zoom) {
    panBaseX_ = limitShift(panX_.value(), props().dialSize, zoom);
    panBaseY_ = limitShift(panY_.value(), props().dialSize, zoom);
    panX_.setValue(timingTo(panBaseX_, SETTLE_MS));
    panY_.setValue(timingTo(panBaseY_, SETTLE_MS));
  }

  void resetView() {
    zoom_.setValue(timingTo(1, VIEW_RESET_MS));
    panX_.setValue(timingTo(0, VIEW_RESET_MS));
    panY_.setValue(timingTo(0, VIEW_RESET_MS));
    zoomBase_ = 1;
    panBaseX_ = 0;
    panBaseY_ = 0;
  }

  void keyPressed(Event& event) {
    if (props().adjusting || props().app->sheets.size() > 0 || event.claimed()) return;
    const std::string& key = event.data().key;
    const auto zoomTo = [this](double zoom) {
      zoomBase_ = std::clamp(zoom, ZOOM_MIN, ZOOM_MAX);
      zoom_.setValue(timingTo(zoomBase_, SETTLE_MS));
      settleShift(zoomBase_);
    };
    const auto shiftBy = [this](double x, double y) {
      panX_.setValue(panBaseX_ + x);
      panY_.setValue(panBaseY_ + y);
      settleShift(zoomBase_);
    };
    if (key == "+" || key == "=") {
      zoomTo(zoomBase_ * KEY_ZOOM_STEP);
    } else if (key == "-") {
      zoomTo(zoomBase_ / KEY_ZOOM_STEP);
    } else if (key == "0") {
      resetView();
    } else if (key == "ArrowLeft" && zoomBase_ > 1) {  // the dial moves as a drag moves it
      shiftBy(-KEY_SHIFT_PX, 0);
    } else if (key == "ArrowRight" && zoomBase_ > 1) {
      shiftBy(KEY_SHIFT_PX, 0);
    } else if (key == "ArrowUp" && zoomBase_ > 1) {
      shiftBy(0, -KEY_SHIFT_PX);
    } else if (key == "ArrowDown" && zoomBase_ > 1) {
      shiftBy(0, KEY_SHIFT_PX);
    } else {
      return;
    }
    event.preventDefault();
  }

  void holdPicks() {
    busyRelease_.clear();
    gestureBusy_ = true;
  }
  void releasePicks() {
    busyRelease_.restart(PICK_GUARD_MS, [this] { gestureBusy_ = false; });
  }

  AnimatedValue zoom_;
  AnimatedValue panX_;
  AnimatedValue panY_;
  double zoomBase_ = 1;
  double panBaseX_ = 0;
  double panBaseY_ = 0;
  bool gestureBusy_ = false;
  Timeout busyRelease_;
  std::string shownFace_;
  PickHandler guardedPick_;
  Subscription keys_;
};

}  // namespace

double limitShift(double shift, double dialSize, double zoom) {
  const double reach = std::max(0.0, dialSize * (zoom - 1) / 2);
  return std::clamp(shift, -reach, reach);
}

View dialStage(DialStageProps props) { return component<DialStage>(std::move(props)); }

}  // namespace velmora
