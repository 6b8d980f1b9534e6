#include "shell/desktop_commands.h"

namespace velmora::host {
namespace {

// {url} → nothing: opens an allowed address with the desktop's default handler.
BridgeAnswer openUrl(Platform& platform, const nlohmann::json& args) {
  const auto url = args.find("url");
  if (url == args.end() || !url->is_string()) return BridgeAnswer::failed("open_url needs a url");
  return BridgeAnswer::from(platform.openWithDefaultHandler(url->get<std::string>()));
}

BridgeAnswer desktopStatus(Platform& platform) {
  return {{{"notifications", platform.notificationsAvailable()}}, std::nullopt};
}

BridgeAnswer scheduleNotifications(Platform& platform, const nlohmann::json& args) {
  auto schedule = readSchedule(args);
  if (auto* refusal = std::get_if<std::string>(&schedule)) return BridgeAnswer::failed(*refusal);
  platform.scheduleNotifications(std::get<std::vector<Ringing>>(std::move(schedule)));
  return {};
}

}  // namespace

BridgeCommands desktopCommands(Platform& platform) {
  return {
      {std::string(OPEN_URL_COMMAND), [&platform](const nlohmann::json& args) { return openUrl(platform, args); }},
      {std::string(DESKTOP_STATUS_COMMAND), [&platform](const nlohmann::json&) { return desktopStatus(platform); }},
      {std::string(SCHEDULE_NOTIFICATIONS_COMMAND), [&platform](const nlohmann::json& args) { return scheduleNotifications(platform, args); }},
  };
}

}  // namespace velmora::host
