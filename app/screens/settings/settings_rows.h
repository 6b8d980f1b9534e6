#pragma once
// The pieces the settings screen is built of: a titled section of rows, and a row with its
// label on the left and a value, an arrow or a switch on the right.
#include <string>
#include <vector>

#include "app/core/function.h"
#include "app/core/palette.h"
#include "app/core/translate.h"
#include "app/ui/view.h"

namespace velmora {

// A section: a small title over a card of rows, a rule between rows.
View section(const Palette& tc, std::string title, std::vector<View> rows);

// A row: the label (and a hint under it) on the left, `trailing` on the right; pressable
// when `onPress` is given.
View settingsRow(const Palette& tc, std::string label, std::string hint, View trailing,
                 Action onPress = {});

// The value a row shows on its right, dim.
View rowValue(const Palette& tc, std::string shown);

// A row that opens a sheet, a page or a link: the label, the current value if any, and an
// arrow; assistive tools hear its words alone ("Language, English").
View openingRow(const Palette& tc, const Translator& t, std::string label, std::string value,
                Action onPress);

}  // namespace velmora
