#include "app/screens/calendar/calendar_sheet.h"

#include <optional>

#include "app/calendar/notification_service.h"
#include "app/core/date_text.h"
#include "app/core/localized_date.h"
#include "app/core/palette.h"
#include "app/screens/calendar/calendar_pages.h"
#include "app/screens/controls/message_dialog.h"
#include "app/screens/controls/modal_sheet.h"
#include "app/ui/component.h"
#include "app/ui/html.h"
#include "app/ui/runtime.h"

namespace velmora {
namespace {

enum class Page : std::uint8_t { month, day, edit };

class CalendarSheet final : public ComponentWith<CalendarSheetProps> {
 public:
  CalendarSheet(Runtime& runtime, CalendarSheetProps props)
      : ComponentWith(runtime, std::move(props)),
        closeNotice_([this] {
          noticeVisible_ = false;
          redraw();
        }) {
    const CivilDay today = this->props().app->store.state().today;
    shownMonth_ = {today.year, today.month, 1};
    selected_ = today;
  }

  View render() override {
    AppContext& app = *props().app;
    const Palette& tc = paletteFor(read(app.store, &AppState::shownTheme));
    const Translator& t = read(app.language, &LanguageContext::t);
    return div(paletteSheet({.stack = &app.sheets,
                             .tc = &tc,
                             .visible = props().visible,
                             .onClose = props().onClose,
                             .title = title(t),
                             .content = [this, &tc, &t] { return page(tc, t); },
                             .cardStyle = {width("92%"), maxWidth(560), maxHeight("86%"),
                                           radius(20), padding(18, 18, 22, 18)}}),
               messageDialog({.stack = &app.sheets,
                              .tc = &tc,
                              .visible = noticeVisible_,
                              .title = t.translate("calendar.permTitle"),
                              .message = t.translate("calendar.permMsg"),
                              .buttonText = t.translate("common.ok"),
                              .onClose = closeNotice_}));
  }

 protected:
  void propsChanged(const CalendarSheetProps& previous) override {
    if (props().visible && !previous.visible) {
      page_ = Page::month;
      keyboardDay_.reset();
      keyboardMoved_ = false;
    }
  }

 private:
  // The heading of the page shown: the month, the day, or the reminder edited.
  std::string title(const Translator& t) const {
    switch (page_) {
      case Page::month: return localizedMonthAndYear(shownMonth_, t);
      case Page::day: return localizedDate(selected_, t);
      case Page::edit:
        return t.translate(editedId_ ? "calendar.editReminder" : "calendar.newReminder");
    }
    return {};
  }

  View page(const Palette& tc, const Translator& t) {
    AppStore& store = props().app->store;
    const std::vector<Reminder>& reminders = *read(store, &AppState::reminders);
    switch (page_) {
      case Page::month:
        return monthPageView({.shownMonth = shownMonth_,
                              .today = read(store, &AppState::today),
                              .selected = selected_,
                              .reminders = reminders,
                              .keyboardDay = keyboardDay(),
                              .focusMoved = keyboardMoved_,
                              .calendar = read(store, &AppState::churchCalendar),
                              .onShift = [this](int months) { shiftMonth(months); },
                              .onPickDay = [this](CivilDay day) { pickDay(day); },
                              .onKeyboardDay = [this](CivilDay day) { moveKeyboard(day); }},
                             tc, t);
      case Page::day:
        return dayPageView({.day = selected_,
                            .reminders = reminders,
                            .calendar = read(store, &AppState::churchCalendar),
                            .hemisphere = read(store, &AppState::hemisphere),
                            .onBack = [this] { show(Page::month); },
                            .onOpen = [this](const Reminder& reminder) { edit(reminder); },
                            .onAdd = [this] { edit(std::nullopt); }},
                           tc, t);
      case Page::edit:
        return editPageView(
            {.day = selected_,
             .existing = editedId_.has_value(),
             .session = session_,
             .sessionTitle = sessionTitle_,
             .draft = draft_,
             .onCancel = [this] { show(Page::day); },
             .onTitle = [this](const std::string& title) { draft_.title = title; },
             .onHour = [this](int hour) { change(&ReminderDraft::hour, hour); },
             .onMinute = [this](int minute) { change(&ReminderDraft::minute, minute); },
             .onRepeat =
                 [this](const std::string& repeat) { change(&ReminderDraft::repeat, repeat); },
             .onNotify = [this] { change(&ReminderDraft::notify, !draft_.notify); },
             .onSave = [this] { save(); },
             .onDelete = [this] { remove(); }},
            tc, t);
    }
    return View{};
  }

  void show(Page page) {
    page_ = page;
    keyboardMoved_ = false;
    redraw();
  }

  template <class Field, class Value>
  void change(Field ReminderDraft::*field, Value value) {
    draft_.*field = std::move(value);
    redraw();
  }

  void shiftMonth(int months) {
    shownMonth_ = addMonths(shownMonth_, months);
    keyboardMoved_ = false;
    redraw();
  }

  // The keyboard stands on the selected day while it is in the shown month, else on the
  // month's first day, until an arrow or page key moves it.
  CivilDay keyboardDay() const {
    const CivilDay day = keyboardDay_.value_or(selected_);
    const bool shown = day.year == shownMonth_.year && day.month == shownMonth_.month;
    return shown ? day : CivilDay{shownMonth_.year, shownMonth_.month, 1};
  }

  void moveKeyboard(CivilDay day) {
    keyboardDay_ = day;
    keyboardMoved_ = true;
    shownMonth_ = CivilDay{day.year, day.month, 1};
    redraw();
  }

  // The tapped day becomes the selection and the dial's viewed day.
  void pickDay(CivilDay day) {
    selected_ = day;
    AppContext& app = *props().app;
    app.store.setViewDate(localMidnight(day, app.localTime));
    show(Page::day);
  }

  void edit(const std::optional<Reminder>& reminder) {
    AppContext& app = *props().app;
    const ClockTime start =
        newReminderTime(selected_, app.localTime.toLocal(runtime().scheduler().nowMs()));
    draft_ = ReminderDraft{};
    draft_.hour = start.hour;
    draft_.minute = start.minute;
    editedId_.reset();
    if (reminder) {
      const ClockTime time = editorTime(*reminder);
      draft_ = {reminder->title, time.hour, time.minute, reminder->repeat, reminder->notify};
      editedId_ = reminder->id;
    }
    sessionTitle_ = draft_.title;
    ++session_;
    show(Page::edit);
  }

  void save() {
    AppContext& app = *props().app;
    // Where the session shows no notifications the notice follows every save with notify on,
    // and the reminder is saved all the same.
    if (draft_.notify && !app.notifications.allowed()) noticeVisible_ = true;
    const std::string time = formatClockTime({draft_.hour, draft_.minute});
    const std::string title = trimmedTitle(draft_.title);
    if (editedId_) {
      app.store.updateReminder(
          *editedId_,
          {.title = title, .time = time, .repeat = draft_.repeat, .notify = draft_.notify});
    } else {
      const Translator& t = app.language.translator();
      app.store.addReminder({.id = reminderId(runtime().scheduler().nowMs()),
                             .title = title.empty() ? t.translate("calendar.newReminder") : title,
                             .date = formatIsoDate(selected_),
                             .time = time,
                             .repeat = draft_.repeat,
                             .notify = draft_.notify});
    }
    show(Page::day);
  }

  void remove() {
    if (editedId_) props().app->store.deleteReminder(*editedId_);
    show(Page::day);
  }

  Action closeNotice_;
  Page page_ = Page::month;
  CivilDay shownMonth_;
  CivilDay selected_;
  std::optional<CivilDay> keyboardDay_;
  bool keyboardMoved_ = false;  // the focus follows the keyboard's day
  std::optional<std::string> editedId_;
  ReminderDraft draft_;
  std::string sessionTitle_;
  int session_ = 0;
  bool noticeVisible_ = false;
};

}  // namespace

View calendarSheet(CalendarSheetProps props) { return component<CalendarSheet>(std::move(props)); }

}  // namespace velmora
