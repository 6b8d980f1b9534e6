#pragma once
// Saving an exported picture among the user's pictures: a PNG file under a name of its own,
// in the program's folder inside the Pictures folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace velmora::host {

// The folder inside the Pictures folder that the program's pictures go to.
inline constexpr std::string_view PICTURES_SUBFOLDER = "Velmora";
// A dial of 1000 × 1000 pixels is well below this.
inline constexpr std::size_t MAX_PICTURE_BYTES = 16 * 1024 * 1024;

// Whether `bytes` start as a PNG file does.
bool isPng(std::string_view bytes);

// Writes `png` into `folder` (made when missing) as "velmora_<epochMs>.png", with a copy
// number before the extension when that name is taken; never replaces a file. The path
// written, or why nothing was. Never throws.
std::variant<std::filesystem::path, std::string> writeNewPicture(
    const std::filesystem::path& folder, std::string_view png, std::int64_t epochMs);

}  // namespace velmora::host
