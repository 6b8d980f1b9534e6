#include "shell/desktop_commands.h"

#include <functional>
#include <string>

#include "app/core/base64.h"
#include "text/display_name.h"

namespace velmora::host {
namespace {

// {url} → nothing: opens an allowed address with the desktop's default handler.
BridgeAnswer openUrl(Platform& platform, const nlohmann::json& args) {
  const auto url = args.find("url");
  if (url == args.end() || !url->is_string()) return BridgeAnswer::failed("open_url needs a url");
  return BridgeAnswer::from(platform.openWithDefaultHandler(url->get<std::string>()));
}

BridgeAnswer desktopStatus(Platform& platform) {
  return {{{"notifications", platform.notificationsAvailable()},
           {"startAtLogin", platform.startsAtLogin()},
           {"keepOnTop", platform.keepsOnTop()}},
          std::nullopt};
}

// {on} → {on}: sets a switch of the desktop's to `on` (true or false, nothing else) and
// answers the position it then has.
BridgeAnswer setSwitch(std::string_view command, const nlohmann::json& args,
                       const std::function<CommandError(bool on)>& set,
                       const std::function<bool()>& position) {
  const auto on = args.find("on");
  if (on == args.end() || !on->is_boolean()) {
    return BridgeAnswer::failed(std::string(command) + " needs on as true or false");
  }
  if (CommandError failed = set(on->get<bool>())) return BridgeAnswer::from(std::move(failed));
  return {{{"on", position()}}, std::nullopt};
}

static_assert(MAX_RINGINGS <= BRIDGE_MESSAGE_BOUNDS.maxArrayItems,
              "the bridge reads every notification the schedule keeps");

BridgeAnswer scheduleNotifications(Platform& platform, const nlohmann::json& args) {
  auto schedule = readSchedule(args);
  if (auto* refusal = std::get_if<std::string>(&schedule)) return BridgeAnswer::failed(*refusal);
  platform.scheduleNotifications(std::get<std::vector<Ringing>>(std::move(schedule)));
  return {};
}

// The folder named by {folder}, `unnamed` when none is named; nothing for a name it does
// not know.
std::optional<PictureFolder> pictureFolderOf(const nlohmann::json& args,
                                             std::optional<PictureFolder> unnamed) {
  const auto named = args.find("folder");
  if (named == args.end()) return unnamed;
  if (!named->is_string()) return std::nullopt;
  return pictureFolderNamed(named->get_ref<const std::string&>());
}

// {png: Base64, folder} → {path}: the path as the user reads it, whatever its bytes.
BridgeAnswer savePicture(Platform& platform, const nlohmann::json& args) {
  const auto encoded = args.find("png");
  if (encoded == args.end() || !encoded->is_string()) return BridgeAnswer::failed("save needs the picture");
  const std::optional<PictureFolder> folder = pictureFolderOf(args, PictureFolder::pictures);
  if (!folder) return BridgeAnswer::failed("save needs a known folder");
  const std::optional<std::string> png = base64Decode(encoded->get_ref<const std::string&>());
  if (!png) return BridgeAnswer::failed("the picture is not Base64");
  auto saved = platform.savePicture(*folder, *png);
  if (auto* refusal = std::get_if<std::string>(&saved)) return BridgeAnswer::failed(*refusal);
  return {{{"path", displayName(std::get<std::filesystem::path>(saved))}}, std::nullopt};
}

// {folder} → nothing: only the folders the program saves pictures to can be opened, so the
// page never names a path.
BridgeAnswer openPictureFolder(Platform& platform, const nlohmann::json& args) {
  const std::optional<PictureFolder> folder = pictureFolderOf(args, std::nullopt);
  if (!folder) return BridgeAnswer::failed("open_folder needs a known folder");
  return BridgeAnswer::from(platform.openPictureFolder(*folder));
}

}  // namespace

BridgeCommands desktopCommands(Platform& platform) {
  return {
      {std::string(OPEN_URL_COMMAND), [&platform](const nlohmann::json& args) { return openUrl(platform, args); }},
      {std::string(DESKTOP_STATUS_COMMAND), [&platform](const nlohmann::json&) { return desktopStatus(platform); }},
      {std::string(SCHEDULE_NOTIFICATIONS_COMMAND), [&platform](const nlohmann::json& args) { return scheduleNotifications(platform, args); }},
      {std::string(SAVE_PICTURE_COMMAND), [&platform](const nlohmann::json& args) { return savePicture(platform, args); }},
      {std::string(OPEN_PICTURE_FOLDER_COMMAND), [&platform](const nlohmann::json& args) { return openPictureFolder(platform, args); }},
      {std::string(SET_START_AT_LOGIN_COMMAND), [&platform](const nlohmann::json& args) {
         return setSwitch(SET_START_AT_LOGIN_COMMAND, args,
                          [&platform](bool on) { return platform.setStartsAtLogin(on); },
                          [&platform] { return platform.startsAtLogin(); });
       }},
      {std::string(SET_KEEP_ON_TOP_COMMAND), [&platform](const nlohmann::json& args) {
         return setSwitch(SET_KEEP_ON_TOP_COMMAND, args,
                          [&platform](bool on) {
                            platform.setKeepOnTop(on);
                            return CommandError{};
                          },
                          [&platform] { return platform.keepsOnTop(); });
       }},
      {std::string(SET_BACKGROUND_COMMAND), [&platform](const nlohmann::json& args) {
         const auto colour = args.find("colour");
         if (colour == args.end() || !colour->is_string()) {
           return BridgeAnswer::failed("set_background needs a colour");
         }
         return BridgeAnswer::from(platform.setBackground(colour->get<std::string>()));
       }},
      {std::string(LEAVE_FULL_SCREEN_COMMAND), [&platform](const nlohmann::json&) {
         platform.leaveFullScreen();
         return BridgeAnswer{};
       }},
  };
}

}  // namespace velmora::host
