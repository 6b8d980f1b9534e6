#include "app/ui/event.h"

#include <array>

namespace velmora {
namespace {

constexpr std::array<std::string_view, EVENT_KIND_COUNT> EVENT_KIND_NAMES{
    "pointerdown", "pointermove", "pointerup", "pointercancel", "keydown",    "keyup",
    "input",       "scroll",      "layout",    "resize",        "visibility", "inview",
    "wheel"};

}  // namespace

std::string_view eventKindName(EventKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  return index < EVENT_KIND_NAMES.size() ? EVENT_KIND_NAMES[index] : std::string_view{};
}

}  // namespace velmora
