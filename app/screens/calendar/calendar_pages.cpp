#include "app/screens/calendar/calendar_pages.h"

#include "app/calendar/calendar_tables.h"
#include "app/calendar/verse.h"
#include "app/core/date_text.h"
#include "app/core/localized_date.h"
#include "app/core/same_words.h"
#include "app/screens/calendar/time_stepper.h"
#include "app/screens/controls/toggle_switch.h"
#include "app/screens/dial/dial_svg_view.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"

namespace velmora {
namespace {

constexpr const char* SEVENTH = "14.2857%";
constexpr double CELL_HEIGHT = 46;
constexpr double DAY_CIRCLE = 32;
constexpr double DOT = 4;
constexpr double FEAST_GLYPH_BOX = 26;
constexpr double FEAST_GLYPH_SIZE = 22;

View link(const std::string& label, const Palette& tc, Action onPress) {
  return div(alignItems("flex-start"),
             pressable({.surface = text(label, color(tc.gold), fontSize(15)),
                        .onPress = std::move(onPress)}));
}

View heading(const std::string& title, const std::string& below, const Palette& tc) {
  return div(margin(10, 0, 0, 0), text(title, color(tc.ink), fontSize(22), fontWeight(700)),
             text(below, color(tc.inkDim), fontSize(14), margin(2, 0, 0, 0)));
}

View sectionLabel(const std::string& label, const Palette& tc) {
  return text(label, color(tc.inkFaint), fontSize(11), letterSpacing(1.5), margin(18, 0, 8, 0));
}

// The day's page and the editor's fields scroll within a share of the window's height, which
// follows the window as it is resized, and within less where the sheet leaves less.
View scrollArea(View content) {
  return div(attr("class", "scroll-quiet"), maxHeight(std::string(CALENDAR_PAGE_HEIGHT)),
             css("flex-shrink", "1"), std::move(content));
}

View dayCell(int day, const MonthPage& page, const Palette& tc, const Translator& t,
             const std::vector<Festival>& feasts) {
  if (day == 0) return div(width(SEVENTH), height(CELL_HEIGHT));
  const CivilDay date{page.shownMonth.year, page.shownMonth.month, day};
  const bool today = date == page.today;
  const bool selected = !today && date == page.selected;
  const DayMarks marks = dayMarks(date, feasts, page.reminders);
  const View circle =
      div(width(DAY_CIRCLE), height(DAY_CIRCLE), radius(DAY_CIRCLE / 2), alignItems("center"),
          justifyContent("center"), background(today ? tc.gold : "transparent"),
          border(1, selected ? tc.gold : "transparent"),
          text(std::to_string(day), color(today ? tc.bg : tc.ink), fontSize(15),
               fontWeight(today ? 700 : 400), tabularNumbers()));
  const View dots =
      row(height(6), gap(3), margin(1, 0, 0, 0), justifyContent("center"), alignItems("center"),
          marks.feastColour ? div(width(DOT), height(DOT), radius(DOT / 2),
                                  background(feastColour(tc, *marks.feastColour)))
                            : View{},
          marks.reminder ? div(width(DOT), height(DOT), radius(DOT / 2), background(tc.inkDim))
                         : View{});
  const bool keyboardHere = date == page.keyboardDay;
  View cell = div(width(SEVENTH), height(CELL_HEIGHT), alignItems("center"), circle, dots);
  // The page's binding moves the focus to the cell that the keyboard just reached.
  if (keyboardHere && page.focusMoved) cell = cell.with(attr("data-focus", "true"));
  return pressable({.surface = std::move(cell),
                    .onPress = [onPick = page.onPickDay, date] { onPick(date); },
                    .tabStop = keyboardHere,
                    .name = dayName(date, page.today, feasts, page.reminders, t)},
                   key(std::to_string(day)));
}

View reminderRow(const Reminder& reminder, const DayPage& page, const Palette& tc,
                 const Translator& t) {
  const View content = row(
      alignItems("center"), padding(14), radius(12), border(1, tc.line), margin(0, 0, 8, 0),
      column(
          flex(1),
          text(reminder.title, attr("dir", "auto"), color(tc.ink), fontSize(15), fontWeight(500),
               css("overflow-wrap", "anywhere"), css("white-space", "pre-wrap")),
          text(reminderDetails(reminder, t), color(tc.inkFaint), fontSize(12), margin(2, 0, 0, 0))),
      text("›", color(tc.inkFaint), fontSize(18), margin(0, 0, 0, 8)));
  return pressable(
      {.surface = content, .onPress = [onOpen = page.onOpen, reminder] { onOpen(reminder); }});
}

}  // namespace

View monthPageView(const MonthPage& page, const Palette& tc, const Translator& t) {
  const CivilDay month = page.shownMonth;
  const auto arrow = [&](const char* symbol, int months) {
    return pressable({.surface = text(symbol, color(tc.inkDim), fontSize(24), padding(4, 16)),
                      .onPress = [onShift = page.onShift, months] { onShift(months); },
                      .name = t.translate(months < 0 ? "a11y.previousMonth" : "a11y.nextMonth")});
  };
  // The weekday row starts on the language's first day; Sunday stays gold wherever it stands.
  const int first = firstWeekday(t);
  std::vector<View> names;
  const TranslatedValue shortNames = t.translate("weekday.short", returnObjects);
  for (int column = 0; column < 7; ++column) {
    const auto weekday = static_cast<std::size_t>((first + column) % 7);
    names.push_back(text(std::string(shortNames[weekday].text()), width(SEVENTH),
                         textAlign("center"), fontSize(12),
                         color(weekday == 0 ? tc.gold : tc.inkFaint)));
  }
  const std::vector<Festival> feasts = festivalsOfMonth(month.year, month.month, page.calendar);
  std::vector<View> cells;
  for (const int day : monthCells(month.year, month.month, first)) {
    cells.push_back(dayCell(day, page, tc, t, feasts));
  }
  return div(
      row(alignItems("center"), justifyContent("space-between"), arrow("‹", -1),
          text(localizedMonthAndYear(month, t), color(tc.ink), fontSize(18), fontWeight(700)),
          arrow("›", 1)),
      row(margin(8, 0, 4, 0), attr("aria-hidden", "true"), std::move(names)),
      row(flexWrap("wrap"), std::move(cells),
          onKeyDown([day = page.keyboardDay, onKeyboardDay = page.onKeyboardDay](Event& event) {
            const std::optional<CivilDay> moved = keyboardStep(day, event.data().key);
            if (!moved) return;
            event.preventDefault();
            onKeyboardDay(*moved);
          })),
      text(t.translate("calendar.hint"), color(tc.inkFaint), fontSize(12), textAlign("center"),
           margin(10, 0, 0, 0)));
}

View dayPageView(const DayPage& page, const Palette& tc, const Translator& t) {
  const CivilDay day = page.day;
  const std::string season(seasonOfMonth(day.month, page.hemisphere).key);
  View feastRow;
  for (const Festival& feast : festivalsOfYear(day.year, page.calendar)) {
    if (feast.date != day) continue;
    // The English name follows in gold where it says something the local name does not.
    const std::string name = t.translate("fest." + std::string(feast.key) + ".name");
    feastRow = row(alignItems("center"), gap(8), margin(12, 0, 0, 0),
                   div(width(FEAST_GLYPH_BOX), height(FEAST_GLYPH_BOX),
                       glyphIcon(feast.glyph, feastColour(tc, feast.color), FEAST_GLYPH_BOX,
                                 FEAST_GLYPH_SIZE)),
                   sameWords(name, feast.en)
                       ? text(name, color(tc.ink), fontSize(15), fontWeight(600))
                       : span(color(tc.ink), fontSize(15), fontWeight(600), name + " ",
                              span(color(tc.gold), std::string(feast.en))));
    break;
  }
  const Verse verse = verseOfDate(day, 0, t.translate("verses", returnObjects));
  const View verseCard = div(
      margin(14, 0, 0, 0), padding(14), radius(12), background(tc.face),
      text(t.translate("calendar.dayVerse"), color(tc.inkFaint), fontSize(11), letterSpacing(1.5)),
      text(verse.text, color(tc.ink), fontSize(16), lineHeight(25), fontWeight(500),
           margin(6, 0, 0, 0)),
      text(verse.ref, color(tc.gold), fontSize(13), margin(4, 0, 0, 0)));
  std::vector<View> rows;
  const std::string date = formatIsoDate(day);
  for (const Reminder& reminder : page.reminders) {
    if (reminder.date == date) rows.push_back(reminderRow(reminder, page, tc, t));
  }
  const View add = pressable(
      {.surface = div(
           margin(6, 0, 0, 0), padding(14, 0), radius(12), border(1, tc.gold), alignItems("center"),
           text(t.translate("calendar.add"), color(tc.gold), fontSize(15), fontWeight(600))),
       .onPress = page.onAdd});
  return scrollArea(div(link(t.translate("calendar.backMonth"), tc, page.onBack),
                        heading(localizedDate(day, t),
                                localizedWeekday(day, t) + " · " + t.translate("season." + season), tc),
                        feastRow, verseCard, sectionLabel(t.translate("calendar.reminders"), tc),
                        rows.empty() ? text(t.translate("calendar.empty"), color(tc.inkDim),
                                            fontSize(13), margin(0, 0, 8, 0))
                                     : div(std::move(rows)),
                        add));
}

View editPageView(const EditPage& page, const Palette& tc, const Translator& t) {
  const ReminderDraft& draft = page.draft;
  const View title = element(
      Namespace::html, "textarea", key("title-" + std::to_string(page.session)), attr("rows", "3"),
      attr("dir", "auto"), attr("placeholder", t.translate("calendar.titlePlaceholder")),
      css("min-height", "48px"), background(tc.face), color(tc.ink), fontSize(16), radius(12),
      padding(14), css("border", "none"), css("outline", "none"), css("resize", "none"),
      css("font-family", "inherit"), css("box-sizing", "border-box"), width("100%"),
      margin(14, 0, 0, 0),
      onInput([onTitle = page.onTitle](Event& event) { onTitle(event.data().text); }),
      page.sessionTitle);
  std::vector<View> chips;
  for (const std::string_view kind : REPEAT_KINDS) {
    const bool chosen = draft.repeat == kind;
    const std::string name(kind);
    chips.push_back(pressable(
        {.surface = div(
             padding(8, 14), radius(999), border(1, chosen ? tc.gold : tc.line),
             background(chosen ? tc.gold : "transparent"),
             text(t.translate("repeat." + name), color(chosen ? tc.bg : tc.inkDim), fontSize(13))),
         .onPress = [onRepeat = page.onRepeat, name] { onRepeat(name); },
         .role = ControlRole::radio,
         .on = chosen},
        key(name)));
  }
  // The hour's and the minute's steppers: shown with the unit's short label, named in full.
  const auto stepper = [&](int value, int highest, const std::string& unit,
                           int (*stepped)(int, Step), const Function<void(int)>& onValue) {
    return timeStepper({.value = value,
                        .highest = highest,
                        .label = t.translate("prayer." + unit),
                        .name = t.translate("a11y." + unit),
                        .onMinus = [onValue, stepped, value] { onValue(stepped(value, Step::down)); },
                        .onPlus = [onValue, stepped, value] { onValue(stepped(value, Step::up)); },
                        .onTyped = onValue},
                       tc);
  };
  const View time = row(
      alignItems("center"), justifyContent("center"), gap(12),
      stepper(draft.hour, 23, "hour", stepHour, page.onHour),
      text(":", color(tc.inkDim), fontSize(28), fontWeight(700), attr("aria-hidden", "true")),
      stepper(draft.minute, 59, "minute", stepMinute, page.onMinute));
  const View save = pressable({.surface = div(padding(14, 0), radius(14),
                                              background(tc.gold), alignItems("center"),
                                              text(t.translate("common.save"), color(tc.bg),
                                                   fontSize(16), fontWeight(700))),
                               .onPress = page.onSave});
  const View remove =
      page.existing
          ? pressable(
                {.surface = div(margin(10, 0, 0, 0), padding(12, 0), alignItems("center"),
                                text(t.translate("common.delete"), color(tc.red), fontSize(15))),
                 .onPress = page.onDelete})
          : View{};
  // The fields scroll; Save and Delete stay below them, in view at every window size.
  const View fields = scrollArea(div(
      link(t.translate("calendar.cancel"), tc, page.onCancel),
      heading(t.translate(page.existing ? "calendar.editReminder" : "calendar.newReminder"),
              localizedDate(page.day, t), tc),
      title, sectionLabel(t.translate("calendar.time"), tc), time,
      sectionLabel(t.translate("calendar.repeat"), tc),
      row(attr("role", "radiogroup"), attr("aria-label", t.translate("calendar.repeat")),
          flexWrap("wrap"), gap(8), std::move(chips)),
      row(alignItems("center"), justifyContent("space-between"), margin(18, 0, 0, 0),
          text(t.translate("calendar.notify"), color(tc.ink), fontSize(15)),
          toggleSwitch(draft.notify, t.translate("calendar.notify"), tc, page.onNotify))));
  const View footer = div(margin(22, 0, 0, 0), save, remove);
  return div(css("flex-shrink", "1"), fields, footer);
}

}  // namespace velmora
