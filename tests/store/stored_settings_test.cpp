// The stored forms round-trip: what is written reads back as the same value.
#include "app/store/stored_settings.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(StoredSettings, WrittenFormsReadBackUnchanged) {
  const Layers layers{.season = true, .date = true, .verse = true};
  EXPECT_EQ(readLayers(layersText(layers), DEFAULT_LAYERS), layers);

  const ArtXforms placements{{"lamb", {1.25, -0.5, 0.125}}, {"olive", {0.5, 0.3, -0.2}}};
  EXPECT_EQ(readArtXforms(artXformsText(placements)), placements);

  const std::vector<Reminder> reminders{
      {.id = "m1", .title = "Pray 🙏 for \"family\"\n", .date = "9999-12-31", .time = "23:59",
       .repeat = "yearly", .notify = false},
      {.id = "m2", .title = "صلاة", .date = "1583-01-01"}};
  EXPECT_EQ(readStoredReminders(remindersText(reminders)), reminders);
  EXPECT_EQ(readStoredReminders("[]"), std::vector<Reminder>{});
}

}  // namespace
}  // namespace velmora
