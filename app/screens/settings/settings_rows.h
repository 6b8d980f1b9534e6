#pragma once
// The pieces the settings screen is built of: a titled section of rows, and a row with its
// label on the left and a value, an arrow or a switch on the right.
#include <string>
#include <vector>

#include "app/core/function.h"
#include "app/core/palette.h"
#include "app/ui/view.h"

namespace velmora {

// A section: a small title over a card of rows, a rule between rows.
View section(const Palette& tc, std::string title, std::vector<View> rows);

// A row: the label (and a hint under it) on the left, `trailing` on the right; pressable
// when `onPress` is given.
View settingsRow(const Palette& tc, std::string label, std::string hint, View trailing,
                 Action onPress = {});

}  // namespace velmora
