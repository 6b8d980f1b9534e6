#pragma once
// AppConfig: the constant configuration of the program and its one window.
#include <string>

namespace velmora::host {

struct WindowConfig {
  std::string label;
  std::string title;
  int width;  // inner size, logical pixels
  int height;
  int minWidth;
  int minHeight;
};

struct AppConfig {
  std::string productName;
  std::string version;
  std::string identifier;  // names the folder of the web view's data
  std::string companyName;
  std::string packageName;
  std::string description;
  std::string scheme;  // the page's private origin is scheme://host
  std::string host;
  std::string entry;  // the page, relative to the origin
  WindowConfig window;

  std::string origin() const { return scheme + "://" + host; }
  std::string entryUrl() const { return origin() + "/" + entry; }
};

AppConfig buildAppConfig();

}  // namespace velmora::host
