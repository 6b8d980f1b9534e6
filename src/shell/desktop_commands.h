#pragma once
// Every command the page may send the host, each checking its arguments before it asks
// the platform.
#include "bridge/bridge.h"
#include "platform/platform.h"

namespace velmora::host {

inline constexpr std::string_view OPEN_URL_COMMAND = "plugin:opener|open_url";
// {} → {"notifications": whether the session shows notifications}
inline constexpr std::string_view DESKTOP_STATUS_COMMAND = "desktop|status";

BridgeCommands desktopCommands(Platform& platform);

}  // namespace velmora::host
