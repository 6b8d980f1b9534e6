#pragma once
// Reading JSON texts (RFC 8259) in place: a text is checked once, then its values are read
// as views into it, so a record can also be kept exactly as it was stored.
//
//   const auto document = JsonDocument::parse(R"({"scale":1.5,"id":"a"})");
//   document->root().member("scale")->number()  → 1.5
//   document->root().raw()                       → the whole record's text
//
// A stored list can also be read element by element (splitJsonArray), so that one element
// that is not JSON spoils only itself.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

enum class JsonKind : std::uint8_t { null, boolean, number, text, array, object };

class JsonDocument;

// One value of a document; valid while the document and its text are.
class JsonValue {
 public:
  JsonKind kind() const;
  // The value's JSON text as it stands in the document.
  std::string_view raw() const;

  // The value, or nothing when it is of another kind.
  std::optional<bool> boolean() const;
  std::optional<double> number() const;
  std::optional<std::string> text() const;

  // An array's elements in order; none for any other kind.
  std::vector<JsonValue> elements() const;
  // An object's member by name (the last of that name), or nothing.
  std::optional<JsonValue> member(std::string_view name) const;
  // An object's members in order, their names decoded; none for any other kind.
  std::vector<std::pair<std::string, JsonValue>> members() const;

 private:
  friend class JsonDocument;
  JsonValue(const JsonDocument& document, std::size_t index)
      : document_(&document), index_(index) {}
  // The values directly inside an array or object, in order (an object's names included).
  std::vector<std::size_t> children() const;

  const JsonDocument* document_;
  std::size_t index_;
};

// Whether a string may hold control characters as they are, which JSON forbids but careless
// writers leave (a tab pasted into a title).
enum class RawControls : std::uint8_t { refused, taken };

class JsonDocument {
 public:
  // The document of a JSON text, or nothing when the text is not JSON. `text` must outlive
  // the document.
  static std::optional<JsonDocument> parse(std::string_view text,
                                           RawControls controls = RawControls::refused);

  JsonValue root() const { return JsonValue(*this, 0); }

 private:
  friend class JsonValue;
  friend class JsonParser;
  // One value of the text, in the order the text gives them.
  struct Entry {
    JsonKind kind;
    std::string_view raw;
    std::size_t end;  // the index after the value and everything inside it
  };
  std::vector<Entry> entries_;
};

// The texts of the elements of a text that opens an array, without the space around them,
// each to be read on its own (JsonDocument::parse, control characters taken): an element
// that is not JSON, too deep or cut short costs only itself, and ends at the next comma or
// closing bracket outside strings and brackets. Empty elements (a trailing comma) and
// anything after the closing bracket are passed over. Nothing when the text does not open
// with '['. The texts are views into `text`.
std::optional<std::vector<std::string_view>> splitJsonArray(std::string_view text);

}  // namespace velmora
