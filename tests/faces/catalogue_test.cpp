#include "app/faces/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/core/translate.h"

namespace velmora {
namespace {

TEST(Catalogue, EightPacksOf84DialsInPickerOrder) {
  struct Expected {
    const char* id;
    std::size_t dials;
    const char* first;
    const char* last;
  };
  const Expected expected[] = {
      {"core", 5, "classic", "sketch"},
      {"apostles", 12, "apostle-peter", "apostle-matthias"},
      {"festivals", 8, "fest-epiphany", "fest-christmas"},
      {"animals", 23, "animal-lamb", "animal-pig"},
      {"plants", 13, "plant-vine", "plant-burningbush"},
      {"tabernacle", 8, "tab-arkcov", "tab-temple"},
      {"symbols", 8, "sym-crosslatin", "sym-trinityshield"},
      {"creation", 7, "cre-day1", "cre-day7"},
  };
  ASSERT_EQ(allPacks().size(), 8u);
  for (std::size_t i = 0; i < allPacks().size(); ++i) {
    const Pack& pack = allPacks()[i];
    EXPECT_EQ(pack.id, expected[i].id);
    EXPECT_EQ(pack.titleKey, "pack." + pack.id);
    ASSERT_EQ(pack.dials.size(), expected[i].dials) << pack.id;
    EXPECT_EQ(pack.dials.front().id, expected[i].first);
    EXPECT_EQ(pack.dials.back().id, expected[i].last);
    for (const Dial& dial : pack.dials) EXPECT_EQ(dial.packId, pack.id);
  }
}

TEST(Catalogue, IdsAreUniqueAndPicturesCounted) {
  std::set<std::string> ids;
  int illustrated = 0, emblems = 0;
  for (const Pack& pack : allPacks()) {
    for (const Dial& dial : pack.dials) {
      ids.insert(dial.id);
      illustrated += !dial.art.empty();
      emblems += !dial.emblem.empty();
      EXPECT_TRUE(dial.art.empty() || dial.emblem.empty()) << dial.id;
      EXPECT_EQ(dialsById().at(dial.id), &dial);
    }
  }
  EXPECT_EQ(ids.size(), 84u);
  EXPECT_EQ(dialsById().size(), 84u);
  EXPECT_EQ(illustrated, 59);
  EXPECT_EQ(emblems, 20);
}

TEST(Catalogue, KeysFollowEachPacksRule) {
  const Dial& classic = dialById("classic");
  EXPECT_EQ(classic.nameKey, "face.classic");
  EXPECT_EQ(classic.tagKey, "face.classicTag");
  EXPECT_EQ(classic.fixedVerseKey, "");
  const Dial& peter = dialById("apostle-peter");
  EXPECT_EQ(peter.nameKey, "apostle.peter");
  EXPECT_EQ(peter.tagKey, "apostleRole.peter");
  EXPECT_EQ(peter.fixedVerseKey, "apostleVerse.peter");
  EXPECT_EQ(peter.emblem, "keys");
  const Dial& easter = dialById("fest-easter");
  EXPECT_EQ(easter.nameKey, "fest.easter.name");
  EXPECT_EQ(easter.tagKey, "");
  EXPECT_EQ(easter.fixedVerseKey, "festVerse.easter");
  const Dial& day1 = dialById("cre-day1");
  EXPECT_EQ(day1.nameKey, "cre.day1");
  EXPECT_EQ(day1.art, "day1light");
  EXPECT_EQ(day1.fixedVerseKey, "creVerse.day1");
}

// Every name, tag, title and verse of the catalogue has its English text.
TEST(Catalogue, EveryTextIsInTheEnglishTable) {
  const Translator t = makeTranslator("en");
  for (const Pack& pack : allPacks()) {
    EXPECT_NE(t.translate(pack.titleKey), pack.titleKey);
    for (const Dial& dial : pack.dials) {
      EXPECT_NE(t.translate(dial.nameKey), dial.nameKey);
      if (!dial.tagKey.empty()) {
        EXPECT_NE(t.translate(dial.tagKey), dial.tagKey);
      }
      if (!dial.fixedVerseKey.empty()) {
        EXPECT_TRUE(t.translate(dial.fixedVerseKey, returnObjects).member("text").isText()) << dial.id;
      }
    }
  }
  EXPECT_EQ(t.translate(dialById("fest-easter").nameKey), "Easter");
  EXPECT_EQ(t.translate(dialById("animal-whale").nameKey), "The Great Fish");
  EXPECT_EQ(t.translate(allPacks()[7].titleKey), "Seven Days of Creation");
}

TEST(Catalogue, OtherLanguagesNameTheDialsInTheirOwnWords) {
  EXPECT_EQ(makeTranslator("ja").translate(dialById("apostle-peter").nameKey), "ペテロ");
  EXPECT_EQ(makeTranslator("ko").translate(allPacks()[7].titleKey), "창조의 7일");
}

TEST(Catalogue, UnknownIdsGiveTheClassicDial) {
  for (std::string_view id : {"", "nope", "Classic", "apostle-", "peter", "classic "}) {
    EXPECT_EQ(dialById(id).id, "classic") << id;
    EXPECT_EQ(faceStyleFor(id), coreFaceStyle("classic")) << id;
  }
}

TEST(FaceStyleFor, CoreEmblemAndIllustratedDials) {
  for (const FaceStyle& core : faceStyles()) EXPECT_EQ(faceStyleFor(core.key), core);

  const FaceStyle& easter = faceStyleFor("fest-easter");
  FaceStyle expectedEaster = coreFaceStyle("scripture");
  expectedEaster.emblem = "sun";
  expectedEaster.titleKey = "fest.easter.name";
  expectedEaster.fixedVerseKey = "festVerse.easter";
  EXPECT_EQ(easter, expectedEaster);

  const FaceStyle& peter = faceStyleFor("apostle-peter");
  EXPECT_EQ(peter.rings, Rings::thin);
  EXPECT_EQ(peter.emblem, "keys");

  const FaceStyle& lamb = faceStyleFor("animal-lamb");
  const FaceStyle expectedLamb{"scripture", Markers::quarter, Hands::needle, false, Center::verse,
                               Rings::hidden, false, "lamb", "", "animal.lamb", "animalVerse.lamb"};
  EXPECT_EQ(lamb, expectedLamb);
  EXPECT_EQ(faceStyleFor("cre-day1").art, "day1light");
}

TEST(FaceStyles, TheFiveCoreRecords) {
  const FaceStyle expected[] = {
      {"classic", Markers::roman, Hands::baton, true, Center::digitalCross, Rings::normal, false},
      {"minimal", Markers::quarter, Hands::needle, false, Center::cross, Rings::hidden, false},
      {"rest", Markers::none, Hands::needle, false, Center::cross, Rings::hidden, false},
      {"scripture", Markers::ticks, Hands::needle, false, Center::verse, Rings::thin, false},
      {"sketch", Markers::sketch, Hands::sketch, true, Center::digitalCross, Rings::normal, true},
  };
  for (const FaceStyle& style : expected) EXPECT_EQ(coreFaceStyle(style.key), style);
  EXPECT_EQ(coreFaceStyle("unknown").key, "classic");
}

}  // namespace
}  // namespace velmora
