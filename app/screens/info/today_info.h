#pragma once
// The today summary of the information sheet: the live time (for today, on faces that do
// not show it themselves), the date, the verse of the day (a press opens it) and the next
// feast. It redraws on the page's second tick while it is shown.
#include "app/core/function.h"
#include "app/screens/app/app_context.h"
#include "app/screens/info/info_content.h"
#include "app/ui/view.h"

namespace velmora {

struct TodayInfoProps {
  AppContext* app = nullptr;
  TodayInfo info;
  Function<void(const Verse&)> onOpenVerse{};
  friend bool operator==(const TodayInfoProps&, const TodayInfoProps&) = default;
};

View todayInfoView(TodayInfoProps props);

}  // namespace velmora
