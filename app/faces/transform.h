#pragma once
// Transforms of the display list: the steps (translate, rotate, scale) and the chain of them
// an element carries, held in place so that a drawing made every second allocates none.
#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <variant>

namespace velmora {

struct Translate {
  double x = 0, y = 0;

  friend bool operator==(const Translate&, const Translate&) = default;
};

// A clockwise turn on screen by `degrees` about (cx, cy).
struct Rotate {
  double degrees = 0, cx = 0, cy = 0;

  friend bool operator==(const Rotate&, const Rotate&) = default;
};

// A stretch by x across and y down about the origin; scale(-1, 1) mirrors about the
// vertical axis x = 0, which draws the other one of a pair from the same shapes.
struct Scale {
  double x = 1, y = 1;

  friend bool operator==(const Scale&, const Scale&) = default;
};

using TransformStep = std::variant<Translate, Rotate, Scale>;

// A chain of steps written like an SVG transform list: the last step acts first on the
// element's own coordinates. Empty: no transform. It holds at most CAPACITY steps, the most
// a drawing takes (the mirror of an illustration's pair about an axis off the origin: a
// translate, then a scale); a longer chain does not compile.
class Transform {
 public:
  static constexpr std::size_t CAPACITY = 2;

  constexpr Transform() = default;
  template <std::convertible_to<TransformStep>... Steps>
  requires(sizeof...(Steps) >= 1 && sizeof...(Steps) <= CAPACITY) constexpr Transform(
      Steps... steps)  // implicit: {Rotate{…}} is a transform
      : steps_{TransformStep(steps)...}, size_(sizeof...(Steps)) {}

  constexpr bool empty() const { return size_ == 0; }
  constexpr std::size_t size() const { return size_; }

  TransformStep* begin() { return steps_.data(); }
  TransformStep* end() { return steps_.data() + size_; }
  const TransformStep* begin() const { return steps_.data(); }
  const TransformStep* end() const { return steps_.data() + size_; }
  std::reverse_iterator<const TransformStep*> rbegin() const {
    return std::reverse_iterator(end());
  }
  std::reverse_iterator<const TransformStep*> rend() const {
    return std::reverse_iterator(begin());
  }
  const TransformStep& front() const { return steps_.front(); }
  const TransformStep& operator[](std::size_t index) const { return steps_[index]; }

  // Equal chains: the same steps in the same order.
  friend bool operator==(const Transform& a, const Transform& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::array<TransformStep, CAPACITY> steps_{};
  std::uint8_t size_ = 0;
};

}  // namespace velmora
