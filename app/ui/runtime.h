#pragma once
// Runtime: the page's view runtime. It owns the shown tree and the second tick, draws at
// most once per animation frame (redraw requests and frame callbacks are merged), writes
// each frame's DOM edits to the sink the binding hands in, and dispatches the browser's
// events to the views' handlers by node id.
//
// The binding's part, in order: construct the Runtime with its Scheduler and PageHost;
// mount(root); on PageHost::requestFrame, call runFrame(frameTime, encoder) in the next
// animation frame and apply the encoder's batch; pass every delegated event to
// dispatchEvent and act on its result.
#include <optional>
#include <vector>

#include "app/core/registry.h"
#include "app/core/scheduler.h"
#include "app/core/tick.h"
#include "app/ui/edit_sink.h"
#include "app/ui/event.h"
#include "app/ui/page_host.h"
#include "app/ui/reconciler.h"
#include "app/ui/view.h"

namespace velmora {

class Runtime final : public FrameSource {
 public:
  Runtime(Scheduler& scheduler, PageHost& host);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime() override;

  // Shows `root` in the container from the next frame on; a later call replaces it,
  // keeping what the two trees share.
  void mount(View root);

  // One frame: runs the frame callbacks requested before it, then draws (the root when
  // newly mounted, then each component that asked), writing the DOM edits to `sink`.
  void runFrame(double frameTimeMs, EditSink& sink);

  // Runs the handlers of `kind` from the target up to the container, then the window's
  // listeners, until one stops the event. An unknown target reaches only the window's.
  DispatchResult dispatchEvent(NodeId target, EventKind kind, const EventData& data);

  // Hears events of `kind` that reach the window (every event whose way up was not
  // stopped, and the window's own). The latest listener hears first, so the topmost layer
  // can keep an event to itself.
  Subscription listenWindow(EventKind kind, EventHandler handler);

  Scheduler& scheduler() const { return scheduler_; }
  PageHost& host() const { return host_; }
  SecondTick& tick() { return tick_; }
  std::size_t domNodeCount() const { return reconciler_.domNodeCount(); }

  FrameId requestFrame(FrameCallback callback) override;
  void cancelFrame(FrameId frame) override;
  double monotonicMs() const override { return scheduler_.monotonicMs(); }
  bool motionReduced() const override { return host_.prefersReducedMotion(); }

 private:
  friend class Component;
  void requestRedraw(MountedNode& node);
  void wantFrame();

  struct PendingFrame {
    FrameId id;
    FrameCallback callback;
  };
  struct WindowListener {
    EventKind kind;
    EventHandler handler;
  };

  Scheduler& scheduler_;
  PageHost& host_;
  bool frameRequested_ = false;
  bool inFrame_ = false;
  FrameId lastFrame_ = 0;
  std::vector<PendingFrame> frames_;
  std::vector<PendingFrame> runningFrames_;
  Registry<WindowListener> windowListeners_;
  std::optional<View> pendingRoot_;
  SecondTick tick_;
  // Last, so the components go before the tick, the frames and the listeners they use.
  Reconciler reconciler_;
};

}  // namespace velmora
