#pragma once
// Numbers as the page writes them into styles and attributes: at most three decimals, no
// exponent, no trailing zeros, no "-0"; a value that is not finite is written as 0. No
// locale and no floating-point to_chars, which the page's library lacks.
#include <string>

namespace velmora {

std::string cssNumber(double value);
// A length in CSS pixels: "12px", "0.5px".
std::string px(double value);

}  // namespace velmora
