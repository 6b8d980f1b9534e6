#pragma once
// Platform: the small set of services the shell needs from a desktop system. One
// implementation per platform (platform/gtk_webkit.cpp today). The public methods check
// their input once and call the platform's hooks.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "app/core/host_commands.h"
#include "assets/asset_server.h"
#include "config/app_config.h"
#include "notifications/ringing_schedule.h"
#include "bridge/bridge.h"

namespace velmora::host {

// Answers one request of the page's private scheme, given the request's path.
using SchemeHandler = std::function<AssetResponse(std::string_view path)>;
// Runs one bridge message (JSON); its answer goes back to the page.
using BridgeHandler = std::function<BridgeAnswer(std::string_view messageJson)>;

class Platform {
 public:
  virtual ~Platform() = default;

  // Serves `config.scheme`://`config.host` from `handler`; the origin may read itself.
  void registerScheme(const AppConfig& config, SchemeHandler handler);
  // Runs `source` at the start of every page load, before the page's own scripts.
  void addPageScript(std::string source);
  // Receives the page's bridge messages.
  void setBridgeHandler(BridgeHandler handler);
  // Sets up the main window, its client area the web view showing `url`; it opens when
  // `run` starts the application.
  void prepareWindow(const AppConfig& config, const std::string& url);
  // Runs the application until its window closes; the process's exit status. When the
  // program is already running, brings that window to the front and returns at once.
  int run();

  // Opens `url` with the desktop's default handler without waiting; never a shell. Only
  // the addresses of the allow list are opened. The handler gets the user's environment,
  // without what the host set for its web view.
  CommandError openWithDefaultHandler(const std::string& url);

  // Whether the session has a service that shows notifications.
  virtual bool notificationsAvailable() = 0;
  // Replaces the notifications the program rings, whether its window is shown or not;
  // more than MAX_RINGINGS keep the first ones.
  void scheduleNotifications(std::vector<Ringing> ringings);
  // Saves a PNG picture in `folder` under a name of its own: the user's Pictures folder
  // (the home folder without one), in its PICTURES_SUBFOLDER, or the Downloads folder;
  // the path, or why it was not saved.
  std::variant<std::filesystem::path, std::string> savePicture(PictureFolder folder,
                                                               std::string_view png);
  // Opens the folder that pictures are saved to in `folder` with the desktop's file
  // manager, without waiting.
  CommandError openPictureFolder(PictureFolder folder);

  // Whether the session starts the program at login: asked of the desktop each time, so a
  // change made outside the program shows.
  bool startsAtLogin();
  // Has the session start the program at login, or no longer; the reason when it cannot.
  CommandError setStartsAtLogin(bool on);
  // Whether the window stays above the other windows (kept from one run to the next).
  bool keepsOnTop();
  void setKeepOnTop(bool on);
  // Leaves full screen; nothing when the window is not full screen.
  void leaveFullScreen();
  // Paints the web view, from now on and from the first frame of the next run, in the
  // page's background `colour` ("#rrggbb"), so that no other colour shows before the page.
  CommandError setBackground(const std::string& colour);

 protected:
  virtual void registerSchemeImpl(const AppConfig& config, SchemeHandler handler) = 0;
  virtual void addPageScriptImpl(std::string source) = 0;
  virtual void setBridgeHandlerImpl(BridgeHandler handler) = 0;
  virtual void prepareWindowImpl(const AppConfig& config, const std::string& url) = 0;
  virtual int runImpl() = 0;
  virtual CommandError openWithDefaultHandlerImpl(const std::string& url) = 0;
  virtual void scheduleNotificationsImpl(std::vector<Ringing> ringings) = 0;
  virtual std::variant<std::filesystem::path, std::string> savePictureImpl(
      PictureFolder folder, std::string_view png) = 0;
  virtual CommandError openPictureFolderImpl(PictureFolder folder) = 0;
  virtual bool startsAtLoginImpl() = 0;
  virtual CommandError setStartsAtLoginImpl(bool on) = 0;
  virtual bool keepsOnTopImpl() = 0;
  virtual void setKeepOnTopImpl(bool on) = 0;
  virtual void leaveFullScreenImpl() = 0;
  virtual void setBackgroundImpl(const std::string& colour) = 0;
};

// The platform of this build, or nullptr with `error` set when it cannot start (no display).
std::unique_ptr<Platform> makePlatform(std::string& error);

}  // namespace velmora::host
