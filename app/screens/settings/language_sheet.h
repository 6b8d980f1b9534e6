#pragma once
// LanguageSheet: the ten language choices, "System" first, the present preference checked.
// A choice switches the whole interface at once, is kept for the next start, and closes
// the sheet; the backdrop and Escape close it without change.
#include <string>
#include <string_view>

#include "app/core/function.h"
#include "app/core/translate.h"
#include "app/screens/app/app_context.h"
#include "app/ui/view.h"

namespace velmora {

// How a language preference is named: "system" by the translation of "settings.langSystem",
// a language code by the language's own name.
std::string languageChoiceLabel(std::string_view preference, const Translator& t);

struct LanguageSheetProps {
  AppContext* app = nullptr;
  bool visible = false;
  Action onClose{};
  friend bool operator==(const LanguageSheetProps&, const LanguageSheetProps&) = default;
};

View languageSheet(LanguageSheetProps props);

}  // namespace velmora
