/*
 * Expands compact tables of short ids and pictures into the full list of dials, with their ids,
 * text keys and face styles. Each pack has one rule row, from which makeDial forms a dial's
 * strings; styleOf then picks its look. Everything is built once, on the first call to an
 * accessor, and kept from then on. Lookups by id go through two maps over the same dials, and an
 * unknown id falls back to the first dial rather than failing.
 */
#include "app/faces/catalogue.h"

#include <array>
#include <span>

namespace velmora {
namespace {

// A dial of a pack: its short id and its picture (an emblem kind or an art key).
struct DialEntry {
  std::string_view shortId;
  // For an art pack this must equal a key that findArtDrawing knows, since an unknown key finds no
  // drawing.
  std::string_view picture;
};

// Decides which Dial field receives the entry's picture; with none, makeDial sets neither emblem
// nor art.
enum class Picture : std::uint8_t { none, emblem, art };

// How a pack forms its dials' ids and keys from their short ids.
struct PackRule {
  std::string_view id;
  // Keeps ids apart when packs share a short id: palm is both a festival and a plant, giving
  // fest-palm and plant-palm.
  std::string_view idPrefix;
  std::string_view nameNamespace;  // nameKey = nameNamespace + "." + short id + nameSuffix
  std::string_view nameSuffix;
  std::string_view tagNamespace;  // tagKey = tagNamespace + "." + short id + tagSuffix
  std::string_view tagSuffix;     // (empty namespace: no tag line)
  std::string_view verseNamespace;  // empty: no verse of its own
  Picture picture;
  std::span<const DialEntry> dials;
};

constexpr DialEntry CORE[] = {{"classic", ""}, {"minimal", ""}, {"rest", ""}, {"scripture", ""},
                              {"sketch", ""}};

constexpr DialEntry APOSTLES[] = {
    {"peter", "keys"},         {"andrew", "saltire"},   {"jamesGreater", "shell"},
    {"john", "chalice"},       {"philip", "breadcross"}, {"bartholomew", "knife"},
    {"thomas", "square"},      {"matthew", "purse"},    {"jamesLess", "saw"},
    {"thaddaeus", "boat"},     {"simon", "fish"},       {"matthias", "axe"},
};

constexpr DialEntry FESTIVALS[] = {
    {"epiphany", "star"}, {"ash", "cross"},    {"palm", "leaf"},       {"goodfri", "cross"},
    {"easter", "sun"},    {"ascension", "star"}, {"pentecost", "flame"}, {"christmas", "star"},
};

constexpr DialEntry ANIMALS[] = {
    {"lamb", "lamb"},       {"dove", "dove"},         {"lion", "lion"},         {"fish", "fish"},
    {"eagle", "eagle"},     {"deer", "deer"},         {"ox", "ox"},             {"donkey", "donkey"},
    {"rooster", "rooster"}, {"camel", "camel"},       {"serpent", "serpent"},   {"whale", "whale"},
    {"ram", "ram"},         {"horse", "horse"},       {"goat", "goat"},         {"owl", "owl"},
    {"raven", "raven"},     {"butterfly", "butterfly"}, {"elephant", "elephant"}, {"rabbit", "rabbit"},
    {"peacock", "peacock"}, {"ark", "ark"},           {"pig", "pig"},
};

constexpr DialEntry PLANTS[] = {
    {"vine", "vine"},       {"olive", "olive"},           {"wheat", "wheat"},
    {"fig", "fig"},         {"lily", "lily"},             {"mustard", "mustard"},
    {"palm", "palm"},       {"cedar", "cedar"},           {"pomegranate", "pomegranate"},
    {"thorns", "thorns"},   {"almond", "almond"},         {"treeoflife", "treeoflife"},
    {"burningbush", "burningbush"},
};

constexpr DialEntry TABERNACLE[] = {
    {"arkcov", "arkcov"}, {"menorah", "menorah"}, {"incense", "incense"}, {"showbread", "showbread"},
    {"laver", "laver"},   {"tablets", "tablets"}, {"shofar", "shofar"},   {"temple", "temple"},
};

constexpr DialEntry SYMBOLS[] = {
    {"crosslatin", "crosslatin"},     {"ichthys", "ichthys"},       {"chirho", "chirho"},
    {"alphaomega", "alphaomega"},     {"anchor", "anchor"},         {"chalicebread", "chalicebread"},
    {"loavesfish", "loavesfish"},     {"trinityshield", "trinityshield"},
};

// The only dials whose art key differs from their short id.
constexpr DialEntry CREATION[] = {
    {"day1", "day1light"}, {"day2", "day2firmament"}, {"day3", "day3land"}, {"day4", "day4lights"},
    {"day5", "day5fishbirds"}, {"day6", "day6beasts"}, {"day7", "day7rest"},
};

// Row order is the order of allPacks. The first row's first dial is also the fallback of dialById,
// so moving either changes what an unknown id shows.
constexpr PackRule PACK_RULES[] = {
    {"core", "", "face", "", "face", "Tag", "", Picture::none, CORE},
    {"apostles", "apostle-", "apostle", "", "apostleRole", "", "apostleVerse", Picture::emblem,
     APOSTLES},
    {"festivals", "fest-", "fest", ".name", "", "", "festVerse", Picture::emblem, FESTIVALS},
    {"animals", "animal-", "animal", "", "", "", "animalVerse", Picture::art, ANIMALS},
    {"plants", "plant-", "plant", "", "", "", "plantVerse", Picture::art, PLANTS},
    {"tabernacle", "tab-", "tab", "", "", "", "tabVerse", Picture::art, TABERNACLE},
    {"symbols", "sym-", "sym", "", "", "", "symVerse", Picture::art, SYMBOLS},
    {"creation", "cre-", "cre", "", "", "", "creVerse", Picture::art, CREATION},
};

std::string joined(std::string_view first, std::string_view second, std::string_view third = {}) {
  std::string text(first);
  text += second;
  text += third;
  return text;
}

Dial makeDial(const PackRule& pack, const DialEntry& entry) {
  const std::string_view shortId = entry.shortId;
  Dial dial;
  dial.id = joined(pack.idPrefix, shortId);
  dial.packId = std::string(pack.id);
  // The inner joined returns a temporary that lives until the whole statement ends, so the outer
  // call can view it. For the festival ash the result is fest.ash.name.
  dial.nameKey = joined(pack.nameNamespace, ".", joined(shortId, pack.nameSuffix));
  if (!pack.tagNamespace.empty()) {
    dial.tagKey = joined(pack.tagNamespace, ".", joined(shortId, pack.tagSuffix));
  }
  if (!pack.verseNamespace.empty()) dial.fixedVerseKey = joined(pack.verseNamespace, ".", shortId);
  if (pack.picture == Picture::emblem) dial.emblem = std::string(entry.picture);
  if (pack.picture == Picture::art) dial.art = std::string(entry.picture);
  return dial;
}

// Core dials take the style stored under their own id, art dials get a fixed style with hidden
// rings, and the emblem dials left over start from the scripture style. The test on art relies on
// makeDial filling it only for art packs.
FaceStyle styleOf(const Dial& dial) {
  if (dial.packId == "core") return coreFaceStyle(dial.id);
  if (!dial.art.empty()) {
    // Values are matched to FaceStyle's members by position, so their order here must follow the
    // declaration.
    return {"scripture", Markers::quarter, Hands::needle, false, Center::verse, Rings::hidden,
            false,       dial.art,         "",            dial.nameKey,        dial.fixedVerseKey};
  }
  FaceStyle style = coreFaceStyle("scripture");
  style.emblem = dial.emblem;
  style.titleKey = dial.nameKey;
  style.fixedVerseKey = dial.fixedVerseKey;
  return style;
}

// Map keys are views of the id strings inside packs, so changing an id or reallocating the dials
// would break both maps.
struct Catalogue {
  std::vector<Pack> packs;
  std::map<std::string_view, const Dial*> dials;
  std::map<std::string_view, FaceStyle> styles;
};

const Catalogue& catalogue() {
  static const Catalogue instance = [] {
    Catalogue built;
    for (const PackRule& rule : PACK_RULES) {
      Pack pack{std::string(rule.id), joined("pack.", rule.id), {}};
      for (const DialEntry& entry : rule.dials) pack.dials.push_back(makeDial(rule, entry));
      built.packs.push_back(std::move(pack));
    }
    // The maps point into the packs, which never change after this.
    for (const Pack& pack : built.packs) {
      for (const Dial& dial : pack.dials) {
        built.dials.emplace(dial.id, &dial);
        built.styles.emplace(dial.id, styleOf(dial));
      }
    }
    // Returning built leaves the dials where they are: moving a vector hands over its buffer, so
    // pointers into it stay valid.
    return built;
  }();
  return instance;
}

}  // namespace

const std::vector<Pack>& allPacks() { return catalogue().packs; }

const std::map<std::string_view, const Dial*>& dialsById() { return catalogue().dials; }

const Dial& dialById(std::string_view id) {
  const auto& dials = catalogue().dials;
  const auto found = dials.find(id);
  return found != dials.end() ? *found->second : catalogue().packs.front().dials.front();
}

const FaceStyle& faceStyleFor(std::string_view id) {
  const auto& styles = catalogue().styles;
  // Resolving through dialById first gives an unknown id the fallback dial's style. Each dial got
  // a style when the catalogue was built, so this search always succeeds.
  const auto found = styles.find(dialById(id).id);
  return found->second;
}

}  // namespace velmora
