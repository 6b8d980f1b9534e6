#pragma once
// Where a file the page offers as a download is saved.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::host {

// Longest saved name in bytes: below the usual 255 of Linux file systems, with room for
// a " (9999)" copy number.
constexpr size_t MAX_DOWNLOAD_NAME_BYTES = 240;

// The offered name reduced to a safe base name: no folder parts, no leading dots or
// spaces, no control characters (C0, DEL, C1) and no bidirectional controls (which could
// make "x_gnp.exe" display as "x_exe.png"), invalid UTF-8 dropped, at most
// MAX_DOWNLOAD_NAME_BYTES long with its extension kept, never empty ("download").
std::string safeDownloadName(std::string_view offered);

// `folder`/name, or with " (1)", " (2)" … before the extension when a file of that name
// exists already. Never throws: a folder that cannot be read counts as empty (saving
// there then fails as a download, and nothing else happens).
std::filesystem::path uniqueDownloadPath(const std::filesystem::path& folder,
                                         std::string_view offered);

}  // namespace velmora::host
