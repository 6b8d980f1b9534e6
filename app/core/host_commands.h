#pragma once
// The names of the commands the page sends the desktop host over the script bridge, shared
// by both sides. Each line gives the arguments and the answer.
#include <string_view>

namespace velmora {

// {url} → null: opens an allowed address with the desktop's default handler.
inline constexpr std::string_view OPEN_URL_COMMAND = "plugin:opener|open_url";
// {} → {"notifications": whether the session shows notifications}
inline constexpr std::string_view DESKTOP_STATUS_COMMAND = "desktop|status";
// {"notifications": [{title, body, onlyWhenAway, trigger}, …]} → null: replaces the
// notifications the host rings.
inline constexpr std::string_view SCHEDULE_NOTIFICATIONS_COMMAND = "notifications|schedule";
// {"png": the picture's bytes as Base64} → {"path"}: saves a PNG picture in the user's
// Pictures folder under a new name.
inline constexpr std::string_view SAVE_PICTURE_COMMAND = "pictures|save";

}  // namespace velmora
