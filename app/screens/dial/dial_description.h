#pragma once
// What a person reads off a dial, in words, for assistive tools: the viewed day written out,
// the time to the minute, the season, and the verse where the dial shows one.
//
//   "Thursday, March 5, 2026, 10:00, Spring. Trust in the LORD with all your heart (Prov 3:5)"
#include <string>

#include "app/faces/dial_inputs.h"

namespace velmora {

std::string dialDescription(const DialInputs& inputs);

}  // namespace velmora
