#include <gtest/gtest.h>

#include <vector>

#include "assets/page_origin.h"
#include "opener/navigation_policy.h"
#include "opener/url_allow_list.h"
#include "shell/desktop_commands.h"
#include "fake_platform.h"

namespace velmora::host {
namespace {

TEST(UrlAllowList, AllowsOnlyTheFourPatterns) {
  const char* allowed[] = {"https://example.org/privacy", "http://example.org", "https://",
                           "mailto:someone@example.org", "tel:+15551234567", "tel:"};
  for (const char* url : allowed) EXPECT_TRUE(isAllowedUrl(url)) << url;

  const char* refused[] = {
      "javascript:alert(1)", "file:///etc/passwd", "data:text/html,<b>x</b>",
      "blob:velmora://app/1234", "velmora://app/index.html", "ftp://example.org",
      "HTTPS://example.org",   // compared exactly, as the allow list is written
      "Mailto:someone@example.org", " https://example.org",  // leading space
      "https:example.org", "http:/example.org", "", "smb://server/share", "about:blank",
  };
  for (const char* url : refused) EXPECT_FALSE(isAllowedUrl(url)) << url;
}

// A handler would receive such an address cut short at the NUL or split at the newline or
// space, so the address it opens is not the one that was checked.
TEST(UrlAllowList, RefusesSpacesAndControlCharacters) {
  using namespace std::string_view_literals;
  const std::string_view refused[] = {
      "https://example.org/a\nb"sv, "https://example.org/\r\n--flag"sv,
      "https://example.org\0.evil.org"sv, "https://example.org/a b"sv,
      "https://example.org/\tx"sv, "mailto:a@example.org\x7F"sv,
      "tel:123\xC2\x85"sv,                      // U+0085, next line (C1)
      "https://example.org/\xC2\x9B" "31m"sv,  // U+009B, control sequence introducer
  };
  for (std::string_view url : refused) EXPECT_FALSE(isAllowedUrl(url)) << url;
  // Other characters beyond ASCII are ordinary text.
  EXPECT_TRUE(isAllowedUrl("https://example.org/caf\xC3\xA9\xC2\xA0"));
}

class BridgeCommandTest : public ::testing::Test {
 protected:
  CommandError run(std::string_view message) {
    return runBridgeCommand(message, commands).error;
  }
  testing::FakePlatform platform;
  const BridgeCommands commands = desktopCommands(platform);
  std::vector<std::string>& opened = platform.opened;
};

TEST_F(BridgeCommandTest, OpensAnAllowedAddress) {
  EXPECT_EQ(run(R"({"cmd":"plugin:opener|open_url","args":{"url":"https://example.org/terms"}})"),
            std::nullopt);
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/terms"});
}

// The platform itself refuses what is not on the allow list, whoever asks.
TEST_F(BridgeCommandTest, ThePlatformOpensOnlyAllowedAddresses) {
  EXPECT_TRUE(platform.openWithDefaultHandler("file:///etc/passwd").has_value());
  EXPECT_TRUE(opened.empty());
}

TEST_F(BridgeCommandTest, TellsWhetherNotificationsCanBeShown) {
  for (const bool available : {false, true}) {
    platform.hasNotifications = available;
    const BridgeAnswer answer = runBridgeCommand(R"({"cmd":"desktop|status"})", commands);
    EXPECT_EQ(answer.error, std::nullopt);
    EXPECT_EQ(answer.value.value("notifications", !available), available);
  }
}

TEST_F(BridgeCommandTest, AFailedStartIsAnError) {
  platform.failOpen = true;
  EXPECT_TRUE(run(R"({"cmd":"plugin:opener|open_url","args":{"url":"tel:123"}})").has_value());
}

// Hostile or malformed messages are answered with an error and open nothing.
TEST_F(BridgeCommandTest, RefusesEverythingElse) {
  const char* messages[] = {
      R"({"cmd":"plugin:opener|open_url","args":{"url":"file:///etc/passwd"}})",
      R"j({"cmd":"plugin:opener|open_url","args":{"url":"javascript:alert(1)"}})j",
      R"({"cmd":"plugin:opener|open_url","args":{"url":" https://example.org"}})",
      R"({"cmd":"plugin:opener|open_url","args":{"url":"https://example.org/\u0000x"}})",
      R"({"cmd":"plugin:opener|open_url","args":{"url":"https://example.org/\nx"}})",
      R"({"cmd":"plugin:opener|open_url","args":{"url":42}})",
      R"({"cmd":"plugin:opener|open_url","args":{}})",
      R"({"cmd":"plugin:opener|open_url","args":"https://example.org"})",
      R"({"cmd":"plugin:opener|open_url"})",
      R"({"cmd":"plugin:opener|reveal_item_in_dir","args":{"path":"/"}})",
      R"({"cmd":"plugin:shell|execute","args":{"program":"sh"}})",
      R"({"cmd":["plugin:opener|open_url"],"args":{"url":"https://example.org"}})",
      R"({"args":{"url":"https://example.org"}})",
      R"(["plugin:opener|open_url",{"url":"https://example.org"}])",
      R"(null)",
      R"({"cmd":"plugin:opener|open_url","args":{"url":"https://example.org"})",  // cut short
      "",
      "\xFF\xFE",
  };
  for (const char* message : messages) {
    EXPECT_TRUE(run(message).has_value()) << message;
  }
  EXPECT_TRUE(opened.empty());
}

// A message is refused by its size before it is read, and read no deeper and no wider than
// the commands need, so none holds the host's memory far beyond its text.
TEST_F(BridgeCommandTest, RefusesMessagesBeyondWhatTheCommandsNeed) {
  const auto many = [](std::string_view piece, std::size_t times) {
    std::string pieces;
    for (std::size_t time = 0; time < times; ++time) pieces += piece;
    return pieces;
  };
  const std::string open = R"({"cmd":"plugin:opener|open_url","args":{"url":"https://example.org",)";
  std::string fullList = "[";  // 500 empty objects
  fullList += many("{},", 499);
  fullList += "{}],";
  struct Refused {
    const char* what;
    std::string message;
    const char* error;
  };
  const Refused refused[] = {
      {"a command with more padding than a message may have",
       open + R"("pad":")" + std::string(MAX_BRIDGE_MESSAGE_BYTES, ' ') + R"("}})", "the message is too large"},
      {"too large and not JSON", std::string(MAX_BRIDGE_MESSAGE_BYTES + 1, '['), "the message is too large"},
      {"an argument deeper than any command's", open + R"("deep":[[[{}]]]}})",
       "the message is nested deeper than any command's"},
      {"depth in an item left out", open + R"("list":[)" + many("0,", 600) + "[[[[]]]]]}}",
       "the message is nested deeper than any command's"},
      {"a million arrays in one", open + R"("list":[)" + many("[", 1'000'000) + "]}}",
       "the message is nested deeper than any command's"},
      {"a member repeated by the thousand", open + R"("pad":{)" + many(R"("":{},)", 40'000) + R"("":{}}}})",
       "the message holds more values than any command's"},
      {"empty objects in full lists", open + R"("list":[)" + many(fullList, 499) + "[]]}}",
       "the message holds more values than any command's"},
  };
  for (const Refused& each : refused) {
    EXPECT_EQ(run(each.message), each.error) << each.what;
  }
  EXPECT_TRUE(opened.empty());
}

// A schedule longer than the host keeps reads its first notifications and leaves the rest.
TEST_F(BridgeCommandTest, AScheduleOfManyNotificationsKeepsItsFirstOnes) {
  nlohmann::json notifications = nlohmann::json::array();
  for (int index = 0; index < 10'000; ++index) {
    notifications.push_back({{"title", "Angelus " + std::to_string(index)}, {"body", "Pray"},
                             {"onlyWhenAway", false},
                             {"trigger", {{"type", "daily"}, {"hour", 12}, {"minute", 0}, {"weekday", 0},
                                          {"day", 0}, {"month", 0}}}});
  }
  const nlohmann::json message = {{"cmd", "notifications|schedule"}, {"args", {{"notifications", notifications}}}};
  EXPECT_EQ(run(message.dump()), std::nullopt);
  ASSERT_EQ(platform.schedules.size(), 1u);
  ASSERT_EQ(platform.schedules[0].size(), MAX_RINGINGS);
  EXPECT_EQ(platform.schedules[0].back().title, "Angelus 499");
}

// The window never leaves the page, and only what the user started reaches the desktop:
// an iframe's own load, a redirect or a script's navigation is never a click.
TEST(NavigationPolicy, OnlyTheUsersNavigationsLeaveThePage) {
  const std::string_view origin = "velmora://app";
  constexpr auto FRAME = NavigationKind::Frame;
  constexpr auto NEW_WINDOW = NavigationKind::NewWindow;
  constexpr auto USER = NavigationStarter::User;
  constexpr auto PAGE = NavigationStarter::Page;
  struct Case {
    const char* url;
    NavigationKind kind;
    NavigationStarter startedBy;
    NavigationDecision decision;
  };
  const Case cases[] = {
      {"velmora://app/index.html", FRAME, PAGE, NavigationDecision::Follow},
      {"velmora://app", FRAME, PAGE, NavigationDecision::Follow},
      {"velmora://app?lang=de", FRAME, USER, NavigationDecision::Follow},
      {"tel:+15551234567", FRAME, USER, NavigationDecision::OpenWithDefault},
      {"https://example.org", FRAME, USER, NavigationDecision::OpenWithDefault},
      {"https://example.org", NEW_WINDOW, USER, NavigationDecision::OpenWithDefault},
      {"blob:velmora://app/6f1c", FRAME, PAGE, NavigationDecision::Download},
      // Not started by the user: an iframe with an https address, a script's redirect.
      {"https://example.org", FRAME, PAGE, NavigationDecision::Ignore},
      {"https://example.org", NEW_WINDOW, PAGE, NavigationDecision::Ignore},
      {"mailto:a@example.org", FRAME, PAGE, NavigationDecision::Ignore},
      // Never handed on, whoever started them.
      {"velmora://apple/index.html", FRAME, USER, NavigationDecision::Ignore},
      {"velmora://other/index.html", FRAME, USER, NavigationDecision::Ignore},
      {"velmora://app/index.html", NEW_WINDOW, USER, NavigationDecision::Ignore},
      {"https://example.org/a\nb", FRAME, USER, NavigationDecision::Ignore},
      {"file:///home/user/picture.png", FRAME, USER, NavigationDecision::Ignore},
      {"javascript:alert(1)", NEW_WINDOW, USER, NavigationDecision::Ignore},
      {"about:blank", NEW_WINDOW, USER, NavigationDecision::Ignore},
  };
  for (const Case& c : cases) {
    const Navigation navigation{.url = c.url, .kind = c.kind, .startedBy = c.startedBy};
    EXPECT_EQ(decideNavigation(navigation, origin), c.decision) << c.url;
  }
}

TEST(PageOrigin, OnlyThePagesOwnHostBelongsToIt) {
  const char* own[] = {"velmora://app", "velmora://app/", "velmora://app/assets/x.js",
                       "velmora://app?x", "velmora://app#top"};
  for (const char* url : own) EXPECT_TRUE(isOnPageOrigin(url, "velmora://app")) << url;
  const char* other[] = {"velmora://apple/", "velmora://other/index.html", "velmora://app:8080/",
                         "velmora://app.evil.org/", "velmora://app@evil.org/", "velmora://",
                         "velmora:app", "http://app/", ""};
  for (const char* url : other) EXPECT_FALSE(isOnPageOrigin(url, "velmora://app")) << url;
  EXPECT_FALSE(isOnPageOrigin("velmora://app/", ""));
}

}  // namespace
}  // namespace velmora::host
