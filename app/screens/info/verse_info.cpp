#include "app/screens/info/verse_info.h"

#include "app/core/palette.h"
#include "app/core/scheduler.h"
#include "app/screens/info/info_views.h"
#include "app/ui/component.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"
#include "app/ui/runtime.h"

namespace velmora {
namespace {

class VerseInfoView final : public ComponentWith<VerseInfoProps> {
 public:
  VerseInfoView(Runtime& runtime, VerseInfoProps props)
      : ComponentWith(runtime, std::move(props)), noticeHide_(runtime.scheduler()) {}

  View render() override {
    AppContext& app = *props().app;
    const Palette& tc = paletteFor(read(app.store, &AppState::shownTheme));
    const Translator& t = read(app.language, &LanguageContext::t);
    const Verse& verse = props().verse;
    return div(infoTitle(t.translate("today.verseLabel"), "Scripture", tc),
               text(verse.text, color(tc.ink), fontSize(24), lineHeight(38), fontWeight(600),
                    margin(10, 0, 0, 0)),
               text(verse.ref, color(tc.gold), fontSize(15), margin(12, 0, 0, 0)),
               pressable({.surface = div(margin(24, 0, 0, 0), padding(13, 0), radius(14),
                                         background(tc.gold), alignItems("center"),
                                         text(t.translate("verse.share"), color(tc.bg),
                                              fontSize(15), fontWeight(700))),
                          .onPress = [this] { share(); }}),
               copiedNotice_ ? text(t.translate("verse.copied"), color(tc.inkDim), fontSize(13),
                                    textAlign("center"), margin(10, 0, 0, 0))
                             : View{});
  }

 private:
  // The desktop has no share facility: the text goes to the clipboard, and the user is
  // told, so that the press visibly did something.
  void share() {
    const ShareOutcome outcome = props().app->host.shareText(
        verseShareText(props().verse, read(props().app->language, &LanguageContext::t)));
    if (outcome != ShareOutcome::copied) return;
    copiedNotice_ = true;
    noticeHide_.restart(COPIED_NOTICE_MS, [this] {
      copiedNotice_ = false;
      redraw();
    });
    redraw();
  }

  bool copiedNotice_ = false;
  Timeout noticeHide_;
};

}  // namespace

View verseInfoView(VerseInfoProps props) { return component<VerseInfoView>(std::move(props)); }

}  // namespace velmora
