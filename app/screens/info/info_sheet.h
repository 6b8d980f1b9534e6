#pragma once
// InfoSheet: the one frame of the information views. The main screen keeps one; opening
// an explanation replaces its content and shows it. A close button floats over the card's
// top right corner; the backdrop and Escape close it too.
#include <optional>

#include "app/core/function.h"
#include "app/screens/app/app_context.h"
#include "app/screens/info/info_content.h"
#include "app/ui/view.h"

namespace velmora {

struct InfoSheetProps {
  AppContext* app = nullptr;
  bool visible = false;
  InfoContent content{WeekInfo{}};
  Action onClose{};
  Function<void(const Verse&)> onOpenVerse{};  // the today view's verse card
  friend bool operator==(const InfoSheetProps&, const InfoSheetProps&) = default;
};

View infoSheet(InfoSheetProps props);

}  // namespace velmora
