#pragma once
// SheetStack: the sheets and dialogs that are shown, in the order they were shown; the last
// is the topmost. It is the one record of that order: each sheet asks it for the layer it
// paints at and, while drawing, whether it is the topmost (read through Component::read, so
// a sheet covered or uncovered draws again). Only the topmost hears Escape released anywhere
// in the window.
#include <cstddef>
#include <memory>

#include "app/core/function.h"
#include "app/core/registry.h"
#include "app/ui/runtime.h"

namespace velmora {

// A sheet's place in the order of showing: a later sheet has a greater id.
using SheetId = Registry<Action>::Id;

// The z-index of the sheets: above the screens, each sheet one above those shown before it.
inline constexpr int SHEET_BASE_LAYER = 100;

// The shown sheets, the record the stack holds and its readers read: each sheet's Escape
// action under its id, in the order they were shown; the topmost is the newest.
using SheetOrder = Registry<Action>;

class SheetStack {
 public:
  using State = SheetOrder;

  explicit SheetStack(Runtime& runtime);
  SheetStack(const SheetStack&) = delete;
  SheetStack& operator=(const SheetStack&) = delete;

  // A sheet's place on the stack: resetting `leave` takes it off, wherever it is.
  struct Place {
    Subscription leave;
    SheetId id = 0;
  };

  // Puts a sheet on top; `onEscape` runs when Escape is released while it is the topmost.
  [[nodiscard]] Place push(Action onEscape);
  std::size_t size() const { return record_->order.size(); }

  // The z-index the sheet paints at, above every sheet shown before it; it keeps it while it
  // fades out, off the stack.
  static int layerOf(SheetId sheet);

  const SheetOrder& state() const { return record_->order; }
  // `listener` hears every change of the order.
  Subscription observe(Action listener) { return record_->observers.add(std::move(listener)); }

 private:
  // Shared with the places, which may outlive the stack.
  struct Record {
    SheetOrder order;
    ListenerSet observers;
  };
  void escapeReleased(Event& event);

  std::shared_ptr<Record> record_;
  Subscription escape_;
};

}  // namespace velmora
