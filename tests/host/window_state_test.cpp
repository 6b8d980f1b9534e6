#include "desktop/window_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace velmora::host {
namespace {

constexpr WindowSizeLimits LIMITS{.minWidth = 380, .minHeight = 480, .maxWidth = 1600,
                                  .maxHeight = 1170};
constexpr WindowState DEFAULTS{.width = 760, .height = 900};

TEST(WindowState, ReadsBackWhatItWrites) {
  const WindowState states[] = {
      DEFAULTS,
      {.width = 1024, .height = 700, .keepOnTop = true},
      {.width = 380, .height = 480, .maximised = true},
      {.width = 1600, .height = 1170, .fullScreen = true, .keepOnTop = true},
      {.width = 900, .height = 700, .background = "#16110f"},
      {.width = 900, .height = 700, .background = "#ECE5D6"},
  };
  for (const WindowState& state : states) {
    EXPECT_EQ(windowStateFromText(windowStateText(state), LIMITS, DEFAULTS), state)
        << windowStateText(state);
  }
  EXPECT_EQ(windowStateText({.width = 1024, .height = 700, .keepOnTop = true}),
            "[Window]\nwidth=1024\nheight=700\nmaximised=false\nfullScreen=false\n"
            "keepOnTop=true\n");
}

// Whatever the file holds, the window opens: each value that cannot be used keeps its
// default, and a size is used whole or not at all.
TEST(WindowState, HostileFilesKeepTheDefaults) {
  struct Case {
    const char* intent;
    std::string text;
    WindowState expected;
  };
  const Case cases[] = {
      {"empty", "", DEFAULTS},
      {"not a key file", "width=900\nheight=700\n", DEFAULTS},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11), DEFAULTS},
      {"another group", "[Other]\nwidth=900\nheight=700\n", DEFAULTS},
      {"width alone", "[Window]\nwidth=900\n", DEFAULTS},
      {"too small", "[Window]\nwidth=379\nheight=700\n", DEFAULTS},
      {"too low", "[Window]\nwidth=900\nheight=479\n", DEFAULTS},
      {"wider than the work area", "[Window]\nwidth=1601\nheight=700\n", DEFAULTS},
      {"taller than the work area", "[Window]\nwidth=900\nheight=1171\n", DEFAULTS},
      {"negative", "[Window]\nwidth=-900\nheight=-700\n", DEFAULTS},
      {"past an int", "[Window]\nwidth=99999999999999999999\nheight=700\n", DEFAULTS},
      {"wraps to a fitting int", "[Window]\nwidth=4294968196\nheight=700\n", DEFAULTS},
      {"text", "[Window]\nwidth=wide\nheight=tall\n", DEFAULTS},
      {"a fraction", "[Window]\nwidth=900.5\nheight=700\n", DEFAULTS},
      {"hexadecimal", "[Window]\nwidth=0x384\nheight=700\n", DEFAULTS},
      {"a flag that is no flag", "[Window]\nwidth=900\nheight=700\nkeepOnTop=yes please\n",
       {.width = 900, .height = 700}},
      {"flags without a size", "[Window]\nmaximised=true\nkeepOnTop=true\n",
       {.width = 760, .height = 900, .maximised = true, .keepOnTop = true}},
      {"a bad size beside good flags", "[Window]\nwidth=-1\nheight=700\nfullScreen=true\n",
       {.width = 760, .height = 900, .fullScreen = true}},
      {"a background beside a bad size", "[Window]\nwidth=-1\nheight=700\nbackground=#0e1322\n",
       {.width = 760, .height = 900, .background = "#0e1322"}},
      {"a background by name", "[Window]\nbackground=black\n", DEFAULTS},
      {"a background too short", "[Window]\nbackground=#0e132\n", DEFAULTS},
      {"a background with alpha", "[Window]\nbackground=#0e1322ff\n", DEFAULTS},
      {"a background not hexadecimal", "[Window]\nbackground=#0e13zz\n", DEFAULTS},
      {"a background of a list", "[Window]\nbackground=#0e1322;#000000\n", DEFAULTS},
      {"unknown keys and comments",
       "# saved by hand\n[Window]\nwidth=900\nheight=700\ncolour=red\n[Extra]\nx=1\n",
       {.width = 900, .height = 700}},
      {"longer than a state file",
       "[Window]\nwidth=900\nheight=700\n#" + std::string(MAX_WINDOW_STATE_BYTES, 'x') + "\n",
       DEFAULTS},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(windowStateFromText(c.text, LIMITS, DEFAULTS), c.expected) << c.intent;
  }
}

// The real file system, in a folder of the test's own.
class WindowStateFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-state-XXXXXX");
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    file = folder / "com.example.clock" / "window.ini";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
  std::filesystem::path file;
};

TEST_F(WindowStateFileTest, SavesAndRestoresThroughTheFile) {
  EXPECT_EQ(readWindowState(file, LIMITS, DEFAULTS), DEFAULTS);  // no file yet
  const WindowState saved{.width = 1000, .height = 800, .maximised = true, .keepOnTop = true};
  ASSERT_EQ(writeWindowState(file, saved), std::nullopt);
  EXPECT_EQ(readWindowState(file, LIMITS, DEFAULTS), saved);
}

TEST_F(WindowStateFileTest, OddFilesAndFoldersGiveTheDefaultsOrAReason) {
  // A folder, or a pipe that nothing writes to, where the file should be: read at once.
  std::filesystem::create_directories(file);
  EXPECT_EQ(readWindowState(file, LIMITS, DEFAULTS), DEFAULTS);
  EXPECT_TRUE(writeWindowState(file, DEFAULTS));
  std::filesystem::remove(file);
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  EXPECT_EQ(readWindowState(file, LIMITS, DEFAULTS), DEFAULTS);
  std::filesystem::remove(file);
  // A huge file is not read whole.
  std::ofstream(file) << "[Window]\nwidth=900\nheight=700\n" << std::string(1 << 20, '#');
  EXPECT_EQ(readWindowState(file, LIMITS, DEFAULTS), DEFAULTS);
}

}  // namespace
}  // namespace velmora::host
