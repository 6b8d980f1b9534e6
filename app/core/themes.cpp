#include "app/core/themes.h"

namespace velmora {

const ThemeInfo* findTheme(std::string_view key) {
  for (const auto& theme : THEMES) {
    if (theme.key == key) return &theme;
  }
  return nullptr;
}

}  // namespace velmora
