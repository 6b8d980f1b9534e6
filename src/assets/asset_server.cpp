#include "assets/asset_server.h"

#include <brotli/decode.h>

#include <array>

#include "assets/percent_decode.h"

namespace velmora::host {
namespace {

constexpr std::string_view PAGE_NAME = "index.html";

// A name read as a file path: "/" in front, components split at "/" or "\", empty
// components dropped, joined by single "/".
std::string keyForName(std::string_view name) {
  std::string key;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    if (end > start) {
      key += '/';
      key += name.substr(start, end - start);
    }
    start = end + 1;
  }
  return key.empty() ? "/" : key;
}

bool decompress(std::span<const unsigned char> packed, std::string& out) {
  BrotliDecoderState* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (state == nullptr) return false;
  size_t availableIn = packed.size();
  const uint8_t* nextIn = packed.data();
  std::array<uint8_t, 64 * 1024> chunk;
  BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
    size_t availableOut = chunk.size();
    uint8_t* nextOut = chunk.data();
    result = BrotliDecoderDecompressStream(state, &availableIn, &nextIn, &availableOut, &nextOut,
                                           nullptr);
    out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - availableOut);
  }
  BrotliDecoderDestroyInstance(state);
  return result == BROTLI_DECODER_RESULT_SUCCESS;
}

}  // namespace

std::string requestedName(std::string_view requestPath) {
  if (requestPath.ends_with('/')) requestPath.remove_suffix(1);
  std::string name = percentDecodeUtf8(requestPath);
  if (name.empty()) return std::string(PAGE_NAME);
  if (name.front() == '/') name.erase(0, 1);
  return name;
}

std::string resolveAssetKey(const AssetTable& table, std::string_view requestPath) {
  const std::string name = requestedName(requestPath);
  const std::array<std::string, 4> candidates{
      keyForName(name), keyForName(name + ".html"), keyForName(name + "/index.html"),
      keyForName(PAGE_NAME)};
  for (const std::string& key : candidates) {
    if (!table.find(key).empty()) return key;
  }
  return {};
}

AssetResponse serveAsset(const AssetTable& table, std::string_view requestPath) {
  const std::string key = resolveAssetKey(table, requestPath);
  AssetResponse response;
  if (key.empty()) {
    return {500, "text/plain", "the page is missing from the embedded assets"};
  }
  if (!decompress(table.find(key), response.body)) {
    return {500, "text/plain", "the embedded asset " + key + " is corrupt"};
  }
  response.contentType = mimeTypeFor(requestedName(requestPath), response.body);
  return response;
}

}  // namespace velmora::host
