#pragma once
// Palette: the colour tokens of one theme. Every view and drawing names its colours
// by these tokens; nothing draws with a literal colour.
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

struct Palette {
  std::string bg, bg2, bgEdge, face, ink, inkDim, inkFaint, line, hair, gold, goldDim, red,
      green, violet, winter, spring, summer, autumn;
  std::string panel;  // rgba(r,g,b,a)

  friend bool operator==(const Palette&, const Palette&) = default;
};

// The token of `palette` named `name` ("gold", "winter" …), or nullptr for a name that is
// not a token.
const std::string* paletteToken(const Palette& palette, std::string_view name);

// The colour of a feast's colour token: `gold`, `red`, `green` or `violet` of the palette;
// any other token is gold.
const std::string& feastColour(const Palette& palette, std::string_view token);

// The palette of a theme key; a key that names no theme gives the volcanic palette. The
// palettes are built once, on the first call; this is a map look-up.
const Palette& paletteFor(std::string_view themeKey);

// Whether a derived theme is drawn light on dark or dark on light.
enum class ThemeTone : uint8_t { dark, light };

// Feast colours that replace a derived theme's defaults; an empty one keeps the default.
struct PaletteOverrides {
  std::string_view red, green, violet;
};

// The four inputs of a derived theme, with its overrides.
struct PaletteInputs {
  std::string_view bg, ink, gold;
  ThemeTone tone = ThemeTone::dark;
  PaletteOverrides overrides;
};

// The whole palette of a theme that is described by its background, ink and accent.
Palette derivePalette(const PaletteInputs& inputs);

}  // namespace velmora
