#pragma once
// AppearanceSheet: the picker of faces and colour themes. One scrolling card lists the 84
// faces by pack, each with a live miniature, then (for an illustrated face) the entry to
// placing its illustration, then the 26 themes by group. A choice takes effect at once and
// collapses every section but the one holding it; the sheet stays open.
#include <set>
#include <string>

#include "app/core/function.h"
#include "app/faces/dial_inputs.h"
#include "app/screens/app/app_context.h"
#include "app/ui/view.h"

namespace velmora {

// The layers of the miniatures: only the verse.
inline constexpr Layers THUMB_LAYERS{.verse = true};
inline constexpr double THUMB_SIZE = 48;

// Which sections are open: the pack of the current face and the group of the current theme
// (none for a key that names no face or no theme).
struct ExpandedSections {
  std::set<std::string, std::less<>> packs;
  std::set<std::string, std::less<>> groups;
  friend bool operator==(const ExpandedSections&, const ExpandedSections&) = default;
};
ExpandedSections sectionsHolding(std::string_view faceKey, std::string_view themeKey);

struct AppearanceSheetProps {
  AppContext* app = nullptr;
  bool visible = false;
  Action onClose{};
  Action onAdjust{};  // closes the sheet and places the face's illustration
  friend bool operator==(const AppearanceSheetProps&, const AppearanceSheetProps&) = default;
};

View appearanceSheet(AppearanceSheetProps props);

}  // namespace velmora
