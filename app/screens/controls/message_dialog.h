#pragma once
// MessageDialog: a small card with a title, a message and one button over a dimmed
// backdrop. The button, a tap on the backdrop and Escape all call onClose. A message
// without spaces (a path) wraps anywhere rather than being cut.
#include <string>

#include "app/core/function.h"
#include "app/core/palette.h"
#include "app/screens/controls/sheet_stack.h"
#include "app/ui/view.h"

namespace velmora {

struct MessageDialogProps {
  SheetStack* stack = nullptr;
  const Palette* tc = nullptr;
  bool visible = false;
  std::string title;
  std::string message;
  std::string buttonText;  // the caller's translation of "common.ok" unless another
  Action onClose{};
  // With it, the message is a link that calls it (a saved file's path opens its folder),
  // and `messageAction` says, as its tooltip, what it does.
  Action onMessage{};
  std::string messageAction{};
  friend bool operator==(const MessageDialogProps&, const MessageDialogProps&) = default;
};

View messageDialog(MessageDialogProps props, Key key = {});

}  // namespace velmora
