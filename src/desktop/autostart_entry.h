#pragma once
// The program's entry in the desktop's autostart folder (XDG Autostart): present, the
// session starts the program at login.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::host {

// What the entry says about the program.
struct AutostartProgram {
  std::string name;
  std::string comment;
  std::string icon;        // an icon theme name
  std::string executable;  // the program's absolute path
};

// `executable` as one quoted argument of an Exec key, written as the key's value in the
// file (the Desktop Entry rules: quoted, `"` `` ` `` `$` `\` escaped, then the string
// value's own escape of `\`). Nothing when an Exec key cannot carry it safely: a relative
// or empty path, invalid UTF-8, a control character, or a `%` (which launchers read as a
// field code, or, doubled, fail to find the program by).
std::optional<std::string> execArgument(std::string_view executable);

// The entry's text, or nothing when the executable's path cannot be written in it.
std::optional<std::string> autostartEntryText(const AutostartProgram& program);

// Writes the entry at `file` (replaceFileContents). The reason when it cannot, else nothing.
std::optional<std::string> writeAutostartEntry(const std::filesystem::path& file,
                                               const AutostartProgram& program);

// Removes the entry; one that is already gone is no failure.
std::optional<std::string> removeAutostartEntry(const std::filesystem::path& file);

// Whether the entry is there (whoever wrote it).
bool autostartEntryExists(const std::filesystem::path& file);

}  // namespace velmora::host
