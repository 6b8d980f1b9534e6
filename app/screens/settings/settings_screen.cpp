#include "app/screens/settings/settings_screen.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/core/function.h"
#include "app/core/palette.h"
#include "app/faces/catalogue.h"
#include "app/screens/controls/toggle_switch.h"
#include "app/screens/desktop/host_photo_library.h"
#include "app/screens/export/export_sheet.h"
#include "app/screens/settings/choice_sheet.h"
#include "app/screens/settings/desktop_section.h"
#include "app/screens/settings/language_sheet.h"
#include "app/screens/settings/legal_pages.h"
#include "app/screens/settings/settings_rows.h"
#include "app/ui/component.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"
#include "program_identity.h"

namespace velmora {
namespace {

constexpr double CONTENT_MAX_WIDTH = 600;

struct SettingsProps {
  AppContext* app = nullptr;
  Navigator* navigator = nullptr;
  friend bool operator==(const SettingsProps&, const SettingsProps&) = default;
};

class SettingsScreen final : public ComponentWith<SettingsProps> {
 public:
  SettingsScreen(Runtime& runtime, SettingsProps props)
      : ComponentWith(runtime, std::move(props)) {}

  View render() override {
    AppContext& app = *props().app;
    const Palette& tc = paletteFor(read(app.store, &AppState::shownTheme));
    const Translator& t = read(app.language, &LanguageContext::t);
    const std::string& langPref = read(app.language, &LanguageContext::langPref);
    const bool randomFace = read(app.store, &AppState::randomFace);
    const auto open = [this](Sheet sheet) {
      return [this, sheet] {
        open_ = sheet;
        redraw();
      };
    };
    const auto openOutside = [&app](std::string_view address) {
      return [&app, address] { app.host.openExternal(address); };
    };

    return div(
        flex(1), background(tc.bg), css("overflow-y", "auto"),
        div(width("100%"), maxWidth(CONTENT_MAX_WIDTH), alignSelf("center"), padding(12, 0, 0, 0),
            section(tc, t.translate("settings.face"),
                    {settingsRow(tc, t.translate("settings.randomFace"),
                                 t.translate("settings.randomFaceHint"),
                                 toggleSwitch(randomFace, t.translate("settings.randomFace"), tc,
                                              [&app, randomFace] {
                                                app.store.setRandomFace(!randomFace);
                                              })),
                     keyedRow(CHURCH_CALENDAR_SETTING, tc, t, open(Sheet::churchCalendar)),
                     keyedRow(HEMISPHERE_SETTING, tc, t, open(Sheet::hemisphere))}),
            section(tc, t.translate("settings.language"),
                    {openingRow(tc, t, t.translate("settings.language"),
                                languageChoiceLabel(langPref, t), open(Sheet::language))}),
            desktopSection(app),
            section(tc, t.translate("settings.help"),
                    {openingRow(tc, t, t.translate("settings.export"), "",
                                open(Sheet::exportImage)),
                     openingRow(tc, t, t.translate("settings.guide"), "",
                                [this] { props().navigator->navigate(Route::Guide); }),
                     openingRow(tc, t, t.translate("settings.privacy"), "",
                                openOutside(legalPageAddresses.privacy)),
                     openingRow(tc, t, t.translate("settings.terms"), "",
                                openOutside(legalPageAddresses.terms))}),
            section(tc, t.translate("settings.about"),
                    {settingsRow(tc, t.translate("settings.version"), "",
                                 rowValue(tc, std::string(PROGRAM_VERSION))),
                     settingsRow(tc, t.translate("settings.data"), "",
                                 rowValue(tc, t.translate("settings.dataLocal")))})),
        languageSheet({.app = &app, .visible = open_ == Sheet::language, .onClose = close_}),
        keyedSheet(CHURCH_CALENDAR_SETTING, Sheet::churchCalendar, t),
        keyedSheet(HEMISPHERE_SETTING, Sheet::hemisphere, t),
        exportSheet({.app = &app,
                     .photos = &photos_,
                     .visible = open_ == Sheet::exportImage,
                     .onClose = close_,
                     .layers = read(app.store, &AppState::layers),
                     .viewDate = read(app.store, viewedDay),
                     .face = &faceStyleFor(read(app.store, &AppState::faceKey)),
                     .verseOffset = 0,
                     .calendar = read(app.store, &AppState::churchCalendar),
                     .hemisphere = read(app.store, &AppState::hemisphere)}));
  }

 private:
  enum class Sheet : std::uint8_t { none, language, exportImage, churchCalendar, hemisphere };

  // A setting of a few keyed choices: its row names the present one, and its sheet lists
  // them all (texts <space>.title and <space>.<key>).
  template <class Value>
  struct KeyedSetting {
    std::string_view space;
    std::span<const KeyedValue<Value>> choices;
    Value AppState::*field;
    void (AppStore::*set)(Value);
  };
  static constexpr KeyedSetting<ChurchCalendar> CHURCH_CALENDAR_SETTING{
      "churchCalendar", CHURCH_CALENDARS, &AppState::churchCalendar, &AppStore::setChurchCalendar};
  static constexpr KeyedSetting<HemisphereChoice> HEMISPHERE_SETTING{
      "hemisphere", HEMISPHERE_CHOICES, &AppState::hemisphereChoice,
      &AppStore::setHemisphereChoice};

  template <class Value>
  View keyedRow(const KeyedSetting<Value>& setting, const Palette& tc, const Translator& t,
                Action open) {
    const std::string space(setting.space);
    const std::string_view chosen =
        keyOfValue(setting.choices, read(props().app->store, setting.field));
    return openingRow(tc, t, t.translate(space + ".title"),
                      t.translate(space + "." + std::string(chosen)), std::move(open));
  }

  template <class Value>
  View keyedSheet(const KeyedSetting<Value>& setting, Sheet sheet, const Translator& t) {
    AppContext& app = *props().app;
    const std::string space(setting.space);
    std::vector<ChoiceOption> options;
    for (const KeyedValue<Value>& choice : setting.choices) {
      options.push_back({std::string(choice.key), t.translate(space + "." + std::string(choice.key))});
    }
    return choiceSheet(
        {.app = &app,
         .visible = open_ == sheet,
         .onClose = close_,
         .name = t.translate(space + ".title"),
         .options = std::move(options),
         .current = std::string(keyOfValue(setting.choices, app.store.state().*setting.field)),
         .onChoose = [&app, setting](const std::string& key) {
           if (const std::optional<Value> chosen = valueOfKey(setting.choices, key)) {
             (app.store.*setting.set)(*chosen);
           }
         }});
  }

  Sheet open_ = Sheet::none;
  Action close_{[this] {
    open_ = Sheet::none;
    redraw();
  }};
  HostPhotoLibrary photos_{props().app->host};
};

}  // namespace

View settingsScreen(AppContext& app, Navigator& navigator) {
  return component<SettingsScreen>({&app, &navigator});
}

}  // namespace velmora
