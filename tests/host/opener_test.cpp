#include <gtest/gtest.h>

#include <vector>

#include "opener/bridge_command.h"
#include "opener/navigation_policy.h"
#include "opener/url_allow_list.h"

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

class BridgeCommandTest : public ::testing::Test {
 protected:
  CommandError run(std::string_view message) {
    return runBridgeCommand(message, [this](const std::string& url) -> CommandError {
      opened.push_back(url);
      return failOpen ? CommandError("no handler") : std::nullopt;
    });
  }
  std::vector<std::string> opened;
  bool failOpen = false;
};

TEST_F(BridgeCommandTest, OpensAnAllowedAddress) {
  EXPECT_EQ(run(R"({"cmd":"plugin:opener|open_url","args":{"url":"https://example.org/terms"}})"),
            std::nullopt);
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/terms"});
}

TEST_F(BridgeCommandTest, AFailedStartIsAnError) {
  failOpen = true;
  EXPECT_TRUE(run(R"({"cmd":"plugin:opener|open_url","args":{"url":"tel:123"}})").has_value());
}

// Hostile or malformed messages are answered with an error and open nothing.
TEST_F(BridgeCommandTest, RefusesEverythingElse) {
  const char* messages[] = {
      R"({"cmd":"plugin:opener|open_url","args":{"url":"file:///etc/passwd"}})",
      R"j({"cmd":"plugin:opener|open_url","args":{"url":"javascript:alert(1)"}})j",
      R"({"cmd":"plugin:opener|open_url","args":{"url":" https://example.org"}})",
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

TEST(NavigationPolicy, TheMainFrameNeverLeavesThePage) {
  const std::string_view origin = "velmora://app";
  struct Case {
    const char* url;
    NavigationKind kind;
    NavigationDecision decision;
  };
  const Case cases[] = {
      {"velmora://app/index.html", NavigationKind::MainFrame, NavigationDecision::Follow},
      {"velmora://app", NavigationKind::MainFrame, NavigationDecision::Follow},
      {"velmora://apple/index.html", NavigationKind::MainFrame, NavigationDecision::Ignore},
      {"tel:+15551234567", NavigationKind::MainFrame, NavigationDecision::OpenWithDefault},
      {"https://example.org", NavigationKind::MainFrame, NavigationDecision::OpenWithDefault},
      {"https://example.org", NavigationKind::NewWindow, NavigationDecision::OpenWithDefault},
      {"velmora://app/index.html", NavigationKind::NewWindow, NavigationDecision::Ignore},
      {"file:///home/user/picture.png", NavigationKind::MainFrame, NavigationDecision::Ignore},
      {"javascript:alert(1)", NavigationKind::NewWindow, NavigationDecision::Ignore},
      {"about:blank", NavigationKind::NewWindow, NavigationDecision::Ignore},
      {"blob:velmora://app/6f1c", NavigationKind::MainFrame, NavigationDecision::Download},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decideNavigation(c.url, origin, c.kind), c.decision) << c.url;
  }
}

}  // namespace
}  // namespace velmora::host
