#pragma once
// The 26 colour themes in five groups, as the theme picker lists them. Names and tags
// are catalogue texts: theme.<key> and theme.<key>Tag; group names themeGroup.<group>.
#include <array>
#include <string_view>

namespace velmora {

// One theme of the picker.
struct ThemeInfo {
  std::string_view key;
  std::string_view swatch;  // the sample disc's colour, #rrggbb
  std::string_view group;   // a key of THEME_GROUPS
};

// The theme every unknown key falls back to.
inline constexpr std::string_view DEFAULT_THEME = "volcanic";

// The groups in picker order.
inline constexpr std::array<std::string_view, 5> THEME_GROUPS = {
    "classic", "liturgical", "nature", "jewel", "daynight"};

// Table order, which is also the order within each group.
inline constexpr std::array<ThemeInfo, 26> THEMES = {{
    {"volcanic", "#16110f", "classic"},
    {"deepspace", "#0e1322", "classic"},
    {"ivory", "#ece5d6", "classic"},
    {"sakura", "#f6e2e6", "classic"},
    {"dawn", "#e3e8ef", "classic"},
    {"advent", "#1a1326", "liturgical"},
    {"wine", "#241015", "liturgical"},
    {"easter", "#f3ecd6", "liturgical"},
    {"pentecost", "#221410", "liturgical"},
    {"ordinary", "#e6ede0", "liturgical"},
    {"forest", "#0f1a12", "nature"},
    {"moss", "#e7ede0", "nature"},
    {"ocean", "#0c1620", "nature"},
    {"mist", "#e8ecef", "nature"},
    {"desert", "#1c1610", "nature"},
    {"clay", "#efe4da", "nature"},
    {"ruby", "#1e0d12", "jewel"},
    {"sapphire", "#0d1220", "jewel"},
    {"emerald", "#0b1a14", "jewel"},
    {"amethyst", "#160f22", "jewel"},
    {"topaz", "#f2ead4", "jewel"},
    {"onyx", "#101012", "jewel"},
    {"midnight", "#0a0e1a", "daynight"},
    {"dusk", "#1a1420", "daynight"},
    {"snow", "#f2f4f7", "daynight"},
    {"parchment", "#f0e9d8", "daynight"},
}};

// The theme with this key, or nullptr.
const ThemeInfo* findTheme(std::string_view key);

}  // namespace velmora
