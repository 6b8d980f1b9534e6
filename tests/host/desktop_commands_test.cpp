// The page's commands for the desktop's habits: starting at login, staying on top and
// leaving full screen, and the background the window opens in, through the bridge as the
// page sends them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_platform.h"
#include "shell/desktop_commands.h"

namespace velmora::host {
namespace {

class DesktopCommandTest : public ::testing::Test {
 protected:
  BridgeAnswer run(std::string_view message) { return runBridgeCommand(message, commands); }
  testing::FakePlatform platform;
  const BridgeCommands commands = desktopCommands(platform);
};

TEST_F(DesktopCommandTest, StatusTellsHowTheDesktopIsSet) {
  for (const bool startAtLogin : {false, true}) {
    for (const bool keepOnTop : {false, true}) {
      platform.startAtLogin = startAtLogin;
      platform.keepOnTop = keepOnTop;
      const BridgeAnswer answer = run(R"({"cmd":"desktop|status"})");
      ASSERT_EQ(answer.error, std::nullopt);
      EXPECT_EQ(answer.value["startAtLogin"], startAtLogin);
      EXPECT_EQ(answer.value["keepOnTop"], keepOnTop);
    }
  }
}

// Each switch turns its setting on and off and answers where it now stands.
TEST_F(DesktopCommandTest, SwitchesSetTheirSettingAndAnswerIt) {
  struct Switch {
    const char* command;
    bool testing::FakePlatform::*setting;
  };
  const Switch switches[] = {
      {"desktop|set_start_at_login", &testing::FakePlatform::startAtLogin},
      {"desktop|set_keep_on_top", &testing::FakePlatform::keepOnTop},
  };
  for (const Switch& each : switches) {
    for (const bool on : {true, false}) {
      const nlohmann::json message = {{"cmd", each.command}, {"args", {{"on", on}}}};
      const BridgeAnswer answer = run(message.dump());
      EXPECT_EQ(answer.error, std::nullopt) << message;
      EXPECT_EQ(answer.value, nlohmann::json({{"on", on}})) << message;
      EXPECT_EQ(platform.*each.setting, on) << message;
    }
  }
}

TEST_F(DesktopCommandTest, AnEntryThatCannotBeWrittenIsAnError) {
  platform.startAtLoginFailure = "cannot make the folder";
  const BridgeAnswer answer = run(R"({"cmd":"desktop|set_start_at_login","args":{"on":true}})");
  EXPECT_EQ(answer.error, "cannot make the folder");
  EXPECT_FALSE(platform.startAtLogin);
}

TEST_F(DesktopCommandTest, LeavesFullScreenWhenAsked) {
  const BridgeAnswer answer = run(R"({"cmd":"window|leave_full_screen"})");
  EXPECT_EQ(answer.error, std::nullopt);
  EXPECT_TRUE(answer.value.is_null());
  EXPECT_EQ(platform.fullScreenLeft, 1);
}

// The page's background is kept as #rrggbb; anything else is refused and changes nothing.
TEST_F(DesktopCommandTest, TakesTheBackgroundOnlyAsAColour) {
  EXPECT_EQ(run(R"({"cmd":"window|set_background","args":{"colour":"#16110f"}})").error,
            std::nullopt);
  const char* refused[] = {
      R"({"cmd":"window|set_background","args":{}})",
      R"({"cmd":"window|set_background","args":{"colour":16110}})",
      R"({"cmd":"window|set_background","args":{"colour":"white"}})",
      R"({"cmd":"window|set_background","args":{"colour":"#fff"}})",
      R"({"cmd":"window|set_background","args":{"colour":"#16110f\nkeepOnTop=true"}})",
  };
  for (const char* message : refused) EXPECT_TRUE(run(message).error.has_value()) << message;
  EXPECT_EQ(platform.backgrounds, std::vector<std::string>{"#16110f"});
}

// A switch's position is true or false; anything else changes nothing.
TEST_F(DesktopCommandTest, RefusesASwitchWithoutAPosition) {
  const char* messages[] = {
      R"({"cmd":"desktop|set_start_at_login"})",
      R"({"cmd":"desktop|set_start_at_login","args":{}})",
      R"({"cmd":"desktop|set_start_at_login","args":{"on":"true"}})",
      R"({"cmd":"desktop|set_start_at_login","args":{"on":1}})",
      R"({"cmd":"desktop|set_start_at_login","args":{"on":null}})",
      R"({"cmd":"desktop|set_start_at_login","args":{"on":[true]}})",
      R"({"cmd":"desktop|set_start_at_login","args":true})",
      R"({"cmd":"desktop|set_keep_on_top","args":{"On":true}})",
      R"({"cmd":"desktop|set_keep_on_top","args":{"on":"yes"}})",
      R"({"cmd":"desktop|set_keep_on_top","args":[{"on":true}]})",
      R"({"cmd":"window|leave_full_screen","args":"now"})",
      R"({"cmd":"window|enter_full_screen"})",
      R"({"cmd":"desktop|set_autostart_path","args":{"path":"/bin/sh"}})",
  };
  for (const char* message : messages) {
    EXPECT_TRUE(run(message).error.has_value()) << message;
  }
  EXPECT_FALSE(platform.startAtLogin);
  EXPECT_FALSE(platform.keepOnTop);
  EXPECT_EQ(platform.fullScreenLeft, 0);
}

}  // namespace
}  // namespace velmora::host
