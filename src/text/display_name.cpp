#include "text/display_name.h"

#include <glib.h>

namespace velmora::host {

std::string displayName(const std::filesystem::path& path) {
  char* shown = g_filename_display_name(path.c_str());
  std::string text(shown);
  g_free(shown);
  return text;
}

}  // namespace velmora::host
