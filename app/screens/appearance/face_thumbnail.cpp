#include "app/screens/appearance/face_thumbnail.h"

#include <optional>

#include "app/core/palette.h"
#include "app/faces/catalogue.h"
#include "app/screens/appearance/appearance_sheet.h"
#include "app/screens/dial/dial_svg_view.h"
#include "app/ui/component.h"
#include "app/ui/html.h"
#include "app/ui/runtime.h"
#include "app/ui/redraw_every_second.h"

namespace velmora {
namespace {

struct ThumbnailProps {
  AppContext* app = nullptr;
  std::string dialId;
  double size = 0;
  friend bool operator==(const ThumbnailProps&, const ThumbnailProps&) = default;
};

class FaceThumbnail final : public ComponentWith<ThumbnailProps> {
 public:
  FaceThumbnail(Runtime& runtime, ThumbnailProps props)
      : ComponentWith(runtime, std::move(props)) {}

  View render() override {
    AppContext& app = *props().app;
    // Miniatures ignore the user's placement of the illustration.
    const DialScene scene{.tc = paletteFor(read(app.store, &AppState::shownTheme)),
                          .t = read(app.language, &LanguageContext::t),
                          .face = faceStyleFor(props().dialId),
                          .layers = THUMB_LAYERS,
                          .viewDate = read(app.store, viewedDay),
                          .shownSize = props().size,
                          .calendar = read(app.store, &AppState::churchCalendar),
                          .hemisphere = read(app.store, &AppState::hemisphere)};
    return div(onInView([this](Event& event) { showIn(event.data().visible); }),
               dial_.view({scene, app.localTime.toLocal(runtime().scheduler().nowMs())},
                          props().size));
  }

 private:
  // Only a miniature in view keeps time: scrolled out of the sheet, it stands still, and
  // back in view it shows the present at once.
  void showIn(bool inView) {
    if (inView == ticking_.has_value()) return;
    if (inView) {
      ticking_.emplace(*this);
      redraw();
    } else {
      ticking_.reset();
    }
  }

  LiveDialSvg dial_;
  std::optional<RedrawEverySecond> ticking_{std::in_place, *this};
};

}  // namespace

View faceThumbnail(AppContext& app, std::string dialId, double size) {
  return component<FaceThumbnail>({&app, std::move(dialId), size});
}

}  // namespace velmora
