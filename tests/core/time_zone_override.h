#pragma once
// Test helper (native builds): runs code under another time zone by setting TZ, and the
// zones the date tests walk through.
#include <array>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace velmora::testing {

// Zones with daylight-saving changes of every awkward kind: at 02:00 (New York), at
// 02:00/03:00 (Berlin), by 30 minutes (Lord Howe), at midnight (Santiago, and São Paulo
// until 2019); and UTC as the plain case.
inline constexpr std::array<const char*, 6> AWKWARD_ZONES = {
    "UTC", "America/New_York", "Europe/Berlin", "Australia/Lord_Howe", "America/Santiago",
    "America/Sao_Paulo"};

// Sets TZ while it lives and restores the former value.
class TimeZoneOverride {
 public:
  explicit TimeZoneOverride(const char* zone) {
    if (const char* former = std::getenv("TZ")) former_ = former;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZoneOverride() {
    if (former_) {
      setenv("TZ", former_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  TimeZoneOverride(const TimeZoneOverride&) = delete;
  TimeZoneOverride& operator=(const TimeZoneOverride&) = delete;

 private:
  std::optional<std::string> former_;
};

}  // namespace velmora::testing
