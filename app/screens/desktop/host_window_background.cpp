#include "app/screens/desktop/host_window_background.h"

#include "app/core/host_commands.h"
#include "app/core/json_writer.h"
#include "app/core/palette.h"

namespace velmora {

HostWindowBackground::HostWindowBackground(AppStore& store, PageHost& host)
    : store_(store), host_(host), themeChanges_(store.observe([this] { tell(); })) {
  tell();
}

void HostWindowBackground::tell() {
  const std::string& colour = paletteFor(store_.state().shownTheme).bg;
  if (colour == told_) return;
  told_ = colour;
  JsonWriter json;
  json.beginObject().key("colour").text(colour).endObject();
  host_.askHost(SET_BACKGROUND_COMMAND, json.take(), [](const HostAnswer&) {});
}

}  // namespace velmora
