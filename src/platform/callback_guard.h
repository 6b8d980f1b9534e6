#pragma once
// Keeps C++ exceptions inside the host's GLib and WebKit callbacks. An exception that
// unwinds through their C frames skips their clean-up, and it ended the whole program
// from the main loop; a callback instead reports it and gives its safe answer.
#include <cstdio>
#include <exception>
#include <type_traits>
#include <utility>

namespace velmora::host {

// Runs `body` and returns its result; when it throws, reports the exception on stderr as
// happening in `where`, runs `fallback` (which must not throw) and returns its result as
// the body's type.
template <typename Body, typename Fallback>
std::invoke_result_t<Body> guardCallback(const char* where, Body&& body, Fallback&& fallback) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velmora: %s failed: %s\n", where, error.what());
  } catch (...) {
    std::fprintf(stderr, "velmora: %s failed\n", where);
  }
  return std::forward<Fallback>(fallback)();
}

}  // namespace velmora::host
