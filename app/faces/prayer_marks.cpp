#include <algorithm>

#include "app/faces/face_drawing.h"
#include "app/faces/geometry.h"
#include "app/faces/glyph.h"

namespace velmora {
namespace {

// The most urgent state wins a shared position: now, then soon, later, past.
int rank(PrayerHourStatus status) {
  switch (status) {
    case PrayerHourStatus::now: return 0;
    case PrayerHourStatus::soon: return 1;
    case PrayerHourStatus::later: return 2;
    case PrayerHourStatus::past: return 3;
  }
  return 3;
}

Element disc(Point at, double radius, const std::string& colour, double opacity = 1) {
  return {Circle{at.x, at.y, radius}, Paint{.fill = colour, .opacity = opacity}};
}

void drawMark(DisplayList& shapes, PrayerHourStatus status, Point at, double faceR,
              const Palette& tc) {
  switch (status) {
    case PrayerHourStatus::now:
      shapes.push_back(disc(at, 0.05 * faceR, tc.gold, 0.16));
      Glyph(shapes, "flame", at.x, at.y - 0.005 * faceR, 0.06 * faceR, tc.gold);
      break;
    case PrayerHourStatus::soon:
      shapes.push_back(disc(at, 0.042 * faceR, tc.gold, 0.18));
      shapes.push_back(disc(at, 0.017 * faceR, tc.gold));
      break;
    case PrayerHourStatus::past: shapes.push_back(disc(at, 0.013 * faceR, tc.goldDim, 0.42)); break;
    case PrayerHourStatus::later:
      shapes.push_back({Circle{at.x, at.y, 0.015 * faceR},
                        Paint{.fill = "none", .stroke = tc.goldDim, .strokeWidth = 1.4, .opacity = 0.7}});
      break;
  }
}

}  // namespace

std::vector<PrayerMark> prayerMarks(const LocalDateTime& now) {
  std::vector<PrayerMark> marks;
  for (const PrayerHour& hour : PRAYER_HOURS) {
    const int position = hour.hour % 12;
    const PrayerHourStatus status = prayerHourStatus(hour.hour, now);
    auto mark = std::find_if(marks.begin(), marks.end(),
                             [&](const PrayerMark& m) { return m.position == position; });
    if (mark == marks.end()) {
      marks.push_back({position, status});
    } else if (rank(status) < rank(mark->status)) {
      mark->status = status;
    }
  }
  return marks;
}

void drawPrayerMarks(DisplayList& out, const LocalDateTime& now, double faceR, const Palette& tc) {
  for (const PrayerMark& mark : prayerMarks(now)) {
    const Point at = polarPoint(0.82 * faceR, mark.position / 12.0 * 360);
    out.push_back({Group{}, {}, {}, PickEvent{PickType::prayer}});
    drawMark(std::get<Group>(out.back().shape).children, mark.status, at, faceR, tc);
  }
}

}  // namespace velmora
