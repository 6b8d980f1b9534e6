#pragma once
// The page's commands to the host: {"cmd": name, "args": {…}} as JSON, posted over the
// script bridge. Each known name has a handler; its answer goes back to the page as a JSON
// value, or as an error text. Unknown names and malformed messages are refused.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "bridge/bounded_json.h"

namespace velmora::host {

// A failure the page is told about; nothing on success.
using CommandError = std::optional<std::string>;

// What the page is told.
struct BridgeAnswer {
  nlohmann::json value;  // null when there is nothing to tell
  CommandError error;

  static BridgeAnswer failed(std::string message) { return {nullptr, std::move(message)}; }
  static BridgeAnswer from(CommandError error) { return {nullptr, std::move(error)}; }
};

// Runs one command with its arguments (always an object; {} when the message has none).
using BridgeCommand = std::function<BridgeAnswer(const nlohmann::json& args)>;
using BridgeCommands = std::map<std::string, BridgeCommand, std::less<>>;

// The largest message read: a picture of 1000 × 1000 pixels as Base64 fits many times.
inline constexpr std::size_t MAX_BRIDGE_MESSAGE_BYTES = 16 * 1024 * 1024;
inline constexpr std::string_view MESSAGE_TOO_LARGE = "the message is too large";
// How much of a message is read, by what the commands need: the deepest is the schedule's
// {"args": {"notifications": [{"trigger": {…}}]}}, which keeps its first 500 notifications of
// a dozen values each. The bounds keep a message in memory near the size of its text.
inline constexpr JsonBounds BRIDGE_MESSAGE_BOUNDS{
    .maxDepth = 5, .maxArrayItems = 500, .maxValues = 32 * 1024};

// Parses a bridge message within MAX_BRIDGE_MESSAGE_BYTES and BRIDGE_MESSAGE_BOUNDS, and
// runs its command.
BridgeAnswer runBridgeCommand(std::string_view messageJson, const BridgeCommands& commands);

}  // namespace velmora::host
