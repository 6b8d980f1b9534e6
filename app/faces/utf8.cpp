#include "app/faces/utf8.h"

namespace velmora {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

struct SequenceStart {
  std::size_t length;  // 0: not a lead byte
  char32_t bits;
  char32_t smallest;  // the smallest code point of this length (shorter forms are invalid)
};

SequenceStart sequenceStart(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2, lead & 0x1Fu, 0x80};
  if (lead >= 0xE0 && lead <= 0xEF) return {3, lead & 0x0Fu, 0x800};
  if (lead >= 0xF0 && lead <= 0xF4) return {4, lead & 0x07u, 0x10000};
  return {0, 0, 0};
}

}  // namespace

char32_t nextCodePoint(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset]);
  if (lead < 0x80) {
    ++offset;
    return lead;
  }
  const SequenceStart start = sequenceStart(lead);
  if (start.length == 0 || offset + start.length > text.size()) {
    ++offset;
    return REPLACEMENT;
  }
  char32_t value = start.bits;
  for (std::size_t i = 1; i < start.length; ++i) {
    const auto byte = static_cast<unsigned char>(text[offset + i]);
    if ((byte & 0xC0) != 0x80) {
      ++offset;
      return REPLACEMENT;
    }
    value = (value << 6) | (byte & 0x3Fu);
  }
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (value < start.smallest || value > 0x10FFFF || surrogate) {
    ++offset;
    return REPLACEMENT;
  }
  offset += start.length;
  return value;
}

}  // namespace velmora
