#include "app/screens/export/memory_files.h"

#include <optional>

#include "app/core/base64.h"

namespace velmora {

void MemoryFiles::writeMemoryFile(std::string_view address, std::string data,
                                  std::string_view encoding) {
  files_.insert_or_assign(std::string(address),
                          MemoryFile{std::move(data), std::string(encoding)});
}

const MemoryFile* MemoryFiles::find(std::string_view address) const {
  const auto found = files_.find(address);
  return found == files_.end() ? nullptr : &found->second;
}

MemoryFiles& pageMemoryFiles() {
  static MemoryFiles files;
  return files;
}

std::string exportFileName(std::int64_t epochMs) {
  return "velmora_" + std::to_string(epochMs) + ".png";
}

std::string offeredFileName(std::string_view address) {
  const std::string_view name = address.substr(address.rfind('/') + 1);
  if (!name.empty()) return std::string(name);
  // An address that ends in "/": the extension of its last part.
  std::string_view last = address;
  while (last.ends_with('/')) last.remove_suffix(1);
  last = last.substr(last.rfind('/') + 1);
  const std::size_t dot = last.rfind('.');
  std::string extension(dot == std::string_view::npos ? std::string_view() : last.substr(dot + 1));
  if (extension.empty()) extension = "txt";
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return "export." + extension;
}

bool shareMemoryFile(const MemoryFiles& files, PageHost& host, std::string_view address,
                     std::string_view mimeType) {
  const MemoryFile* file = files.find(address);
  std::optional<std::string> bytes = std::string();
  if (file) bytes = file->encoding == BASE64_ENCODING ? base64Decode(file->data) : file->data;
  if (!bytes) return false;
  host.downloadFile(offeredFileName(address), mimeType, *bytes);
  return true;
}

}  // namespace velmora
