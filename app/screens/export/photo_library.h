#pragma once
// PhotoLibrary: the system's photo library, where a picture can be saved. The desktop has
// none: DesktopPhotoLibrary always refuses permission and saves nothing.
#include <string>
#include <string_view>

namespace velmora {

struct PhotoPermission {
  bool granted = false;
  std::string status;  // "granted", "denied" …
};

class PhotoLibrary {
 public:
  virtual ~PhotoLibrary() = default;
  virtual PhotoPermission requestPermission() = 0;
  // Saves the memory file at `address` into the library.
  virtual void saveFile(std::string_view address) = 0;
};

class DesktopPhotoLibrary final : public PhotoLibrary {
 public:
  PhotoPermission requestPermission() override { return {false, "denied"}; }
  void saveFile(std::string_view) override {}
};

}  // namespace velmora
