#include "app/screens/controls/sheet_stack.h"

#include <algorithm>

namespace velmora {

SheetStack::SheetStack(Runtime& runtime)
    : entries_(std::make_shared<std::vector<Entry>>()),
      escape_(runtime.listenWindow(EventKind::keyUp,
                                   [this](Event& event) { escapeReleased(event); })) {}

SheetStack::Place SheetStack::push(Action onEscape) {
  const std::uint64_t id = ++lastId_;
  entries_->push_back({id, std::move(onEscape)});
  // Above those shown before it, whatever their order in the document.
  constexpr std::uint64_t HIGHEST_LAYER = 1'000'000'000;
  return {Subscription([weak = std::weak_ptr(entries_), id] {
            if (const auto entries = weak.lock()) {
              std::erase_if(*entries, [id](const Entry& entry) { return entry.id == id; });
            }
          }),
          static_cast<int>(std::min<std::uint64_t>(SHEET_BASE_LAYER + id, HIGHEST_LAYER))};
}

void SheetStack::escapeReleased(Event& event) {
  if (event.data().key != "Escape" || entries_->empty()) return;
  event.stopPropagation();
  const Action close = entries_->back().onEscape;  // closing takes the entry off
  close();
}

}  // namespace velmora
