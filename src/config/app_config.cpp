#include "config/app_config.h"

namespace velmora::host {

AppConfig buildAppConfig() {
  return {
      .productName = "Velmora",
      .version = "1.0.1",
      .identifier = "com.tamrelin.halvenor.desktop",
      .companyName = "tamrelin",
      .packageName = "halvenor-desktop",
      .description = "Velmora — a Bible-themed desktop clock",
      .scheme = "velmora",
      .host = "app",
      .entry = "index.html",
      .window = {.label = "main", .title = "Velmora", .width = 760, .height = 900,
                 .minWidth = 380, .minHeight = 480},
  };
}

}  // namespace velmora::host
