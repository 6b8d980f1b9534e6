#include <array>
#include <string>

#include "assets/asset_server.h"

namespace velmora::host {
namespace {

struct Signature {
  std::string_view leadingBytes;
  std::string_view type;
};

// Content signatures recognised before the name's extension is looked at.
constexpr std::array<Signature, 10> SIGNATURES{{
    {std::string_view("\x89PNG\r\n\x1a\n", 8), "image/png"},
    {std::string_view("\0asm", 4), "application/wasm"},
    {"\xFF\xD8\xFF", "image/jpeg"},
    {"GIF87a", "image/gif"},
    {"GIF89a", "image/gif"},
    {std::string_view("\0\0\1\0", 4), "image/vnd.microsoft.icon"},
    {"%PDF-", "application/pdf"},
    {"wOFF", "font/woff"},
    {"wOF2", "font/woff2"},
    {"\x1F\x8B", "application/gzip"},
}};

struct ExtensionType {
  std::string_view extension;
  std::string_view type;
};

constexpr std::array<ExtensionType, 16> EXTENSION_TYPES{{
    {"bin", "application/octet-stream"},
    {"css", "text/css"},
    {"less", "text/css"},
    {"sass", "text/css"},
    {"styl", "text/css"},
    {"csv", "text/csv"},
    {"html", "text/html"},
    {"ico", "image/vnd.microsoft.icon"},
    {"js", "text/javascript"},
    {"mjs", "text/javascript"},
    {"json", "application/json"},
    {"jsonld", "application/ld+json"},
    {"mp4", "video/mp4"},
    {"rtf", "application/rtf"},
    {"svg", "image/svg+xml"},
    {"txt", "text/plain"},
}};

}  // namespace

std::string_view mimeTypeFor(std::string_view name, std::string_view content) {
  if (name.ends_with(".svg")) return "image/svg+xml";
  for (const Signature& signature : SIGNATURES) {
    if (content.starts_with(signature.leadingBytes)) return signature.type;
  }
  const size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) {
    const std::string_view extension = name.substr(dot + 1);
    for (const ExtensionType& entry : EXTENSION_TYPES) {
      if (entry.extension == extension) return entry.type;
    }
  }
  return "text/html";
}

}  // namespace velmora::host
