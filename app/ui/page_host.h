#pragma once
// PageHost: what the page asks of the browser besides time and storage, implemented by the
// browser binding (and by a fake natively). Events of the window itself (resize,
// visibility, keys with no focused view) reach the page through Runtime::dispatchEvent
// with the node WINDOW_NODE.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/function.h"

namespace velmora {

struct WindowSize {
  double width = 0;
  double height = 0;
};

// What became of a text handed to shareText.
enum class ShareOutcome : std::uint8_t {
  offered,      // the platform's share facility took it (what the user does is not known)
  copied,       // there is no share facility: the text went to the clipboard
  unavailable,  // neither could be done
};

// The desktop host's answer to a command: its value as JSON, or, when `ok` is false, why
// it failed (in a browser, where there is no host, it always fails).
struct HostAnswer {
  bool ok = false;
  std::string json;
};

class PageHost {
 public:
  virtual ~PageHost() = default;

  // Asks for one call of Runtime::runFrame at the next animation frame. Requests made
  // before that frame may be merged into one; a request made during runFrame asks for the
  // frame after.
  virtual void requestFrame() = 0;
  // The window's inner size in CSS pixels.
  virtual WindowSize windowSize() const = 0;
  // Whether the page is visible and its window focused.
  virtual bool windowActive() const = 0;
  // The user's preferred languages, most wanted first (navigator.languages).
  virtual std::vector<std::string> preferredLanguages() const = 0;
  // Whether the system asks for reduced motion (prefers-reduced-motion).
  virtual bool prefersReducedMotion() const = 0;
  // Hands `text` to the platform's share facility, or, where there is none, copies it to
  // the clipboard. Called from a user's press, which the platform may require.
  virtual ShareOutcome shareText(std::string_view text) = 0;
  // Offers `bytes` as a file download named `fileName`.
  virtual void downloadFile(std::string_view fileName, std::string_view mimeType,
                            std::string_view bytes) = 0;
  // Draws the SVG document `svg` into a PNG of `sizePx` × `sizePx` pixels and later calls
  // `done` with the PNG's bytes, or with nothing when it could not be drawn. `done` runs
  // on the page's thread, never within this call.
  virtual void rasterisePng(std::string_view svg, int sizePx,
                            Function<void(std::string png)> done) = 0;
  // Opens `url` outside the page, in a new browsing context without a way back to it.
  virtual void openExternal(std::string_view url) = 0;
  // Sends `command` with its arguments (a JSON object) to the desktop host and later calls
  // `done` with the answer, on the page's thread, never within this call.
  virtual void askHost(std::string_view command, std::string argumentsJson,
                       Function<void(HostAnswer)> done) = 0;
};

}  // namespace velmora
