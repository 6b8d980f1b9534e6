#include "app/screens/settings/settings_screen.h"

#include <cstdint>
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
                     calendarRow(tc, t, open(Sheet::churchCalendar)),
                     hemisphereRow(tc, t, open(Sheet::hemisphere))}),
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
        calendarSheets(t),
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

  // The church calendar's and the hemisphere's rows and sheets.
  View calendarRow(const Palette& tc, const Translator& t, Action open) {
    const ChurchCalendar calendar = read(props().app->store, &AppState::churchCalendar);
    return openingRow(tc, t, t.translate("churchCalendar.title"),
                      t.translate("churchCalendar." + std::string(churchCalendarKey(calendar))),
                      std::move(open));
  }
  View hemisphereRow(const Palette& tc, const Translator& t, Action open) {
    const HemisphereChoice choice = read(props().app->store, &AppState::hemisphereChoice);
    return openingRow(tc, t, t.translate("hemisphere.title"),
                      t.translate("hemisphere." + std::string(hemisphereChoiceKey(choice))),
                      std::move(open));
  }
  View calendarSheets(const Translator& t) {
    AppContext& app = *props().app;
    std::vector<ChoiceOption> calendars;
    for (const ChurchCalendarChoice& choice : CHURCH_CALENDARS) {
      calendars.push_back({std::string(choice.key),
                           t.translate("churchCalendar." + std::string(choice.key))});
    }
    std::vector<ChoiceOption> hemispheres;
    for (const HemisphereOption& option : HEMISPHERE_CHOICES) {
      hemispheres.push_back({std::string(option.key),
                             t.translate("hemisphere." + std::string(option.key))});
    }
    const AppState& state = app.store.state();
    return div(
        choiceSheet({.app = &app,
                     .visible = open_ == Sheet::churchCalendar,
                     .onClose = close_,
                     .name = t.translate("churchCalendar.title"),
                     .options = std::move(calendars),
                     .current = std::string(churchCalendarKey(state.churchCalendar)),
                     .onChoose = chooseCalendar_}),
        choiceSheet({.app = &app,
                     .visible = open_ == Sheet::hemisphere,
                     .onClose = close_,
                     .name = t.translate("hemisphere.title"),
                     .options = std::move(hemispheres),
                     .current = std::string(hemisphereChoiceKey(state.hemisphereChoice)),
                     .onChoose = chooseHemisphere_}));
  }
  Function<void(const std::string&)> chooseCalendar_{[this](const std::string& key) {
    if (const auto calendar = churchCalendarOfKey(key)) props().app->store.setChurchCalendar(*calendar);
  }};
  Function<void(const std::string&)> chooseHemisphere_{[this](const std::string& key) {
    if (const auto choice = hemisphereChoiceOfKey(key)) props().app->store.setHemisphereChoice(*choice);
  }};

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
