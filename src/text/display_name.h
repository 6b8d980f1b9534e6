#pragma once
// A path as the user reads it. A path is bytes, which need not be UTF-8 (a Pictures folder
// named in Latin-1); what the page is told must be.
#include <filesystem>
#include <string>

namespace velmora::host {

// `path` in UTF-8 through GLib's filename-to-UTF-8 conversion: a byte it cannot convert
// shows as U+FFFD.
std::string displayName(const std::filesystem::path& path);

}  // namespace velmora::host
