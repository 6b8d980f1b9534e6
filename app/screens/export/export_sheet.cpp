#include "app/screens/export/export_sheet.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/core/base64.h"
#include "app/core/function.h"
#include "app/core/palette.h"
#include "app/faces/dial_view.h"
#include "app/screens/controls/button_emphasis.h"
#include "app/screens/controls/message_dialog.h"
#include "app/screens/controls/modal_sheet.h"
#include "app/screens/dial/dial_svg_view.h"
#include "app/screens/export/export_picture.h"
#include "app/screens/export/memory_files.h"
#include "app/ui/component.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"
#include "app/ui/redraw_every_second.h"
#include "app/ui/runtime.h"

namespace velmora {
namespace {

constexpr double EXPORT_BACKDROP_OPACITY = 0.55;
constexpr double SPINNER_SIZE = 18;
constexpr double LABEL_HEIGHT = 20;  // the same button height with a label or the spinner
constexpr double BUSY_OPACITY = 0.6;

// An outcome alert: catalogue keys of its title and of its optional text, or a text of
// its own (where a picture was saved, with the folder a press on it opens).
struct Alert {
  std::string titleKey;
  std::string bodyKey{};
  std::string detail{};
  std::optional<PictureFolder> folder{};
};

// The title of the alert that says where a picture was saved.
std::string savedTitleKey(PictureFolder folder) {
  return folder == PictureFolder::downloads ? "export.savedToDownloads"
                                            : "export.savedToPictures";
}

View spinner(const Palette& tc) {
  return div(attr("class", "spinner"), attr("role", "progressbar"), width(SPINNER_SIZE),
             height(SPINNER_SIZE), radius(SPINNER_SIZE / 2), border(2, tc.bg),
             css("border-top-color", "transparent"));
}

class ExportSheet final : public ComponentWith<ExportSheetProps> {
 public:
  ExportSheet(Runtime& runtime, ExportSheetProps props)
      : ComponentWith(runtime, std::move(props)) {}

  View render() override {
    AppContext& app = *props().app;
    const Palette& tc = paletteFor(read(app.store, &AppState::shownTheme));
    const Translator& t = read(app.language, &LanguageContext::t);
    return div(modalSheet({.stack = &app.sheets,
                           .visible = props().visible,
                           .onClose = props().onClose,
                           .title = t.translate("export.title"),
                           .content = [this, &tc, &t] { return card(tc, t); },
                           .cardBackground = tc.bg2,
                           .cardBorder = tc.line,
                           .cardStyle = {width("100%"), maxWidth(440), radius(22), padding(20),
                                         alignItems("center")},
                           .backdropOpacity = EXPORT_BACKDROP_OPACITY,
                           .sidePadding = 24}),
               messageDialog({.stack = &app.sheets,
                              .tc = &tc,
                              .visible = alertShown_,
                              .title = t.translate(alert_.titleKey),
                              .message = alert_.bodyKey.empty() ? alert_.detail
                                                                : t.translate(alert_.bodyKey),
                              .buttonText = t.translate("common.ok"),
                              .onClose = closeAlert_,
                              .onMessage = alert_.folder ? openFolder_ : Action{},
                              .messageAction = t.translate("export.openFolder")}));
  }

 protected:
  void mounted() override { tickWhileShown(); }
  void propsChanged(const ExportSheetProps&) override { tickWhileShown(); }

 private:
  // The preview's hands move once a second while the sheet is shown; closed, it costs nothing.
  void tickWhileShown() {
    if (!props().visible) {
      ticking_.reset();
    } else if (!ticking_) {
      ticking_.emplace(*this);
    }
  }

  // The dial as exported, with its hands at `now`.
  DialInputs picture(const Palette& tc, const Translator& t, const LocalDateTime& now) const {
    return {{.tc = tc,
             .t = t,
             .face = *props().face,
             .layers = props().layers,
             .viewDate = props().viewDate,
             .verseOffset = props().verseOffset,
             .bgFill = BackgroundFill::bg,
             .calendar = props().calendar,
             .hemisphere = props().hemisphere},
            now};
  }

  LocalDateTime now() const {
    return props().app->localTime.toLocal(runtime().scheduler().nowMs());
  }

  View card(const Palette& tc, const Translator& t) {
    const DialInputs dial = picture(tc, t, now());
    const auto button = [&](std::string label, ButtonEmphasis emphasis, Action onPress) {
      const bool filled = emphasis == ButtonEmphasis::primary;
      View inside = busy_ && filled
                        ? spinner(tc)
                        : text(std::move(label), color(filled ? tc.bg : tc.ink), fontSize(15),
                               fontWeight(filled ? 700 : 600));
      return div(width("100%"), margin(0, 0, filled ? 8 : 0, 0),
                 pressable({.surface = div(padding(13, 0), radius(14), alignItems("center"),
                                           justifyContent("center"),
                                           attr("aria-disabled", busy_ ? "true" : "false"),
                                           background(filled ? tc.gold : "transparent"),
                                           border(1, filled ? tc.gold : tc.line),
                                           opacity(busy_ ? BUSY_OPACITY : 1),
                                           div(height(LABEL_HEIGHT), justifyContent("center"),
                                               std::move(inside))),
                            .onPress = std::move(onPress)}));
    };
    return div(
        width("100%"), alignItems("center"),
        text(t.translate("export.title"), color(tc.ink), fontSize(18), fontWeight(700),
             margin(0, 0, 4, 0)),
        text(t.translate("export.tip"), color(tc.inkFaint), fontSize(12), lineHeight(18),
             textAlign("center"), margin(0, 0, 14, 0), padding(0, 6)),
        div(width(EXPORT_PREVIEW_SIZE), height(EXPORT_PREVIEW_SIZE), radius(16),
            overflow("hidden"), margin(0, 0, 18, 0),
            preview_.view(dial, EXPORT_PREVIEW_SIZE)),
        button(t.translate("export.save"), ButtonEmphasis::primary, [this] { save(); }),
        button(t.translate("export.share"), ButtonEmphasis::secondary, [this] { share(); }),
        pressable({.surface = text(t.translate("common.close"), color(tc.inkFaint), fontSize(14),
                                   padding(10, 16)),
                   .onPress = props().onClose}));
  }

  // Draws the picture now and keeps it as a memory file; `then` gets its address, or
  // nothing when it could not be made.
  void makePicture(Function<void(std::optional<std::string> address)> then) {
    AppContext& app = *props().app;
    const DisplayList drawing = DialView(
        picture(paletteFor(app.store.state().shownTheme), app.language.translator(), now()));
    app.host.rasterisePng(
        exportSvgDocument(drawing), EXPORT_SIZE,
        [this, alive = std::weak_ptr<int>(alive_), then = std::move(then)](std::string png) {
          if (alive.expired()) return;
          std::string data = base64Encode(png);
          if (data.empty()) return then(std::nullopt);
          const std::string address =
              std::string(MEMORY_FILE_SCHEME) + exportFileName(runtime().scheduler().nowMs());
          pageMemoryFiles().writeMemoryFile(address, std::move(data), BASE64_ENCODING);
          then(address);
        });
  }

  void save() {
    if (!start()) return;
    makePicture([this](std::optional<std::string> address) {
      if (!address) return finish(Alert{.titleKey = "export.failed"});
      if (!props().photos->requestPermission().granted) {
        return finish(Alert{.titleKey = "export.needPhotoPerm"});
      }
      saveInto(PictureFolder::pictures, *address);
    });
  }

  // With the desktop host the picture is saved in the Downloads folder, which the alert
  // names; a browser offers it as its own download.
  void share() {
    if (!start()) return;
    makePicture([this](std::optional<std::string> address) {
      if (address && props().photos->requestPermission().granted) {
        return saveInto(PictureFolder::downloads, *address);
      }
      if (!address || !shareMemoryFile(pageMemoryFiles(), props().app->host, *address,
                                       EXPORT_MIME_TYPE)) {
        return finish(Alert{.titleKey = "export.failed"});
      }
      finish(std::nullopt);
    });
  }

  // Saves the picture at `address` into `folder`; the alert says where it went.
  void saveInto(PictureFolder folder, const std::string& address) {
    props().photos->saveFile(
        address, folder,
        [this, folder, alive = std::weak_ptr<int>(alive_)](std::optional<std::string> where) {
          if (alive.expired()) return;
          if (!where) return finish(Alert{.titleKey = "export.failed"});
          finish(Alert{savedTitleKey(folder), "", std::move(*where), folder});
        });
  }

  // Turns busy on; false when an action is already running.
  bool start() {
    if (busy_) return false;
    busy_ = true;
    redraw();
    return true;
  }

  void finish(std::optional<Alert> alert) {
    busy_ = false;
    if (alert) {
      alert_ = std::move(*alert);
      alertShown_ = true;
    }
    redraw();
  }

  bool busy_ = false;
  Alert alert_;
  bool alertShown_ = false;
  Action closeAlert_{[this] {
    alertShown_ = false;
    redraw();
  }};
  Action openFolder_{[this] {
    if (alert_.folder) props().photos->openFolder(*alert_.folder);
  }};
  LiveDialSvg preview_;
  std::optional<RedrawEverySecond> ticking_;  // only while shown
  // Answers that arrive after the sheet is gone find this expired.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace

View exportSheet(ExportSheetProps props) { return component<ExportSheet>(std::move(props)); }

}  // namespace velmora
