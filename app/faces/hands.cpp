#include "app/faces/face_drawing.h"
#include "app/faces/geometry.h"
#include "app/core/number_format.h"

namespace velmora {
namespace {

// Widths in canvas units, tails in units of faceR.
struct HandSet {
  double hourWidth, minuteWidth, secondWidth;
  double hourTail, minuteTail;
};

HandSet handSet(Hands hands) {
  switch (hands) {
    case Hands::baton: return {7, 4.5, 1.6, 0.14, 0.18};
    case Hands::needle: return {4, 2.5, 1.6, 0.06, 0.08};
    case Hands::sketch: return {6, 4, 2, 0.14, 0.18};
  }
  return {7, 4.5, 1.6, 0.14, 0.18};
}

struct HandShape {
  double length, tail, width;
  const std::string& colour;
  double angle;
  double sketchSeed;
};

// A hand pointing up from the tail's end to its tip, turned about the centre.
Element hand(const HandShape& shape, Hands hands) {
  const double fromY = DIAL_CENTER.y + shape.tail;
  const double toY = DIAL_CENTER.y - shape.length;
  const bool sketched = hands == Hands::sketch;
  Shape stroke = sketched ? Shape{Path{sketchLinePath(DIAL_CENTER.x, fromY, DIAL_CENTER.x, toY,
                                                      shape.sketchSeed, 2)}}
                          : Shape{Line{DIAL_CENTER.x, fromY, DIAL_CENTER.x, toY}};
  return {std::move(stroke),
          Paint{.fill = sketched ? "none" : "",
                .stroke = shape.colour,
                .strokeWidth = shape.width,
                .strokeLinecap = LineCap::round},
          {Rotate{roundTo(shape.angle, 2), DIAL_CENTER.x, DIAL_CENTER.y}},
          std::nullopt,
          Taps::passThrough};
}

Element boss(double radius, const std::string& colour) {
  return {Circle{DIAL_CENTER.x, DIAL_CENTER.y, radius}, Paint{.fill = colour}, {}, std::nullopt,
          Taps::passThrough};
}

}  // namespace

HandAngles handAngles(const LocalDateTime& now) {
  const double seconds = now.second + now.millisecond / 1000.0;
  const double minutes = now.minute + seconds / 60;
  return {.hour = 30 * ((now.hour % 12) + minutes / 60), .minute = 6 * minutes, .second = 6 * seconds};
}

void drawHands(DisplayList& out, const FaceStyle& face, const LocalDateTime& now, double faceR,
               const Palette& tc) {
  const HandSet set = handSet(face.hands);
  const HandAngles angles = handAngles(now);
  out.push_back(hand({0.52 * faceR, set.hourTail * faceR, set.hourWidth, tc.ink, angles.hour, 7.2},
                     face.hands));
  out.push_back(hand({0.78 * faceR, set.minuteTail * faceR, set.minuteWidth, tc.ink, angles.minute, 9.4},
                     face.hands));
  if (face.secondHand) {
    out.push_back(hand({0.86 * faceR, 0.24 * faceR, set.secondWidth, tc.red, angles.second, 13.6},
                       face.hands));
  }
  out.push_back(boss(0.045 * faceR, tc.gold));
  out.push_back(boss(0.018 * faceR, tc.bg));
}

}  // namespace velmora
