#include <cstdint>
#include <string>

#include "app/calendar/verse.h"
#include "app/core/localized_date.h"
#include "app/faces/face_drawing.h"
#include "app/faces/text_fit.h"

namespace velmora {
namespace {

void appendTwoDigits(std::string& out, int value) {
  out += static_cast<char>('0' + value / 10 % 10);
  out += static_cast<char>('0' + value % 10);
}

// 07:05: the present hours and minutes.
std::string clockText(const LocalDateTime& now) {
  std::string text;
  appendTwoDigits(text, now.hour);
  text += ':';
  appendTwoDigits(text, now.minute);
  return text;
}

// 4/20/2025 · Sunday: the viewed date as the language writes it, with the weekday's full name.
std::string dateLine(CivilDay day, const Translator& t) {
  return localizedDate(day, t) + " · " + localizedWeekday(day, t);
}

Element faceText(double y, std::string text, double fontSize, const std::string& colour,
                 FontWeight weight, double letterSpacing = 0) {
  return {Text{500, y, std::move(text), fontSize, weight, letterSpacing}, Paint{.fill = colour}};
}

void drawTitle(DisplayList& out, const DialInputs& inputs, double faceR) {
  const bool illustrated = !inputs.face.art.empty();
  const double y = illustrated ? 500 + 0.2 * faceR : 500 - 0.12 * faceR;
  out.push_back(faceText(y, inputs.t.translate(inputs.face.titleKey), 0.11 * faceR, inputs.tc.gold,
                         FontWeight::bold, 1));
}

void drawDigitalTime(DisplayList& out, const DialInputs& inputs, double faceR) {
  out.push_back(faceText(500 - 0.3 * faceR, clockText(inputs.now), 0.15 * faceR, inputs.tc.gold,
                         FontWeight::semibold, 1));
  out.push_back(faceText(500 - 0.14 * faceR, dateLine(inputs.viewDate, inputs.t), 0.075 * faceR,
                         inputs.tc.inkFaint, FontWeight::regular, 2));
}

// Which way a verse of more lines grows from where a single line stands: down, or up, so
// that its reference keeps its place above the VI numeral.
enum class VerseGrowth : std::uint8_t { down, up };

// How a verse is set: where its first line stands, the step between lines, its type,
// and the gap and type of its reference; all in units of faceR.
struct VerseSetting {
  double top, lineStep, textSize;
  const std::string& textColour;
  FontWeight textWeight;
  double refGap, refSize;
  VerseGrowth growth = VerseGrowth::down;
};

void drawVerse(DisplayList& out, const Verse& verse, const VerseSetting& setting,
               const Palette& tc, double faceR) {
  if (verse.text.empty()) return;
  const std::vector<std::string> lines = splitVerseLines(verse.text);
  const double step = setting.lineStep * faceR;
  const double raised = setting.growth == VerseGrowth::up ? static_cast<double>(lines.size() - 1) * step : 0;
  const double top = 500 + setting.top * faceR - raised;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out.push_back(faceText(top + static_cast<double>(i) * step, lines[i],
                           setting.textSize * faceR, setting.textColour, setting.textWeight));
  }
  out.push_back(faceText(top + static_cast<double>(lines.size()) * step + setting.refGap * faceR,
                         verse.ref, setting.refSize * faceR, tc.gold, FontWeight::regular, 1));
}

}  // namespace

void drawFaceTexts(DisplayList& out, const DialInputs& inputs, double faceR) {
  const FaceStyle& face = inputs.face;
  const Palette& tc = inputs.tc;
  if (!face.titleKey.empty()) drawTitle(out, inputs, faceR);
  if (face.center == Center::digitalCross) drawDigitalTime(out, inputs, faceR);
  if (!inputs.layers.verse) return;
  const Verse verse = verseForDial(face.fixedVerseKey, inputs.viewDate, inputs.verseOffset, inputs.t);
  if (face.center == Center::verse) {
    drawVerse(out, verse, {0.42, 0.078, 0.06, tc.ink, FontWeight::medium, 0.01, 0.046}, tc, faceR);
  } else {
    const VerseGrowth growth = face.markers == Markers::roman ? VerseGrowth::up : VerseGrowth::down;
    drawVerse(out, verse, {0.46, 0.066, 0.05, tc.inkDim, FontWeight::regular, 0.008, 0.04, growth},
              tc, faceR);
  }
}

}  // namespace velmora
