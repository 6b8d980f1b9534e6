#pragma once
// Every command the page may send the host (named in host_commands.h), each checking its
// arguments before it asks the platform.
#include "app/core/host_commands.h"
#include "bridge/bridge.h"
#include "platform/platform.h"

namespace velmora::host {

BridgeCommands desktopCommands(Platform& platform);

}  // namespace velmora::host
