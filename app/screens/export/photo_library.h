#pragma once
// PhotoLibrary: the folders where the person's pictures are kept, where a picture can be
// saved and which can be opened to look at it.
#include <optional>
#include <string>
#include <string_view>

#include "app/core/function.h"
#include "app/core/host_commands.h"

namespace velmora {

struct PhotoPermission {
  bool granted = false;
  std::string status;  // "granted", "denied" …
};

class PhotoLibrary {
 public:
  virtual ~PhotoLibrary() = default;
  virtual PhotoPermission requestPermission() = 0;
  // Saves the memory file at `address` into `folder`; `done` later gets where it went, or
  // nothing when it could not be saved.
  virtual void saveFile(std::string_view address, PictureFolder folder,
                        Function<void(std::optional<std::string> where)> done) = 0;
  // Shows the folder, as the pictures saved into it went, in the desktop's file manager.
  virtual void openFolder(PictureFolder folder) = 0;
};

}  // namespace velmora
