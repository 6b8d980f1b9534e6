#include "bridge/bridge.h"

namespace velmora::host {
namespace {

// What the page is told of a message that is not read, by JsonRefusal.
constexpr const char* UNREAD_MESSAGE[] = {
    "the message is not a command",
    "the message is nested deeper than any command's",
    "the message holds more values than any command's",
};

}  // namespace

BridgeAnswer runBridgeCommand(std::string_view messageJson, const BridgeCommands& commands) {
  if (messageJson.size() > MAX_BRIDGE_MESSAGE_BYTES) return BridgeAnswer::failed(std::string(MESSAGE_TOO_LARGE));
  auto read = readBoundedJson(messageJson, BRIDGE_MESSAGE_BOUNDS);
  if (const auto* refusal = std::get_if<JsonRefusal>(&read)) {
    return BridgeAnswer::failed(UNREAD_MESSAGE[static_cast<std::size_t>(*refusal)]);
  }
  const nlohmann::json message = std::get<nlohmann::json>(std::move(read));
  if (!message.is_object()) return BridgeAnswer::failed("the message is not a command");
  const auto name = message.find("cmd");
  if (name == message.end() || !name->is_string()) return BridgeAnswer::failed("the message names no command");
  const auto command = commands.find(name->get<std::string>());
  if (command == commands.end()) return BridgeAnswer::failed("unknown command: " + name->get<std::string>());
  const auto args = message.find("args");
  if (args == message.end()) return command->second(nlohmann::json::object());
  if (!args->is_object()) return BridgeAnswer::failed(command->first + " needs its arguments as an object");
  return command->second(*args);
}

}  // namespace velmora::host
