#pragma once
// A point of the canvas, in canvas units, y downwards.

namespace velmora {

struct Point {
  double x = 0, y = 0;

  friend constexpr bool operator==(const Point&, const Point&) = default;
};

}  // namespace velmora
