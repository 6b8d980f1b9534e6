#pragma once
// The stored forms of the store's fields, all text: the storage keys, and the JSON of the
// layers, the illustration placements and the reminders. Reading is lenient: a value that
// cannot be read gives nothing, and the caller keeps what it has.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/calendar/reminder.h"
#include "app/store/app_state.h"

namespace velmora {

namespace storage_keys {
inline constexpr std::string_view THEME = "theme";
inline constexpr std::string_view FACE = "face";
inline constexpr std::string_view ART_XFORMS = "artXforms";
inline constexpr std::string_view LAYERS = "layers";
inline constexpr std::string_view RANDOM_FACE = "randomFace";
inline constexpr std::string_view RANDOM_FACE_DATE = "randomFaceDate";
inline constexpr std::string_view CHOSEN_FACE = "chosenFace";
inline constexpr std::string_view REMINDERS = "reminders";
inline constexpr std::string_view CHURCH_CALENDAR = "churchCalendar";
inline constexpr std::string_view HEMISPHERE = "hemisphere";
}  // namespace storage_keys

// {"season":false,"month":true,…}
std::string layersText(const Layers& layers);
// The stored members that are booleans, over `defaults`; nothing unless a JSON object.
std::optional<Layers> readLayers(std::string_view text, const Layers& defaults);

// {"<dial id>":{"scale":1,"offX":0,"offY":0},…}
std::string artXformsText(const ArtXforms& placements);
// The entries that are objects, their members that are numbers (the others keep the
// defaults), taken as stored, without clamping; nothing unless a JSON object.
std::optional<ArtXforms> readArtXforms(std::string_view text);

// [{"id":…,"title":…,"date":…,"time":…,"repeat":…,"notify":…},…]
std::string remindersText(const std::vector<Reminder>& reminders);
// Element by element (readReminders); nothing unless the text opens an array.
std::optional<std::vector<Reminder>> readStoredReminders(std::string_view text);

// "1" or "0".
std::string_view randomFaceText(bool on);

}  // namespace velmora
