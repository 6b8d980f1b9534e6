#pragma once
// The face inside the rings: the disc and everything on it, the prayer marks and the
// hands, each drawn into the dial's display list.
#include <array>
#include <string_view>
#include <vector>

#include "app/calendar/prayer_hours.h"
#include "app/calendar/verse.h"
#include "app/faces/dial_inputs.h"
#include "app/faces/display_list.h"

namespace velmora {

// The face disc of radius faceR with its rim, illustration, markers, emblem, title,
// centre and small verse: one group that reports "face" when tapped.
void drawFace(DisplayList& out, const DialInputs& inputs, double faceR);

// The radius, in faceR, of the emblem at 12 o'clock and of the numerals III, VI and IX:
// inside the prayer marks (0.82 faceR), whose largest mark reaches 0.77 faceR.
inline constexpr double EMBLEM_RADIUS = 0.68;

// The numerals of the roman markers and their angles; no XII: the emblem stands there.
struct HourNumeral {
  double degrees;
  std::string_view text;
};
inline constexpr std::array<HourNumeral, 3> HOUR_NUMERALS{{{90, "III"}, {180, "VI"}, {270, "IX"}}};

// The hour markers of a style, measured inwards from faceR − 8.
void drawMarkers(DisplayList& out, Markers markers, double faceR, const Palette& tc);

// The texts of the face: the title, the centre and the verse (large or small).
void drawFaceTexts(DisplayList& out, const DialInputs& inputs, double faceR);

// One mark of the prayer hours: a 12-hour position and the most urgent state of the
// hours that share it.
struct PrayerMark {
  int position = 0;  // 0 … 11, as on the clock face (0 is 12 o'clock)
  PrayerHourStatus status = PrayerHourStatus::later;

  friend constexpr bool operator==(const PrayerMark&, const PrayerMark&) = default;
};

// The marks of PRAYER_HOURS grouped by hour mod 12, in the order their first hours
// appear; each shows its best-ranked state (now, soon, later, past).
std::vector<PrayerMark> prayerMarks(const LocalDateTime& now);

void drawPrayerMarks(DisplayList& out, const LocalDateTime& now, double faceR, const Palette& tc);

// The hands' angles in degrees clockwise from 12 o'clock.
struct HandAngles {
  double hour = 0, minute = 0, second = 0;
};

HandAngles handAngles(const LocalDateTime& now);

// The hour, minute and (when the style has one) second hand, then the centre boss; taps
// pass through them to the face.
void drawHands(DisplayList& out, const FaceStyle& face, const LocalDateTime& now, double faceR,
               const Palette& tc);

}  // namespace velmora
