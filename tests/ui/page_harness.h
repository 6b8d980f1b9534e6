#pragma once
// The page run natively for tests: the runtime on a hand-moved scheduler and a fake host,
// drawing into a DOM model, with helpers that send pointer and key events the way the
// browser binding does.
#include <string>
#include <vector>

#include "app/core/function.h"
#include "app/core/manual_scheduler.h"
#include "tests/ui/dom_model.h"
#include "tests/ui/edit_recorder.h"
#include "app/ui/page_host.h"
#include "app/ui/runtime.h"
#include "tests/ui/tee_sink.h"

namespace velmora::testing {

class FakeHost final : public PageHost {
 public:
  void requestFrame() override { ++frameRequests; }
  WindowSize windowSize() const override { return size; }
  bool windowActive() const override { return active; }
  std::vector<std::string> preferredLanguages() const override { return languages; }
  bool prefersReducedMotion() const override { return reducedMotion; }
  ShareOutcome shareText(std::string_view text) override {
    shared.emplace_back(text);
    return shareOutcome;
  }
  void downloadFile(std::string_view fileName, std::string_view mimeType,
                    std::string_view bytes) override {
    downloads.push_back({std::string(fileName), std::string(mimeType), std::string(bytes)});
  }
  // Keeps the request; a test answers it with finishRasterising.
  void rasterisePng(std::string_view svg, int sizePx,
                    Function<void(std::string png)> done) override {
    rasterising.push_back({std::string(svg), sizePx, std::move(done)});
  }
  // Answers the oldest request with `png`.
  void finishRasterising(std::string png) {
    RasterRequest request = std::move(rasterising.front());
    rasterising.erase(rasterising.begin());
    request.done(std::move(png));
  }
  void openExternal(std::string_view url) override { opened.emplace_back(url); }
  // Keeps the question; a test answers it with answerHost.
  void askHost(std::string_view command, std::string argumentsJson,
               Function<void(HostAnswer)> done) override {
    asked.push_back({std::string(command), std::move(argumentsJson), std::move(done)});
  }
  // Answers the oldest question about `command` (false when there is none).
  bool answerHost(std::string_view command, HostAnswer answer) {
    for (auto question = asked.begin(); question != asked.end(); ++question) {
      if (question->command != command) continue;
      const Function<void(HostAnswer)> done = std::move(question->done);
      asked.erase(question);
      done(std::move(answer));
      return true;
    }
    return false;
  }

  struct Download {
    std::string fileName;
    std::string mimeType;
    std::string bytes;
  };
  struct HostQuestion {
    std::string command;
    std::string argumentsJson;
    Function<void(HostAnswer)> done;
  };
  struct RasterRequest {
    std::string svg;
    int sizePx = 0;
    Function<void(std::string png)> done;
  };

  int frameRequests = 0;
  WindowSize size{760, 900};
  bool active = true;
  std::vector<std::string> languages{"en-US"};
  bool reducedMotion = false;
  std::vector<Download> downloads;
  std::vector<RasterRequest> rasterising;
  std::vector<HostQuestion> asked;
  std::vector<std::string> opened;
  std::vector<std::string> shared;
  ShareOutcome shareOutcome = ShareOutcome::copied;  // as on the desktop
};

class PageHarness {
 public:
  static constexpr double FRAME_MS = 16;

  explicit PageHarness(std::int64_t wallClockMs = 0) : scheduler(wallClockMs) {}

  // Mounts `root` and draws the first frame.
  void mount(View root) {
    runtime.mount(std::move(root));
    frame();
  }
  // Moves the clocks by `ms` (timers fire on the way), then runs one animation frame.
  // `edits` then holds this frame's edits only.
  void frame(double ms = FRAME_MS) {
    scheduler.advance(ms);
    edits.clear();
    TeeSink sink(dom, edits);
    runtime.runFrame(scheduler.monotonicMs(), sink);
  }
  // Frames until `ms` have passed.
  void frames(double ms) {
    for (double passed = 0; passed < ms; passed += FRAME_MS) frame();
  }
  std::string html() const { return dom.html(); }

  DispatchResult dispatch(NodeId target, EventKind kind, EventData data = {}) {
    return runtime.dispatchEvent(target, kind, data);
  }
  DispatchResult pointer(NodeId target, EventKind kind, double x, double y,
                         std::int32_t pointerId = 1) {
    EventData data;
    data.x = x;
    data.y = y;
    data.pointerId = pointerId;
    return dispatch(target, kind, data);
  }
  DispatchResult keyUp(NodeId target, std::string key) {
    EventData data;
    data.key = std::move(key);
    return dispatch(target, EventKind::keyUp, data);
  }
  // A press and release on the same spot.
  void click(NodeId target, double x = 0, double y = 0) {
    pointer(target, EventKind::pointerDown, x, y);
    pointer(target, EventKind::pointerUp, x, y);
  }

  ManualScheduler scheduler;
  FakeHost host;
  DomModel dom;
  EditRecorder edits;
  Runtime runtime{scheduler, host};  // last: it goes before what it uses
};

}  // namespace velmora::testing
