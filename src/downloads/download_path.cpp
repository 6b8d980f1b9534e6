#include "downloads/download_path.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "text/utf8.h"

namespace velmora::host {
namespace {

constexpr std::string_view FALLBACK_NAME = "download";
// An extension longer than this is not one worth keeping when a name is shortened.
constexpr size_t MAX_KEPT_EXTENSION_BYTES = 16;
constexpr int MAX_COPY_NUMBER = 9999;

struct CharacterRange {
  char32_t first, last;
};

// Characters never kept in a saved name: the controls, and the marks, embeddings,
// overrides and isolates that change the direction in which a name is displayed.
constexpr std::array<CharacterRange, 7> REMOVED_CHARACTERS{{
    {0x0000, 0x001F},  // C0 controls
    {0x007F, 0x009F},  // DEL and the C1 controls
    {0x061C, 0x061C},  // Arabic letter mark
    {0x200E, 0x200F},  // left-to-right and right-to-left marks
    {0x202A, 0x202E},  // embeddings and overrides
    {0x2066, 0x2069},  // isolates
    {0xFEFF, 0xFEFF},  // zero-width no-break space (byte order mark)
}};

bool isRemoved(char32_t character) {
  return std::any_of(REMOVED_CHARACTERS.begin(), REMOVED_CHARACTERS.end(),
                     [character](CharacterRange range) {
                       return character >= range.first && character <= range.last;
                     });
}

// Valid UTF-8 without the removed characters.
std::string keptCharacters(std::string_view text) {
  std::string kept;
  for (size_t at = 0; at < text.size();) {
    const size_t length = validUtf8SequenceLength(text, at);
    if (length == 0) {
      ++at;
      continue;
    }
    if (!isRemoved(decodeUtf8Sequence(text, at, length))) kept.append(text, at, length);
    at += length;
  }
  return kept;
}

// The longest prefix of `text` of at most `bytes` bytes that ends on a character boundary.
std::string_view utf8Prefix(std::string_view text, size_t bytes) {
  if (text.size() <= bytes) return text;
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  return text.substr(0, bytes);
}

struct NameParts {
  std::string stem;
  std::string extension;  // with its dot, or empty
};

NameParts splitExtension(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return {name, ""};
  return {name.substr(0, dot), name.substr(dot)};
}

std::string shortened(const std::string& name) {
  if (name.size() <= MAX_DOWNLOAD_NAME_BYTES) return name;
  NameParts parts = splitExtension(name);
  if (parts.extension.size() > MAX_KEPT_EXTENSION_BYTES) {
    return std::string(utf8Prefix(name, MAX_DOWNLOAD_NAME_BYTES));
  }
  return std::string(utf8Prefix(parts.stem, MAX_DOWNLOAD_NAME_BYTES - parts.extension.size())) +
         parts.extension;
}

bool isTaken(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace

std::string safeDownloadName(std::string_view offered) {
  const size_t lastSeparator = offered.find_last_of("/\\");
  if (lastSeparator != std::string_view::npos) offered.remove_prefix(lastSeparator + 1);
  std::string name = keptCharacters(offered);
  const size_t start = name.find_first_not_of(". ");
  name = start == std::string::npos ? std::string() : name.substr(start);
  name = shortened(name);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name.empty() ? std::string(FALLBACK_NAME) : name;
}

std::filesystem::path uniqueDownloadPath(const std::filesystem::path& folder,
                                         std::string_view offered) {
  const std::string name = safeDownloadName(offered);
  const NameParts parts = splitExtension(name);
  std::filesystem::path candidate = folder / name;
  // Past the last copy number the download is refused as a file that exists already.
  for (int copy = 1; copy <= MAX_COPY_NUMBER && isTaken(candidate); ++copy) {
    candidate = folder / (parts.stem + " (" + std::to_string(copy) + ")" + parts.extension);
  }
  return candidate;
}

}  // namespace velmora::host
