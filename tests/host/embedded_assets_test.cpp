// The table compiled into the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/asset_server.h"

namespace velmora::host {
namespace {

std::string keyEndingWith(std::string_view suffix) {
  for (const AssetEntry& entry : embeddedAssets().entries) {
    if (entry.key.starts_with("/assets/index-") && entry.key.ends_with(suffix)) {
      return std::string(entry.key);
    }
  }
  return {};
}

TEST(EmbeddedAssets, EveryShippedAssetHasItsType) {
  const std::string script = keyEndingWith(".js");
  const std::string wasm = keyEndingWith(".wasm");
  ASSERT_FALSE(script.empty());
  ASSERT_FALSE(wasm.empty());
  struct Case {
    std::string path;
    const char* type;
  };
  const Case cases[] = {{"/index.html", "text/html"},       {script, "text/javascript"},
                        {wasm, "application/wasm"},         {"/favicon.png", "image/png"},
                        {"/apple-touch-icon.png", "image/png"}, {"/og-image.png", "image/png"}};
  // Each language but English is served as its own texts, fetched when first needed.
  std::vector<std::string> languages;
  for (const AssetEntry& entry : embeddedAssets().entries) {
    if (!entry.key.starts_with("/locales/")) continue;
    languages.emplace_back(entry.key.substr(9, entry.key.rfind('-') - 9));
    EXPECT_TRUE(entry.key.ends_with(".txt")) << entry.key;
    EXPECT_EQ(serveAsset(embeddedAssets(), entry.key).contentType, "text/plain") << entry.key;
  }
  std::sort(languages.begin(), languages.end());
  EXPECT_EQ(languages, (std::vector<std::string>{"de", "es", "fr", "ja", "ko", "pt-BR", "zh-CN", "zh-TW"}));
  EXPECT_EQ(embeddedAssets().entries.size(), std::size(cases) + languages.size());
  for (const Case& c : cases) {
    const AssetResponse response = serveAsset(embeddedAssets(), c.path);
    EXPECT_EQ(response.status, 200) << c.path;
    EXPECT_EQ(response.contentType, c.type) << c.path;
    EXPECT_EQ(resolveAssetKey(embeddedAssets(), c.path), c.path);
  }
}

TEST(EmbeddedAssets, PageNamesItsScriptAsAModule) {
  const std::string page = serveAsset(embeddedAssets(), "/").body;
  EXPECT_NE(page.find("<script type=\"module\" crossorigin src=\"" + keyEndingWith(".js") + "\">"),
            std::string::npos);
  EXPECT_NE(page.find("<div id=\"root\"></div>"), std::string::npos);
}

TEST(EmbeddedAssets, IconPathsShareOneStoredRange) {
  const auto favicon = embeddedAssets().find("/favicon.png");
  EXPECT_EQ(embeddedAssets().find("/apple-touch-icon.png").data(), favicon.data());
  EXPECT_EQ(embeddedAssets().find("/og-image.png").data(), favicon.data());
  const std::string body = serveAsset(embeddedAssets(), "/favicon.png").body;
  EXPECT_EQ(serveAsset(embeddedAssets(), "/og-image.png").body, body);
  EXPECT_EQ(serveAsset(embeddedAssets(), "/apple-touch-icon.png").body, body);
  // A 1024 × 1024 PNG: width and height stand in the IHDR chunk.
  ASSERT_GT(body.size(), 24u);
  const auto u32 = [&](size_t at) {
    return static_cast<unsigned char>(body[at]) << 24 | static_cast<unsigned char>(body[at + 1]) << 16 |
           static_cast<unsigned char>(body[at + 2]) << 8 | static_cast<unsigned char>(body[at + 3]);
  };
  EXPECT_EQ(u32(16), 1024);
  EXPECT_EQ(u32(20), 1024);
}

}  // namespace
}  // namespace velmora::host
