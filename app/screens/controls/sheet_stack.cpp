#include "app/screens/controls/sheet_stack.h"

namespace velmora {

SheetStack::SheetStack(Runtime& runtime)
    : record_(std::make_shared<Record>()),
      escape_(runtime.listenWindow(EventKind::keyUp,
                                   [this](Event& event) { escapeReleased(event); })) {}

SheetStack::Place SheetStack::push(Action onEscape) {
  const SheetId id = record_->order.insert(std::move(onEscape));
  record_->observers.notify();
  return {Subscription([weak = std::weak_ptr(record_), id] {
            const auto record = weak.lock();
            if (!record) return;
            record->order.remove(id);
            record->observers.notify();
          }),
          id};
}

int SheetStack::layerOf(SheetId sheet) {
  constexpr SheetId HIGHEST_LAYER = 1'000'000'000;
  return static_cast<int>(std::min<SheetId>(SHEET_BASE_LAYER + sheet, HIGHEST_LAYER));
}

void SheetStack::escapeReleased(Event& event) {
  if (event.data().key != "Escape" || record_->order.empty()) return;
  event.stopPropagation();
  record_->order.visitNewestFirst([](const Action& close) {
    close();  // closing takes the sheet off
    return false;
  });
}

}  // namespace velmora
