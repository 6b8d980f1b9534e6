#include "app/screens/app/app_root.h"

#include "app/core/host_commands.h"
#include "app/core/palette.h"
#include "app/screens/desktop/host_window_background.h"
#include "app/screens/guide/guide_screen.h"
#include "app/screens/main/main_screen.h"
#include "app/screens/settings/settings_screen.h"
#include "app/ui/component.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"
#include "app/ui/runtime.h"

namespace velmora {
namespace {

struct RouterProps {
  AppContext* app = nullptr;
  Navigator* navigator = nullptr;
  friend bool operator==(const RouterProps&, const RouterProps&) = default;
};

class AppRouter final : public ComponentWith<RouterProps> {
 public:
  AppRouter(Runtime& runtime, RouterProps props) : ComponentWith(runtime, std::move(props)) {}

  View render() override {
    AppContext& app = *props().app;
    const Route route = read(*props().navigator, &RouteState::route);
    const Palette& tc = paletteFor(read(app.store, &AppState::shownTheme));
    return column(flex(1), height("100%"), background(tc.bg), css("--focus-ring", tc.ink),
                  route == Route::Main ? View{} : headerBar(route, tc),
                  div(flex(1), content(route)));
  }

 private:
  View headerBar(Route route, const Palette& tc) {
    const Translator& t = read(props().app->language, &LanguageContext::t);
    const View back = pressable(
        {.surface = div(padding(8), text("‹", color(tc.ink), fontSize(26), lineHeight(26))),
         .onPress = [this, route] {
           props().navigator->navigate(route == Route::Guide ? Route::Settings : Route::Main);
         },
         .name = t.translate("a11y.back")});
    return row(height(52), padding(0, 12), background(tc.bg), alignItems("center"), back,
               text(t.translate(route == Route::Guide ? "guide.title" : "settings.title"),
                    color(tc.ink), fontSize(17), fontWeight(600), margin(0, 0, 0, 4)));
  }

  View content(Route route) {
    switch (route) {
      case Route::Main:
        return mainScreen(*props().app, *props().navigator);
      case Route::Settings:
        return settingsScreen(*props().app, *props().navigator);
      case Route::Guide:
        return guideScreen(*props().app);
    }
    return View{};
  }
};

class AppRoot final : public ComponentWith<AppContext*> {
 public:
  AppRoot(Runtime& runtime, AppContext* app)
      : ComponentWith(runtime, app),
        followClock_(runtime.tick().subscribeSecond([app] { app->store.followClock(); })),
        escape_(runtime.listenWindow(EventKind::keyUp, [app](Event& event) { escaped(*app, event); })),
        background_(app->store, app->host) {}

  View render() override {
    const std::string& lang = read(props()->language, &LanguageContext::lang);
    return div(flex(1), height("100%"), attr("lang", lang), appRouter(*props(), navigator_));
  }

 private:
  // Escape closes the topmost sheet (the sheet stack hears it after this listener); with
  // no sheet open, it takes the window out of full screen.
  static void escaped(AppContext& app, const Event& event) {
    if (event.data().key != "Escape" || app.sheets.size() != 0) return;
    app.host.askHost(LEAVE_FULL_SCREEN_COMMAND, "{}", [](const HostAnswer&) {});
  }

  Navigator navigator_;
  Subscription followClock_;
  Subscription escape_;
  HostWindowBackground background_;  // the window's colour before the page draws
};

}  // namespace

View appRoot(AppContext& app) { return component<AppRoot>(&app); }

View appRouter(AppContext& app, Navigator& navigator) {
  return component<AppRouter>({&app, &navigator});
}

}  // namespace velmora
