#include "app/calendar/verse.h"

#include <optional>

#include "app/core/dates.h"

namespace velmora {
namespace {

// A record whose `text` is a text, as a verse; its `ref` may be missing.
std::optional<Verse> asVerse(const TranslatedValue& record) {
  const TranslatedValue text = record.member("text");
  if (!text.isText()) return std::nullopt;
  return Verse{std::string(text.text()), std::string(record.member("ref").text())};
}

}  // namespace

Verse verseOfDate(CivilDay day, int offset, const TranslatedValue& list) {
  const int length = static_cast<int>(list.size());
  if (length == 0) return {};
  return asVerse(list[static_cast<std::size_t>(rotationIndex(day, offset, length))]).value_or(Verse{});
}

Verse verseForDial(std::string_view fixedVerseKey, CivilDay day, int offset, const Translator& t) {
  if (!fixedVerseKey.empty()) {
    if (auto own = asVerse(t.translate(fixedVerseKey, returnObjects))) return *std::move(own);
  }
  return verseOfDate(day, offset, t.translate("verses", returnObjects));
}

std::string verseShareText(const Verse& verse, const Translator& t) {
  return t.translate("verse.shareText", {{"text", verse.text}, {"ref", verse.ref}});
}

}  // namespace velmora
