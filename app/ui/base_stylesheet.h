#pragma once
// The page's one stylesheet: the layout every view assumes. Containers are flex columns
// that do not shrink, with borders that need only a width and a colour, so a view's rows,
// gaps, paddings, margins and radii map directly onto its style. The binding puts it in a
// <style> element before the first frame.
#include <string_view>

namespace velmora {

// The interface's fonts: system fonts by family name (the page loads no web fonts), so a
// drawing rendered apart from the page, as an exported picture, can name the same ones.
inline constexpr std::string_view INTERFACE_FONT_FAMILY =
    "system-ui,-apple-system,'Segoe UI',Roboto,'Noto Sans',sans-serif";

inline constexpr std::string_view BASE_STYLESHEET =
    "#root{display:flex;flex-direction:column;height:100%;"
    "font-family:system-ui,-apple-system,'Segoe UI',Roboto,'Noto Sans',sans-serif;"
    "user-select:none;-webkit-user-select:none;-webkit-tap-highlight-color:transparent}"
    "#root div{display:flex;flex-direction:column;position:relative;box-sizing:border-box;"
    "min-width:0;min-height:0;flex-shrink:0;margin:0;padding:0;border:0 solid}"
    "#root input,#root textarea{user-select:text;-webkit-user-select:text}"
    // A scroll area that shows no scroll bar.
    "#root .scroll-quiet{overflow-y:auto;scrollbar-width:none}"
    "#root .scroll-quiet::-webkit-scrollbar{display:none}"
    // A busy indicator turning once a second.
    "@keyframes velmora-spin{to{transform:rotate(360deg)}}"
    "#root .spinner{animation:velmora-spin 1s linear infinite}";

static_assert(BASE_STYLESHEET.find(INTERFACE_FONT_FAMILY) != std::string_view::npos,
              "the stylesheet names the interface's fonts");

}  // namespace velmora
