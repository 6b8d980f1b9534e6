#include "opener/bridge_command.h"

#include <nlohmann/json.hpp>

#include "opener/url_allow_list.h"

namespace velmora::host {

CommandError openUrl(const std::string& url, const DefaultHandlerOpener& open) {
  if (!isAllowedUrl(url)) return "the address is not allowed: " + url;
  return open(url);
}

CommandError runBridgeCommand(std::string_view messageJson, const DefaultHandlerOpener& open) {
  const nlohmann::json message = nlohmann::json::parse(messageJson, nullptr, false);
  if (!message.is_object()) return "the message is not a command";
  const auto command = message.find("cmd");
  if (command == message.end() || !command->is_string()) return "the message names no command";
  if (*command != OPEN_URL_COMMAND) return "unknown command: " + command->get<std::string>();
  const auto args = message.find("args");
  if (args == message.end() || !args->is_object()) return "open_url needs its arguments";
  const auto url = args->find("url");
  if (url == args->end() || !url->is_string()) return "open_url needs a url";
  return openUrl(url->get<std::string>(), open);
}

}  // namespace velmora::host
