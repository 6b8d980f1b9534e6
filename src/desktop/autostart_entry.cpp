#include "desktop/autostart_entry.h"

#include <system_error>

#include "desktop/user_files.h"
#include "text/utf8.h"

namespace velmora::host {
namespace {

// A string value of a desktop entry: the escapes of the Desktop Entry rules for the
// characters a value cannot hold as they are.
std::string escapedValue(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    switch (character) {
      case '\\': escaped += "\\\\"; break;
      case '\n': escaped += "\\n"; break;
      case '\t': escaped += "\\t"; break;
      case '\r': escaped += "\\r"; break;
      default: escaped += character;
    }
  }
  return escaped;
}

bool isControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

// Valid UTF-8 without controls, and without "%": GLib's launcher looks for the program
// before it turns the "%%" that stands for a "%" back into one, so it never finds it.
bool carriesSafely(std::string_view text) {
  if (text.find('%') != std::string_view::npos) return false;
  for (size_t at = 0; at < text.size();) {
    const size_t length = validUtf8SequenceLength(text, at);
    if (length == 0 || isControl(decodeUtf8Sequence(text, at, length))) return false;
    at += length;
  }
  return true;
}

}  // namespace

std::optional<std::string> execArgument(std::string_view executable) {
  if (executable.empty() || executable.front() != '/' || !carriesSafely(executable)) {
    return std::nullopt;
  }
  // Always quoted: a path may hold spaces and other characters reserved in Exec.
  std::string quoted = "\"";
  for (const char character : executable) {
    if (character == '"' || character == '`' || character == '$' || character == '\\') {
      quoted += '\\';
    }
    quoted += character;
  }
  quoted += '"';
  return escapedValue(quoted);
}

std::optional<std::string> autostartEntryText(const AutostartProgram& program) {
  const std::optional<std::string> exec = execArgument(program.executable);
  if (!exec) return std::nullopt;
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" + escapedValue(program.name) + "\n"
         "Comment=" + escapedValue(program.comment) + "\n"
         "Exec=" + *exec + "\n"
         "Icon=" + escapedValue(program.icon) + "\n"
         "Terminal=false\n"
         "X-GNOME-Autostart-enabled=true\n";
}

std::optional<std::string> writeAutostartEntry(const std::filesystem::path& file,
                                               const AutostartProgram& program) {
  const std::optional<std::string> text = autostartEntryText(program);
  if (!text) return "the program's path holds characters a login entry cannot carry";
  return replaceFileContents(file, *text);
}

std::optional<std::string> removeAutostartEntry(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::remove(file, error);
  if (!error) return std::nullopt;
  return "cannot remove " + file.string() + ": " + error.message();
}

bool autostartEntryExists(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::exists(file, ignored);
}

}  // namespace velmora::host
