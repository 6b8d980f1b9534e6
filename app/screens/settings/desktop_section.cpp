#include "app/screens/settings/desktop_section.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/core/function.h"
#include "app/core/host_commands.h"
#include "app/core/json_reader.h"
#include "app/core/palette.h"
#include "app/screens/controls/message_dialog.h"
#include "app/screens/controls/toggle_switch.h"
#include "app/screens/settings/settings_rows.h"
#include "app/ui/component.h"
#include "app/ui/html.h"

namespace velmora {
namespace {

// The desktop's settings as the host tells them.
struct DesktopSettings {
  bool startAtLogin = false;
  bool keepOnTop = false;
};

std::optional<bool> booleanMember(const JsonValue& object, std::string_view name) {
  const std::optional<JsonValue> member = object.member(name);
  return member ? member->boolean() : std::nullopt;
}

// The settings in the host's status; nothing when it does not tell both.
std::optional<DesktopSettings> desktopSettingsFromStatus(std::string_view json) {
  const std::optional<JsonDocument> status = JsonDocument::parse(json);
  if (!status) return std::nullopt;
  const std::optional<bool> startAtLogin = booleanMember(status->root(), "startAtLogin");
  const std::optional<bool> keepOnTop = booleanMember(status->root(), "keepOnTop");
  if (!startAtLogin || !keepOnTop) return std::nullopt;
  return DesktopSettings{.startAtLogin = *startAtLogin, .keepOnTop = *keepOnTop};
}

// The position in a switch command's answer ({"on": bool}), or nothing.
std::optional<bool> switchPositionFromAnswer(std::string_view json) {
  const std::optional<JsonDocument> answer = JsonDocument::parse(json);
  return answer ? booleanMember(answer->root(), "on") : std::nullopt;
}

// One switch of the section: its label, the command that sets it, where its position is
// kept, and the message that explains a change the host could not make (none: the title
// alone).
struct DesktopSwitch {
  std::string_view label;
  std::string_view command;
  bool DesktopSettings::*on;
  std::string_view failureMessage;
};

constexpr DesktopSwitch DESKTOP_SWITCHES[] = {
    {"settings.startAtLogin", SET_START_AT_LOGIN_COMMAND, &DesktopSettings::startAtLogin,
     "settings.startAtLoginFailed"},
    {"settings.keepOnTop", SET_KEEP_ON_TOP_COMMAND, &DesktopSettings::keepOnTop, ""},
};

struct DesktopSectionProps {
  AppContext* app = nullptr;
  friend bool operator==(const DesktopSectionProps&, const DesktopSectionProps&) = default;
};

class DesktopSection final : public ComponentWith<DesktopSectionProps> {
 public:
  DesktopSection(Runtime& runtime, DesktopSectionProps props)
      : ComponentWith(runtime, std::move(props)) {
    ask(DESKTOP_STATUS_COMMAND, "{}", [this](const HostAnswer& answer) {
      if (answer.ok) settings_ = desktopSettingsFromStatus(answer.json);
    });
  }

  View render() override {
    if (!settings_) return View{};
    AppContext& app = *props().app;
    const Palette& tc = paletteFor(read(app.store, &AppState::shownTheme));
    const Translator& t = read(app.language, &LanguageContext::t);
    std::vector<View> rows;
    for (const DesktopSwitch& each : DESKTOP_SWITCHES) {
      const std::string label = t.translate(each.label);
      rows.push_back(settingsRow(tc, label, "",
                                 toggleSwitch((*settings_).*each.on, label, tc,
                                              [this, &each] { flip(each); })));
    }
    return div(section(tc, t.translate("settings.desktop"), std::move(rows)),
               messageDialog({.stack = &app.sheets,
                              .tc = &tc,
                              .visible = failed_ != nullptr,
                              .title = t.translate("settings.changeFailed"),
                              .message = failed_ && !failed_->failureMessage.empty()
                                             ? t.translate(failed_->failureMessage)
                                             : "",
                              .buttonText = t.translate("common.ok"),
                              .onClose = closeFailure_}));
  }

 private:
  // Asks the host to turn the switch over; its position follows the host's answer. A press
  // while the host has not answered the last one does nothing.
  void flip(const DesktopSwitch& which) {
    if (asking_ || !settings_) return;
    asking_ = true;
    const bool wanted = !((*settings_).*which.on);
    ask(which.command, wanted ? R"({"on":true})" : R"({"on":false})",
        [this, &which](const HostAnswer& answer) {
          asking_ = false;
          const std::optional<bool> on =
              answer.ok ? switchPositionFromAnswer(answer.json) : std::nullopt;
          if (on) {
            (*settings_).*which.on = *on;
          } else {
            failed_ = &which;
          }
        });
  }

  // Asks the host and hands its answer to `then`, then draws again; an answer that comes
  // after the section has gone is dropped.
  void ask(std::string_view command, std::string arguments,
           Function<void(const HostAnswer&)> then) {
    props().app->host.askHost(
        command, std::move(arguments),
        [this, alive = std::weak_ptr<int>(alive_), then = std::move(then)](HostAnswer answer) {
          if (alive.expired()) return;
          then(answer);
          redraw();
        });
  }

  std::optional<DesktopSettings> settings_;  // nothing until the host tells them
  bool asking_ = false;
  const DesktopSwitch* failed_ = nullptr;  // the switch whose change failed, while told
  Action closeFailure_{[this] {
    failed_ = nullptr;
    redraw();
  }};
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace

View desktopSection(AppContext& app) { return component<DesktopSection>({&app}); }

}  // namespace velmora
