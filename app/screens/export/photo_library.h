#pragma once
// PhotoLibrary: where the person's pictures are kept, and a picture can be saved.
#include <optional>
#include <string>
#include <string_view>

#include "app/core/function.h"

namespace velmora {

struct PhotoPermission {
  bool granted = false;
  std::string status;  // "granted", "denied" …
};

class PhotoLibrary {
 public:
  virtual ~PhotoLibrary() = default;
  virtual PhotoPermission requestPermission() = 0;
  // Saves the memory file at `address` into the library; `done` later gets where it went,
  // or nothing when it could not be saved.
  virtual void saveFile(std::string_view address,
                        Function<void(std::optional<std::string> where)> done) = 0;
};

}  // namespace velmora
