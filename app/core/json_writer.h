#pragma once
// Writing compact JSON texts: values are appended in order, and the writer puts the commas
// and colons between them.
//
//   JsonWriter json;
//   json.beginObject().key("scale").number(1.5).key("id").text("a").endObject();
//   json.take()  → {"scale":1.5,"id":"a"}
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

class JsonWriter {
 public:
  JsonWriter& beginObject() { return open('{'); }
  JsonWriter& endObject() { return close('}'); }
  JsonWriter& beginArray() { return open('['); }
  JsonWriter& endArray() { return close(']'); }
  // The name of the object's next member.
  JsonWriter& key(std::string_view name);

  JsonWriter& text(std::string_view value);
  JsonWriter& boolean(bool value);
  // Up to six decimals, as every number of the program is written; null when not finite.
  JsonWriter& number(double value);
  // A whole number in full, however large (an instant in milliseconds, say).
  JsonWriter& integer(std::int64_t value);
  // A value that is already JSON text, written as it stands.
  JsonWriter& raw(std::string_view json);

  std::string take() { return std::move(out_); }

 private:
  // Puts the comma before a value or a name that follows another in the same array or
  // object: whatever does not follow an opening bracket or a name's colon.
  void beforeValue();
  JsonWriter& open(char bracket);
  JsonWriter& close(char bracket);
  void appendString(std::string_view value);

  std::string out_;
};

}  // namespace velmora
