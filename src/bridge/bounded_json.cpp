#include "bridge/bounded_json.h"

#include <string>
#include <vector>

namespace velmora::host {
namespace {

using json = nlohmann::json;

// Builds the document from the parser's events, refusing it (which stops the parser) as
// soon as it passes a bound. The containers being filled are kept by address: a container
// receives no value while one inside it is open, so none of them moves meanwhile.
class BoundedBuilder {
 public:
  explicit BoundedBuilder(const JsonBounds& bounds) : bounds_(bounds) {}

  bool null() { return add(nullptr); }
  bool boolean(bool value) { return add(value); }
  bool number_integer(json::number_integer_t value) { return add(value); }
  bool number_unsigned(json::number_unsigned_t value) { return add(value); }
  bool number_float(json::number_float_t value, const std::string&) { return add(value); }
  bool string(std::string& value) { return add(std::move(value)); }
  bool binary(json::binary_t&) { return refuse(JsonRefusal::notJson); }
  bool start_object(std::size_t) { return open(json::object()); }
  bool key(std::string& name) {
    key_ = std::move(name);
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(json::array()); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return refuse(JsonRefusal::notJson);
  }

  std::variant<json, JsonRefusal> result(bool read) {
    if (!read) return refusal_;
    return std::move(root_);
  }

 private:
  bool skipping() const { return skippedDepth_ != 0; }

  // Where the next value goes: nowhere when it is an item after an array's kept ones.
  json* slotForNext() {
    if (open_.empty()) return &root_;
    json& container = *open_.back();
    if (container.is_object()) return &container[key_];
    if (container.size() == bounds_.maxArrayItems) return nullptr;
    return &container.emplace_back();
  }

  bool add(json value) {
    if (skipping()) return true;
    json* slot = slotForNext();
    return !slot || place(*slot, std::move(value));
  }

  bool open(json container) {
    if (++depth_ > bounds_.maxDepth) return refuse(JsonRefusal::tooDeep);
    if (skipping()) return true;
    json* slot = slotForNext();
    if (!slot) {
      skippedDepth_ = depth_;
      return true;
    }
    if (!place(*slot, std::move(container))) return false;
    open_.push_back(slot);
    return true;
  }

  bool place(json& slot, json value) {
    if (++values_ > bounds_.maxValues) return refuse(JsonRefusal::tooManyValues);
    slot = std::move(value);
    return true;
  }

  bool close() {
    if (skippedDepth_ == depth_) {
      skippedDepth_ = 0;
    } else if (!skipping()) {
      open_.pop_back();
    }
    --depth_;
    return true;
  }

  // The parser stops at the first refusal, so there is one.
  bool refuse(JsonRefusal why) {
    refusal_ = why;
    return false;
  }

  const JsonBounds& bounds_;
  json root_;
  std::vector<json*> open_;
  std::string key_;
  std::size_t depth_ = 0;
  std::size_t skippedDepth_ = 0;  // the depth of the item being left out, 0 when none is
  std::size_t values_ = 0;
  JsonRefusal refusal_ = JsonRefusal::notJson;
};

}  // namespace

std::variant<json, JsonRefusal> readBoundedJson(std::string_view text, const JsonBounds& bounds) {
  BoundedBuilder builder(bounds);
  const bool read = json::sax_parse(text.begin(), text.end(), &builder);
  return builder.result(read);
}

}  // namespace velmora::host
