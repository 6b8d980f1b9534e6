#include "app/screens/controls/sheet_stack.h"

#include <algorithm>

namespace velmora {

SheetStack::SheetStack(Runtime& runtime)
    : record_(std::make_shared<Record>()),
      escape_(runtime.listenWindow(EventKind::keyUp,
                                   [this](Event& event) { escapeReleased(event); })) {}

SheetStack::Place SheetStack::push(Action onEscape) {
  const SheetId id = ++lastId_;
  record_->order.entries.push_back({id, std::move(onEscape)});
  record_->observers.notify();
  return {Subscription([weak = std::weak_ptr(record_), id] {
            const auto record = weak.lock();
            if (!record) return;
            std::erase_if(record->order.entries,
                          [id](const SheetOrder::Entry& entry) { return entry.id == id; });
            record->observers.notify();
          }),
          id};
}

int SheetStack::layerOf(SheetId sheet) {
  constexpr SheetId HIGHEST_LAYER = 1'000'000'000;
  return static_cast<int>(std::min<SheetId>(SHEET_BASE_LAYER + sheet, HIGHEST_LAYER));
}

void SheetStack::escapeReleased(Event& event) {
  if (event.data().key != "Escape" || record_->order.entries.empty()) return;
  event.stopPropagation();
  const Action close = record_->order.entries.back().onEscape;  // closing takes the entry off
  close();
}

}  // namespace velmora
