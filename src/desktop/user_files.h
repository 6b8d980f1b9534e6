#pragma once
// Where the program keeps its files in the user's configuration folder, and how it
// writes them.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::host {

// `configFolder`/autostart/`identifier`.desktop: the program's entry in the desktop's
// autostart folder. Throws std::invalid_argument when the identifier is not a plain file
// name (as the other paths here).
std::filesystem::path autostartEntryPath(const std::filesystem::path& configFolder,
                                         std::string_view identifier);

// `configFolder`/`identifier`/window.ini: the window's state between runs.
std::filesystem::path windowStatePath(const std::filesystem::path& configFolder,
                                      std::string_view identifier);

// Writes `text` as the whole of `file`, making its folder (private to the user) when
// missing. A reader sees the old file or the new one, never one half written. The reason
// when it cannot, else nothing.
std::optional<std::string> replaceFileContents(const std::filesystem::path& file,
                                               std::string_view text);

}  // namespace velmora::host
