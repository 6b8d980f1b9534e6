#pragma once
// The browser as the runtime's PageHost: frames, the window, languages, downloads, pictures
// and addresses opened outside the page.
#include <cstdint>
#include <map>

#include "app/ui/page_host.h"

namespace velmora::web {

class BrowserPageHost final : public PageHost {
 public:
  void requestFrame() override;
  WindowSize windowSize() const override;
  bool windowActive() const override;
  std::vector<std::string> preferredLanguages() const override;
  bool prefersReducedMotion() const override;
  ShareOutcome shareText(std::string_view text) override;
  void downloadFile(std::string_view fileName, std::string_view mimeType,
                    std::string_view bytes) override;
  void rasterisePng(std::string_view svg, int sizePx,
                    Function<void(std::string png)> done) override;
  void openExternal(std::string_view url) override;
  void askHost(std::string_view command, std::string argumentsJson,
               Function<void(HostAnswer)> done) override;

  // The browser's answer to the rasterising request `id`: the PNG's bytes, or none.
  void pictureReady(std::uint32_t id, std::string png);
  // The desktop host's answer to the question `id`.
  void hostAnswered(std::uint32_t id, HostAnswer answer);

 private:
  std::map<std::uint32_t, Function<void(std::string png)>> rasterising_;
  std::uint32_t lastRasterId_ = 0;
  std::map<std::uint32_t, Function<void(HostAnswer)>> asking_;
  std::uint32_t lastQuestionId_ = 0;
};

}  // namespace velmora::web
