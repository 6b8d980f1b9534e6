#pragma once
// SystemLocalTime: LocalTime through the C library's zone rules (the TZ in force when it
// is constructed). Native builds only: the page's time_t is 32 bits.
#include "app/core/local_time.h"

namespace velmora {

class SystemLocalTime final : public LocalTime {
 public:
  SystemLocalTime();
  LocalDateTime toLocal(int64_t instantMs) const override;
  int64_t fromLocal(const LocalDateTime& wallClock) const override;
  // TZ's zone, else the zone /etc/localtime links to.
  std::string zoneName() const override;
};

}  // namespace velmora
