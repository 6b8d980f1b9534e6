#include "downloads/download_path.h"

namespace velmora::host {
namespace {

constexpr std::string_view FALLBACK_NAME = "download";

}  // namespace

std::string safeDownloadName(std::string_view offered) {
  const size_t lastSeparator = offered.find_last_of("/\\");
  if (lastSeparator != std::string_view::npos) offered.remove_prefix(lastSeparator + 1);
  std::string name;
  for (char c : offered) {
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) name.push_back(c);
  }
  const size_t start = name.find_first_not_of(". ");
  name = start == std::string::npos ? std::string() : name.substr(start);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name.empty() ? std::string(FALLBACK_NAME) : name;
}

std::filesystem::path uniqueDownloadPath(
    const std::filesystem::path& folder, std::string_view offered,
    const std::function<bool(const std::filesystem::path&)>& exists) {
  const std::string name = safeDownloadName(offered);
  const size_t dot = name.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot > 0;
  const std::string stem = hasExtension ? name.substr(0, dot) : name;
  const std::string extension = hasExtension ? name.substr(dot) : std::string();

  std::filesystem::path candidate = folder / name;
  for (int copy = 1; exists(candidate); ++copy) {
    candidate = folder / (stem + " (" + std::to_string(copy) + ")" + extension);
  }
  return candidate;
}

}  // namespace velmora::host
