#include "desktop/window_state.h"

#include <glib.h>

#include <fstream>
#include <memory>
#include <system_error>

#include "desktop/user_files.h"

namespace velmora::host {
namespace {

constexpr const char* GROUP = "Window";

struct KeyFileDeleter {
  void operator()(GKeyFile* file) const { g_key_file_free(file); }
};
using KeyFile = std::unique_ptr<GKeyFile, KeyFileDeleter>;

// The integer at `key`, or nothing when it is missing or not an integer.
std::optional<int> integerAt(GKeyFile* file, const char* key) {
  GError* error = nullptr;
  const int value = g_key_file_get_integer(file, GROUP, key, &error);
  if (!error) return value;
  g_error_free(error);
  return std::nullopt;
}

void readBoolean(GKeyFile* file, const char* key, bool& value) {
  GError* error = nullptr;
  const gboolean read = g_key_file_get_boolean(file, GROUP, key, &error);
  if (!error) {
    value = read;
  } else {
    g_error_free(error);
  }
}

bool fits(int value, int least, int most) { return value >= least && value <= most; }

}  // namespace

bool isHexColour(std::string_view colour) {
  constexpr std::size_t LENGTH = 7;  // "#" and two digits for each of red, green and blue
  if (colour.size() != LENGTH || colour.front() != '#') return false;
  for (const char digit : colour.substr(1)) {
    if (!g_ascii_isxdigit(digit)) return false;
  }
  return true;
}

WindowState windowStateFromText(std::string_view text, const WindowSizeLimits& limits,
                                const WindowState& defaults) {
  if (text.size() > MAX_WINDOW_STATE_BYTES) return defaults;
  const KeyFile file(g_key_file_new());
  if (!g_key_file_load_from_data(file.get(), text.data(), text.size(), G_KEY_FILE_NONE,
                                 nullptr)) {
    return defaults;
  }
  WindowState state = defaults;
  const std::optional<int> width = integerAt(file.get(), "width");
  const std::optional<int> height = integerAt(file.get(), "height");
  if (width && height && fits(*width, limits.minWidth, limits.maxWidth) &&
      fits(*height, limits.minHeight, limits.maxHeight)) {
    state.width = *width;
    state.height = *height;
  }
  readBoolean(file.get(), "maximised", state.maximised);
  readBoolean(file.get(), "fullScreen", state.fullScreen);
  readBoolean(file.get(), "keepOnTop", state.keepOnTop);
  if (gchar* background = g_key_file_get_string(file.get(), GROUP, "background", nullptr)) {
    if (isHexColour(background)) state.background = background;
    g_free(background);
  }
  return state;
}

std::string windowStateText(const WindowState& state) {
  const auto flag = [](bool on) { return on ? "true" : "false"; };
  return std::string("[") + GROUP + "]\n" +
         "width=" + std::to_string(state.width) + "\n" +
         "height=" + std::to_string(state.height) + "\n" +
         "maximised=" + flag(state.maximised) + "\n" +
         "fullScreen=" + flag(state.fullScreen) + "\n" +
         "keepOnTop=" + flag(state.keepOnTop) + "\n" +
         (state.background.empty() ? "" : "background=" + state.background + "\n");
}

WindowState readWindowState(const std::filesystem::path& file, const WindowSizeLimits& limits,
                            const WindowState& defaults) {
  // Only a plain file: opening a pipe or a device put there instead would wait or read
  // without end.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return defaults;
  std::ifstream in(file, std::ios::binary);
  if (!in) return defaults;
  // One byte more than a state file may hold, so that a longer file is seen as one.
  std::string text(MAX_WINDOW_STATE_BYTES + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return windowStateFromText(text, limits, defaults);
}

std::optional<std::string> writeWindowState(const std::filesystem::path& file,
                                            const WindowState& state) {
  return replaceFileContents(file, windowStateText(state));
}

}  // namespace velmora::host
