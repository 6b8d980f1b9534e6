#pragma once
// HostPhotoLibrary: the desktop's Pictures and Downloads folders, through the desktop host,
// which saves a picture there under a name of its own and opens them. Saving is allowed once the host has answered
// that it is there (asked when the library is made); in a browser it never is. The
// caller's `done` must look after its own lifetime.
#include <memory>

#include "app/screens/export/photo_library.h"
#include "app/ui/page_host.h"

namespace velmora {

class HostPhotoLibrary final : public PhotoLibrary {
 public:
  explicit HostPhotoLibrary(PageHost& host);

  PhotoPermission requestPermission() override;
  // Only a picture kept as Base64 in the page's memory files can be saved.
  void saveFile(std::string_view address, PictureFolder folder,
                Function<void(std::optional<std::string> where)> done) override;
  void openFolder(PictureFolder folder) override;

 private:
  PageHost& host_;
  // Shared with the question, whose answer may come after the library is gone.
  std::shared_ptr<bool> hostAnswered_ = std::make_shared<bool>(false);
};

}  // namespace velmora
