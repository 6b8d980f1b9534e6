#pragma once
// The dial's geometry helpers. The canvas is 1000 × 1000 units with the dial centre at
// (500, 500); angles are degrees clockwise from 12 o'clock. The sketch helpers make the
// hand-drawn wobble from fixed seeds, so a sketch face looks the same on every redraw.
#include <string>

#include "app/faces/point.h"

namespace velmora {

inline constexpr Point DIAL_CENTER{500, 500};

// The point at `radius` from the dial centre in the direction `degrees`.
Point polarPoint(double radius, double degrees);

// Path data of the ring piece between radii rIn and rOut from angle a0 clockwise to a1
// (a1 may be smaller than a0, or exceed 360). Numbers to 2 decimals.
std::string ringSectorPath(double rOut, double rIn, double a0, double a1);

// Path data of an open arc round the dial centre that is a circle for every practical
// purpose; only ever stroked.
std::string circlePath(double radius);

// A deterministic wobble in [−amplitude, amplitude): the same seed always gives the same
// value.
double jitter(double seed, double amplitude);

// Path data of a hand-drawn line: one quadratic curve whose control point is the
// midpoint moved by the jitter of `seed`. Numbers to 1 decimal.
std::string sketchLinePath(double x1, double y1, double x2, double y2, double seed,
                           double amplitude = 3);

// Path data of a hand-drawn circle round the dial centre: 25 points joined by straight
// lines, each at a jittered radius, not closed. Numbers to 1 decimal.
std::string sketchCirclePath(double radius, double seed, double amplitude = 5);

}  // namespace velmora
