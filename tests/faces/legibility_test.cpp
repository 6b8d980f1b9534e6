// Whether every dial reads as drawn: with every layer on, for every dial, in the default,
// a dark and a light theme, in all nine languages, through a year of months, weekdays and
// prayer states, no two ring labels overlap, no label leaves its band or slips under the
// face disc, nothing is drawn over the emblem at 12 o'clock, the texts on the face (its
// name, the verse and its reference, the numerals) neither meet one another nor reach the
// hour markers, and no text comes within a numeral's line.
//
// Text is measured with the advances of the page's font (DejaVu Sans, the system-ui face
// of the machines the page runs on), centred on its point as the page centres it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/core/language.h"
#include "app/core/palette.h"
#include "app/core/translate.h"
#include "app/faces/band_layout.h"
#include "app/faces/catalogue.h"
#include "app/faces/dial_view.h"
#include "app/faces/face_drawing.h"
#include "app/faces/geometry.h"
#include "app/faces/utf8.h"
#include "dial_inspection.h"

namespace velmora {
namespace {

// Advances of the capitals A–Z and the digits 0–9 in 1/2048 em, regular and bold.
constexpr std::array<int, 26> REGULAR_CAPITALS{1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,
                                               604,  1343, 1141, 1767, 1532, 1612, 1235, 1612, 1423,
                                               1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403};
constexpr std::array<int, 26> BOLD_CAPITALS{1585, 1561, 1503, 1700, 1399, 1399, 1681, 1714, 762,
                                            762,  1587, 1305, 2038, 1714, 1741, 1501, 1741, 1577,
                                            1475, 1397, 1663, 1585, 2259, 1579, 1483, 1485};
constexpr int REGULAR_DIGIT = 1303;
constexpr int BOLD_DIGIT = 1425;
constexpr double UNITS_PER_EM = 2048;
constexpr double CAP_HEIGHT = 0.729;  // capitals and digits, in em
// The font's ascent and descent together, in em: the line a text's accents, descenders and
// ideographs may fill, centred on its point by the central baseline.
constexpr double LINE_HEIGHT = 1.164;
constexpr double OTHER_ADVANCE = 0.62;  // lower case and punctuation, near enough

double advance(char32_t c, bool bold) {
  if (c >= U'A' && c <= U'Z') {
    return (bold ? BOLD_CAPITALS : REGULAR_CAPITALS)[static_cast<std::size_t>(c - U'A')] / UNITS_PER_EM;
  }
  if (c >= U'0' && c <= U'9') return (bold ? BOLD_DIGIT : REGULAR_DIGIT) / UNITS_PER_EM;
  return c >= 0x1100 ? 1.0 : OTHER_ADVANCE;  // Hangul, kana and ideographs are an em wide
}

// A rectangle turned by `degrees` about its centre.
struct Box {
  Point centre;
  double halfWidth = 0, halfHeight = 0, degrees = 0;
  std::string what;
  double fontSize = 0;  // texts only
};

// A text's box grown to its whole line.
Box lineOf(Box text) {
  text.halfHeight = LINE_HEIGHT * text.fontSize / 2;
  return text;
}

// An affine map (x' = a x + c y + e, y' = b x + d y + f) built from display-list steps.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0, degrees = 0;

  Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  Affine then(const Affine& inner) const {  // this ∘ inner
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f,
            degrees + inner.degrees};
  }
};

Affine stepMap(const TransformStep& step) {
  if (const auto* move = std::get_if<Translate>(&step)) return {1, 0, 0, 1, move->x, move->y, 0};
  if (const auto* scale = std::get_if<Scale>(&step)) return {scale->x, 0, 0, scale->y, 0, 0, 0};
  const auto& turn = std::get<Rotate>(step);
  const double r = turn.degrees * M_PI / 180, cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, turn.cx - cs * turn.cx + sn * turn.cy, turn.cy - sn * turn.cx - cs * turn.cy,
          turn.degrees};
}

Affine elementMap(const Affine& outer, const Element& element) {
  Affine map = outer;
  for (const TransformStep& step : element.transform) map = map.then(stepMap(step));
  return map;
}

std::optional<Box> boxOf(const Element& element, const Affine& map) {
  if (const auto* text = std::get_if<Text>(&element.shape)) {
    const bool bold = text->fontWeight >= FontWeight::semibold;
    double width = 0;
    int count = 0;
    for (std::size_t offset = 0; offset < text->content.size(); ++count) {
      width += advance(nextCodePoint(text->content, offset), bold) * text->fontSize;
    }
    width += text->letterSpacing * std::max(0, count - 1);
    return Box{map.apply({text->x, text->y}), width / 2, CAP_HEIGHT * text->fontSize / 2, map.degrees,
               text->content, text->fontSize};
  }
  if (const auto* rect = std::get_if<Rect>(&element.shape)) {
    return Box{map.apply({rect->x + rect->width / 2, rect->y + rect->height / 2}), rect->width / 2,
               rect->height / 2, map.degrees, "pill"};
  }
  if (const auto* circle = std::get_if<Circle>(&element.shape)) {
    return Box{map.apply({circle->cx, circle->cy}), circle->r, circle->r, 0, "circle"};
  }
  return std::nullopt;
}

// Separating axes of two turned rectangles: they overlap unless one axis parts them.
bool overlap(const Box& one, const Box& two) {
  const auto axes = [](const Box& box) {
    const double r = box.degrees * M_PI / 180;
    return std::array<Point, 2>{Point{std::cos(r), std::sin(r)}, Point{-std::sin(r), std::cos(r)}};
  };
  const auto reach = [&](const Box& box, Point axis) {
    const auto own = axes(box);
    return box.halfWidth * std::abs(own[0].x * axis.x + own[0].y * axis.y) +
           box.halfHeight * std::abs(own[1].x * axis.x + own[1].y * axis.y);
  };
  for (const Box* box : {&one, &two}) {
    for (Point axis : axes(*box)) {
      const double gap = std::abs((two.centre.x - one.centre.x) * axis.x + (two.centre.y - one.centre.y) * axis.y);
      if (gap >= reach(one, axis) + reach(two, axis)) return false;
    }
  }
  return true;
}

// The nearest and farthest distance of a box from the dial's centre.
std::pair<double, double> radialReach(const Box& box) {
  const double r = box.degrees * M_PI / 180;
  const Point u{std::cos(r), std::sin(r)}, v{-std::sin(r), std::cos(r)};
  const Point rel{DIAL_CENTER.x - box.centre.x, DIAL_CENTER.y - box.centre.y};
  const double along = std::clamp(rel.x * u.x + rel.y * u.y, -box.halfWidth, box.halfWidth);
  const double across = std::clamp(rel.x * v.x + rel.y * v.y, -box.halfHeight, box.halfHeight);
  const double nearest = std::hypot(rel.x - along * u.x - across * v.x, rel.y - along * u.y - across * v.y);
  double farthest = 0;
  for (double s : {-1.0, 1.0}) {
    for (double t : {-1.0, 1.0}) {
      farthest = std::max(farthest, std::hypot(box.centre.x + s * box.halfWidth * u.x + t * box.halfHeight * v.x - DIAL_CENTER.x,
                                               box.centre.y + s * box.halfWidth * u.y + t * box.halfHeight * v.y - DIAL_CENTER.y));
    }
  }
  return {nearest, farthest};
}

std::optional<RingLayer> ringOf(PickType type) {
  switch (type) {
    case PickType::season: return RingLayer::season;
    case PickType::month: return RingLayer::month;
    case PickType::date:
    case PickType::fest: return RingLayer::date;
    case PickType::week: return RingLayer::week;
    default: return std::nullopt;
  }
}

// What a dial draws, sorted: ring labels (texts, pills, feast circles) by ring, the
// texts of the face, and the prayer marks.
struct Drawn {
  std::array<std::vector<Box>, 4> ringLabels;
  std::vector<Box> ringTexts;  // the texts alone, each with its ring
  std::vector<RingLayer> ringTextRings;
  std::vector<Box> faceTexts;
  std::vector<std::size_t> numerals;  // which of the face texts are hour numerals
  std::vector<Box> prayerMarks;
};

bool isHourNumeral(const Element& element) {
  const auto* text = std::get_if<Text>(&element.shape);
  return text && std::any_of(HOUR_NUMERALS.begin(), HOUR_NUMERALS.end(),
                             [text](const HourNumeral& numeral) { return numeral.text == text->content; });
}

void collect(const DisplayList& list, const Affine& outer, std::optional<PickType> pick, Drawn& drawn) {
  for (const Element& element : list) {
    const Affine map = elementMap(outer, element);
    const std::optional<PickType> own = element.pick ? std::optional(element.pick->type) : pick;
    if (const auto* group = std::get_if<Group>(&element.shape)) {
      collect(group->children, map, own, drawn);
      continue;
    }
    if (!own) continue;
    const std::optional<Box> box = boxOf(element, map);
    if (!box) continue;
    const bool isText = std::holds_alternative<Text>(element.shape);
    if (const std::optional<RingLayer> ring = ringOf(*own)) {
      drawn.ringLabels[static_cast<std::size_t>(*ring)].push_back(*box);
      if (isText) {
        drawn.ringTexts.push_back(*box);
        drawn.ringTextRings.push_back(*ring);
      }
    } else if (*own == PickType::face && isText) {
      if (isHourNumeral(element)) drawn.numerals.push_back(drawn.faceTexts.size());
      drawn.faceTexts.push_back(*box);
    } else if (*own == PickType::prayer) {
      drawn.prayerMarks.push_back(*box);
    }
  }
}

std::string where(const Box& box) {
  return "\"" + box.what + "\" at (" + std::to_string(box.centre.x) + ", " + std::to_string(box.centre.y) + ")";
}

constexpr double TOLERANCE = 0.25;  // canvas units: rounding of the drawn numbers

// The longest hour marker reaches this far in from the face's edge (faceR − 8 − 0.11 faceR).
double markersInnerRadius(const FaceStyle& face, double faceR) {
  constexpr double MARKER_INSET = 8, LONGEST_MARKER = 0.11;
  return face.markers == Markers::none ? faceR : faceR - MARKER_INSET - LONGEST_MARKER * faceR;
}

void expectLegible(const DisplayList& list, const FaceStyle& face, const BandLayout& layout,
                   const std::string& context) {
  Drawn drawn;
  collect(list, Affine{}, std::nullopt, drawn);
  // No two labels of different rings meet, nor two labels of one ring.
  for (std::size_t one = 0; one < 4; ++one) {
    for (std::size_t two = one; two < 4; ++two) {
      for (const Box& a : drawn.ringLabels[one]) {
        for (const Box& b : drawn.ringLabels[two]) {
          if (&a == &b) continue;
          const bool sameLabel = std::hypot(a.centre.x - b.centre.x, a.centre.y - b.centre.y) < 1e-6;
          if (one == two && sameLabel) continue;  // a label and its own pill or circle
          EXPECT_FALSE(overlap(a, b)) << context << ": " << where(a) << " meets " << where(b);
        }
      }
    }
  }
  // Every ring text stays within its band, and so outside the face disc.
  for (std::size_t i = 0; i < drawn.ringTexts.size(); ++i) {
    const Box& text = drawn.ringTexts[i];
    const Band& band = *layout.band(drawn.ringTextRings[i]);
    const auto [nearest, farthest] = radialReach(text);
    EXPECT_GE(nearest, band.in - TOLERANCE) << context << ": " << where(text) << " leaves its band inwards";
    EXPECT_LE(farthest, band.out + TOLERANCE) << context << ": " << where(text) << " leaves its band outwards";
  }
  for (const auto& ring : drawn.ringLabels) {
    for (const Box& label : ring) {
      EXPECT_GE(radialReach(label).first, layout.faceR - TOLERANCE)
          << context << ": the face disc covers " << where(label);
    }
  }
  // The emblem's square stays clear.
  const double halfSize = 0.07 * layout.faceR;
  const Box emblem{{DIAL_CENTER.x, DIAL_CENTER.y - EMBLEM_RADIUS * layout.faceR}, halfSize, halfSize, 0, "emblem"};
  for (const std::vector<Box>* boxes : {&drawn.faceTexts, &drawn.prayerMarks}) {
    for (const Box& box : *boxes) EXPECT_FALSE(overlap(box, emblem)) << context << ": " << where(box) << " on the emblem";
  }
  // The face's texts stand clear of each other and inside the hour markers.
  const double inner = markersInnerRadius(face, layout.faceR);
  for (std::size_t one = 0; one < drawn.faceTexts.size(); ++one) {
    const Box& text = drawn.faceTexts[one];
    EXPECT_LE(radialReach(text).second, inner + TOLERANCE) << context << ": " << where(text) << " reaches the hour markers";
    for (std::size_t two = one + 1; two < drawn.faceTexts.size(); ++two) {
      EXPECT_FALSE(overlap(text, drawn.faceTexts[two])) << context << ": " << where(text) << " meets " << where(drawn.faceTexts[two]);
    }
  }
  // A numeral stands alone on its line: the other texts' lines, descenders and accents
  // included, keep out of it.
  for (const std::size_t numeral : drawn.numerals) {
    for (std::size_t other = 0; other < drawn.faceTexts.size(); ++other) {
      if (other == numeral) continue;
      EXPECT_FALSE(overlap(lineOf(drawn.faceTexts[numeral]), lineOf(drawn.faceTexts[other])))
          << context << ": " << where(drawn.faceTexts[other]) << " comes into the line of "
          << where(drawn.faceTexts[numeral]);
    }
  }
}

// The numerals' check has numerals to look at: the roman face's three.
TEST(Legibility, TheNumeralsOfTheRomanFaceAreChecked) {
  const Layers everything{true, true, true, true, true, true};
  const CivilDay day{2026, 0, 31};
  const DialInputs inputs{{paletteFor("volcanic"), makeTranslator("en"), faceStyleFor("classic"), everything, day},
                          momentOn(day, 10, 10)};
  Drawn drawn;
  collect(DialView(inputs), Affine{}, std::nullopt, drawn);
  EXPECT_EQ(drawn.numerals.size(), HOUR_NUMERALS.size());
}

TEST(Legibility, EveryDialWithEveryLayerInEveryThemeAndLanguage) {
  const Layers everything{true, true, true, true, true, true};
  // Times that show each state at 12 o'clock: now, soon, later, past.
  constexpr std::array<std::array<int, 2>, 4> TIMES{{{12, 5}, {11, 50}, {7, 0}, {23, 50}}};
  for (const char* themeKey : {"volcanic", "midnight", "ivory"}) {
    const Palette& tc = paletteFor(themeKey);
    for (const LanguageName& language : LANGUAGE_NAMES) {
      const Translator t = makeTranslator(language.code);
      for (const Pack& pack : allPacks()) {
        for (const Dial& dial : pack.dials) {
          const FaceStyle& face = faceStyleFor(dial.id);
          const BandLayout& layout = cachedBands(everything, face.rings);
          // Every month (and so every month pill) and, over them, every weekday and
          // months of 28 to 31 days.
          for (int month = 0; month < 12; ++month) {
            const CivilDay day{2026, month, 1 + 2 * month};
            const auto& time = TIMES[static_cast<std::size_t>(month % 4)];
            const DialInputs inputs{{tc, t, face, everything, day},
                                    momentOn(day, time[0], time[1])};
            const std::string context = dial.id + " " + themeKey + " " + std::string(language.code) + " month " + std::to_string(month + 1);
            expectLegible(DialView(inputs), face, layout, context);
            if (HasFailure()) return;  // one dial's faults are enough to read
          }
        }
      }
    }
  }
}

// The year of months above shows twelve of the 31 daily verses: every one of them, in every
// language, on each face that shows the day's verse.
TEST(Legibility, EveryDailyVerseInEveryLanguage) {
  const Layers everything{true, true, true, true, true, true};
  const Palette& tc = paletteFor("volcanic");
  const CivilDay day{2026, 0, 31};  // the first verse of the list
  for (const LanguageName& language : LANGUAGE_NAMES) {
    const Translator t = makeTranslator(language.code);
    for (const Pack& pack : allPacks()) {
      for (const Dial& dial : pack.dials) {
        const FaceStyle& face = faceStyleFor(dial.id);
        if (!face.fixedVerseKey.empty()) continue;
        const BandLayout& layout = cachedBands(everything, face.rings);
        for (int offset = 0; offset < 31; ++offset) {
          const DialInputs inputs{{tc, t, face, everything, day, offset}, momentOn(day, 10, 10)};
          expectLegible(DialView(inputs), face, layout,
                        dial.id + " " + std::string(language.code) + " verse " + std::to_string(offset));
        }
      }
    }
  }
}

}  // namespace
}  // namespace velmora
