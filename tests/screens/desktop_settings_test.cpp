// What the page does for the desktop program's habits: the desktop section of the settings
// screen, set through the host's commands, Escape taking the window out of full screen
// when no sheet wants it, and the host told the background the window opens in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/host_commands.h"
#include "app/core/palette.h"
#include "app/core/themes.h"
#include "tests/screens/app_harness.h"

namespace velmora {
namespace {

using testing::AppHarness;

class DesktopSettingsTest : public ::testing::Test {
 protected:
  void openSettings() {
    app.tap("⚙");
    app.page.frames(400);
  }
  // The arguments of the questions about `command` that wait for the host, oldest first.
  std::vector<std::string> asking(std::string_view command) const {
    std::vector<std::string> arguments;
    for (const auto& question : app.page.host.asked) {
      if (question.command == command) arguments.push_back(question.argumentsJson);
    }
    return arguments;
  }
  // Answers every question about `command` that waits (the host answers them alike; other
  // parts of the page ask for the status too).
  void answer(std::string_view command, bool ok, const std::string& json) {
    const std::size_t waiting = asking(command).size();
    ASSERT_GT(waiting, 0u) << command;
    for (std::size_t i = 0; i < waiting; ++i) app.page.host.answerHost(command, {.ok = ok, .json = json});
    app.page.frames(400);
  }
  // The switch named `label`, or 0.
  NodeId switchNamed(const std::string& label) const {
    for (const NodeId node : app.page.dom.findByTag("div")) {
      if (app.page.dom.attributeOf(node, "role") == "switch" &&
          app.page.dom.attributeOf(node, "aria-label") == label) {
        return node;
      }
    }
    return 0;
  }
  std::string checked(const std::string& label) const {
    return app.page.dom.attributeOf(switchNamed(label), "aria-checked");
  }
  void press(const std::string& label) {
    app.page.click(switchNamed(label));
    app.page.frame();
  }
  void escape() {
    app.page.keyUp(WINDOW_NODE, "Escape");
    app.page.frames(400);
  }

  AppHarness app;
};

TEST_F(DesktopSettingsTest, TheSwitchesShowWhatTheHostTellsEachTimeSettingsOpens) {
  app.start();
  openSettings();
  EXPECT_FALSE(asking(DESKTOP_STATUS_COMMAND).empty());
  EXPECT_FALSE(app.shows("Desktop"));  // nothing until the host has told
  answer(DESKTOP_STATUS_COMMAND, true, R"({"notifications":false,"startAtLogin":true,"keepOnTop":false})");
  EXPECT_TRUE(app.shows("Desktop"));
  EXPECT_EQ(checked("Start at login"), "true");
  EXPECT_EQ(checked("Keep on top"), "false");

  // Back and again: asked anew, so an entry removed by hand meanwhile shows as off.
  app.tap("‹");
  openSettings();
  answer(DESKTOP_STATUS_COMMAND, true, R"({"notifications":false,"startAtLogin":false,"keepOnTop":true})");
  EXPECT_EQ(checked("Start at login"), "false");
  EXPECT_EQ(checked("Keep on top"), "true");
}

// Without a host (in a browser), or with a status that does not tell both settings, the
// section is not shown.
TEST_F(DesktopSettingsTest, WithoutAClearStatusTheSectionIsHidden) {
  struct Case {
    bool ok;
    const char* json;
  };
  const Case cases[] = {
      {false, "no desktop host"},
      {true, "null"},
      {true, R"({"notifications":true})"},
      {true, R"({"startAtLogin":true})"},
      {true, R"({"startAtLogin":"true","keepOnTop":false})"},
      {true, R"({"startAtLogin":1,"keepOnTop":0})"},
      {true, R"([true,false])"},
      {true, R"({"startAtLogin":true,"keepOnTop":false)"},  // cut short
      {true, ""},
  };
  app.start();
  for (const Case& c : cases) {
    openSettings();
    answer(DESKTOP_STATUS_COMMAND, c.ok, c.json);
    EXPECT_FALSE(app.shows("Desktop")) << c.json;
    EXPECT_EQ(switchNamed("Start at login"), 0u) << c.json;
    EXPECT_TRUE(app.shows("Language")) << c.json;  // the rest of the screen is there
    app.tap("‹");
  }
}

// Each switch asks the host for the other position and shows what the host answers; a
// second press before the answer asks nothing more.
TEST_F(DesktopSettingsTest, ASwitchFollowsTheHostsAnswer) {
  struct Switch {
    const char* label;
    std::string_view command;
  };
  const Switch switches[] = {{"Start at login", SET_START_AT_LOGIN_COMMAND},
                             {"Keep on top", SET_KEEP_ON_TOP_COMMAND}};
  app.start();
  openSettings();
  answer(DESKTOP_STATUS_COMMAND, true, R"({"startAtLogin":false,"keepOnTop":false})");
  for (const Switch& each : switches) {
    press(each.label);
    press(each.label);
    EXPECT_EQ(asking(each.command), std::vector<std::string>{R"({"on":true})"}) << each.label;
    EXPECT_EQ(checked(each.label), "false") << "not before the host has answered";
    answer(each.command, true, R"({"on":true})");
    EXPECT_EQ(checked(each.label), "true") << each.label;

    press(each.label);
    EXPECT_EQ(asking(each.command), std::vector<std::string>{R"({"on":false})"}) << each.label;
    answer(each.command, true, R"({"on":false})");
    EXPECT_EQ(checked(each.label), "false") << each.label;
  }
}

TEST_F(DesktopSettingsTest, AChangeTheHostCannotMakeIsExplained) {
  app.start();
  openSettings();
  answer(DESKTOP_STATUS_COMMAND, true, R"({"startAtLogin":false,"keepOnTop":false})");
  press("Start at login");
  answer(SET_START_AT_LOGIN_COMMAND, false, "cannot make the folder /home/u/.config/autostart");
  EXPECT_TRUE(app.findInSheet("Could not change the setting"));
  EXPECT_TRUE(app.findInSheet(app.language.translator().translate("settings.startAtLoginFailed")));
  EXPECT_FALSE(app.shows("cannot make the folder /home/u/.config/autostart"));
  EXPECT_EQ(checked("Start at login"), "false");
  app.tapInSheet("OK");
  app.page.frames(400);
  EXPECT_FALSE(app.shows("Could not change the setting"));

  // An answer that does not tell the position is a failure too; the switch stays.
  press("Keep on top");
  answer(SET_KEEP_ON_TOP_COMMAND, true, "null");
  EXPECT_TRUE(app.findInSheet("Could not change the setting"));
  EXPECT_EQ(checked("Keep on top"), "false");
  escape();
  EXPECT_FALSE(app.shows("Could not change the setting"));
  // Escape closed the dialog, so it did not take the window out of full screen.
  EXPECT_TRUE(asking(LEAVE_FULL_SCREEN_COMMAND).empty());
}

TEST_F(DesktopSettingsTest, AnAnswerAfterSettingsClosedIsDropped) {
  app.start();
  openSettings();
  app.tap("‹");
  answer(DESKTOP_STATUS_COMMAND, true, R"({"startAtLogin":true,"keepOnTop":true})");
  EXPECT_FALSE(app.shows("Desktop"));
  EXPECT_TRUE(app.shows("⚙"));
}

// Escape belongs to the topmost sheet; only when none is open does it ask the host to
// leave full screen.
TEST_F(DesktopSettingsTest, EscapeLeavesFullScreenOnlyWhenNoSheetTakesIt) {
  app.start();
  escape();
  EXPECT_EQ(asking(LEAVE_FULL_SCREEN_COMMAND), std::vector<std::string>{"{}"});
  answer(LEAVE_FULL_SCREEN_COMMAND, true, "null");

  app.tap("◐");  // the appearance sheet
  app.page.frames(400);
  ASSERT_EQ(app.sheets.size(), 1u);
  escape();
  EXPECT_EQ(app.sheets.size(), 0u);
  EXPECT_TRUE(asking(LEAVE_FULL_SCREEN_COMMAND).empty());

  // Other keys ask nothing; a host without full screen (a browser) fails quietly.
  app.page.keyUp(WINDOW_NODE, "Enter");
  EXPECT_TRUE(asking(LEAVE_FULL_SCREEN_COMMAND).empty());
  escape();
  answer(LEAVE_FULL_SCREEN_COMMAND, false, "no desktop host");
  EXPECT_TRUE(app.shows("⚙"));
}

// The host keeps the background of the theme shown for the next start: told at start and
// on each change of theme, once for each colour, always as #rrggbb (the host takes nothing
// else).
TEST_F(DesktopSettingsTest, TheHostIsToldTheBackgroundOfTheThemeShown) {
  const auto told = [](std::string_view theme) {
    return R"({"colour":")" + paletteFor(theme).bg + R"("})";
  };
  app.start();
  EXPECT_EQ(asking(SET_BACKGROUND_COMMAND), std::vector{told(DEFAULT_THEME)});
  app.store.setTheme("ivory");
  app.store.setTheme("ivory");
  app.page.frame();
  EXPECT_EQ(asking(SET_BACKGROUND_COMMAND), (std::vector{told(DEFAULT_THEME), told("ivory")}));
  for (const ThemeInfo& theme : THEMES) {
    const std::string& colour = paletteFor(theme.key).bg;
    EXPECT_EQ(colour.size(), 7u) << theme.key;
    EXPECT_EQ(colour.find_first_not_of("#0123456789abcdefABCDEF"), std::string::npos) << theme.key;
  }
}

}  // namespace
}  // namespace velmora
