#include "desktop/autostart_entry.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "desktop/user_files.h"

namespace velmora::host {
namespace {

AutostartProgram programAt(std::string executable) {
  return {.name = "Velmora",
          .comment = "A desktop clock",
          .icon = "com.example.clock",
          .executable = std::move(executable)};
}

// The path a launcher reads back from the entry, the way GLib's does: the string value
// unescaped, then the Exec line split into arguments.
std::vector<std::string> launchedArguments(const std::string& entry) {
  GKeyFile* file = g_key_file_new();
  std::vector<std::string> arguments;
  if (g_key_file_load_from_data(file, entry.data(), entry.size(), G_KEY_FILE_NONE, nullptr)) {
    gchar* exec = g_key_file_get_string(file, "Desktop Entry", "Exec", nullptr);
    gchar** argv = nullptr;
    if (exec && g_shell_parse_argv(exec, nullptr, &argv, nullptr)) {
      for (gchar** argument = argv; *argument; ++argument) arguments.emplace_back(*argument);
    }
    g_strfreev(argv);
    g_free(exec);
  }
  g_key_file_free(file);
  return arguments;
}

TEST(AutostartEntry, QuotesThePathAsOneExecArgument) {
  struct Case {
    const char* path;
    const char* value;  // as written after "Exec=" in the file
  };
  const Case cases[] = {
      {"/usr/bin/velmora", R"("/usr/bin/velmora")"},
      {"/opt/My Clock/velmora", R"("/opt/My Clock/velmora")"},
      // The backslash that escapes a character is itself escaped, as in any string value.
      {"/opt/say \"amen\"/velmora", R"("/opt/say \\"amen\\"/velmora")"},
      {"/opt/$HOME/`id`/velmora", R"("/opt/\\$HOME/\\`id\\`/velmora")"},
      // So a backslash in the path is four in the file.
      {"/opt/back\\slash/velmora", R"("/opt/back\\\\slash/velmora")"},
      {"/opt/it's; a | b & c > d/velmora", R"("/opt/it's; a | b & c > d/velmora")"},
      {"/home/zoë/時計/velmora", R"("/home/zoë/時計/velmora")"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(execArgument(c.path), c.value) << c.path;
    const std::optional<std::string> entry = autostartEntryText(programAt(c.path));
    ASSERT_TRUE(entry) << c.path;
    EXPECT_EQ(launchedArguments(*entry), std::vector<std::string>{c.path}) << *entry;
  }
}

// A path an Exec line cannot carry through every launcher is refused, not mangled.
TEST(AutostartEntry, RefusesPathsExecCannotCarry) {
  using namespace std::string_view_literals;
  const std::string_view refused[] = {
      ""sv,
      "velmora"sv,                    // relative
      "bin/velmora"sv,
      "/opt/two\nlines/velmora"sv,    // a new line would end the key
      "/opt/tab\there/velmora"sv,
      "/opt/return\r/velmora"sv,
      "/opt/nul\0/velmora"sv,
      "/opt/del\x7F/velmora"sv,
      "/opt/next\xC2\x85line/velmora"sv,  // U+0085 (C1)
      "/opt/bad\xFF\xFEutf8/velmora"sv,
      "/opt/cut\xE6\x99/velmora"sv,       // a character cut short
      "/opt/100%/velmora"sv,               // launchers cannot start it, "%" doubled or not
      "/opt/%u/velmora"sv,
  };
  for (std::string_view path : refused) {
    EXPECT_EQ(execArgument(path), std::nullopt) << path;
    EXPECT_EQ(autostartEntryText(programAt(std::string(path))), std::nullopt) << path;
  }
}

TEST(AutostartEntry, TextNamesTheProgramAndStartsItAtLogin) {
  EXPECT_EQ(autostartEntryText(programAt("/usr/bin/velmora")),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Velmora\n"
            "Comment=A desktop clock\n"
            "Exec=\"/usr/bin/velmora\"\n"
            "Icon=com.example.clock\n"
            "Terminal=false\n"
            "X-GNOME-Autostart-enabled=true\n");
  // Texts are escaped as string values: a new line cannot start a key of its own.
  AutostartProgram odd = programAt("/usr/bin/velmora");
  odd.name = "Vel\nExec=/bin/false";
  odd.comment = "back\\slash";
  const std::string text = *autostartEntryText(odd);
  EXPECT_NE(text.find("Name=Vel\\nExec=/bin/false\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Comment=back\\\\slash\n"), std::string::npos) << text;
  EXPECT_EQ(launchedArguments(text), std::vector<std::string>{"/usr/bin/velmora"});
}

TEST(UserFiles, PathsAreNamedByTheIdentifier) {
  EXPECT_EQ(autostartEntryPath("/home/u/.config", "com.example.clock"),
            "/home/u/.config/autostart/com.example.clock.desktop");
  EXPECT_EQ(windowStatePath("/home/u/.config", "com.example.clock"),
            "/home/u/.config/com.example.clock/window.ini");
  using namespace std::string_view_literals;
  for (std::string_view identifier : {""sv, "."sv, ".."sv, "../evil"sv, "a/b"sv, "a\0b"sv}) {
    EXPECT_THROW(autostartEntryPath("/home/u/.config", identifier), std::invalid_argument)
        << identifier;
    EXPECT_THROW(windowStatePath("/home/u/.config", identifier), std::invalid_argument)
        << identifier;
  }
}

// The real file system, in a folder of the test's own.
class AutostartFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-config-XXXXXX");
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    config = pattern;
    entry = autostartEntryPath(config, "com.example.clock");
  }
  void TearDown() override { std::filesystem::remove_all(config); }
  static std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
  }
  std::filesystem::path config;
  std::filesystem::path entry;
};

TEST_F(AutostartFolderTest, WritesReplacesAndRemovesTheEntry) {
  EXPECT_FALSE(autostartEntryExists(entry));
  ASSERT_EQ(writeAutostartEntry(entry, programAt("/opt/old/velmora")), std::nullopt);
  EXPECT_TRUE(autostartEntryExists(entry));
  ASSERT_EQ(writeAutostartEntry(entry, programAt("/opt/new/velmora")), std::nullopt);
  EXPECT_EQ(contentsOf(entry), *autostartEntryText(programAt("/opt/new/velmora")));
  // Only the entry is in the folder: no temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(entry.parent_path()),
                          std::filesystem::directory_iterator()),
            1);
  EXPECT_EQ(removeAutostartEntry(entry), std::nullopt);
  EXPECT_FALSE(autostartEntryExists(entry));
  EXPECT_EQ(removeAutostartEntry(entry), std::nullopt);  // already gone
}

TEST_F(AutostartFolderTest, FailsWithAReasonWhereItCannotWrite) {
  // A file where the autostart folder should be: no folder can be made there.
  std::ofstream(config / "autostart") << "not a folder";
  const std::optional<std::string> failed = writeAutostartEntry(entry, programAt("/usr/bin/velmora"));
  ASSERT_TRUE(failed);
  EXPECT_NE(failed->find("autostart"), std::string::npos) << *failed;
  EXPECT_FALSE(autostartEntryExists(entry));

  // A path the entry cannot carry writes nothing.
  std::filesystem::remove(config / "autostart");
  EXPECT_TRUE(writeAutostartEntry(entry, programAt("/opt/two\nlines/velmora")));
  EXPECT_FALSE(autostartEntryExists(entry));

  // Something that is not the entry and cannot be removed as one stays, with a reason.
  std::filesystem::create_directories(entry / "inside");
  EXPECT_TRUE(removeAutostartEntry(entry));
  EXPECT_TRUE(std::filesystem::exists(entry / "inside"));
}

}  // namespace
}  // namespace velmora::host
