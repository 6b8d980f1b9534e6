#pragma once
// The verse of the day: a list of 31 verses (the catalogue's `verses`) rotating by the
// day of the year, and the verse a dial prints, which may be the dial's own.
#include <string>
#include <string_view>

#include "app/core/civil_day.h"
#include "app/core/translate.h"

namespace velmora {

// A verse of Scripture and its reference in the language's own style.
struct Verse {
  std::string text;
  std::string ref;

  friend bool operator==(const Verse&, const Verse&) = default;
};

// The entry of `list` (an array of {text, ref}) at rotationIndex(day, offset, its length);
// an empty verse when the list is not an array of such records.
Verse verseOfDate(CivilDay day, int offset, const TranslatedValue& list);

// The verse a dial prints: the record under the dial's `fixedVerseKey` when that key gives
// a record with a text, otherwise the daily verse of `day` and `offset` in t's language.
// An empty key means the dial has no verse of its own.
Verse verseForDial(std::string_view fixedVerseKey, CivilDay day, int offset, const Translator& t);

// The message handed to the platform's share facility: the text, then the reference after
// the language's dash ("… — Ps 23:1", "……——诗篇 23:1").
std::string verseShareText(const Verse& verse, const Translator& t);

}  // namespace velmora
