#include "app/screens/controls/message_dialog.h"

#include "app/screens/controls/modal_sheet.h"
#include "app/ui/component.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"

namespace velmora {
namespace {

constexpr double DIALOG_SIDE_PADDING = 40;

class MessageDialog final : public ComponentWith<MessageDialogProps> {
 public:
  MessageDialog(Runtime& runtime, MessageDialogProps props)
      : ComponentWith(runtime, std::move(props)) {}

  View render() override {
    const Palette& tc = *props().tc;
    return modalSheet({.stack = props().stack,
                       .visible = props().visible,
                       .onClose = props().onClose,
                       .title = props().title,
                       .content = [this] { return card(); },
                       .cardBackground = tc.bg2,
                       .cardBorder = tc.line,
                       .cardStyle = {width("100%"), maxWidth(340), radius(18), padding(22)},
                       .sidePadding = DIALOG_SIDE_PADDING});
  }

 private:
  View message() {
    const Palette& tc = *props().tc;
    if (props().message.empty()) return View{};
    const bool link = static_cast<bool>(props().onMessage);
    View shown = text(props().message, color(link ? tc.gold : tc.inkDim), fontSize(14),
                      lineHeight(22), textAlign("center"), css("overflow-wrap", "anywhere"),
                      margin(8, 0, 0, 0));
    if (!link) return shown;
    return pressable({.surface = shown.with(css("text-decoration", "underline"),
                                            attr("title", props().messageAction)),
                      .onPress = props().onMessage});
  }

  View card() {
    const Palette& tc = *props().tc;
    return div(
        text(props().title, color(tc.ink), fontSize(17), fontWeight(700), textAlign("center")),
        message(),
        pressable(
            {.surface = div(margin(20, 0, 0, 0), padding(12, 0), radius(12), background(tc.gold),
                            alignItems("center"),
                            text(props().buttonText, color(tc.bg), fontSize(16), fontWeight(700))),
             .onPress = props().onClose}));
  }
};

}  // namespace

View messageDialog(MessageDialogProps props, Key key) {
  return component<MessageDialog>(std::move(props), std::move(key));
}

}  // namespace velmora
