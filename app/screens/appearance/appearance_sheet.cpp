#include "app/screens/appearance/appearance_sheet.h"

#include <optional>
#include <utility>
#include <vector>

#include "app/core/palette.h"
#include "app/core/themes.h"
#include "app/faces/catalogue.h"
#include "app/screens/appearance/face_thumbnail.h"
#include "app/store/church_year_theme.h"
#include "app/screens/controls/button_emphasis.h"
#include "app/screens/controls/modal_sheet.h"
#include "app/ui/component.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"
#include "app/ui/runtime.h"

namespace velmora {
namespace {

// The group of the liturgical themes, where the church year's choice stands.
constexpr std::string_view CHURCH_YEAR_GROUP = "liturgical";

constexpr double SECTION_PRESSED_OPACITY = 0.6;
constexpr double SWATCH_SIZE = 28;

// The pack titles' style, shared by the two headings of the sheet.
Style packTitleStyle(const Palette& tc) {
  return {color(tc.ink), fontSize(15), fontWeight(700), margin(0, 0, 10, 0), padding(0, 4)};
}

// A card of a face or a theme: a picture, a name and an optional tag line.
View choiceCard(const Palette& tc, bool current, View picture, std::string name, std::string tag,
                Action onPress, std::string cardKey) {
  const std::string accessibleName = tag.empty() ? name : name + ", " + tag;
  return pressable(
      {.surface = row(alignItems("center"), gap(10), padding(10), radius(12),
                      border(1, current ? tc.gold : "transparent"), width("47%"),
                      std::move(picture),
                      column(flex(1), text(std::move(name), color(tc.inkDim), fontSize(13)),
                             tag.empty() ? View{}
                                         : text(std::move(tag), color(tc.inkFaint), fontSize(10.5),
                                                margin(1, 0, 0, 0)))),
       .onPress = std::move(onPress),
       .role = ControlRole::radio,
       .on = current,
       .name = accessibleName},
      key(std::move(cardKey)));
}

class AppearanceSheet final : public ComponentWith<AppearanceSheetProps> {
 public:
  AppearanceSheet(Runtime& runtime, AppearanceSheetProps props)
      : ComponentWith(runtime, std::move(props)) {}

  View render() override {
    AppContext& app = *props().app;
    const Palette& tc = paletteFor(read(app.store, &AppState::shownTheme));
    if (!props().visible) expandedFor_.reset();  // the next opening starts from the current choice
    return paletteSheet({.stack = &app.sheets,
                         .tc = &tc,
                         .visible = props().visible,
                         .onClose = props().onClose,
                         .title = read(app.language, &LanguageContext::t)
                                      .translate("a11y.appearance"),
                         .content = [this, &tc] { return card(tc); },
                         .cardStyle = {width("96%"), maxWidth(720), maxHeight("86%"), radius(20),
                                       padding(18, 14, 24, 14)}});
  }

 private:
  using Choice = std::pair<std::string, std::string>;  // face, theme

  View card(const Palette& tc) {
    AppStore& store = props().app->store;
    const std::string& faceKey = read(store, &AppState::faceKey);
    const std::string& themeKey = read(store, &AppState::themeKey);
    const Translator& t = read(props().app->language, &LanguageContext::t);
    // Each opening, and each choice while open, collapses all but the sections holding it.
    const Choice choice{faceKey, themeKey};
    if (expandedFor_ != choice) {
      expanded_ = sectionsHolding(faceKey, themeKey);
      expandedFor_ = choice;
    }

    std::vector<View> sections;
    for (const Pack& pack : allPacks()) sections.push_back(faceSection(pack, faceKey, tc, t));
    sections.push_back(illustrationSection(faceKey, tc, t));
    sections.push_back(text(t.translate("look.color"), packTitleStyle(tc), margin(18, 0, 4, 0)));
    for (const std::string_view group : THEME_GROUPS) {
      sections.push_back(themeSection(group, themeKey, tc, t));
    }
    return div(attr("class", "scroll-quiet"), maxHeight("70vh"), std::move(sections));
  }

  // A pack's or a theme group's header, named by its title and how many it holds
  // ("Classic Faces, 5 faces"); assistive tools add whether it is expanded.
  View sectionHeader(const Palette& tc, const Translator& t, bool open, std::string title,
                     std::string_view countKey, std::size_t count, Action toggle) {
    std::string name = title + t.translate("a11y.separator") +
                       t.translateCount(countKey, static_cast<std::int64_t>(count));
    return pressable(
        {.surface = row(attr("aria-expanded", open ? "true" : "false"), alignItems("center"),
                        gap(8), margin(18, 0, 0, 0), padding(4, 0),
                        text(open ? "▾" : "▸", color(tc.inkDim), fontSize(13), width(14)),
                        text(std::move(title), packTitleStyle(tc)),
                        text(std::to_string(count), color(tc.inkFaint), fontSize(12),
                             css("margin-left", "auto"))),
         .onPress = std::move(toggle),
         .pressedOpacity = SECTION_PRESSED_OPACITY,
         .name = std::move(name)});
  }

  View faceSection(const Pack& pack, const std::string& faceKey, const Palette& tc,
                   const Translator& t) {
    const bool open = expanded_.packs.contains(pack.id);
    std::vector<View> cards;
    if (open) {
      for (const Dial& dial : pack.dials) {
        cards.push_back(choiceCard(
            tc, dial.id == faceKey,
            div(width(THUMB_SIZE), height(THUMB_SIZE),
                faceThumbnail(*props().app, dial.id, THUMB_SIZE)),
            t.translate(dial.nameKey), dial.tagKey.empty() ? "" : t.translate(dial.tagKey),
            [this, id = dial.id] { props().app->store.setFace(id); }, dial.id));
      }
    }
    return div(key("pack:" + pack.id),
               sectionHeader(tc, t, open, t.translate(pack.titleKey), "a11y.faces",
                             pack.dials.size(),
                             [this, id = pack.id] { toggle(expanded_.packs, id); }),
               open ? row(attr("role", "radiogroup"), attr("aria-label", t.translate(pack.titleKey)),
                          flexWrap("wrap"), gap(8), std::move(cards))
                    : View{});
  }

  View illustrationSection(const std::string& faceKey, const Palette& tc, const Translator& t) {
    if (faceStyleFor(faceKey).art.empty()) return View{};
    const auto button = [&tc](std::string label, ButtonEmphasis emphasis, Action onPress) {
      const bool highlighted = emphasis == ButtonEmphasis::primary;
      return div(flex(1), pressable({.surface = div(padding(10, 0), radius(12),
                                                    border(1, highlighted ? tc.gold : tc.line),
                                                    background(highlighted ? tc.gold : "transparent"),
                                                    alignItems("center"),
                                                    text(std::move(label),
                                                         color(highlighted ? tc.bg : tc.inkDim),
                                                         fontSize(14), fontWeight(600))),
                                     .onPress = std::move(onPress)}));
    };
    return div(key("illustration"),
               text(t.translate("look.artAdjust"), packTitleStyle(tc), margin(18, 0, 10, 0)),
               row(gap(8), padding(0, 4),
                   button(t.translate("adjust.enter"), ButtonEmphasis::primary,
                          [this] { props().onAdjust(); }),
                   button(t.translate("adjust.reset"), ButtonEmphasis::secondary,
                          [this] { props().app->store.resetArtXform(); })));
  }

  View themeSection(std::string_view group, const std::string& themeKey, const Palette& tc,
                    const Translator& t) {
    struct ThemeChoice {
      std::string_view key, swatch;
    };
    std::vector<ThemeChoice> themes;
    if (group == CHURCH_YEAR_GROUP) {
      // The church year's choice first, its disc in the colour of today's theme.
      AppStore& store = props().app->store;
      const ThemeInfo* today =
          findTheme(shownThemeOn(CHURCH_YEAR_THEME, read(store, &AppState::today),
                                 read(store, &AppState::churchCalendar)));
      themes.push_back({CHURCH_YEAR_THEME, today ? today->swatch : std::string_view()});
    }
    for (const ThemeInfo& theme : THEMES) {
      if (theme.group == group) themes.push_back({theme.key, theme.swatch});
    }
    if (themes.empty()) return View{};
    const bool open = expanded_.groups.contains(group);
    std::vector<View> cards;
    if (open) {
      for (const ThemeChoice& theme : themes) {
        const std::string name(theme.key);
        cards.push_back(choiceCard(
            tc, theme.key == themeKey,
            div(width(SWATCH_SIZE), height(SWATCH_SIZE), radius(SWATCH_SIZE / 2),
                background(std::string(theme.swatch))),
            t.translate("theme." + name), t.translate("theme." + name + "Tag"),
            [this, name] { props().app->store.setTheme(name); }, name));
      }
    }
    const std::string groupKey(group);
    return div(key("group:" + groupKey),
               sectionHeader(tc, t, open, t.translate("themeGroup." + groupKey), "a11y.themes",
                             themes.size(),
                             [this, groupKey] { toggle(expanded_.groups, groupKey); }),
               open ? row(attr("role", "radiogroup"),
                          attr("aria-label", t.translate("themeGroup." + groupKey)),
                          flexWrap("wrap"), gap(8), std::move(cards))
                    : View{});
  }

  void toggle(std::set<std::string, std::less<>>& open, const std::string& id) {
    if (!open.erase(id)) open.insert(id);
    redraw();
  }

  ExpandedSections expanded_;
  std::optional<Choice> expandedFor_;
};

}  // namespace

ExpandedSections sectionsHolding(std::string_view faceKey, std::string_view themeKey) {
  ExpandedSections sections;
  if (const auto dial = dialsById().find(faceKey); dial != dialsById().end()) {
    sections.packs.insert(dial->second->packId);
  }
  if (const ThemeInfo* theme = findTheme(themeKey)) sections.groups.insert(std::string(theme->group));
  if (themeKey == CHURCH_YEAR_THEME) sections.groups.insert(std::string(CHURCH_YEAR_GROUP));
  return sections;
}

View appearanceSheet(AppearanceSheetProps props) {
  return component<AppearanceSheet>(std::move(props));
}

}  // namespace velmora
