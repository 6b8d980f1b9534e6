#pragma once
// The verse of the day in a sheet of its own, with a button that shares it: to the
// platform's share facility where there is one, else to the clipboard with a short notice.
#include "app/calendar/verse.h"
#include "app/screens/app/app_context.h"
#include "app/ui/view.h"

namespace velmora {

// How long the clipboard notice stays.
inline constexpr double COPIED_NOTICE_MS = 2500;

struct VerseInfoProps {
  AppContext* app = nullptr;
  Verse verse;
  friend bool operator==(const VerseInfoProps&, const VerseInfoProps&) = default;
};

View verseInfoView(VerseInfoProps props);

}  // namespace velmora
