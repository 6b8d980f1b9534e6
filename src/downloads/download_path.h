#pragma once
// Where a file the page offers as a download is saved.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace velmora::host {

// The offered name reduced to a safe base name: no folder parts, no leading dots or
// spaces, no control characters, never empty ("download").
std::string safeDownloadName(std::string_view offered);

// `folder`/name, or with " (1)", " (2)" … before the extension when a file of that name
// exists already (as `exists` tells).
std::filesystem::path uniqueDownloadPath(
    const std::filesystem::path& folder, std::string_view offered,
    const std::function<bool(const std::filesystem::path&)>& exists);

}  // namespace velmora::host
