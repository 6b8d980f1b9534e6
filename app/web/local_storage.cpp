#include "app/web/local_storage.h"

#include <emscripten.h>

#include <cstdlib>

namespace velmora::web {
namespace {

// A malloc'ed copy of the stored text, or 0 when it is absent or storage is unavailable.
EM_JS(char*, readStoredItem, (const char* key, int keyLength), {
  try {
    const value = localStorage.getItem(UTF8ToString(key, keyLength));
    if (value === null) return 0;
    const size = lengthBytesUTF8(value) + 1;
    const copy = _malloc(size);
    stringToUTF8(value, copy, size);
    return copy;
  } catch (unavailable) {
    return 0;
  }
});

EM_JS(void, writeStoredItem, (const char* key, int keyLength, const char* value, int valueLength), {
  try {
    localStorage.setItem(UTF8ToString(key, keyLength), UTF8ToString(value, valueLength));
  } catch (refused) {
    // Storage full or switched off: the write is dropped.
  }
});

EM_JS(void, removeStoredItem, (const char* key, int keyLength), {
  try {
    localStorage.removeItem(UTF8ToString(key, keyLength));
  } catch (refused) {
  }
});

int length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

std::optional<std::string> LocalStorage::getItem(std::string_view key) {
  char* copy = readStoredItem(key.data(), length(key));
  if (copy == nullptr) return std::nullopt;
  std::string value(copy);
  std::free(copy);
  return value;
}

void LocalStorage::setItem(std::string_view key, std::string_view value) {
  writeStoredItem(key.data(), length(key), value.data(), length(value));
}

void LocalStorage::removeItem(std::string_view key) { removeStoredItem(key.data(), length(key)); }

}  // namespace velmora::web
