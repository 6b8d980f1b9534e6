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
    : ComponentWith(runtime, std::move(props)), fade_(runtime, 0) {
  // Shown from the start, it takes its place before its first drawing, to draw in it at once.
  if (this->props().visible) show();
}

void ModalSheet::propsChanged(const ModalSheetProps& previous) {
  if (props().visible && !previous.visible) show();
  if (!props().visible && previous.visible) hide();
  propsArrived_ = true;
}

void ModalSheet::show() {
  fade_.setValue(timingTo(1, SHEET_FADE_MS));
  SheetStack::Place place = props().stack->push([this] { props().onClose(); });
  onStack_ = std::move(place.leave);
  id_ = place.id;
}

void ModalSheet::hide() {
  onStack_.reset();
  fade_.setValue(timingTo(0, SHEET_FADE_MS));
}

View ModalSheet::render() {
  const Style layer = animatedStyle(*this, [this] { return Style{opacity(fade_.value())}; });
  // The content is asked for as the view that shows the sheet draws it (whose state it
  // reads); the sheet's own redraws, and its fade-out, keep the last.
  if (std::exchange(propsArrived_, false) && props().visible && props().content) {
    content_ = props().content();
  }
  if (!props().visible && !fade_.animating()) content_ = View{};  // faded out
  if (content_.empty()) return View{};
  const bool topmost = read(
      *props().stack, [sheet = id_](const SheetOrder& order) { return order.newestId() == sheet; });

  // A dialog to assistive tools; while it is the topmost the page keeps the keyboard's focus
  // inside it and gives the focus back when it closes.
  // A card taller than the window scrolls (a sheet may narrow its height further).
  View card =
      div(attr("role", "dialog"), attr("aria-modal", topmost ? "true" : "false"),
          attr("tabindex", "-1"), attr("class", "scroll-quiet"), css("outline", "none"),
          maxHeight("100%"), background(props().cardBackground), border(1, props().cardBorder),
          props().cardStyle, content_);
  if (!props().title.empty()) card = card.with(attr("aria-label", props().title));
  const View backdrop =
      div(position("fixed"), inset(0), zIndex(SheetStack::layerOf(id_)),
          background(blackAt(props().backdropOpacity)), alignItems("center"),
          justifyContent("center"), padding(0, props().sidePadding), layer, card);
  // A sheet under another, or closing, is inert; a closing one lets the pointer through to
  // what it uncovers.
  View surface = topmost ? backdrop : backdrop.with(attr("inert", ""));
  if (!props().visible) surface = surface.with(pointerEvents("none"));
  return pressable({.surface = std::move(surface),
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
                     .title = std::move(sheet.title),
                     .content = std::move(sheet.content),
                     .cardBackground = sheet.tc->bg2,
                     .cardBorder = sheet.tc->line,
                     .cardStyle = std::move(sheet.cardStyle)});
}

}  // namespace velmora
