#include "shell/shell.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>

#include "assets/asset_server.h"
#include "config/app_config.h"
#include "shell/desktop_commands.h"
#include "platform/platform.h"
#include "platform/worker_thread.h"

namespace velmora::host {

// Generated from the scripts beside the sources.
std::string_view linkOpenerScript();
std::string_view bridgeScript();

namespace {

constexpr std::size_t CONFIG_STACK_BYTES = 8 * 1024 * 1024;
constexpr int FAILURE_STATUS = 101;

int fail(const std::string& message) {
  std::fprintf(stderr, "velmora: %s\n", message.c_str());
  return FAILURE_STATUS;
}

struct StartUp {
  AppConfig config;
  const AssetTable* assets = nullptr;
};

}  // namespace

int runShell(const ShellOptions& options) {
  const std::string openerScript(linkOpenerScript());

  std::optional<StartUp> startUp;
  std::string configError;
  const bool ran = runOnWorkerThread(CONFIG_STACK_BYTES, [&] {
    try {
      startUp = StartUp{buildAppConfig(), &embeddedAssets()};
    } catch (const std::exception& error) {
      configError = error.what();
    }
  });
  if (!ran) return fail("unable to create thread with 8MiB stack");
  if (!startUp) return fail("building the configuration failed: " + configError);

  try {
    std::string platformError;
    std::unique_ptr<Platform> platform = makePlatform(platformError);
    if (!platform) return fail("running the application failed: " + platformError);

    const AssetTable& assets = *startUp->assets;
    Platform& desktop = *platform;
    desktop.registerScheme(startUp->config,
                           [&assets](std::string_view path) { return serveAsset(assets, path); });
    desktop.addPageScript(std::string(bridgeScript()));
    desktop.addPageScript(openerScript);
    for (const std::string& script : options.extraPageScripts) desktop.addPageScript(script);
    desktop.setBridgeHandler([commands = desktopCommands(desktop)](std::string_view message) {
      return runBridgeCommand(message, commands);
    });
    desktop.prepareWindow(startUp->config, startUp->config.entryUrl());
    return desktop.run();
  } catch (const std::exception& error) {
    return fail(std::string("running the application failed: ") + error.what());
  }
}

}  // namespace velmora::host
