#include "app/screens/appearance/face_thumbnail.h"

#include "app/core/palette.h"
#include "app/faces/catalogue.h"
#include "app/screens/appearance/appearance_sheet.h"
#include "app/screens/dial/dial_svg_view.h"
#include "app/ui/component.h"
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
    return dial_.view({{.tc = paletteFor(read(app.store, &AppState::themeKey)),
                        .t = read(app.language, &LanguageContext::t),
                        .face = faceStyleFor(props().dialId),
                        .layers = THUMB_LAYERS,
                        .viewDate = read(app.store, viewedDay),
                        .shownSize = props().size},
                       app.localTime.toLocal(runtime().scheduler().nowMs())},
                      props().size);
  }

 private:
  LiveDialSvg dial_;
  RedrawEverySecond ticking_{*this};
};

}  // namespace

View faceThumbnail(AppContext& app, std::string dialId, double size) {
  return component<FaceThumbnail>({&app, std::move(dialId), size});
}

}  // namespace velmora
