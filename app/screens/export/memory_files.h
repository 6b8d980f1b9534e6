#pragma once
// MemoryFiles: files held in the page's memory under "mem://" addresses, the way an
// exported picture goes from being made to being offered. Entries are added and replaced,
// never removed; they last as long as the page.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "app/ui/page_host.h"

namespace velmora {

inline constexpr std::string_view MEMORY_FILE_SCHEME = "mem://";
inline constexpr std::string_view BASE64_ENCODING = "base64";

struct MemoryFile {
  std::string data;
  std::string encoding;  // "base64" for bytes kept as Base64, empty for plain text
};

class MemoryFiles {
 public:
  void writeMemoryFile(std::string_view address, std::string data, std::string_view encoding = {});
  const MemoryFile* find(std::string_view address) const;

 private:
  std::map<std::string, MemoryFile, std::less<>> files_;
};

// The page's one table of memory files.
MemoryFiles& pageMemoryFiles();

// "velmora_<ms>.png": the name of a picture exported at `epochMs`.
std::string exportFileName(std::int64_t epochMs);

// The name a file is offered under: the address after its last "/", or, for an address
// that ends in "/", "export." and the lower-cased extension of its last part ("txt" when
// it has none).
std::string offeredFileName(std::string_view address);

// Offers the file at `address` as a download of type `mimeType`: Base64 is decoded, plain
// text goes as it is, an unknown address offers an empty file. False when the file's
// Base64 cannot be decoded (nothing is offered).
bool shareMemoryFile(const MemoryFiles& files, PageHost& host, std::string_view address,
                     std::string_view mimeType);

}  // namespace velmora
