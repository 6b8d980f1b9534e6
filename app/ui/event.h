#pragma once
// Events from the browser as the views receive them.
//
// NodeId: the runtime's number of a DOM node; 0 is the window, 1 the page's #root element.
// EventKind: the kinds the binding delivers; a node's handler mask has one bit per kind.
// EventData: the fields of one event the binding fills in.
// Event: what a handler receives: the data, the target, and its answers (stop the event,
//   prevent the default, capture the pointer, claim the press or the tap).
// DispatchResult: the answers the binding acts on after a dispatch.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/core/function.h"

namespace velmora {

using NodeId = std::uint32_t;
inline constexpr NodeId WINDOW_NODE = 0;
inline constexpr NodeId ROOT_CONTAINER_NODE = 1;

enum class EventKind : std::uint8_t {
  pointerDown,    // pointerdown
  pointerMove,    // pointermove
  pointerUp,      // pointerup
  pointerCancel,  // pointercancel
  keyDown,        // keydown
  keyUp,          // keyup
  input,          // input: the control's new value in `text`
  scroll,         // scroll of the node itself (listened for in the capture phase)
  layout,         // the node's border box changed size: `width`, `height` (a ResizeObserver)
  resize,         // window only: the window's new `width`, `height`
  visibility,     // window only: the page was shown, hidden, focused or left
  inView,         // the node came into view or left it: `visible` (an IntersectionObserver)
  wheel,          // wheel over the node: `wheelDelta`
};
inline constexpr int EVENT_KIND_COUNT = 13;

constexpr std::uint32_t eventBit(EventKind kind) { return 1u << static_cast<unsigned>(kind); }
// The DOM name of the kind: "pointerdown", "keyup", "layout" …
std::string_view eventKindName(EventKind kind);

enum class PointerType : std::uint8_t { mouse, touch, pen };

struct EventData {
  // Pointer events: the position in the window (clientX, clientY), in CSS pixels.
  double x = 0;
  double y = 0;
  std::int32_t pointerId = 0;
  PointerType pointerType = PointerType::mouse;
  int button = 0;  // 0 the main button
  // Key events: KeyboardEvent.key ("Escape", "a" …), and whether Shift was held.
  std::string key{};
  bool shiftKey = false;
  // Input events: the control's value.
  std::string text{};
  // Scroll events: the node's scroll position.
  double scrollLeft = 0;
  double scrollTop = 0;
  // Wheel events: the vertical turn (WheelEvent.deltaY), above 0 towards the user (down).
  double wheelDelta = 0;
  // Layout and resize events: the size in CSS pixels.
  double width = 0;
  double height = 0;
  // Visibility events: whether the page is visible and its window focused, and whether it
  // is hidden altogether (a minimised window): a visible clock need not have the focus.
  // In-view events: whether any of the node shows within the window.
  bool visible = true;
  bool hidden = false;
};

struct DispatchResult {
  bool defaultPrevented = false;
  // When not 0: the binding calls setPointerCapture(pointerId) on this node.
  NodeId pointerCaptureNode = 0;
};

class Event {
 public:
  Event(EventKind kind, const EventData& data, NodeId target)
      : kind_(kind), data_(data), target_(target) {}

  EventKind kind() const { return kind_; }
  const EventData& data() const { return data_; }
  // The node the event happened on, and the node whose handler runs now.
  NodeId target() const { return target_; }
  NodeId currentTarget() const { return currentTarget_; }

  // Ends the event's way up the tree and to the window's listeners.
  void stopPropagation() { stopped_ = true; }
  bool propagationStopped() const { return stopped_; }
  void preventDefault() { result_.defaultPrevented = true; }
  // Sends the pointer's further events to the current node (or to `node`), wherever the
  // pointer goes.
  void capturePointer() { result_.pointerCaptureNode = currentTarget_; }
  void capturePointer(NodeId node) { result_.pointerCaptureNode = node; }
  // Marks a press or a tap as taken by the innermost control that acts on it, so that
  // enclosing controls leave it alone while every other handler, and the window's
  // listeners, still see the event (a gesture area follows its pointers to their release).
  void claim() { claimed_ = true; }
  bool claimed() const { return claimed_; }

  void setCurrentTarget(NodeId node) { currentTarget_ = node; }
  const DispatchResult& result() const { return result_; }

 private:
  EventKind kind_;
  const EventData& data_;
  NodeId target_;
  NodeId currentTarget_ = 0;
  bool stopped_ = false;
  bool claimed_ = false;
  DispatchResult result_;
};

using EventHandler = Function<void(Event&)>;

}  // namespace velmora
