#pragma once
// Answers the web view's requests for the page's own origin from the embedded table.
#include <string>
#include <string_view>

#include "assets/asset_table.h"

namespace velmora::host {

struct AssetResponse {
  int status = 200;
  std::string contentType;
  std::string body;
};

// The table key a request path resolves to: one trailing "/" dropped, percent-decoded,
// then the first existing key of: the name, name + ".html", name + "/index.html",
// "/index.html". Empty when not even the page exists.
std::string resolveAssetKey(const AssetTable& table, std::string_view requestPath);

// The name a request path asks for (before any fall-back): decoded, without the leading
// "/", "index.html" for the empty path.
std::string requestedName(std::string_view requestPath);

// The type to serve `content` with when it was asked for as `name`.
std::string_view mimeTypeFor(std::string_view name, std::string_view content);

// The whole answer to one request; the body is decompressed afresh every time.
AssetResponse serveAsset(const AssetTable& table, std::string_view requestPath);

}  // namespace velmora::host
