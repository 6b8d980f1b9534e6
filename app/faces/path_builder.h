#pragma once
// Builds SVG path data command by command, writing each number through the project's
// formatter at the precision the drawing asks for.
#include <cstdint>
#include <string>

#include "app/faces/display_list.h"
#include "app/core/number_format.h"
#include "app/faces/point.h"

namespace velmora {

enum class ArcSize : std::uint8_t { small, large };
enum class ArcSweep : std::uint8_t { counterClockwise, clockwise };

// Writes "M500 10 A490 490 0 0 1 846.48 153.52 L … Z": each command letter followed by
// its numbers, separated by single spaces. Relative commands (lineBy, quadBy, cubicBy)
// take offsets from the current point.
class PathBuilder {
 public:
  explicit PathBuilder(int decimals = DEFAULT_DECIMALS) : decimals_(decimals) {}

  PathBuilder& moveTo(Point point);
  PathBuilder& lineTo(Point point);
  PathBuilder& quadTo(Point control, Point end);
  PathBuilder& cubicTo(Point control1, Point control2, Point end);
  PathBuilder& arcTo(double rx, double ry, double rotationDegrees, ArcSize size,
                     ArcSweep sweep, Point end);
  PathBuilder& lineBy(Point delta);
  PathBuilder& quadBy(Point control, Point end);
  PathBuilder& cubicBy(Point control1, Point control2, Point end);
  PathBuilder& close();

  const std::string& data() const { return data_; }
  std::string take() { return std::move(data_); }
  Path path() { return Path{take()}; }

 private:
  void command(char letter);
  void number(double value);
  void point(Point point);

  int decimals_;
  std::string data_;
};

}  // namespace velmora
