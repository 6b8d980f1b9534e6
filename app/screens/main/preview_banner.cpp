#include "app/screens/main/preview_banner.h"

#include "app/core/localized_date.h"
#include "app/core/palette.h"
#include "app/ui/component.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"
#include "app/ui/runtime.h"

namespace velmora {
namespace {

// The banner's red, about 16 % opaque: `red` written with the alpha 0x28.
std::string faintRed(const Palette& tc) { return tc.red + "28"; }

// Over the dial, below the dock's strip and the sheets.
constexpr int BANNER_LAYER = 5;

class PreviewBanner final : public ComponentWith<AppContext*> {
 public:
  PreviewBanner(Runtime& runtime, AppContext* app) : ComponentWith(runtime, app) {}

  View render() override {
    AppStore& store = props()->store;
    if (!read(store, previewing)) return View{};
    const Palette& tc = paletteFor(read(store, &AppState::shownTheme));
    const Translator& t = read(props()->language, &LanguageContext::t);
    const CivilDay day = read(store, viewedDay);
    const View back = pressable(
        {.surface = div(background(tc.red), radius(999), padding(4, 12),
                        text(t.translate("preview.back"), color("#fff"), fontSize(12))),
         .onPress = [this] { props()->store.setViewDate(runtime().scheduler().nowMs()); }});
    return row(position("absolute"), top(10), left(20), right(20), zIndex(BANNER_LAYER),
               alignItems("center"), justifyContent("space-between"), background(faintRed(tc)),
               border(1, tc.red), radius(999), padding(7, 14),
               text(t.translate("preview.label", {{"date", localizedDate(day, t)}}),
                    color(tc.ink), fontSize(13)),
               back);
  }
};

}  // namespace

View previewBanner(AppContext& app) { return component<PreviewBanner>(&app); }

}  // namespace velmora
