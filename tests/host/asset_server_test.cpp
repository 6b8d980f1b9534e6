/*
 * Follows a request path through the asset server: the path is decoded and cleaned, matched to a
 * key in the table, and answered with the unpacked bytes and a content type. A path that matches
 * nothing gets the start page, so an error remains only for a table without that page. Most tests
 * share one small table from fixture(), and the rest build their own or call a single step
 * directly.
 */
#include "assets/asset_server.h"

#include <gtest/gtest.h>

#include "asset_fixture.h"

namespace velmora::host {
namespace {

const std::string PNG_BYTES = std::string("\x89PNG\r\n\x1a\n", 8) + "icon";
// The explicit length is needed because the text starts with a zero byte; without it the string
// would be empty.
const std::string WASM_BYTES = std::string("\0asm\1\0\0\0", 8);

const testing::AssetFixture& fixture() {
  // Built on the first call and kept until the program ends, so the tests share one packed copy.
  static const testing::AssetFixture assets({
      {{"/index.html"}, "<!doctype html><title>page</title>"},
      {{"/assets/index-Ab12.js"}, "export default 1;"},
      {{"/assets/index-Cd34.wasm"}, WASM_BYTES},
      {{"/favicon.png", "/apple-touch-icon.png", "/og-image.png"}, PNG_BYTES},
      {{"/guide/index.html"}, "<p>guide</p>"},
      {{"/notes.txt"}, "plain notes"},
      {{"/drawing.svg"}, "<svg/>"},
  });
  return assets;
}

// Each request path and the asset it must be answered with, and its type.
TEST(AssetServer, ResolvesRequestPathsToAssets) {
  struct Case {
    const char* path;
    const char* key;
    const char* type;
  };
  // The name is tried as it stands, then with ".html", then with "/index.html", and last comes the
  // start page: "/guide" finds no "/guide.html" and reaches "/guide/index.html". The type follows
  // the requested name, so "/missing.js" is sent as JavaScript though its body is the page. In the
  // last case a slash is left after "js", which makes the extension unknown and the type
  // text/html, while the lookup still finds the script.
  const Case cases[] = {
      {"/", "/index.html", "text/html"},
      {"", "/index.html", "text/html"},
      {"/index.html", "/index.html", "text/html"},
      {"/index", "/index.html", "text/html"},                      // the ".html" step
      {"/settings", "/index.html", "text/html"},                   // single-page fall-back
      {"/assets/index-Ab12.js", "/assets/index-Ab12.js", "text/javascript"},
      {"/assets/index-Ab12.js/", "/assets/index-Ab12.js", "text/javascript"},  // one slash
      {"/assets//index-Ab12.js", "/assets/index-Ab12.js", "text/javascript"},  // doubled
      {"/assets\\index-Ab12.js", "/assets/index-Ab12.js", "text/javascript"},  // backslash
      {"/assets/index%2DAb12.js", "/assets/index-Ab12.js", "text/javascript"},  // decoded
      {"/assets/index-Cd34.wasm", "/assets/index-Cd34.wasm", "application/wasm"},
      {"/favicon.png", "/favicon.png", "image/png"},
      {"/guide", "/guide/index.html", "text/html"},                // the "/index.html" step
      {"/notes.txt", "/notes.txt", "text/plain"},
      {"/drawing.svg", "/drawing.svg", "image/svg+xml"},
      {"/missing.svg", "/index.html", "image/svg+xml"},            // type from the name asked
      {"/missing.js", "/index.html", "text/javascript"},
      {"/assets/index-Ab12.js//", "/assets/index-Ab12.js", "text/html"},  // one slash dropped
  };
  const AssetTable table = fixture().table();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(resolveAssetKey(table, c.path), c.key);
    const AssetResponse response = serveAsset(table, c.path);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.contentType, c.type);
  }
}

TEST(AssetServer, IconPathsServeTheSameBytes) {
  const AssetTable table = fixture().table();
  const std::string favicon = serveAsset(table, "/favicon.png").body;
  EXPECT_EQ(favicon, PNG_BYTES);
  EXPECT_EQ(serveAsset(table, "/apple-touch-icon.png").body, favicon);
  EXPECT_EQ(serveAsset(table, "/og-image.png").body, favicon);
}

TEST(AssetServer, TypeComesFromSignatureBeforeExtension) {
  struct Case {
    const char* name;
    std::string content;
    const char* type;
  };
  // The order is ".svg" first, then the leading bytes, then the extension, and text/html when none
  // of them decides. "picture" and "logo.svg" hold the same PNG bytes and differ only by that
  // order.
  const Case cases[] = {
      {"icon.png", PNG_BYTES, "image/png"},
      {"picture", PNG_BYTES, "image/png"},          // no extension, the signature decides
      {"module.bin", WASM_BYTES, "application/wasm"},
      {"logo.svg", PNG_BYTES, "image/svg+xml"},     // ".svg" wins over everything
      {"style.css", "body{}", "text/css"},
      {"data.json", "{}", "application/json"},
      {"feed.jsonld", "{}", "application/ld+json"},
      {"app.mjs", "export{}", "text/javascript"},
      {"favicon.ico", "xx", "image/vnd.microsoft.icon"},
      {"table.csv", "a,b", "text/csv"},
      {"blob.bin", "xx", "application/octet-stream"},
      {"clip.mp4", "xx", "video/mp4"},
      {"letter.rtf", "xx", "application/rtf"},
      {"archive.tar", "xx", "text/html"},           // unknown extension
      {"README", "text", "text/html"},              // no "."
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(mimeTypeFor(c.name, c.content), c.type);
  }
}

TEST(AssetServer, MissingPageIsAnError) {
  // With no "/index.html" in the table even the fall-back finds nothing, which is the one way to a
  // 500 in these tests.
  const testing::AssetFixture noPage({testing::AssetFixture::File{{"/other.txt"}, "x"}});
  const AssetResponse response = serveAsset(noPage.table(), "/");
  EXPECT_EQ(response.status, 500);
  EXPECT_FALSE(response.body.empty());
}

// Any byte string as a path yields an asset or the page, never a crash.
TEST(AssetServer, ArbitraryBytesAlwaysYieldAnAsset) {
  const AssetTable table = fixture().table();
  // A fixed seed gives the same paths on every run, so a failure can be repeated.
  uint32_t state = 12345;
  const auto next = [&state] {
    state = state * 1103515245u + 12345u;
    // The unsigned product wraps by design. The byte is taken from the upper half because the low
    // bits of such a generator repeat after a short period.
    return static_cast<unsigned char>(state >> 16);
  };
  // The length of 13 keeps the final zero byte as one of the choices.
  const std::string alphabet("/\\%.aA0zZ\xC3\xA9\xFF\0", 13);
  for (int round = 0; round < 3000; ++round) {
    std::string path;
    const int length = next() % 40;
    for (int i = 0; i < length; ++i) {
      // Odd rounds use any byte. Even rounds draw from the short alphabet, so that slashes,
      // percent signs and broken UTF-8 meet far more often. Lengths run from 0 to 39, which
      // includes the empty path.
      path += (round % 2) ? static_cast<char>(next())
                          : alphabet[next() % alphabet.size()];
    }
    const AssetResponse response = serveAsset(table, path);
    ASSERT_EQ(response.status, 200) << path;
    ASSERT_FALSE(response.body.empty()) << path;
  }
}

TEST(PercentDecoding, DecodesUtf8AndKeepsEverythingValid) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Replacement goes by invalid piece, not by escape: a lone 0xC3 gives one U+FFFD, while the
  // surrogate's three bytes give three, since 0xA0 may not follow 0xED and each byte then fails
  // alone.
  const Case cases[] = {
      {"%2Fa%20b", "/a b"},
      {"%E6%97%A5", "日"},
      {"100%", "100%"},        // a lone "%" stays
      {"%zz", "%zz"},          // not hex
      {"%4", "%4"},            // cut short
      {"%FF", "\xEF\xBF\xBD"},  // invalid UTF-8 becomes U+FFFD
      {"%C3", "\xEF\xBF\xBD"},
      {"%ED%A0%80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate is not UTF-8
  };
  for (const Case& c : cases) {
    // requestedName drops the one slash put in front here; the slash decoded from "%2F" stays in
    // the name.
    EXPECT_EQ(requestedName(std::string("/") + c.in), c.out) << c.in;
  }
}

}  // namespace
}  // namespace velmora::host
