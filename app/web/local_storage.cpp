#include "app/web/local_storage.h"

#include <emscripten.h>

#include <cstdlib>

namespace velmora::web {
namespace {

// What readStoredItem found.
enum ReadAnswer : int { FOUND = 0, ABSENT = 1, UNREADABLE = 2 };

// Sets *copy to a malloc'ed copy of the stored text when it is found.
EM_JS(int, readStoredItem, (const char* key, int keyLength, char** copy), {
  try {
    const value = localStorage.getItem(UTF8ToString(key, keyLength));
    if (value === null) return 1;
    const size = lengthBytesUTF8(value) + 1;
    const text = _malloc(size);
    stringToUTF8(value, text, size);
    HEAPU32[copy >> 2] = text;
    return 0;
  } catch (unavailable) {
    return 2;
  }
});

// Whether the browser kept the value.
EM_JS(bool, writeStoredItem, (const char* key, int keyLength, const char* value, int valueLength), {
  try {
    localStorage.setItem(UTF8ToString(key, keyLength), UTF8ToString(value, valueLength));
    return true;
  } catch (refused) {
    return false;
  }
});

EM_JS(bool, removeStoredItem, (const char* key, int keyLength), {
  try {
    localStorage.removeItem(UTF8ToString(key, keyLength));
    return true;
  } catch (refused) {
    return false;
  }
});

int length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

StorageRead LocalStorage::getItem(std::string_view key) {
  char* copy = nullptr;
  switch (readStoredItem(key.data(), length(key), &copy)) {
    case FOUND: {
      std::string value(copy);
      std::free(copy);
      return {std::move(value)};
    }
    case ABSENT:
      return {};
    default:
      return StorageRead::unreadable();
  }
}

bool LocalStorage::setItem(std::string_view key, std::string_view value) {
  return writeStoredItem(key.data(), length(key), value.data(), length(value));
}

bool LocalStorage::removeItem(std::string_view key) {
  return removeStoredItem(key.data(), length(key));
}

}  // namespace velmora::web
