/*
 * Pins the values that buildAppConfig returns, from the product name and entry address to the
 * starting and smallest window sizes, so changing one of them means changing the expected value
 * here as well.
 */
#include "config/app_config.h"

#include <gtest/gtest.h>

namespace velmora::host {
namespace {

TEST(AppConfig, HoldsTheProgramAndWindowValues) {
  const AppConfig config = buildAppConfig();
  EXPECT_EQ(config.productName, "Velmora");
  EXPECT_EQ(config.version, "1.0.1");
  EXPECT_EQ(config.identifier, "com.tamrelin.halvenor.desktop");
  EXPECT_EQ(config.entryUrl(), "velmora://app/index.html");
  EXPECT_EQ(config.window.label, "main");
  EXPECT_EQ(config.window.title, "Velmora");
  EXPECT_EQ(config.window.width, 760);
  EXPECT_EQ(config.window.height, 900);
  EXPECT_EQ(config.window.minWidth, 380);
  EXPECT_EQ(config.window.minHeight, 480);
}

}  // namespace
}  // namespace velmora::host
