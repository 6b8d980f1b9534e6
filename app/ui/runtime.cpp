/*
 * Merges requests for drawing into single frames and passes browser events through the shown tree.
 * Mounting, redraw requests and frame callbacks are recorded first and ask the host for a frame;
 * runFrame later does the work, callbacks before drawing, and asks again if some is left. Events
 * climb from the target's mounted node through its parents and then reach the window listeners,
 * unless a handler stops them.
 */
#include "app/ui/runtime.h"

#include <utility>

namespace velmora {

Runtime::Runtime(Scheduler& scheduler, PageHost& host)
    : scheduler_(scheduler), host_(host), tick_(scheduler), reconciler_(*this) {}

Runtime::~Runtime() = default;

void Runtime::wantFrame() {
  if (frameRequested_) return;
  frameRequested_ = true;
  host_.requestFrame();
}

void Runtime::mount(View root) {
  pendingRoot_ = std::move(root);
  wantFrame();
}

void Runtime::requestRedraw(MountedNode& node) {
  reconciler_.markDirty(node);
  if (!inFrame_) wantFrame();
}

FrameId Runtime::requestFrame(FrameCallback callback) {
  frames_.push_back({++lastFrame_, std::move(callback)});
  if (!inFrame_) wantFrame();
  return lastFrame_;
}

// Both lists are searched, so a callback can still cancel one waiting behind it in the same frame.
void Runtime::cancelFrame(FrameId frame) {
  const auto matches = [frame](const PendingFrame& pending) { return pending.id == frame; };
  std::erase_if(frames_, matches);
  std::erase_if(runningFrames_, matches);
}

void Runtime::runFrame(double frameTimeMs, EditSink& sink) {
  frameRequested_ = false;
  inFrame_ = true;
  // Taking the list whole leaves frames_ empty, so a callback that requests another frame is
  // queued for the next one instead of keeping this loop going.
  runningFrames_ = std::exchange(frames_, {});
  while (!runningFrames_.empty()) {
    // Moved out and erased before the call, since the callback may cancel frames and so change
    // runningFrames_.
    PendingFrame frame = std::move(runningFrames_.front());
    runningFrames_.erase(runningFrames_.begin());
    frame.callback(frameTimeMs);
  }
  const std::optional<View> root = std::exchange(pendingRoot_, std::nullopt);
  reconciler_.drawFrame(root ? &*root : nullptr, sink);
  inFrame_ = false;
  // Work that arrived while the frame ran waits for the next one.
  if (!frames_.empty() || reconciler_.hasDirty() || pendingRoot_) wantFrame();
}

DispatchResult Runtime::dispatchEvent(NodeId target, EventKind kind, const EventData& data) {
  // A hidden page draws nothing each second; shown again, it draws the present at once.
  if (kind == EventKind::visibility) tick_.setPaused(data.hidden);
  Event event(kind, data, target);
  for (const MountedNode* node = target == WINDOW_NODE ? nullptr : reconciler_.find(target);
       node && !event.propagationStopped(); node = node->parent) {
    const ElementNode* element = node->view.element();
    // Components and text nodes hold no handlers; the walk passes through them to their parents.
    if (!element) continue;
    if (const EventHandler* handler = element->handlerFor(kind)) {
      // The handler lives in the shown view, which stays until the next frame.
      event.setCurrentTarget(node->dom);
      (*handler)(event);
    }
  }
  if (event.propagationStopped()) return event.result();

  event.setCurrentTarget(WINDOW_NODE);
  windowListeners_.visitNewestFirst([&](const WindowListener& listener) {
    if (listener.kind == kind) listener.handler(event);
    return !event.propagationStopped();
  });
  return event.result();
}

Subscription Runtime::listenWindow(EventKind kind, EventHandler handler) {
  return windowListeners_.add({kind, std::move(handler)});
}

}  // namespace velmora
