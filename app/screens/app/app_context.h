#pragma once
// AppContext: what every screen works with, handed to the screens as one pointer: the
// store, the language, the local time zone, the storage, the notifications, the page's host
// and the stack of sheets. Everything in it lives as long as the page.
#include "app/calendar/notification_service.h"
#include "app/core/language_state.h"
#include "app/core/local_time.h"
#include "app/core/storage.h"
#include "app/screens/controls/sheet_stack.h"
#include "app/store/app_store.h"
#include "app/ui/page_host.h"

namespace velmora {

struct AppContext {
  AppStore& store;
  LanguageState& language;
  const LocalTime& localTime;
  StorageBackend& storage;
  NotificationService& notifications;
  PageHost& host;
  SheetStack& sheets;
};

}  // namespace velmora
