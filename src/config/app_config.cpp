#include "config/app_config.h"

#include "program_identity.h"

namespace velmora::host {

AppConfig buildAppConfig() {
  return {
      .productName = "Velmora",
      .version = std::string(PROGRAM_VERSION),
      .identifier = std::string(PROGRAM_IDENTIFIER),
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
