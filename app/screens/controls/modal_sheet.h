#pragma once
// ModalSheet: the frame of every sheet and dialog. A modal layer over the whole window:
// a black backdrop (40 % unless given) with a centred card, fading in and out over 300 ms.
// A tap on the backdrop, or the Escape key released while the sheet is the topmost one of
// its SheetStack, calls onClose; taps inside the card never do. The card's content is drawn
// only while the sheet is shown (fading out included). The card is a modal dialog
// (aria-modal) while shown: the page holds the keyboard's focus inside it.
#include <string>

#include "app/core/function.h"
#include "app/core/listener.h"
#include "app/core/palette.h"
#include "app/screens/animation/animated_value.h"
#include "app/screens/controls/sheet_stack.h"
#include "app/ui/callback.h"
#include "app/ui/component.h"
#include "app/ui/view.h"

namespace velmora {

inline constexpr double SHEET_FADE_MS = 300;
inline constexpr double SHEET_BACKDROP_OPACITY = 0.4;

struct ModalSheetProps {
  SheetStack* stack = nullptr;  // where the shown sheet takes its place
  bool visible = false;
  Action onClose{};
  // The card's content, asked for only while the sheet is shown.
  Function<View()> content{};
  std::string cardBackground{};  // the palette's bg2
  std::string cardBorder{};      // the palette's line
  Style cardStyle{};             // the card's size, radius and padding
  double backdropOpacity = SHEET_BACKDROP_OPACITY;
  double sidePadding = 20;  // between the window's sides and the card
};

class ModalSheet final : public ComponentWith<ModalSheetProps> {
 public:
  ModalSheet(Runtime& runtime, ModalSheetProps props);
  View render() override;
  void mounted() override;

 protected:
  void propsChanged(const ModalSheetProps& previous) override;

 private:
  void show();
  void hide();

  AnimatedValue fade_;  // 0 hidden … 1 shown
  Subscription onStack_;
  int layer_ = SHEET_BASE_LAYER;  // the z-index it paints at
};

View modalSheet(ModalSheetProps props, Key key = {});

// A sheet with its card in the palette's colours, showing `content`: the screens pass the
// view they last drew while the sheet was shown, so that a closing sheet fades out with it.
struct PaletteSheet {
  SheetStack* stack = nullptr;
  const Palette* tc = nullptr;
  bool visible = false;
  Action onClose{};
  View content{};
  Style cardStyle{};
};
View paletteSheet(PaletteSheet sheet);

}  // namespace velmora
