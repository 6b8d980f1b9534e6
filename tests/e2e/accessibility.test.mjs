// The page as assistive tools and the keyboard meet it in Chromium: every control has a name
// in the page's language, the dial is one image named by what it shows, the language list
// says which one is chosen, the focus is seen in every theme, and the main flows run
// without the pointer.
import { test } from "node:test";
import assert from "node:assert/strict";
import { servedPageInBrowser, openApp, mainDial, openCalendar } from "./support/app.js";

const served = servedPageInBrowser();

// Thursday 5 March 2026, 10:00 in the browser's zone.
const THURSDAY = new Date(2026, 2, 5, 10, 0, 0);

// The controls of the page's accessibility tree that have no name ("- button" alone).
async function unnamedControls(page) {
  const tree = await page.locator("#root").ariaSnapshot();
  return tree.split("\n").filter((line) => /- (button|switch|radio|spinbutton|img)( \[[^\]]*\])?:?$/.test(line.trim()));
}

// Presses Tab until the focused element is named `name` (its label or its text), or is a
// `textarea` when `name` is that tag.
async function tabTo(page, name) {
  for (let presses = 0; presses < 80; presses++) {
    await page.keyboard.press("Tab");
    const focused = await page.evaluate(() => {
      const at = document.activeElement;
      if (!at) return "";
      return at.tagName === "TEXTAREA" ? "textarea" : (at.getAttribute("aria-label") || at.textContent || "").trim();
    });
    if (focused === name) return;
  }
  throw new Error(`Tab never reached "${name}"`);
}

test("every control has a name, in English and in German", async () => {
  for (const [language, names] of [
    ["en", ["Prayer timer", "Appearance", "Settings", "Back"]],
    ["de", ["Gebetstimer", "Erscheinungsbild", "Einstellungen", "Zurück"]],
  ]) {
    const { context, page } = await openApp(served, {
      clock: THURSDAY,
      initScript: `localStorage.setItem("appLang", "${language}")`,
    });
    const [timer, appearance, settings, back] = names;
    for (const name of [timer, appearance, settings]) await page.getByRole("button", { name, exact: true }).waitFor();
    assert.deepEqual(await unnamedControls(page), [], language + " main screen");
    // Each sheet of the main screen, and the settings screen.
    for (const opener of [timer, appearance]) {
      await page.getByRole("button", { name: opener, exact: true }).click();
      await page.clock.runFor(400);
      assert.deepEqual(await unnamedControls(page), [], `${language} ${opener}`);
      await page.keyboard.press("Escape");
      await page.clock.runFor(400);
    }
    await page.getByRole("button", { name: settings, exact: true }).click();
    await page.getByRole("button", { name: back, exact: true }).waitFor();
    assert.deepEqual(await unnamedControls(page), [], language + " settings");
    await context.close();
  }
});

test("the dial is one image whose name follows the minute, and the chosen language is checked", async () => {
  const { context, page } = await openApp(served, { clock: THURSDAY });
  const dial = page.getByRole("img", { name: /^Thursday, March 5, 2026, 10:00, Lent\. / });
  await dial.waitFor();
  assert.equal(await mainDial(page).getAttribute("aria-live"), null, "nothing is announced unasked");
  await page.clock.runFor(2000);
  assert.equal(await dial.count(), 1, "the same name a few seconds on");
  await page.clock.runFor(60_000);
  await page.getByRole("img", { name: /^Thursday, March 5, 2026, 10:01, / }).waitFor();

  await page.getByRole("button", { name: "Settings", exact: true }).click();
  await page.getByText("System", { exact: true }).click();
  const languages = page.getByRole("radiogroup", { name: "Language" });
  await languages.waitFor();
  assert.equal(await languages.getByRole("radio", { checked: true }).count(), 1);
  await languages.getByRole("radio", { name: "System", checked: true }).waitFor();
  await context.close();
});

test("the focus ring shows in the theme's ink, on a dark and a light theme", async () => {
  for (const [theme, ink] of [["volcanic", "rgb(242, 235, 229)"], ["snow", null]]) {
    const { context, page } = await openApp(served, { clock: THURSDAY, initScript: `localStorage.setItem("theme", "${theme}")` });
    await tabTo(page, "Appearance");
    const ring = await page.evaluate(() => {
      const style = getComputedStyle(document.activeElement);
      return { style: style.outlineStyle, width: style.outlineWidth, colour: style.outlineColor };
    });
    assert.equal(ring.style, "solid", theme);
    assert.equal(ring.width, "2px", theme);
    if (ink) assert.equal(ring.colour, ink, theme);
    await context.close();
  }
});

test("without the pointer: a face and a theme chosen, the dial zoomed, a reminder added on the 25th", async () => {
  const { context, page } = await openApp(served, { clock: THURSDAY });
  // The appearance sheet: a pack opened, a face and a theme chosen.
  await tabTo(page, "Appearance");
  await page.keyboard.press("Enter");
  await page.clock.runFor(400);
  await tabTo(page, "The Twelve Apostles, 12 faces");
  await page.keyboard.press("Enter");
  await tabTo(page, "Peter, The Rock · Fisherman");
  await page.keyboard.press("Enter");
  await tabTo(page, "Liturgical Colors, 6 themes");
  await page.keyboard.press("Enter");
  await tabTo(page, "Advent Violet, Advent · Meditation");
  await page.keyboard.press(" ");
  assert.equal(await page.evaluate(() => localStorage.getItem("face")), "apostle-peter");
  assert.equal(await page.evaluate(() => localStorage.getItem("theme")), "advent");
  await page.keyboard.press("Escape");
  await page.clock.runFor(400);

  // The dial zoomed and reset.
  const transform = () => page.locator("#root div[style*='touch-action: none']").first().evaluate((node) => node.style.transform);
  await page.keyboard.press("+");
  await page.clock.runFor(300);
  assert.match(await transform(), /scale\(1\.25\)$/);
  await page.keyboard.press("0");
  await page.clock.runFor(400);
  assert.match(await transform(), /scale\(1\)$/);

  // The calendar: Shift+Enter on the day's readout, the arrows to the 25th, a reminder.
  await tabTo(page, "3/5/2026Thursday · Today");
  await page.keyboard.press("Shift+Enter");
  await page.getByText("March 2026", { exact: true }).waitFor();
  await tabTo(page, "Thursday, March 5, 2026, today");
  for (const key of ["ArrowDown", "ArrowDown", "ArrowRight", "ArrowRight", "ArrowRight", "ArrowRight", "ArrowRight", "ArrowRight"]) {
    await page.keyboard.press(key);
    await page.clock.runFor(20);  // the frame that draws the move (the clock is driven here)
  }
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-label")), "Wednesday, March 25, 2026");
  await page.keyboard.press("Enter");
  await page.clock.runFor(50);
  await tabTo(page, "＋ Add reminder");
  await page.keyboard.press("Enter");
  await page.clock.runFor(50);
  await page.locator("textarea").waitFor();
  await tabTo(page, "textarea");  // the title's field
  await page.keyboard.type("Pray for the sick");
  await tabTo(page, "Save");
  await page.keyboard.press("Enter");
  await page.getByText("Notifications off", { exact: true }).waitFor();
  await page.keyboard.press("Enter");
  await page.getByText("Pray for the sick", { exact: true }).waitFor();
  const saved = JSON.parse(await page.evaluate(() => localStorage.getItem("reminders")));
  assert.equal(saved[0].date, "2026-03-25");
  await page.keyboard.press("Escape");
  await page.clock.runFor(400);
  await context.close();
});

// What a screen reader hears, in English and in German: the page's title, a settings row by
// its words, a pack header with its count and state, each dialog by its title, and the
// calendar's days with their weekday, date, "today", feast and reminders.
test("names a screen reader can use, in English and in German", async () => {
  for (const [language, words] of [
    ["en", {
      settings: "Settings", appearance: "Appearance", language: "Language, English",
      pack: "The Twelve Apostles, 12 faces", readout: "3/5/2026", month: "March 2026",
      today: "Thursday, March 5, 2026, today",
      palm: "Sunday, March 29, 2026, Palm Sunday, 1 reminder", weekdays: "Su",
      infoTitle: "Seasons", explanations: "What the dial shows",
    }],
    ["de", {
      settings: "Einstellungen", appearance: "Erscheinungsbild", language: "Sprache, Deutsch",
      pack: "Die zwölf Apostel, 12 Zifferblätter", readout: "5.3.2026", month: "März 2026",
      today: "Donnerstag, 5. März 2026, heute",
      palm: "Sonntag, 29. März 2026, Palmsonntag, 1 Erinnerung", weekdays: "Mo",
      infoTitle: "Jahreszeiten", explanations: "Was das Zifferblatt zeigt",
    }],
  ]) {
    const reminder = { id: "a", title: "Palmen", date: "2026-03-29", time: "09:00", repeat: "none", notify: false };
    const { context, page } = await openApp(served, {
      clock: THURSDAY,
      initScript: `localStorage.setItem("appLang", "${language}");
        localStorage.setItem("reminders", ${JSON.stringify(JSON.stringify([reminder]))})`,
    });
    assert.equal(await page.title(), "Velmora", language);

    await page.getByRole("button", { name: words.appearance, exact: true }).click();
    await page.clock.runFor(400);
    await page.getByRole("dialog", { name: words.appearance, exact: true }).waitFor();
    const header = page.getByRole("button", { name: words.pack, exact: true });
    assert.equal(await header.getAttribute("aria-expanded"), "false", language);
    await page.keyboard.press("Escape");
    await page.clock.runFor(400);

    await openCalendar(page, { readout: words.readout, title: words.month });
    const calendar = page.getByRole("dialog", { name: words.month, exact: true });
    await calendar.getByRole("button", { name: words.today, exact: true }).waitFor();
    await calendar.getByRole("button", { name: words.palm, exact: true }).waitFor();
    // The week starts on the reader's first day.
    assert.equal(await calendar.getByText(words.weekdays, { exact: true }).count(), 1, language);
    const firstHeader = await calendar.locator("[aria-hidden=true]").first().evaluate((row) => row.firstChild.textContent);
    assert.equal(firstHeader, words.weekdays, language);
    await page.keyboard.press("Escape");
    await page.clock.runFor(400);

    // A ring's explanation is named by its title, and the title is said once.
    const explanations = page.getByRole("group", { name: words.explanations, exact: true });
    await explanations.getByRole("button", { name: words.infoTitle, exact: true }).focus();
    await page.keyboard.press("Enter");
    await page.clock.runFor(400);
    const explanation = page.getByRole("dialog", { name: words.infoTitle, exact: true });
    await explanation.waitFor();
    assert.equal(await explanation.getByText(words.infoTitle.toUpperCase(), { exact: true }).count(), 0, language);
    await page.keyboard.press("Escape");
    await page.clock.runFor(400);

    await page.getByRole("button", { name: words.settings, exact: true }).click();
    await page.getByRole("button", { name: words.language, exact: true }).waitFor();
    await context.close();
  }
});
