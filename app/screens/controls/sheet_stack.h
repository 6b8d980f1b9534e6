#pragma once
// SheetStack: the sheets and dialogs that are shown, in the order they were shown; the last
// is the topmost. Only the topmost hears Escape released anywhere in the window.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/core/listener.h"
#include "app/ui/callback.h"
#include "app/ui/runtime.h"

namespace velmora {

class SheetStack {
 public:
  explicit SheetStack(Runtime& runtime);
  SheetStack(const SheetStack&) = delete;
  SheetStack& operator=(const SheetStack&) = delete;

  // Puts a sheet on top; `onEscape` runs when Escape is released while it is the topmost.
  // Resetting the result takes it off the stack, wherever it is.
  Subscription push(Action onEscape);
  std::size_t size() const { return entries_->size(); }

 private:
  struct Entry {
    std::uint64_t id;
    Action onEscape;
  };
  void escapeReleased(Event& event);

  // Shared with the subscriptions, which may outlive the stack.
  std::shared_ptr<std::vector<Entry>> entries_;
  std::uint64_t lastId_ = 0;
  Subscription escape_;
};

}  // namespace velmora
