#pragma once
// Colour arithmetic on the palette's text forms: #rrggbb and rgba(r,g,b,a).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The three channels of a colour, 0 … 255 each.
struct Rgb {
  uint8_t red = 0, green = 0, blue = 0;

  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The channels of "#rrggbb" (either case), or nothing for any other text.
std::optional<Rgb> parseHexColor(std::string_view text);
// "#rrggbb" in lower case.
std::string formatHexColor(Rgb color);

// Each channel a + (b − a) × fraction, rounded half up and clamped to 0 … 255, as
// "#rrggbb". A colour that does not parse counts as black.
std::string mixColor(std::string_view first, std::string_view second, double fraction);

// The contrast of two colours as WCAG 2 measures it, 1 … 21, from their relative luminance;
// a colour that does not parse counts as black.
double contrastRatio(std::string_view first, std::string_view second);

// "rgba(r,g,b,a)" with the decimal channels of `color` and `alpha` in plain decimal form
// (0.92, 1); alpha is clamped to 0 … 1 and written with at most three decimals.
std::string withAlpha(std::string_view color, double alpha);

}  // namespace velmora
