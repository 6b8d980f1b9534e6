#pragma once
// Numbers as the page writes them into styles and attributes: the program's number
// formatter at three decimals.
#include <string>

namespace velmora {

std::string cssNumber(double value);
// A length in CSS pixels: "12px", "0.5px".
std::string px(double value);

}  // namespace velmora
