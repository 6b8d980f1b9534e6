#pragma once
// The browser as the runtime's PageHost: frames, the window, languages and downloads.
#include "app/ui/page_host.h"

namespace velmora::web {

class BrowserPageHost final : public PageHost {
 public:
  void requestFrame() override;
  WindowSize windowSize() const override;
  bool windowActive() const override;
  std::vector<std::string> preferredLanguages() const override;
  ShareOutcome shareText(std::string_view text) override;
  void downloadFile(std::string_view fileName, std::string_view mimeType,
                    std::string_view bytes) override;
};

}  // namespace velmora::web
