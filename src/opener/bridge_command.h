#pragma once
// The page's one command to the host: "plugin:opener|open_url" with {url}. Everything
// else the page sends over the script bridge is refused with an error.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::host {

constexpr std::string_view OPEN_URL_COMMAND = "plugin:opener|open_url";

// What the page is told: nothing on success, else an error text.
using CommandError = std::optional<std::string>;

// Opens an allowed address; reports a failure to start the handler as an error.
using DefaultHandlerOpener = std::function<CommandError(const std::string& url)>;

// Parses a bridge message ({"cmd": …, "args": {…}} as JSON) and runs it.
CommandError runBridgeCommand(std::string_view messageJson, const DefaultHandlerOpener& open);

// Checks `url` against the allow list and opens it.
CommandError openUrl(const std::string& url, const DefaultHandlerOpener& open);

}  // namespace velmora::host
