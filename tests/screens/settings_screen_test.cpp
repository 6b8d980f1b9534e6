// The settings screen reached from the main screen: the language row and sheet, the face
// of the day, the rows that lead elsewhere and the about block.
#include "app/screens/settings/settings_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/language.h"
#include "app/screens/settings/language_sheet.h"
#include "app/screens/settings/legal_pages.h"
#include "tests/screens/app_harness.h"

namespace velmora {
namespace {

using testing::AppHarness;

class SettingsScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.start();
    app.tap("⚙");
  }
  void escape() {
    app.page.keyUp(WINDOW_NODE, "Escape");
    app.page.frames(400);
  }
  // The rows of the language sheet that carry the check mark, by their names.
  std::vector<std::string> checkedLanguages() const {
    std::vector<std::string> checked;
    for (const std::string_view choice : LANGUAGE_CHOICES) {
      const NodeId name = app.findInSheet(languageChoiceLabel(choice, app.language.translator()));
      if (name && app.page.dom.textContent(app.page.dom.parentOf(name)).ends_with("✓")) {
        checked.emplace_back(choice);
      }
    }
    return checked;
  }

  AppHarness app;
};

TEST(LanguageChoiceLabel, NamesSystemInTheInterfaceLanguageAndEachLanguageInItsOwn) {
  const Translator english = makeTranslator("en");
  const Translator chinese = makeTranslator("zh-CN");
  struct Case {
    std::string_view preference;
    std::string_view label;
  };
  for (const Case& c : std::vector<Case>{{"system", "System"},
                                         {"zh-CN", "简体中文"},
                                         {"zh-TW", "繁體中文"},
                                         {"en", "English"},
                                         {"ja", "日本語"},
                                         {"ko", "한국어"},
                                         {"es", "Español"},
                                         {"pt-BR", "Português (BR)"},
                                         {"de", "Deutsch"},
                                         {"fr", "Français"}}) {
    EXPECT_EQ(languageChoiceLabel(c.preference, english), c.label) << c.preference;
    if (c.preference != "system") {
      EXPECT_EQ(languageChoiceLabel(c.preference, chinese), c.label) << c.preference;
    }
  }
  EXPECT_EQ(languageChoiceLabel("system", chinese), chinese.translate("settings.langSystem"));
  EXPECT_NE(languageChoiceLabel("system", chinese), "System");
}

TEST_F(SettingsScreenTest, ChoosingALanguageRetitlesEverythingAtOnceAndIsKept) {
  EXPECT_TRUE(app.shows("Settings"));
  app.tap("System");  // the language row shows the preference
  app.page.frames(400);
  EXPECT_EQ(checkedLanguages(), std::vector<std::string>{"system"});

  app.tapInSheet("Deutsch");
  app.page.frames(400);
  EXPECT_EQ(app.language.langPref(), "de");
  EXPECT_EQ(app.storage.getItem("appLang").value, "de");
  for (const char* label : {"Einstellungen", "Hilfe", "Anleitung", "Datenschutzerklärung",
                            "Nutzungsbedingungen", "Nur auf dem Gerät gespeichert", "Deutsch"}) {
    EXPECT_TRUE(app.shows(label)) << label;
  }
  EXPECT_FALSE(app.shows("Settings"));
  EXPECT_FALSE(app.shows("Privacy Policy"));

  app.tap("Deutsch");
  app.page.frames(400);
  EXPECT_EQ(checkedLanguages(), std::vector<std::string>{"de"});
  escape();  // closes without a change
  EXPECT_EQ(app.language.langPref(), "de");
  EXPECT_FALSE(app.findInSheet("English"));
}

TEST_F(SettingsScreenTest, TheRandomFaceTurnsOnOncePerDay) {
  const NodeId toggle =
      app.page.dom.childrenOf(app.page.dom.parentOf(app.page.dom.parentOf(app.find("Random face"))))
          .back();
  EXPECT_EQ(app.page.dom.attributeOf(toggle, "aria-checked"), "false");
  app.nextRandom = 0.5;
  app.page.click(toggle);
  app.page.frame();
  EXPECT_TRUE(app.store.state().randomFace);
  EXPECT_EQ(app.storage.getItem("randomFace").value, "1");
  const std::string picked = app.store.state().faceKey;
  EXPECT_NE(picked, "classic");
  EXPECT_EQ(app.page.dom.attributeOf(toggle, "aria-checked"), "true");

  app.page.click(toggle);  // off: the face chosen before comes back
  app.page.frame();
  EXPECT_EQ(app.store.state().faceKey, "classic");
  app.nextRandom = 0.9;
  app.page.click(toggle);  // on again the same day: the face stays
  app.page.frame();
  EXPECT_TRUE(app.store.state().randomFace);
  EXPECT_EQ(app.store.state().faceKey, "classic");
}

TEST_F(SettingsScreenTest, TheHelpRowsLeadToTheGuideAndToTheMakersPages) {
  app.tap("Privacy Policy");
  app.tap("Terms of Use");
  EXPECT_EQ(app.page.host.opened,
            (std::vector<std::string>{std::string(legalPageAddresses.privacy),
                                      std::string(legalPageAddresses.terms)}));
  for (const std::string& address : app.page.host.opened) {
    EXPECT_TRUE(address.starts_with("https://")) << address;
  }
  EXPECT_TRUE(app.shows("Settings"));

  app.tap("User guide");
  EXPECT_TRUE(app.shows("Reading the dial"));
  app.tap("‹");
  EXPECT_TRUE(app.shows("Settings"));
}

TEST_F(SettingsScreenTest, TheAboutBlockShowsTheFixedVersionAndWhereDataLives) {
  for (const char* shown : {"About", "Version", "1.0.1", "Data", "Stored on device only"}) {
    EXPECT_TRUE(app.shows(shown)) << shown;
  }
}

}  // namespace
}  // namespace velmora
