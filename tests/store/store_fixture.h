#pragma once
// Test helpers for the store: storage that records every write it keeps and can answer
// that it cannot read or refuses writes, a notification service that counts its rebuilds,
// and a store on a hand-moved clock in a zone one hour east of UTC.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/calendar/notification_service.h"
#include "app/core/manual_scheduler.h"
#include "app/core/storage.h"
#include "app/store/app_store.h"
#include "tests/core/fixed_offset_local_time.h"

namespace velmora::testing {

class TestStorage final : public StorageBackend {
 public:
  StorageRead getItem(std::string_view key) override {
    if (failReads) return StorageRead::unreadable();
    return items.getItem(key);
  }
  bool setItem(std::string_view key, std::string_view value) override {
    if (failWrites) return false;
    writes.emplace_back(key);
    return items.setItem(key, value);
  }
  bool removeItem(std::string_view key) override { return items.removeItem(key); }

  std::string get(std::string_view key) { return items.getItem(key).value.value_or("<absent>"); }

  MemoryStorage items;
  std::vector<std::string> writes;  // the keys, in order
  bool failReads = false;
  bool failWrites = false;
};

class CountingNotifications final : public NotificationService {
 public:
  bool allowed() const override { return true; }
  void setReminderNotifications(std::vector<DesktopNotification> notifications) override {
    ++rebuilds;
    for (const DesktopNotification& notification : notifications) scheduled.push_back(notification.title);
  }
  void setTimerNotification(std::optional<DesktopNotification>) override {}

  int rebuilds = 0;
  std::vector<std::string> scheduled;  // the titles of every rebuild, one after the other
};

// 2026-03-05 10:00 local time (UTC+1).
inline constexpr std::int64_t MARCH_5_10AM = 1'772'701'200'000;
inline constexpr std::int64_t HOUR_MS = 3'600'000;

struct StoreFixture {
  // Draws `picks` in turn as the random numbers, the last one again when they run out.
  explicit StoreFixture(std::vector<double> picks = {0}) : randoms(std::move(picks)) {}

  AppStore& make() {
    store.emplace(StoreServices{storage, notifications, language, zone, clock, [this] {
                                  const double pick = randoms[std::min(drawn, randoms.size() - 1)];
                                  ++drawn;
                                  return pick;
                                }});
    return *store;
  }
  // A store that reads what this one saved, as at the next start.
  AppStore& restart() {
    store.reset();
    AppStore& next = make();
    next.loadPersistedSettings();
    return next;
  }

  TestStorage storage;
  CountingNotifications notifications;
  LanguageState language{"en", nullptr};
  FixedOffsetLocalTime zone{60};
  ManualScheduler clock{MARCH_5_10AM};
  std::vector<double> randoms;
  std::size_t drawn = 0;
  std::optional<AppStore> store;
};

}  // namespace velmora::testing
