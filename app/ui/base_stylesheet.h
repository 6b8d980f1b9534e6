#pragma once
// The page's one stylesheet: the layout every view assumes. Containers are flex columns
// that do not shrink, with borders that need only a width and a colour, so a view's rows,
// gaps, paddings, margins and radii map directly onto its style. The binding puts it in a
// <style> element before the first frame.
#include <string_view>

namespace velmora {

// The page loads no web fonts: it names system fonts, so a drawing rendered apart from the
// page, as an exported picture, can name the same ones. Only generic families are named: each
// family a system lacks costs a font-matching pass for every size and weight of text on the
// first paint, which for the dial's many labels came to a fifth of a second.
// The interface uses the system's own interface font.
inline constexpr std::string_view INTERFACE_FONT_FAMILY = "system-ui,sans-serif";
// Dial text uses the renderer's default sans-serif font, which is also the cheapest to resolve.
inline constexpr std::string_view DIAL_FONT_FAMILY = "sans-serif";

inline constexpr std::string_view BASE_STYLESHEET =
    "#root{display:flex;flex-direction:column;height:100%;"
    "font-family:system-ui,sans-serif;"
    "user-select:none;-webkit-user-select:none;-webkit-tap-highlight-color:transparent}"
    "#root div{display:flex;flex-direction:column;position:relative;box-sizing:border-box;"
    "min-width:0;min-height:0;flex-shrink:0;margin:0;padding:0;border:0 solid}"
    // The dial's labels stand at many angles, where fitting glyphs to the pixel grid
    // (hinting) gains nothing and costs a pass per glyph and angle: drawn by their outlines
    // alone, the first frame is painted about 60 ms sooner.
    "#root svg{font-family:sans-serif;text-rendering:geometricPrecision}"
    "#root input,#root textarea{user-select:text;-webkit-user-select:text}"
    // A scroll area that shows no scroll bar.
    "#root .scroll-quiet{overflow-y:auto;scrollbar-width:none}"
    "#root .scroll-quiet::-webkit-scrollbar{display:none}"
    // A busy indicator turning once a second.
    "@keyframes velmora-spin{to{transform:rotate(360deg)}}"
    "#root .spinner{animation:velmora-spin 1s linear infinite}"
    // The focus of the keyboard, in the theme's ink (--focus-ring, set by the root): it
    // stands out against every theme's backgrounds.
    "#root :focus-visible{outline:2px solid var(--focus-ring,currentColor);outline-offset:2px}"
    // A panel that slides out of sight comes back while the keyboard's focus is in it.
    "#root .shown-while-focused:focus-within{transform:none!important}"
    // Controls for the keyboard alone, out of sight until one of them has the focus.
    "#root .keyboard-only:not(:focus-within){position:absolute;width:1px;height:1px;"
    "overflow:hidden;clip-path:inset(50%);white-space:nowrap}";

// Whether the first declaration that starts with `declaration` in the sheet has `value`.
constexpr bool declares(std::string_view declaration, std::string_view value) {
  const std::size_t at = BASE_STYLESHEET.find(declaration);
  if (at == std::string_view::npos) return false;
  const std::string_view rest = BASE_STYLESHEET.substr(at + declaration.size());
  return rest.starts_with(value) && rest.size() > value.size() &&
         (rest[value.size()] == ';' || rest[value.size()] == '}');
}
static_assert(declares("#root{display:flex;flex-direction:column;height:100%;font-family:",
                       INTERFACE_FONT_FAMILY),
              "the stylesheet gives the interface its fonts");
static_assert(declares("#root svg{font-family:", DIAL_FONT_FAMILY),
              "the stylesheet gives the dial its font");

}  // namespace velmora
