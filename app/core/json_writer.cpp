#include "app/core/json_writer.h"

#include <cmath>

#include "app/core/number_format.h"

namespace velmora {

void JsonWriter::beforeValue() {
  if (!out_.empty() && out_.back() != '{' && out_.back() != '[' && out_.back() != ':') out_ += ',';
}

JsonWriter& JsonWriter::open(char bracket) {
  beforeValue();
  out_ += bracket;
  return *this;
}

JsonWriter& JsonWriter::close(char bracket) {
  out_ += bracket;
  return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
  beforeValue();
  appendString(name);
  out_ += ':';
  return *this;
}

JsonWriter& JsonWriter::text(std::string_view value) {
  beforeValue();
  appendString(value);
  return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
  beforeValue();
  out_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::number(double value) {
  beforeValue();
  if (std::isfinite(value)) {
    appendNumber(out_, value, 6);
  } else {
    out_ += "null";
  }
  return *this;
}

JsonWriter& JsonWriter::integer(std::int64_t value) {
  beforeValue();
  out_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::raw(std::string_view json) {
  beforeValue();
  out_ += json;
  return *this;
}

void JsonWriter::appendString(std::string_view value) {
  constexpr char HEX[] = "0123456789abcdef";
  out_ += '"';
  for (const char character : value) {
    const auto code = static_cast<unsigned char>(character);
    if (character == '"' || character == '\\') {
      out_ += '\\';
      out_ += character;
    } else if (code < 0x20) {
      out_ += "\\u00";
      out_ += HEX[code >> 4];
      out_ += HEX[code & 0xF];
    } else {
      out_ += character;
    }
  }
  out_ += '"';
}

}  // namespace velmora
