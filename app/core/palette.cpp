#include "app/core/palette.h"

#include <array>
#include <map>
#include <utility>

#include "app/core/color.h"
#include "app/core/themes.h"

namespace velmora {
namespace {

// The palette's tokens by name, for drawings that name a colour by a key ("gold", "winter").
constexpr std::array<std::pair<std::string_view, std::string Palette::*>, 19> TOKENS = {{
    {"bg", &Palette::bg},         {"bg2", &Palette::bg2},
    {"bgEdge", &Palette::bgEdge}, {"face", &Palette::face},
    {"ink", &Palette::ink},       {"inkDim", &Palette::inkDim},
    {"inkFaint", &Palette::inkFaint}, {"line", &Palette::line},
    {"hair", &Palette::hair},     {"gold", &Palette::gold},
    {"goldDim", &Palette::goldDim}, {"red", &Palette::red},
    {"green", &Palette::green},   {"violet", &Palette::violet},
    {"winter", &Palette::winter}, {"spring", &Palette::spring},
    {"summer", &Palette::summer}, {"autumn", &Palette::autumn},
    {"panel", &Palette::panel},
}};

// The ten palettes written by hand: the classic and liturgical themes, each colour in the
// order of TOKENS.
constexpr std::array<std::pair<std::string_view, std::array<std::string_view, 19>>, 10>
    HAND_MADE_PALETTES = {{
        {"volcanic",
         {{"#16110f", "#201917", "#0b0807", "#1d1614", "#f2ebe5", "#9c8f86",
          "#6a5e56", "#473a33", "#332925", "#e0703c", "#a8542c", "#d8443a",
          "#5a9e70", "#9a6ab0", "#5a6ea0", "#5a9e68", "#d08a30", "#c0602c",
          "rgba(32,25,23,0.85)"}}},
        {"deepspace",
         {{"#0e1322", "#161d31", "#080b14", "#131a2b", "#e9edf7", "#8b94b2",
          "#59607e", "#36405f", "#28304a", "#c9a85e", "#90793f", "#d05a52",
          "#5a9e80", "#9a7ad0", "#5a78c0", "#5a9e88", "#c0a050", "#b07040",
          "rgba(22,29,49,0.86)"}}},
        {"dawn",
         {{"#eaeef3", "#dfe5ee", "#cdd6e1", "#f4f7fb", "#2b3440", "#5c6a7e",
          "#8e99a9", "#bfc9d6", "#d2dae4", "#3f618f", "#6a84aa", "#b5483f",
          "#3d7a55", "#6a4f8c", "#5a78b0", "#4a8a64", "#9a8030", "#9a5a2c",
          "rgba(244,247,251,0.92)"}}},
        {"ivory",
         {{"#f0ebe0", "#e8e0d0", "#d8cfc0", "#f5f2ea", "#3c2e18", "#6a5840",
          "#9a8870", "#c8b898", "#d8c8a8", "#7a5a28", "#9a7a48", "#782020",
          "#386838", "#6a3878", "#6878b0", "#4a8a58", "#9a7828", "#8a4818",
          "rgba(248,244,238,0.92)"}}},
        {"sakura",
         {{"#fbeef1", "#f6e2e7", "#ecd0d7", "#fdf5f7", "#4a2e38", "#8a5e6c",
          "#b58e99", "#e6c0ca", "#efd2d9", "#c25a7a", "#d488a0", "#c0405a",
          "#5a8a5e", "#9a5aa0", "#7a6ab0", "#5a9a64", "#c08a3a", "#c0703a",
          "rgba(253,245,247,0.92)"}}},
        {"advent",
         {{"#1a1326", "#241a33", "#100b1a", "#1f1530", "#ece6f5", "#9b8fb0",
          "#6a5e80", "#463a5f", "#322945", "#b89bd9", "#8a6fae", "#d05a72",
          "#6a9e80", "#b89bd9", "#6a78c0", "#6a9e78", "#c0a050", "#b07a8a",
          "rgba(36,26,51,0.86)"}}},
        {"wine",
         {{"#241015", "#311722", "#16080d", "#2c141b", "#f3e6ea", "#b08e98",
          "#7e5e68", "#5a3340", "#40232c", "#c8607a", "#9a4356", "#d8443a",
          "#6a9e70", "#a06ab0", "#7a6ab0", "#6a9e68", "#c08a40", "#c0602c",
          "rgba(49,23,34,0.86)"}}},
        {"easter",
         {{"#f3ecd6", "#ece2c8", "#ddd0b0", "#f8f3e4", "#3e3318", "#6e5c34",
          "#9c8a5e", "#cdb98c", "#ddcca0", "#b8923a", "#cba85e", "#9a3a2a",
          "#4a7a40", "#7a4f8c", "#5a78a0", "#4a8a50", "#9a7828", "#9a5a22",
          "rgba(248,243,228,0.92)"}}},
        {"pentecost",
         {{"#221410", "#2f1c15", "#140906", "#2a1812", "#f5e9e2", "#b09588",
          "#7e6256", "#5a3a2c", "#402a20", "#e2682f", "#a8542c", "#d8443a",
          "#5a9e70", "#9a6ab0", "#6a78b0", "#6a9e68", "#d08a30", "#c0602c",
          "rgba(47,28,21,0.86)"}}},
        {"ordinary",
         {{"#e6ede0", "#dce6d2", "#c8d4ba", "#f0f4ea", "#2c3826", "#586547",
          "#8a9a78", "#bdccae", "#d0dcc4", "#4a7a4a", "#6a9a68", "#a5443a",
          "#4a7a4a", "#6a5a8c", "#5a78a0", "#4a8a54", "#9a8030", "#9a5a2c",
          "rgba(240,244,234,0.92)"}}},
}};

// The inputs of the sixteen derived themes: nature, gemstones, light and dark.
constexpr std::array<std::pair<std::string_view, PaletteInputs>, 16> DERIVED_THEMES = {{
    {"forest", {"#0f1a12", "#e6f0e8", "#6fbf85", ThemeTone::dark, {"", "#6fbf85", ""}}},
    {"moss", {"#e7ede0", "#2c3826", "#5a7a42", ThemeTone::light, {}}},
    {"ocean", {"#0c1620", "#e2eef5", "#4f9fb0", ThemeTone::dark, {}}},
    {"mist", {"#e8ecef", "#333b42", "#5f7a8a", ThemeTone::light, {}}},
    {"desert", {"#1c1610", "#f2e9db", "#cc9a52", ThemeTone::dark, {}}},
    {"clay", {"#efe4da", "#3e2e22", "#a5622f", ThemeTone::light, {}}},
    {"ruby", {"#1e0d12", "#f5e2e6", "#d2687e", ThemeTone::dark, {"#e0505a", "", ""}}},
    {"sapphire", {"#0d1220", "#e4e9f7", "#6f8fd9", ThemeTone::dark, {"", "", "#8a9ad9"}}},
    {"emerald", {"#0b1a14", "#e2f2ea", "#5fc090", ThemeTone::dark, {"", "#5fc090", ""}}},
    {"amethyst", {"#160f22", "#ece4f5", "#b89bd9", ThemeTone::dark, {"", "", "#b89bd9"}}},
    {"topaz", {"#f2ead4", "#3e3318", "#b8923a", ThemeTone::light, {}}},
    {"onyx", {"#101012", "#eceef2", "#9aa0b0", ThemeTone::dark, {}}},
    {"midnight", {"#0a0e1a", "#e6e9f2", "#8a90c0", ThemeTone::dark, {"", "", "#8a90c0"}}},
    {"dusk", {"#1a1420", "#f0e6ef", "#c07a9a", ThemeTone::dark, {}}},
    {"snow", {"#f2f4f7", "#2b3440", "#5a78a0", ThemeTone::light, {}}},
    {"parchment", {"#f0e9d8", "#3a3220", "#8a6a38", ThemeTone::light, {}}},
}};

// What a derived palette takes from its tone besides the mixes.
struct ToneDefaults {
  std::string_view red, green, violet, winter, spring, summer, autumn;
};
constexpr ToneDefaults LIGHT_DEFAULTS = {"#a5443a", "#4a7a4a", "#6a5a8c", "#5a78a0",
                                         "#4a8a54", "#9a8030", "#9a5a2c"};
constexpr ToneDefaults DARK_DEFAULTS = {"#d8443a", "#5a9e70", "#9a6ab0", "#6a78b0",
                                        "#6a9e68", "#d08a30", "#c0602c"};

constexpr std::string_view WHITE = "#ffffff";
constexpr std::string_view BLACK = "#000000";

std::string overrideOr(std::string_view override, std::string_view fallback) {
  return std::string(override.empty() ? fallback : override);
}

// A dim text colour moved towards the ink until it reads at 4.5:1 (WCAG AA for text) on the
// background and on the sheets' cards.
std::string readableDim(const Palette& palette) {
  constexpr double READABLE = 4.5;
  std::string dim = palette.inkDim;
  for (int step = 1; step <= 20; ++step) {
    if (contrastRatio(dim, palette.bg) >= READABLE && contrastRatio(dim, palette.bg2) >= READABLE) {
      break;
    }
    dim = mixColor(palette.inkDim, palette.ink, step / 20.0);
  }
  return dim;
}

std::map<std::string, Palette, std::less<>> buildPalettes() {
  std::map<std::string, Palette, std::less<>> palettes;
  for (const auto& [key, colours] : HAND_MADE_PALETTES) {
    Palette& palette = palettes[std::string(key)];
    for (std::size_t token = 0; token < TOKENS.size(); ++token) {
      palette.*TOKENS[token].second = std::string(colours[token]);
    }
  }
  for (const auto& [key, inputs] : DERIVED_THEMES) palettes.emplace(key, derivePalette(inputs));
  for (auto& [key, palette] : palettes) palette.inkDim = readableDim(palette);
  return palettes;
}

}  // namespace

const std::string* paletteToken(const Palette& palette, std::string_view name) {
  for (const auto& [tokenName, member] : TOKENS) {
    if (tokenName == name) return &(palette.*member);
  }
  return nullptr;
}

const std::string& feastColour(const Palette& palette, std::string_view token) {
  for (const auto& [name, member] : {std::pair{"red", &Palette::red}, {"green", &Palette::green},
                                     {"violet", &Palette::violet}}) {
    if (token == name) return palette.*member;
  }
  return palette.gold;
}

const Palette& paletteFor(std::string_view themeKey) {
  static const auto palettes = buildPalettes();
  const auto found = palettes.find(themeKey);
  return found != palettes.end() ? found->second : palettes.find(DEFAULT_THEME)->second;
}

Palette derivePalette(const PaletteInputs& inputs) {
  const bool light = inputs.tone == ThemeTone::light;
  const ToneDefaults& defaults = light ? LIGHT_DEFAULTS : DARK_DEFAULTS;
  const std::string_view bg = inputs.bg;
  Palette palette;
  palette.bg = std::string(bg);
  palette.bg2 = mixColor(bg, light ? BLACK : WHITE, 0.06);
  palette.bgEdge = light ? mixColor(bg, BLACK, 0.12) : mixColor(bg, BLACK, 0.4);
  palette.face = light ? mixColor(bg, WHITE, 0.4) : mixColor(bg, WHITE, 0.03);
  palette.ink = std::string(inputs.ink);
  palette.inkDim = mixColor(inputs.ink, bg, 0.42);
  palette.inkFaint = mixColor(inputs.ink, bg, 0.62);
  palette.line = mixColor(bg, inputs.ink, light ? 0.28 : 0.22);
  palette.hair = mixColor(bg, inputs.ink, light ? 0.16 : 0.12);
  palette.gold = std::string(inputs.gold);
  palette.goldDim = mixColor(inputs.gold, bg, 0.35);
  palette.red = overrideOr(inputs.overrides.red, defaults.red);
  palette.green = overrideOr(inputs.overrides.green, defaults.green);
  palette.violet = overrideOr(inputs.overrides.violet, defaults.violet);
  palette.winter = std::string(defaults.winter);
  palette.spring = std::string(defaults.spring);
  palette.summer = std::string(defaults.summer);
  palette.autumn = std::string(defaults.autumn);
  palette.panel = light ? withAlpha(palette.face, 0.92) : withAlpha(palette.bg2, 0.86);
  return palette;
}

}  // namespace velmora
