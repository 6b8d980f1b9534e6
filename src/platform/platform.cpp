#include "platform/platform.h"

#include <stdexcept>

#include "desktop/window_state.h"
#include "opener/url_allow_list.h"
#include "pictures/picture_file.h"

namespace velmora::host {

void Platform::registerScheme(const AppConfig& config, SchemeHandler handler) {
  if (config.scheme.empty() || config.host.empty() || !handler) {
    throw std::invalid_argument("the page's scheme needs a name, a host and a handler");
  }
  registerSchemeImpl(config, std::move(handler));
}

void Platform::addPageScript(std::string source) {
  if (!source.empty()) addPageScriptImpl(std::move(source));
}

void Platform::setBridgeHandler(BridgeHandler handler) {
  if (!handler) throw std::invalid_argument("the bridge needs a handler");
  setBridgeHandlerImpl(std::move(handler));
}

void Platform::prepareWindow(const AppConfig& config, const std::string& url) {
  if (config.window.width < config.window.minWidth ||
      config.window.height < config.window.minHeight) {
    throw std::invalid_argument("the window is smaller than its minimum size");
  }
  prepareWindowImpl(config, url);
}

int Platform::run() { return runImpl(); }

CommandError Platform::openWithDefaultHandler(const std::string& url) {
  if (!isAllowedUrl(url)) return "the address is not allowed: " + url;
  return openWithDefaultHandlerImpl(url);
}

void Platform::scheduleNotifications(std::vector<Ringing> ringings) {
  if (ringings.size() > MAX_RINGINGS) ringings.resize(MAX_RINGINGS);
  scheduleNotificationsImpl(std::move(ringings));
}

std::variant<std::filesystem::path, std::string> Platform::savePicture(PictureFolder folder,
                                                                      std::string_view png) {
  if (png.size() > MAX_PICTURE_BYTES) return std::string("the picture is too large");
  if (!isPng(png)) return std::string("the picture is not a PNG file");
  return savePictureImpl(folder, png);
}

CommandError Platform::openPictureFolder(PictureFolder folder) {
  return openPictureFolderImpl(folder);
}

bool Platform::startsAtLogin() { return startsAtLoginImpl(); }

CommandError Platform::setStartsAtLogin(bool on) { return setStartsAtLoginImpl(on); }

bool Platform::keepsOnTop() { return keepsOnTopImpl(); }

void Platform::setKeepOnTop(bool on) { setKeepOnTopImpl(on); }

void Platform::leaveFullScreen() { leaveFullScreenImpl(); }

CommandError Platform::setBackground(const std::string& colour) {
  if (!isHexColour(colour)) return "the background is not a colour #rrggbb: " + colour;
  setBackgroundImpl(colour);
  return std::nullopt;
}

}  // namespace velmora::host
