#include "shell/desktop_commands.h"

#include "app/core/base64.h"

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

// {png: Base64} → {path}
BridgeAnswer savePicture(Platform& platform, const nlohmann::json& args) {
  const auto encoded = args.find("png");
  if (encoded == args.end() || !encoded->is_string()) return BridgeAnswer::failed("save needs the picture");
  const std::optional<std::string> png = base64Decode(encoded->get_ref<const std::string&>());
  if (!png) return BridgeAnswer::failed("the picture is not Base64");
  auto saved = platform.savePicture(*png);
  if (auto* refusal = std::get_if<std::string>(&saved)) return BridgeAnswer::failed(*refusal);
  return {{{"path", std::get<std::filesystem::path>(saved).string()}}, std::nullopt};
}

}  // namespace

BridgeCommands desktopCommands(Platform& platform) {
  return {
      {std::string(OPEN_URL_COMMAND), [&platform](const nlohmann::json& args) { return openUrl(platform, args); }},
      {std::string(DESKTOP_STATUS_COMMAND), [&platform](const nlohmann::json&) { return desktopStatus(platform); }},
      {std::string(SCHEDULE_NOTIFICATIONS_COMMAND), [&platform](const nlohmann::json& args) { return scheduleNotifications(platform, args); }},
      {std::string(SAVE_PICTURE_COMMAND), [&platform](const nlohmann::json& args) { return savePicture(platform, args); }},
  };
}

}  // namespace velmora::host
