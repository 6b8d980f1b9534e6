#pragma once
// The page's LocalTime: asks JavaScript's Date, whose time zone is the machine's.
#include "app/core/local_time.h"

namespace velmora::web {

class DateLocalTime final : public LocalTime {
 public:
  LocalDateTime toLocal(int64_t instantMs) const override;
  int64_t fromLocal(const LocalDateTime& wallClock) const override;
  // Intl's zone of the page.
  std::string zoneName() const override;
};

}  // namespace velmora::web
