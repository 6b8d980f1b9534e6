#pragma once
// What the window remembers from one run to the next: its size, whether it was maximised
// or full screen, whether it stays above other windows, and the page's background colour,
// which the web view is painted in before the page has loaded. Kept in a small key file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::host {

struct WindowState {
  int width = 0;  // the size when neither maximised nor full screen, logical pixels
  int height = 0;
  bool maximised = false;
  bool fullScreen = false;
  bool keepOnTop = false;
  std::string background{};  // "#rrggbb", or empty until the page has told it
  friend bool operator==(const WindowState&, const WindowState&) = default;
};

// The sizes a restored window may have: at least the window's minimum, at most the work
// area of the screen it opens on.
struct WindowSizeLimits {
  int minWidth = 0;
  int minHeight = 0;
  int maxWidth = 0;
  int maxHeight = 0;
};

// Whether `colour` is written as "#rrggbb" (hexadecimal digits of either case).
bool isHexColour(std::string_view colour);

// A state file is a few lines; anything longer was not written by the program.
constexpr std::size_t MAX_WINDOW_STATE_BYTES = 4096;

// The state a file's text describes. Each value that is missing, of the wrong type or out
// of range keeps its value in `defaults`; the width and height are taken together or not
// at all. Text that is not a key file, or longer than MAX_WINDOW_STATE_BYTES, gives
// `defaults`.
WindowState windowStateFromText(std::string_view text, const WindowSizeLimits& limits,
                                 const WindowState& defaults);

// The key file's text for `state`.
std::string windowStateText(const WindowState& state);

// The state saved at `file`, as windowStateFromText reads it; `defaults` when there is no
// file or it cannot be read.
WindowState readWindowState(const std::filesystem::path& file, const WindowSizeLimits& limits,
                            const WindowState& defaults);

// Saves `state` at `file` (replaceFileContents). The reason when it cannot, else nothing.
std::optional<std::string> writeWindowState(const std::filesystem::path& file,
                                            const WindowState& state);

}  // namespace velmora::host
