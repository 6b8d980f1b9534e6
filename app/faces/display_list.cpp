#include "app/faces/display_list.h"

namespace velmora {

std::string_view pickTypeName(PickType type) {
  switch (type) {
    case PickType::season: return "season";
    case PickType::month: return "month";
    case PickType::fest: return "fest";
    case PickType::date: return "date";
    case PickType::week: return "week";
    case PickType::prayer: return "prayer";
    case PickType::face: return "face";
  }
  return "face";
}

}  // namespace velmora
