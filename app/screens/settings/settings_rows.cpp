#include "app/screens/settings/settings_rows.h"

#include <utility>

#include "app/ui/html.h"
#include "app/ui/pressable.h"

namespace velmora {

View section(const Palette& tc, std::string title, std::vector<View> rows) {
  for (std::size_t i = 1; i < rows.size(); ++i) rows[i] = div(borderTop(1, tc.line), rows[i]);
  return div(margin(0, 16, 24, 16),
             text(std::move(title), color(tc.inkFaint), fontSize(12), letterSpacing(1),
                  margin(0, 0, 8, 4)),
             div(background(tc.bg2), radius(14), overflow("hidden"), std::move(rows)));
}

View rowValue(const Palette& tc, std::string shown) {
  return text(std::move(shown), color(tc.inkDim), fontSize(14));
}

View openingRow(const Palette& tc, const Translator& t, std::string label, std::string value,
                Action onPress) {
  const std::string name =
      value.empty() ? label : label + t.translate("a11y.separator") + value;
  const View trailing =
      row(alignItems("center"), gap(6), value.empty() ? View{} : rowValue(tc, std::move(value)),
          text("›", attr("aria-hidden", "true"), color(tc.inkFaint), fontSize(16)));
  return pressable({.surface = settingsRow(tc, std::move(label), "", trailing),
                    .onPress = std::move(onPress),
                    .name = name});
}

View settingsRow(const Palette& tc, std::string label, std::string hint, View trailing,
                 Action onPress) {
  View content = row(
      alignItems("center"), justifyContent("space-between"), gap(12), padding(14),
      column(flex(1), text(std::move(label), color(tc.ink), fontSize(15)),
             hint.empty() ? View{}
                          : text(std::move(hint), color(tc.inkDim), fontSize(14),
                                 margin(2, 0, 0, 0))),
      std::move(trailing));
  if (!onPress) return content;
  return pressable({.surface = std::move(content), .onPress = std::move(onPress)});
}

}  // namespace velmora
