#include "app/faces/unit_path.h"

#include <optional>

#include "app/faces/path_builder.h"

namespace velmora {
namespace {

// Reads the numbers and command letters of a path text one at a time.
class PathReader {
 public:
  explicit PathReader(std::string_view text) : text_(text) {}

  // The next command letter, or none at the end or before a number.
  std::optional<char> command() {
    skipSeparators();
    if (position_ >= text_.size()) return std::nullopt;
    const char c = text_[position_];
    if (c == '-' || c == '.' || (c >= '0' && c <= '9')) return std::nullopt;
    ++position_;
    return c;
  }

  // The next number: an optional minus sign, digits, an optional fraction.
  std::optional<double> number() {
    skipSeparators();
    std::size_t at = position_;
    const bool negative = at < text_.size() && text_[at] == '-';
    if (negative) ++at;
    double value = 0;
    double scale = 1;
    bool anyDigit = false;
    bool fraction = false;
    for (; at < text_.size(); ++at) {
      const char c = text_[at];
      if (c == '.' && !fraction) {
        fraction = true;
      } else if (c >= '0' && c <= '9') {
        anyDigit = true;
        value = value * 10 + (c - '0');
        if (fraction) scale *= 10;
      } else {
        break;
      }
    }
    if (!anyDigit) return std::nullopt;
    position_ = at;
    value /= scale;
    return negative ? -value : value;
  }

  bool atEnd() {
    skipSeparators();
    return position_ >= text_.size();
  }

 private:
  void skipSeparators() {
    while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == ',')) {
      ++position_;
    }
  }

  std::string_view text_;
  std::size_t position_ = 0;
};

// Reads the operands of one command and writes it through a builder that places it.
class PathPlacer {
 public:
  PathPlacer(std::string_view text, Point origin, double unit, int decimals)
      : reader_(text), out_(Placement{origin, unit}, decimals) {}

  std::string run() {
    char current = 0;
    while (!reader_.atEnd()) {
      if (const std::optional<char> letter = reader_.command()) {
        current = *letter;
        if (current == 'Z' || current == 'z') {
          out_.close();
          current = 0;  // a number right after Z is not understood
          continue;
        }
      }
      if (!placeOne(current)) break;
    }
    return out_.take();
  }

 private:
  std::optional<Point> point() {
    const auto u = reader_.number();
    const auto v = reader_.number();
    if (!u || !v) return std::nullopt;
    return Point{*u, *v};
  }

  // Places one command with its operands; false when the text does not continue validly.
  bool placeOne(char command) {
    switch (command) {
      case 'M': {
        const auto p = point();
        if (p) out_.moveTo(*p);
        return p.has_value();
      }
      case 'L': {
        const auto p = point();
        if (p) out_.lineTo(*p);
        return p.has_value();
      }
      case 'Q': {
        const auto c = point();
        const auto p = point();
        if (c && p) out_.quadTo(*c, *p);
        return c && p;
      }
      case 'C': {
        const auto c1 = point();
        const auto c2 = point();
        const auto p = point();
        if (c1 && c2 && p) out_.cubicTo(*c1, *c2, *p);
        return c1 && c2 && p;
      }
      case 'A': return placeArc();
      case 'l': {
        const auto d = point();
        if (d) out_.lineBy(*d);
        return d.has_value();
      }
      case 'q': {
        const auto c = point();
        const auto d = point();
        if (c && d) out_.quadBy(*c, *d);
        return c && d;
      }
      case 'c': {
        const auto c1 = point();
        const auto c2 = point();
        const auto d = point();
        if (c1 && c2 && d) out_.cubicBy(*c1, *c2, *d);
        return c1 && c2 && d;
      }
      default: return false;
    }
  }

  bool placeArc() {
    const auto rx = reader_.number();
    const auto ry = reader_.number();
    const auto rotation = reader_.number();
    const auto large = reader_.number();
    const auto sweep = reader_.number();
    const auto end = point();
    if (!rx || !ry || !rotation || !large || !sweep || !end) return false;
    out_.arcTo(*rx, *ry, *rotation, *large != 0 ? ArcSize::large : ArcSize::small,
               *sweep != 0 ? ArcSweep::clockwise : ArcSweep::counterClockwise, *end);
    return true;
  }

  PathReader reader_;
  PathBuilder out_;
};

}  // namespace

std::string placeUnitPath(std::string_view unitPath, Point origin, double unit, int decimals) {
  return PathPlacer(unitPath, origin, unit, decimals).run();
}

}  // namespace velmora
