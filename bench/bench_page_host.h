#pragma once
// A page host for benchmarks: asks for nothing and offers nothing.
#include <string>
#include <vector>

#include "app/ui/page_host.h"

namespace velmora {

class BenchPageHost final : public PageHost {
 public:
  void requestFrame() override {}
  WindowSize windowSize() const override { return {}; }
  bool windowActive() const override { return true; }
  std::vector<std::string> preferredLanguages() const override { return {}; }
  bool prefersReducedMotion() const override { return false; }
  ShareOutcome shareText(std::string_view) override { return ShareOutcome::unavailable; }
  void downloadFile(std::string_view, std::string_view, std::string_view) override {}
  void rasterisePng(std::string_view, int, Function<void(std::string)>) override {}
  void openExternal(std::string_view) override {}
  void askHost(std::string_view, std::string, Function<void(HostAnswer)>) override {}
};

}  // namespace velmora
