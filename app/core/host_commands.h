#pragma once
// The names of the commands the page sends the desktop host over the script bridge, shared
// by both sides. Each line gives the arguments and the answer.
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

// {url} → null: opens an allowed address with the desktop's default handler.
inline constexpr std::string_view OPEN_URL_COMMAND = "plugin:opener|open_url";
// {} → {"notifications": whether the session shows notifications, "startAtLogin": whether
// the session starts the program at login, "keepOnTop": whether the window stays on top}
inline constexpr std::string_view DESKTOP_STATUS_COMMAND = "desktop|status";
// {on} → {on}: has the session start the program at login or not; answers what now holds.
inline constexpr std::string_view SET_START_AT_LOGIN_COMMAND = "desktop|set_start_at_login";
// {on} → {on}: keeps the window above the others or not; answers what now holds.
inline constexpr std::string_view SET_KEEP_ON_TOP_COMMAND = "desktop|set_keep_on_top";
// {} → null: the window leaves full screen (nothing happens when it is not).
inline constexpr std::string_view LEAVE_FULL_SCREEN_COMMAND = "window|leave_full_screen";
// {"colour": "#rrggbb"} → null: the page's background, which the window shows from its
// first frame, in this run and the next, before the page has drawn.
inline constexpr std::string_view SET_BACKGROUND_COMMAND = "window|set_background";
// {"notifications": [{title, body, onlyWhenAway, trigger}, …]} → null: replaces the
// notifications the host rings.
inline constexpr std::string_view SCHEDULE_NOTIFICATIONS_COMMAND = "notifications|schedule";
// {"png": the picture's bytes as Base64, "folder": optional, "pictures" unless
// "downloads"} → {"path"}: saves a PNG picture in the user's Pictures folder (in the
// program's folder there) or Downloads folder under a new name.
inline constexpr std::string_view SAVE_PICTURE_COMMAND = "pictures|save";
// {"folder": "pictures" or "downloads"} → null: opens the folder that pictures are saved
// to there in the desktop's file manager.
inline constexpr std::string_view OPEN_PICTURE_FOLDER_COMMAND = "pictures|open_folder";

// The folders a picture can be saved to, by their names in the commands above.
enum class PictureFolder : std::uint8_t { pictures, downloads };
constexpr std::string_view pictureFolderName(PictureFolder folder) {
  return folder == PictureFolder::downloads ? "downloads" : "pictures";
}
constexpr std::optional<PictureFolder> pictureFolderNamed(std::string_view name) {
  for (const PictureFolder folder : {PictureFolder::pictures, PictureFolder::downloads}) {
    if (pictureFolderName(folder) == name) return folder;
  }
  return std::nullopt;
}

}  // namespace velmora
