#pragma once
// Palette: the colour tokens of one theme. Every view and drawing names its colours
// by these tokens; nothing draws with a literal colour.
#include <string>
#include <string_view>

namespace velmora {

struct Palette {
  std::string bg, bg2, bgEdge, face, ink, inkDim, inkFaint, line, hair, gold, goldDim, red,
      green, violet, winter, spring, summer, autumn;
  std::string panel;  // rgba(r,g,b,a)
};

// The token of `palette` named `name` ("gold", "winter" …), or nullptr for a name that is
// not a token.
const std::string* paletteToken(const Palette& palette, std::string_view name);

}  // namespace velmora
