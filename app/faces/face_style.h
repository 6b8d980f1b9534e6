#pragma once
// FaceStyle: how one dial is drawn (markers, hands, centre, rings, picture, title, verse),
// and the five core styles.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// The hour markers: 60 ticks with III, VI, IX; 12 ticks; four ticks; 12 hand-drawn
// ticks; none.
enum class Markers : std::uint8_t { roman, ticks, quarter, sketch, none };
// The hand set: thick straight, thin straight, hand-drawn.
enum class Hands : std::uint8_t { baton, needle, sketch };
// What the centre shows: digital time and date, nothing more, or the verse.
enum class Center : std::uint8_t { digitalCross, cross, verse };
// The ring bands at full width, at 0.62 of it, or none.
enum class Rings : std::uint8_t { normal, thin, hidden };

struct FaceStyle {
  std::string key;  // "classic", "minimal", "rest", "scripture" or "sketch"
  Markers markers = Markers::roman;
  Hands hands = Hands::baton;
  bool secondHand = true;
  Center center = Center::digitalCross;
  Rings rings = Rings::normal;
  bool sketch = false;  // hand-drawn bezel and face rim
  std::string art{};            // ArtView key; empty: no illustration
  std::string emblem{};         // Glyph kind at 12 o'clock; empty: "cross"
  std::string titleKey{};       // translation key of the name written on the face
  std::string fixedVerseKey{};  // translation key of the dial's own verse

  friend bool operator==(const FaceStyle&, const FaceStyle&) = default;
};

// The five core styles: classic, minimal, rest, scripture, sketch.
const std::array<FaceStyle, 5>& faceStyles();

// The core style with this key; "classic" for a key that is not one.
const FaceStyle& coreFaceStyle(std::string_view key);

}  // namespace velmora
