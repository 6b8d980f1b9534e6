#pragma once
// The program's one number formatter: every number written into SVG text, path data,
// styles and colours goes through it, so the same value always gives the same bytes (no
// locale, no floating-point to_chars, which the page's library lacks).
#include <string>

namespace velmora {

// The decimals a number is written with unless a drawing asks for fewer.
inline constexpr int DEFAULT_DECIMALS = 3;

// `value` rounded to `decimals` places (0 … 6), halves away from zero.
double roundTo(double value, int decimals);

// Appends `value` rounded to `decimals` places (0 … 6) in plain decimal form: no exponent,
// no trailing zeros, no "-0"; values that are not finite are written as 0.
void appendNumber(std::string& out, double value, int decimals = DEFAULT_DECIMALS);

std::string formatNumber(double value, int decimals = DEFAULT_DECIMALS);

}  // namespace velmora
