/*
 * Carries the runtime's requests to the browser through small JavaScript functions and brings late
 * answers back to their callers. Simple questions, such as the window's size, are answered within
 * the call. Pictures and host questions take longer: the callback is kept in a map under a new id,
 * the id travels with the request, and pictureReady or hostAnswered uses it to find the callback
 * again. Texts cross as a pointer and a byte length and are decoded as UTF-8 on the other side.
 */
#include "app/web/browser_page_host.h"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

namespace velmora::web {
namespace {

EM_JS(void, browserRequestFrame, (), { velmoraBrowser.requestFrame(); });
EM_JS(double, browserWindowWidth, (), { return window.innerWidth; });
EM_JS(double, browserWindowHeight, (), { return window.innerHeight; });
EM_JS(bool, browserWindowActive, (), { return velmoraBrowser.windowActive(); });
// Asked anew on every call, so a changed system setting is seen the next time.
EM_JS(bool, browserReducedMotion, (), {
  return window.matchMedia("(prefers-reduced-motion: reduce)").matches;
});

// The preferred languages, one per line, as a malloc'ed text.
EM_JS(char*, browserLanguages, (), {
  let tags = [];
  try {
    // Falls back to the single language when the list is missing or empty. Empty tags are filtered
    // out below, and if reading them throws, the result is an empty text.
    tags = navigator.languages && navigator.languages.length ? Array.from(navigator.languages)
                                                             : [navigator.language || ""];
  } catch (unavailable) {
  }
  const text = tags.filter(Boolean).join("\n");
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

// 0 offered, 1 copied, 2 unavailable: the order of ShareOutcome.
EM_JS(int, browserShare, (const char* text, int length), {
  return velmoraBrowser.share(UTF8ToString(text, length));
});

// The slice copies the bytes out of the program's memory, so the download does not depend on the
// caller's buffer after the call returns.
EM_JS(void, browserDownload, (const char* name, int nameLength, const char* type, int typeLength,
                              const char* bytes, int byteCount), {
  velmoraBrowser.download(UTF8ToString(name, nameLength), UTF8ToString(type, typeLength),
                          HEAPU8.slice(bytes, bytes + byteCount));
});

EM_JS(void, browserRasterise, (unsigned id, const char* svg, int svgLength, int sizePx), {
  velmoraBrowser.rasterisePng(id, UTF8ToString(svg, svgLength), sizePx);
});

EM_JS(void, browserOpenExternal, (const char* url, int urlLength), {
  velmoraBrowser.openExternal(UTF8ToString(url, urlLength));
});

EM_JS(void, browserAskHost, (unsigned id, const char* command, int commandLength,
                             const char* argumentsJson, int argumentsLength), {
  velmoraBrowser.askHost(id, UTF8ToString(command, commandLength),
                         UTF8ToString(argumentsJson, argumentsLength));
});

// The JavaScript side takes int lengths, so a text must fit in that range. The length has to be
// passed because a string_view need not end in a null byte.
int length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

void BrowserPageHost::requestFrame() { browserRequestFrame(); }

WindowSize BrowserPageHost::windowSize() const {
  return {browserWindowWidth(), browserWindowHeight()};
}

bool BrowserPageHost::windowActive() const { return browserWindowActive(); }

bool BrowserPageHost::prefersReducedMotion() const { return browserReducedMotion(); }

std::vector<std::string> BrowserPageHost::preferredLanguages() const {
  char* copy = browserLanguages();
  const std::string text(copy);
  // Releases the buffer that browserLanguages allocated; the string above already holds its own
  // copy.
  std::free(copy);
  std::vector<std::string> tags;
  // For "de\nen" the first round takes bytes 0 to 2 and continues at 3; the second finds no
  // newline, takes the rest and ends the loop. An empty text yields no tags.
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    tags.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return tags;
}

ShareOutcome BrowserPageHost::shareText(std::string_view text) {
  return static_cast<ShareOutcome>(browserShare(text.data(), length(text)));
}

void BrowserPageHost::downloadFile(std::string_view fileName, std::string_view mimeType,
                                   std::string_view bytes) {
  browserDownload(fileName.data(), length(fileName), mimeType.data(), length(mimeType),
                  bytes.data(), length(bytes));
}

void BrowserPageHost::rasterisePng(std::string_view svg, int sizePx,
                                   Function<void(std::string png)> done) {
  const std::uint32_t id = ++lastRasterId_;
  // Stored before the browser is asked, so that even an answer given during the call below finds
  // its callback.
  rasterising_.emplace(id, std::move(done));
  browserRasterise(id, svg.data(), length(svg), sizePx);
}

void BrowserPageHost::pictureReady(std::uint32_t id, std::string png) {
  const auto waiting = rasterising_.find(id);
  // An id that is unknown or already answered is ignored, so a callback runs at most once.
  if (waiting == rasterising_.end()) return;
  const Function<void(std::string png)> done = std::move(waiting->second);
  // The entry goes before the callback runs, because the callback may ask for another picture and
  // so change the map.
  rasterising_.erase(waiting);
  done(std::move(png));
}

void BrowserPageHost::openExternal(std::string_view url) {
  browserOpenExternal(url.data(), length(url));
}

void BrowserPageHost::askHost(std::string_view command, std::string argumentsJson,
                              Function<void(HostAnswer)> done) {
  // Questions count their ids apart from pictures. The same number may be in use in both maps, so
  // an answer must come back through the method that matches its request.
  const std::uint32_t id = ++lastQuestionId_;
  asking_.emplace(id, std::move(done));
  browserAskHost(id, command.data(), length(command), argumentsJson.data(),
                 length(argumentsJson));
}

void BrowserPageHost::hostAnswered(std::uint32_t id, HostAnswer answer) {
  const auto waiting = asking_.find(id);
  if (waiting == asking_.end()) return;
  // Taken out of the map first, as in pictureReady, so the callback can ask the next question
  // itself.
  const Function<void(HostAnswer)> done = std::move(waiting->second);
  asking_.erase(waiting);
  done(std::move(answer));
}

}  // namespace velmora::web
