#include "bridge/bridge.h"

namespace velmora::host {

BridgeAnswer runBridgeCommand(std::string_view messageJson, const BridgeCommands& commands) {
  if (messageJson.size() > MAX_BRIDGE_MESSAGE_BYTES) return BridgeAnswer::failed("the message is too large");
  const nlohmann::json message = nlohmann::json::parse(messageJson, nullptr, false);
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
