#pragma once
// SheetStack: the sheets and dialogs that are shown, in the order they were shown; the last
// is the topmost. Only the topmost hears Escape released anywhere in the window, and each
// paints above every sheet shown before it.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/core/listener.h"
#include "app/ui/callback.h"
#include "app/ui/runtime.h"

namespace velmora {

// The z-index of the sheets: above the screens, each sheet one above those shown before it.
inline constexpr int SHEET_BASE_LAYER = 100;

class SheetStack {
 public:
  explicit SheetStack(Runtime& runtime);
  SheetStack(const SheetStack&) = delete;
  SheetStack& operator=(const SheetStack&) = delete;

  // A sheet's place on the stack: resetting `leave` takes it off, wherever it is; `layer`
  // is the z-index it paints at, above every sheet shown before it.
  struct Place {
    Subscription leave;
    int layer = 0;
  };

  // Puts a sheet on top; `onEscape` runs when Escape is released while it is the topmost.
  Place push(Action onEscape);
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
