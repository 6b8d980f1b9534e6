#include "app/faces/face_style.h"

namespace velmora {

const std::array<FaceStyle, 5>& faceStyles() {
  static const std::array<FaceStyle, 5> styles{{
      {"classic", Markers::roman, Hands::baton, true, Center::digitalCross, Rings::normal, false},
      {"minimal", Markers::quarter, Hands::needle, false, Center::cross, Rings::hidden, false},
      {"rest", Markers::none, Hands::needle, false, Center::cross, Rings::hidden, false},
      {"scripture", Markers::ticks, Hands::needle, false, Center::verse, Rings::thin, false},
      {"sketch", Markers::sketch, Hands::sketch, true, Center::digitalCross, Rings::normal, true},
  }};
  return styles;
}

const FaceStyle& coreFaceStyle(std::string_view key) {
  for (const FaceStyle& style : faceStyles()) {
    if (style.key == key) return style;
  }
  return faceStyles()[0];
}

}  // namespace velmora
