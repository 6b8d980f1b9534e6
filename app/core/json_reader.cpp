#include "app/core/json_reader.h"

#include <array>
#include <cctype>
#include <cmath>

namespace velmora {
namespace {

constexpr std::string_view JSON_SPACE = " \t\n\r";

}  // namespace

// Checks a text against the JSON grammar by recursive descent and records its values.
class JsonParser {
 public:
  JsonParser(std::string_view text, RawControls controls) : text_(text), controls_(controls) {}

  std::optional<JsonDocument> parse() {
    // About one value in eight characters of a typical record: most texts need no growth.
    document_.entries_.reserve(text_.size() / 8 + 1);
    skipSpace();
    if (!value(0)) return std::nullopt;
    skipSpace();
    if (position_ != text_.size()) return std::nullopt;
    return std::move(document_);
  }

 private:
  // Far deeper than any stored value; deeper nesting is refused rather than risking the stack.
  static constexpr int DEEPEST = 64;

  bool value(int depth) {
    if (depth > DEEPEST || atEnd()) return false;
    const std::size_t start = position_;
    const std::size_t index = document_.entries_.size();
    document_.entries_.push_back({JsonKind::null, {}, 0});
    const std::optional<JsonKind> kind = read(depth);
    if (!kind) return false;
    document_.entries_[index] = {*kind, text_.substr(start, position_ - start),
                                 document_.entries_.size()};
    return true;
  }

  // Reads the value at the position: its kind, or nothing when it is not JSON.
  std::optional<JsonKind> read(int depth) {
    const auto as = [](bool read, JsonKind kind) {
      return read ? std::optional(kind) : std::nullopt;
    };
    switch (text_[position_]) {
      case '{':
        return as(container('}', depth, true), JsonKind::object);
      case '[':
        return as(container(']', depth, false), JsonKind::array);
      case '"':
        return as(string(), JsonKind::text);
      case 't':
        return as(word("true"), JsonKind::boolean);
      case 'f':
        return as(word("false"), JsonKind::boolean);
      case 'n':
        return as(word("null"), JsonKind::null);
      default:
        return as(number(), JsonKind::number);
    }
  }

  // An object (members named by a string and a colon) or an array, up to `close`.
  bool container(char close, int depth, bool named) {
    ++position_;
    skipSpace();
    if (take(close)) return true;
    do {
      skipSpace();
      if (named) {
        if (!value(depth + 1) || document_.entries_.back().kind != JsonKind::text) return false;
        skipSpace();
        if (!take(':')) return false;
        skipSpace();
      }
      if (!value(depth + 1)) return false;
      skipSpace();
    } while (take(','));
    return take(close);
  }

  bool string() {
    ++position_;
    while (!atEnd()) {
      const auto character = static_cast<unsigned char>(text_[position_++]);
      if (character == '"') return true;
      if (character < 0x20 && controls_ == RawControls::refused) return false;
      if (character != '\\') continue;
      if (atEnd()) return false;
      const char escaped = text_[position_++];
      if (escaped == 'u') {
        for (int digit = 0; digit < 4; ++digit) {
          if (atEnd() || !std::isxdigit(static_cast<unsigned char>(text_[position_++])))
            return false;
        }
      } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
        return false;
      }
    }
    return false;
  }

  // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
  bool number() {
    take('-');
    if (take('0')) {
    } else if (!digits()) {
      return false;
    }
    if (take('.') && !digits()) return false;
    if (take('e') || take('E')) {
      if (!take('+')) take('-');
      if (!digits()) return false;
    }
    return true;
  }

  bool digits() {
    const std::size_t start = position_;
    while (!atEnd() && text_[position_] >= '0' && text_[position_] <= '9') ++position_;
    return position_ > start;
  }

  bool word(std::string_view expected) {
    if (text_.substr(position_, expected.size()) != expected) return false;
    position_ += expected.size();
    return true;
  }

  bool take(char expected) {
    if (atEnd() || text_[position_] != expected) return false;
    ++position_;
    return true;
  }

  void skipSpace() {
    while (!atEnd() && JSON_SPACE.find(text_[position_]) != std::string_view::npos) ++position_;
  }

  bool atEnd() const { return position_ >= text_.size(); }

  std::string_view text_;
  RawControls controls_;
  std::size_t position_ = 0;
  JsonDocument document_;
};

namespace {

std::string_view trimmedSpace(std::string_view text) {
  const std::size_t first = text.find_first_not_of(JSON_SPACE);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(JSON_SPACE) + 1 - first);
}

// Where the array element that starts at `at` ends: the first comma outside strings and
// brackets, the first closing square bracket that closes none of the element's own, or the
// end of the text. Only counts, so no nesting is too deep for it.
std::size_t elementEnd(std::string_view text, std::size_t at) {
  std::size_t squares = 0;
  std::size_t curlies = 0;
  bool inString = false;
  for (; at < text.size(); ++at) {
    const char character = text[at];
    if (inString) {
      if (character == '\\') {
        ++at;
      } else if (character == '"') {
        inString = false;
      }
      continue;
    }
    switch (character) {
      case '"':
        inString = true;
        break;
      case '[':
        ++squares;
        break;
      case '{':
        ++curlies;
        break;
      case ']':
        if (squares == 0) return at;
        --squares;
        break;
      case '}':
        if (curlies > 0) --curlies;
        break;
      case ',':
        if (squares == 0 && curlies == 0) return at;
        break;
      default:
        break;
    }
  }
  return text.size();
}

void appendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::uint32_t hexValue(std::string_view digits) {
  std::uint32_t value = 0;
  for (const char digit : digits) {
    const int nibble = digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10;
    value = value * 16 + static_cast<std::uint32_t>(nibble);
  }
  return value;
}

// The text of a checked JSON string (its quotes included), its escapes decoded. A \u escape
// of half a surrogate pair without its other half gives U+FFFD.
std::string decodeString(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  for (std::size_t at = 1; at + 1 < raw.size(); ++at) {
    if (raw[at] != '\\') {
      out += raw[at];
      continue;
    }
    const char escaped = raw[++at];
    constexpr std::string_view NAMES = "bfnrt";
    constexpr std::string_view VALUES = "\b\f\n\r\t";
    if (const auto named = NAMES.find(escaped); named != std::string_view::npos) {
      out += VALUES[named];
    } else if (escaped != 'u') {
      out += escaped;  // \" \\ and \/
    } else {
      std::uint32_t code = hexValue(raw.substr(at + 1, 4));
      at += 4;
      const bool high = code >= 0xD800 && code < 0xDC00;
      const bool pairs = high && raw.substr(at + 1, 2) == "\\u";
      const std::uint32_t low = pairs ? hexValue(raw.substr(at + 3, 4)) : 0;
      if (low >= 0xDC00 && low < 0xE000) {
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        at += 6;
      } else if (code >= 0xD800 && code < 0xE000) {
        code = 0xFFFD;
      }
      appendUtf8(out, code);
    }
  }
  return out;
}

// The value of a checked JSON number: exact for up to 19 significant digits and a power of
// ten within ±22, and otherwise within a few units in the last place.
double numberValue(std::string_view raw) {
  constexpr std::array<double, 23> EXACT_POWERS = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  std::size_t at = 0;
  const bool negative = raw[at] == '-';
  if (negative) ++at;
  std::uint64_t mantissa = 0;
  int significant = 0;
  long exponent = 0;
  bool fraction = false;
  for (; at < raw.size() && raw[at] != 'e' && raw[at] != 'E'; ++at) {
    if (raw[at] == '.') {
      fraction = true;
      continue;
    }
    if (significant < 19) {
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(raw[at] - '0');
      if (mantissa != 0) ++significant;
      if (fraction) --exponent;
    } else if (!fraction) {
      ++exponent;  // a digit beyond what the mantissa holds
    }
  }
  if (at < raw.size()) {
    ++at;
    const bool down = raw[at] == '-';
    if (raw[at] == '+' || raw[at] == '-') ++at;
    long written = 0;
    for (; at < raw.size() && written < 100000; ++at) written = written * 10 + (raw[at] - '0');
    exponent += down ? -written : written;
  }
  double value = static_cast<double>(mantissa);
  for (; exponent > 22 && value != 0 && std::isfinite(value); exponent -= 22) value *= 1e22;
  for (; exponent < -22 && value != 0; exponent += 22) value /= 1e22;
  if (exponent > 22) exponent = 22;
  if (exponent < -22) exponent = -22;
  value = exponent >= 0 ? value * EXACT_POWERS[static_cast<std::size_t>(exponent)]
                        : value / EXACT_POWERS[static_cast<std::size_t>(-exponent)];
  return negative ? -value : value;
}

}  // namespace

std::optional<JsonDocument> JsonDocument::parse(std::string_view text, RawControls controls) {
  return JsonParser(text, controls).parse();
}

std::optional<std::vector<std::string_view>> splitJsonArray(std::string_view text) {
  std::size_t at = text.find_first_not_of(JSON_SPACE);
  if (at == std::string_view::npos || text[at] != '[') return std::nullopt;
  std::vector<std::string_view> elements;
  while (++at < text.size()) {
    const std::size_t end = elementEnd(text, at);
    const std::string_view element = trimmedSpace(text.substr(at, end - at));
    if (!element.empty()) elements.push_back(element);
    at = end;
    if (at == text.size() || text[at] == ']') break;
  }
  return elements;
}

JsonKind JsonValue::kind() const { return document_->entries_[index_].kind; }

std::string_view JsonValue::raw() const { return document_->entries_[index_].raw; }

std::optional<bool> JsonValue::boolean() const {
  if (kind() != JsonKind::boolean) return std::nullopt;
  return raw() == "true";
}

std::optional<double> JsonValue::number() const {
  if (kind() != JsonKind::number) return std::nullopt;
  return numberValue(raw());
}

std::optional<std::string> JsonValue::text() const {
  if (kind() != JsonKind::text) return std::nullopt;
  return decodeString(raw());
}

std::vector<std::size_t> JsonValue::children() const {
  std::vector<std::size_t> found;
  const auto& entries = document_->entries_;
  if (kind() != JsonKind::array && kind() != JsonKind::object) return found;
  for (std::size_t child = index_ + 1; child < entries[index_].end; child = entries[child].end) {
    found.push_back(child);
  }
  return found;
}

std::vector<JsonValue> JsonValue::elements() const {
  std::vector<JsonValue> found;
  if (kind() != JsonKind::array) return found;
  for (const std::size_t child : children()) found.push_back(JsonValue(*document_, child));
  return found;
}

std::optional<JsonValue> JsonValue::member(std::string_view name) const {
  std::optional<JsonValue> found;
  if (kind() != JsonKind::object) return found;
  const std::vector<std::size_t> inside = children();
  for (std::size_t at = 0; at + 1 < inside.size(); at += 2) {
    if (JsonValue(*document_, inside[at]).text() == name)
      found = JsonValue(*document_, inside[at + 1]);
  }
  return found;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::members() const {
  std::vector<std::pair<std::string, JsonValue>> found;
  if (kind() != JsonKind::object) return found;
  const std::vector<std::size_t> inside = children();
  for (std::size_t at = 0; at + 1 < inside.size(); at += 2) {
    found.emplace_back(*JsonValue(*document_, inside[at]).text(),
                       JsonValue(*document_, inside[at + 1]));
  }
  return found;
}

}  // namespace velmora
