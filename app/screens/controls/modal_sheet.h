#pragma once
// ModalSheet: the frame of every sheet and dialog. A modal layer over the whole window:
// a black backdrop (40 % unless given) with a centred card, fading in and out over 300 ms.
// A tap on the backdrop, or the Escape key released while the sheet is the topmost one of
// its SheetStack, calls onClose; taps inside the card never do. The card's content is asked
// for while the sheet is shown, and the last of it stays drawn while the sheet fades out.
// The stack decides the stacking: each sheet paints above those shown before it, and only
// the topmost card is a modal dialog (aria-modal: the page holds the keyboard's focus inside
// it); the sheets under it, and one fading out, are inert.
#include <string>

#include "app/core/function.h"
#include "app/core/palette.h"
#include "app/core/subscription.h"
#include "app/screens/animation/animated_value.h"
#include "app/screens/controls/sheet_stack.h"
#include "app/ui/component.h"
#include "app/ui/view.h"

namespace velmora {

inline constexpr double SHEET_FADE_MS = 300;
inline constexpr double SHEET_BACKDROP_OPACITY = 0.4;

struct ModalSheetProps {
  SheetStack* stack = nullptr;  // where the shown sheet takes its place (required)
  bool visible = false;
  Action onClose{};
  std::string title{};  // the dialog's name to assistive tools: the title its card shows
  // The card's content, asked for while the view that shows the sheet draws it, and only
  // while the sheet is shown.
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

 protected:
  void propsChanged(const ModalSheetProps& previous) override;

 private:
  void show();
  void hide();

  AnimatedValue fade_;  // 0 hidden … 1 shown
  Subscription onStack_;
  SheetId id_ = 0;  // its place when last shown, kept while it fades out
  View content_;    // the content last asked for, drawn until the sheet has faded out
  bool propsArrived_ = true;  // since the last drawing: the content is asked for again
};

View modalSheet(ModalSheetProps props, Key key = {});

// A sheet with its card in the palette's colours, showing `content` (asked for as the frame's).
struct PaletteSheet {
  SheetStack* stack = nullptr;
  const Palette* tc = nullptr;
  bool visible = false;
  Action onClose{};
  std::string title{};
  Function<View()> content{};
  Style cardStyle{};
};
View paletteSheet(PaletteSheet sheet);

}  // namespace velmora
