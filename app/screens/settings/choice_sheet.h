#pragma once
// ChoiceSheet: a sheet that lists the choices of one setting, the present one checked. A
// choice is taken at once and closes the sheet; the backdrop and Escape close it without
// change.
#include <string>
#include <vector>

#include "app/core/function.h"
#include "app/screens/app/app_context.h"
#include "app/ui/view.h"

namespace velmora {

struct ChoiceOption {
  std::string key;
  std::string label;
  friend bool operator==(const ChoiceOption&, const ChoiceOption&) = default;
};

struct ChoiceSheetProps {
  AppContext* app = nullptr;
  bool visible = false;
  Action onClose{};
  std::string name;  // the setting's name, which names the list
  std::vector<ChoiceOption> options;
  std::string current;  // the key of the present choice
  Function<void(const std::string& key)> onChoose{};
  friend bool operator==(const ChoiceSheetProps&, const ChoiceSheetProps&) = default;
};

View choiceSheet(ChoiceSheetProps props);

}  // namespace velmora
