#pragma once
// ExportSheet: the present dial as a square PNG picture. A 210-pixel preview and two
// actions: "Save to Pictures" saves the picture in the Pictures folder, "Share" in the
// Downloads folder (both through the desktop host), or, in a browser, offers it as a
// download named velmora_<ms>.png. The picture is drawn from a 1000-pixel copy of the
// dial kept outside the window, with the theme's background and the illustration in its
// default place; its hands show the moment it is made. While one action runs the buttons
// do nothing; every outcome ends in an alert but a browser's download, and the alert of a
// saved picture names its path, which opens its folder when pressed.
#include "app/core/civil_day.h"
#include "app/core/function.h"
#include "app/faces/dial_inputs.h"
#include "app/faces/face_style.h"
#include "app/screens/app/app_context.h"
#include "app/screens/export/photo_library.h"
#include "app/ui/view.h"

namespace velmora {

inline constexpr double EXPORT_PREVIEW_SIZE = 210;
inline constexpr std::string_view EXPORT_MIME_TYPE = "image/png";

struct ExportSheetProps {
  AppContext* app = nullptr;
  PhotoLibrary* photos = nullptr;
  bool visible = false;
  Action onClose{};
  Layers layers{};
  CivilDay viewDate{};
  const FaceStyle* face = nullptr;
  int verseOffset = 0;
  ChurchCalendar calendar = ChurchCalendar::western;
  Hemisphere hemisphere = Hemisphere::north;
  friend bool operator==(const ExportSheetProps&, const ExportSheetProps&) = default;
};

View exportSheet(ExportSheetProps props);

}  // namespace velmora
