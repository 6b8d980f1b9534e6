#include "app/store/app_store.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/calendar/notifications.h"
#include "app/core/date_text.h"
#include "app/faces/catalogue.h"
#include "app/store/church_year_theme.h"
#include "app/store/stored_settings.h"

namespace velmora {
namespace {

template <class Value>
void applyIfGiven(const std::optional<Value>& given, Value& target) {
  if (given) target = *given;
}

// Every dial id, in catalogue order.
std::vector<std::string_view> allDialIds() {
  std::vector<std::string_view> ids;
  for (const Pack& pack : allPacks()) {
    for (const Dial& dial : pack.dials) ids.push_back(dial.id);
  }
  return ids;
}

}  // namespace

ArtXform placementOf(const AppState& state, std::string_view dialId) {
  const auto found = state.artXforms->find(dialId);
  return found == state.artXforms->end() ? ArtXform{} : clampedArtXform(found->second);
}

template <class Change>
void AppStore::update(Change&& change) {
  state_.update([&change, this](AppState& state) {
    std::forward<Change>(change)(state);
    state.shownTheme = shownThemeOn(state.themeKey, state.today, state.churchCalendar);
    state.hemisphere = hemisphereFor(state.hemisphereChoice, zone_);
  });
}

AppStore::AppStore(StoreServices services)
    : services_(std::move(services)), zone_(services_.localTime.zoneName()) {
  update([this](AppState& state) { state.today = presentDay(); });
  languageWatch_ = services_.language.observe([this] {
    if (anyUntitledNotifies(*state().reminders)) rescheduleReminders();
  });
}

CivilDay AppStore::presentDay() const {
  return localDay(services_.clock.nowMs(), services_.localTime);
}

void AppStore::setTheme(std::string_view key) {
  update([key](AppState& state) { state.themeKey = std::string(key); });
  services_.storage.setItem(storage_keys::THEME, key);
}

void AppStore::setChurchCalendar(ChurchCalendar calendar) {
  update([calendar](AppState& state) { state.churchCalendar = calendar; });
  services_.storage.setItem(storage_keys::CHURCH_CALENDAR, churchCalendarKey(calendar));
}

void AppStore::setHemisphereChoice(HemisphereChoice choice) {
  update([choice](AppState& state) { state.hemisphereChoice = choice; });
  services_.storage.setItem(storage_keys::HEMISPHERE, hemisphereChoiceKey(choice));
}

void AppStore::setFace(std::string_view dialId) {
  const bool keepAsChosen = state().randomFace;
  update([dialId, keepAsChosen](AppState& state) {
    state.faceKey = std::string(dialId);
    if (keepAsChosen) state.chosenFace = state.faceKey;
  });
  services_.storage.setItem(storage_keys::FACE, dialId);
  if (keepAsChosen) services_.storage.setItem(storage_keys::CHOSEN_FACE, dialId);
}

void AppStore::setArtXform(const ArtXformChange& change) {
  const AppState& current = state();
  const auto found = current.artXforms->find(current.faceKey);
  ArtXform placement = found == current.artXforms->end() ? ArtXform{} : found->second;
  applyIfGiven(change.scale, placement.scale);
  applyIfGiven(change.offX, placement.offX);
  applyIfGiven(change.offY, placement.offY);
  ArtXforms placements = *current.artXforms;
  placements.insert_or_assign(current.faceKey, clampedArtXform(placement));
  update([&placements](AppState& state) { state.artXforms = std::move(placements); });
  services_.storage.setItem(storage_keys::ART_XFORMS, artXformsText(*state().artXforms));
}

void AppStore::resetArtXform() {
  ArtXforms placements = *state().artXforms;
  if (const auto found = placements.find(state().faceKey); found != placements.end()) {
    placements.erase(found);
  }
  update([&placements](AppState& state) { state.artXforms = std::move(placements); });
  services_.storage.setItem(storage_keys::ART_XFORMS, artXformsText(*state().artXforms));
}

void AppStore::toggleLayer(std::string_view layer) {
  const auto field = std::find_if(LAYER_FIELDS.begin(), LAYER_FIELDS.end(),
                                  [layer](const LayerField& known) { return known.name == layer; });
  if (field == LAYER_FIELDS.end()) return;
  update([member = field->member](AppState& state) {
    state.layers.*member = !(state.layers.*member);
  });
  services_.storage.setItem(storage_keys::LAYERS, layersText(state().layers));
}

void AppStore::setViewDate(std::int64_t instantMs) {
  const CivilDay day = localDay(instantMs, services_.localTime);
  const CivilDay today = presentDay();
  update([day, today](AppState& state) {
    state.today = today;
    state.viewDate = day == today ? std::nullopt : std::optional<CivilDay>(day);
  });
}

void AppStore::setRandomFace(bool on) {
  const AppState& current = state();
  const bool turningOn = on && !current.randomFace;
  const bool turningOff = !on && current.randomFace;
  // A chosen face that names no dial (a damaged stored value) leaves the face as it is.
  const std::string restored =
      turningOff && dialsById().contains(current.chosenFace) ? current.chosenFace : "";
  update([turningOn, turningOff, &restored, on](AppState& state) {
    if (turningOn) state.chosenFace = state.faceKey;
    if (turningOff) state.chosenFace.clear();
    if (!restored.empty()) state.faceKey = restored;
    state.randomFace = on;
  });
  services_.storage.setItem(storage_keys::RANDOM_FACE, randomFaceText(on));
  if (turningOn) services_.storage.setItem(storage_keys::CHOSEN_FACE, state().chosenFace);
  if (turningOff) services_.storage.removeItem(storage_keys::CHOSEN_FACE);
  if (!restored.empty()) services_.storage.setItem(storage_keys::FACE, restored);
  if (on) maybeRotateFace();
}

void AppStore::maybeRotateFace() {
  const AppState& current = state();
  if (!current.randomFace) return;
  const std::string today = formatIsoDate(presentDay());
  if (!current.randomFaceDate.empty() && current.randomFaceDate == today) return;

  std::vector<std::string_view> candidates = allDialIds();
  if (candidates.empty()) return;
  if (candidates.size() > 1) std::erase(candidates, std::string_view(current.faceKey));
  const double draw = services_.random ? services_.random() : 0;
  const double index = std::floor((std::isfinite(draw) ? std::clamp(draw, 0.0, 1.0) : 0) *
                                  static_cast<double>(candidates.size()));
  const std::string_view picked =
      candidates[std::min(candidates.size() - 1, static_cast<std::size_t>(index))];

  update([picked, &today](AppState& state) {
    state.faceKey = std::string(picked);
    state.randomFaceDate = today;
  });
  services_.storage.setItem(storage_keys::FACE, picked);
  services_.storage.setItem(storage_keys::RANDOM_FACE_DATE, today);
}

void AppStore::addReminder(Reminder reminder) {
  std::vector<Reminder> reminders = *state().reminders;
  reminders.push_back(std::move(reminder));
  update([&reminders](AppState& state) { state.reminders = std::move(reminders); });
  saveReminders();
}

void AppStore::updateReminder(std::string_view id, const ReminderChange& change) {
  std::vector<Reminder> reminders = *state().reminders;
  const auto found = std::find_if(reminders.begin(), reminders.end(),
                                  [id](const Reminder& reminder) { return reminder.id == id; });
  if (found != reminders.end()) {
    applyIfGiven(change.title, found->title);
    applyIfGiven(change.date, found->date);
    applyIfGiven(change.time, found->time);
    applyIfGiven(change.repeat, found->repeat);
    applyIfGiven(change.notify, found->notify);
    found->stored.reset();  // changed: written in full from now on
  }
  update([&reminders](AppState& state) { state.reminders = std::move(reminders); });
  saveReminders();
}

void AppStore::deleteReminder(std::string_view id) {
  std::vector<Reminder> reminders = *state().reminders;
  std::erase_if(reminders, [id](const Reminder& reminder) { return reminder.id == id; });
  update([&reminders](AppState& state) { state.reminders = std::move(reminders); });
  saveReminders();
}

void AppStore::saveReminders() {
  const std::vector<Reminder>& reminders = *state().reminders;
  services_.storage.setItem(storage_keys::REMINDERS, remindersText(reminders));
  rescheduleReminders();
}

void AppStore::rescheduleReminders() {
  rescheduleNotifications(*state().reminders, services_.language.translator(),
                          services_.notifications, services_.clock.nowMs(), services_.localTime);
}

void AppStore::loadPersistedSettings() {
  StorageBackend& storage = services_.storage;
  // Absent and empty values are skipped alike.
  const auto stored = [&storage](std::string_view key) -> std::optional<std::string> {
    std::optional<std::string> value = storage.getItem(key).value;
    if (value && value->empty()) return std::nullopt;
    return value;
  };
  const std::optional<std::string> randomFace = stored(storage_keys::RANDOM_FACE);
  const std::optional<std::string> randomFaceDate = stored(storage_keys::RANDOM_FACE_DATE);
  const std::optional<std::string> chosenFace = stored(storage_keys::CHOSEN_FACE);
  const std::optional<std::string> theme = stored(storage_keys::THEME);
  const std::optional<std::string> face = stored(storage_keys::FACE);
  std::optional<ArtXforms> placements;
  if (const auto text = stored(storage_keys::ART_XFORMS)) placements = readArtXforms(*text);
  std::optional<std::vector<Reminder>> reminders;
  if (const auto text = stored(storage_keys::REMINDERS)) reminders = readStoredReminders(*text);
  std::optional<Layers> layers;
  if (const auto text = stored(storage_keys::LAYERS)) layers = readLayers(*text, DEFAULT_LAYERS);
  std::optional<ChurchCalendar> churchCalendar;
  if (const auto key = stored(storage_keys::CHURCH_CALENDAR)) churchCalendar = churchCalendarOfKey(*key);
  std::optional<HemisphereChoice> hemisphereChoice;
  if (const auto key = stored(storage_keys::HEMISPHERE)) hemisphereChoice = hemisphereChoiceOfKey(*key);

  const bool anything = (randomFace && *randomFace == "1") || randomFaceDate || chosenFace ||
                        theme || face || placements || reminders || layers || churchCalendar ||
                        hemisphereChoice;
  if (anything) {
    update([&](AppState& state) {
      if (randomFace && *randomFace == "1") state.randomFace = true;
      applyIfGiven(randomFaceDate, state.randomFaceDate);
      // Kept only while the random face is on.
      if (state.randomFace) applyIfGiven(chosenFace, state.chosenFace);
      applyIfGiven(theme, state.themeKey);
      applyIfGiven(face, state.faceKey);
      if (placements) state.artXforms = std::move(*placements);
      if (reminders) state.reminders = std::move(*reminders);
      applyIfGiven(layers, state.layers);
      applyIfGiven(churchCalendar, state.churchCalendar);
      applyIfGiven(hemisphereChoice, state.hemisphereChoice);
    });
  }
  maybeRotateFace();
  rescheduleReminders();
}

void AppStore::followClock() {
  const CivilDay today = presentDay();
  if (today == state().today) return;
  update([today](AppState& state) { state.today = today; });
}

}  // namespace velmora
