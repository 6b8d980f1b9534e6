#include "app/screens/controls/modal_sheet.h"

#include <utility>

#include "app/ui/css_number.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"
#include "app/ui/runtime.h"

namespace velmora {
namespace {

std::string blackAt(double opacity) { return "rgba(0,0,0," + cssNumber(opacity) + ")"; }

}  // namespace

ModalSheet::ModalSheet(Runtime& runtime, ModalSheetProps props)
    : ComponentWith(runtime, std::move(props)), fade_(runtime, 0) {}

void ModalSheet::mounted() {
  if (props().visible) show();
}

void ModalSheet::propsChanged(const ModalSheetProps& previous) {
  if (props().visible == previous.visible) return;
  if (props().visible) {
    show();
  } else {
    hide();
  }
}

void ModalSheet::show() {
  fade_.setValue(timingTo(1, SHEET_FADE_MS));
  if (!props().stack) return;
  SheetStack::Place place = props().stack->push([this] { props().onClose(); });
  onStack_ = std::move(place.leave);
  layer_ = place.layer;  // kept while it fades out
}

void ModalSheet::hide() {
  onStack_.reset();
  fade_.setValue(timingTo(0, SHEET_FADE_MS));
}

View ModalSheet::render() {
  const Style layer = animatedStyle(*this, [this] { return Style{opacity(fade_.value())}; });
  const bool fadedOut = !props().visible && !fade_.animating();
  if (fadedOut || !props().content) return View{};

  // A dialog to assistive tools; while it is open the page keeps the keyboard's focus
  // inside it and gives the focus back when it closes.
  // A card taller than the window scrolls (a sheet may narrow its height further).
  const View card =
      div(attr("role", "dialog"), attr("aria-modal", props().visible ? "true" : "false"),
          attr("tabindex", "-1"), attr("class", "scroll-quiet"), css("outline", "none"),
          maxHeight("100%"), background(props().cardBackground), border(1, props().cardBorder),
          props().cardStyle, props().content());
  const View backdrop = div(position("fixed"), inset(0), zIndex(layer_),
                            background(blackAt(props().backdropOpacity)), alignItems("center"),
                            justifyContent("center"), padding(0, props().sidePadding), layer, card);
  // A closing sheet lets the pointer through to what it uncovers.
  return pressable({.surface = props().visible ? backdrop : backdrop.with(pointerEvents("none")),
                    .onPress = props().onClose,
                    .pressedOpacity = 1,
                    .target = PressTarget::surfaceOnly});
}

View modalSheet(ModalSheetProps props, Key key) {
  return component<ModalSheet>(std::move(props), std::move(key));
}

View paletteSheet(PaletteSheet sheet) {
  return modalSheet({.stack = sheet.stack,
                     .visible = sheet.visible,
                     .onClose = std::move(sheet.onClose),
                     .content = [content = std::move(sheet.content)] { return content; },
                     .cardBackground = sheet.tc->bg2,
                     .cardBorder = sheet.tc->line,
                     .cardStyle = std::move(sheet.cardStyle)});
}

}  // namespace velmora
