#pragma once
// Which of a sheet's buttons leads: the primary one is filled with the accent colour, a
// secondary one is drawn plainer beside it.
#include <cstdint>

namespace velmora {

enum class ButtonEmphasis : std::uint8_t { primary, secondary };

}  // namespace velmora
