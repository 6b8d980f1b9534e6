#include "pictures/picture_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "downloads/download_path.h"
#include "text/display_name.h"

namespace velmora::host {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
// Another program may take the free name between the look and the write: look again.
constexpr int ATTEMPTS = 5;

std::string failure(const std::string& what, const std::filesystem::path& where, int error) {
  return what + " " + displayName(where) + ": " + std::strerror(error);
}

// Creates `path` only when no file has that name, and writes all of `bytes`; errno's
// value on failure, 0 on success. A file left half written is removed.
int writeExclusively(const std::filesystem::path& path, std::string_view bytes) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (file < 0) return errno;
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t step = ::write(file, bytes.data() + written, bytes.size() - written);
    if (step < 0 && errno == EINTR) continue;
    if (step <= 0) {
      const int error = step < 0 ? errno : EIO;
      ::close(file);
      ::unlink(path.c_str());
      return error;
    }
    written += static_cast<std::size_t>(step);
  }
  return ::close(file) == 0 ? 0 : errno;
}

}  // namespace

bool isPng(std::string_view bytes) { return bytes.starts_with(PNG_SIGNATURE); }

std::variant<std::filesystem::path, std::string> writeNewPicture(
    const std::filesystem::path& folder, std::string_view png, std::int64_t epochMs) {
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) return failure("cannot make the folder", folder, made.value());
  const std::string name = "velmora_" + std::to_string(epochMs) + ".png";
  int error = 0;
  for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
    const std::filesystem::path path = uniqueDownloadPath(folder, name);
    error = writeExclusively(path, png);
    if (error == 0) return path;
    if (error != EEXIST) return failure("cannot write", path, error);
  }
  return failure("cannot find a free name in", folder, error);
}

}  // namespace velmora::host
