#include "desktop/user_files.h"

#include <glib.h>
#include <glib/gstdio.h>

#include <cerrno>
#include <stdexcept>

namespace velmora::host {
namespace {

constexpr int PRIVATE_FOLDER_MODE = 0700;

std::string checkedFileName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) {
    throw std::invalid_argument("the program's identifier is not a file name");
  }
  return std::string(name);
}

}  // namespace

std::filesystem::path autostartEntryPath(const std::filesystem::path& configFolder,
                                         std::string_view identifier) {
  return configFolder / "autostart" / (checkedFileName(identifier) + ".desktop");
}

std::filesystem::path windowStatePath(const std::filesystem::path& configFolder,
                                      std::string_view identifier) {
  return configFolder / checkedFileName(identifier) / "window.ini";
}

std::optional<std::string> replaceFileContents(const std::filesystem::path& file,
                                               std::string_view text) {
  const std::string folder = file.parent_path();
  if (g_mkdir_with_parents(folder.c_str(), PRIVATE_FOLDER_MODE) != 0) {
    return "cannot make the folder " + folder + ": " + g_strerror(errno);
  }
  GError* error = nullptr;
  if (g_file_set_contents(file.c_str(), text.data(), static_cast<gssize>(text.size()), &error)) {
    return std::nullopt;
  }
  std::string reason = error->message;
  g_error_free(error);
  return reason;
}

}  // namespace velmora::host
