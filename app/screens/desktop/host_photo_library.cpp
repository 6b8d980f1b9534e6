#include "app/screens/desktop/host_photo_library.h"

#include "app/core/host_commands.h"
#include "app/core/json_reader.h"
#include "app/core/json_writer.h"
#include "app/screens/export/memory_files.h"

namespace velmora {

HostPhotoLibrary::HostPhotoLibrary(PageHost& host) : host_(host) {
  host_.askHost(DESKTOP_STATUS_COMMAND, "{}",
                [answered = std::weak_ptr<bool>(hostAnswered_)](HostAnswer answer) {
                  if (const std::shared_ptr<bool> seen = answered.lock()) *seen = answer.ok;
                });
}

PhotoPermission HostPhotoLibrary::requestPermission() {
  return *hostAnswered_ ? PhotoPermission{true, "granted"} : PhotoPermission{false, "denied"};
}

void HostPhotoLibrary::saveFile(std::string_view address, PictureFolder folder,
                                Function<void(std::optional<std::string> where)> done) {
  const MemoryFile* file = pageMemoryFiles().find(address);
  if (!file || file->encoding != BASE64_ENCODING) return done(std::nullopt);
  JsonWriter json;
  json.beginObject().key("png").text(file->data);
  if (folder != PictureFolder::pictures) json.key("folder").text(pictureFolderName(folder));
  json.endObject();
  host_.askHost(SAVE_PICTURE_COMMAND, json.take(), [done = std::move(done)](HostAnswer answer) {
    const std::optional<JsonDocument> saved =
        answer.ok ? JsonDocument::parse(answer.json) : std::nullopt;
    const std::optional<JsonValue> path = saved ? saved->root().member("path") : std::nullopt;
    done(path ? path->text() : std::nullopt);
  });
}

void HostPhotoLibrary::openFolder(PictureFolder folder) {
  JsonWriter json;
  json.beginObject().key("folder").text(pictureFolderName(folder)).endObject();
  host_.askHost(OPEN_PICTURE_FOLDER_COMMAND, json.take(), [](HostAnswer) {});
}

}  // namespace velmora
