#pragma once
// A platform that opens nothing: it records what the page's commands asked of it, and
// answers as the test sets.
#include <string>
#include <vector>

#include "platform/platform.h"

namespace velmora::host::testing {

class FakePlatform final : public Platform {
 public:
  bool notificationsAvailable() override { return hasNotifications; }

  std::vector<std::string> opened;
  std::vector<std::vector<Ringing>> schedules;
  std::vector<std::string> pictures;
  std::vector<PictureFolder> pictureFolders;  // where each of them went
  std::vector<PictureFolder> foldersOpened;
  std::filesystem::path savedPicture = "/pictures/Velmora/velmora_1.png";  // where saving says it saved
  bool failOpen = false;
  bool hasNotifications = false;
  bool startAtLogin = false;
  CommandError startAtLoginFailure;  // what changing it answers when set
  bool keepOnTop = false;
  int fullScreenLeft = 0;
  std::vector<std::string> backgrounds;

 protected:
  void registerSchemeImpl(const AppConfig&, SchemeHandler) override {}
  void addPageScriptImpl(std::string) override {}
  void setBridgeHandlerImpl(BridgeHandler) override {}
  void prepareWindowImpl(const AppConfig&, const std::string&) override {}
  int runImpl() override { return 0; }
  CommandError openWithDefaultHandlerImpl(const std::string& url) override {
    opened.push_back(url);
    return failOpen ? CommandError("no handler") : std::nullopt;
  }
  void scheduleNotificationsImpl(std::vector<Ringing> ringings) override {
    schedules.push_back(std::move(ringings));
  }
  std::variant<std::filesystem::path, std::string> savePictureImpl(PictureFolder folder,
                                                                   std::string_view png) override {
    pictures.emplace_back(png);
    pictureFolders.push_back(folder);
    return savedPicture;
  }
  CommandError openPictureFolderImpl(PictureFolder folder) override {
    foldersOpened.push_back(folder);
    return failOpen ? CommandError("no handler") : std::nullopt;
  }
  bool startsAtLoginImpl() override { return startAtLogin; }
  CommandError setStartsAtLoginImpl(bool on) override {
    if (!startAtLoginFailure) startAtLogin = on;
    return startAtLoginFailure;
  }
  bool keepsOnTopImpl() override { return keepOnTop; }
  void setKeepOnTopImpl(bool on) override { keepOnTop = on; }
  void leaveFullScreenImpl() override { ++fullScreenLeft; }
  void setBackgroundImpl(const std::string& colour) override { backgrounds.push_back(colour); }
};

}  // namespace velmora::host::testing
