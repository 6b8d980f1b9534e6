// The main screen's sheets in Chromium, as a user drives them: the explanations of the rings
// and the verse shared to the clipboard, the calendar with a previewed day and reminders kept
// across a reload, the prayer timer (its pill, its cross, and an end that passed while the
// window was hidden), the keyboard inside a sheet, and a sheet over another: the topmost is
// drawn on top and holds the focus, the one under it is inert until it is uncovered.
import { test } from "node:test";
import assert from "node:assert/strict";
import { isDeepStrictEqual } from "node:util";
import { servedPageInBrowser, openApp, mainDial, centreOf, openCalendar } from "./support/app.js";

const served = servedPageInBrowser();

// Thursday 5 March 2026, 10:00 in the browser's zone.
const THURSDAY = new Date(2026, 2, 5, 10, 0, 0);

const dialText = (page, text) => mainDial(page).locator("text", { hasText: new RegExp(`^${text}$`) }).first();
const exactly = (page, text) => page.getByText(text, { exact: true });
// A text in the topmost sheet (the dial has numbers too).
const inSheet = (page, text) => page.locator("[role=dialog]").last().getByText(text, { exact: true });

// How the page marks the shown dialog holding `text`: whether it is the modal one, whether
// its sheet is inert, and whether it holds the focus.
const marksOf = (page, text) => page.evaluate((text) => {
  const dialog = [...document.querySelectorAll("[role=dialog]")].find((node) => node.textContent.includes(text));
  return dialog && { modal: dialog.getAttribute("aria-modal") === "true",
    inert: dialog.parentElement.hasAttribute("inert"), focused: dialog.contains(document.activeElement) };
}, text);
// Waits (at most 5 s) until the dialog holding `text` is marked as `wanted`, then compares:
// the page marks a covered sheet a frame after the one that covers it.
async function expectMarks(page, text, wanted) {
  let marks = await marksOf(page, text);
  for (const end = Date.now() + 5000; !isDeepStrictEqual(marks, wanted) && Date.now() < end;) {
    await new Promise((resolve) => setTimeout(resolve, 50));
    marks = await marksOf(page, text);
  }
  assert.deepEqual(marks, wanted, text);
}
const TOPMOST = { modal: true, inert: false, focused: true };
const COVERED = { modal: false, inert: true, focused: false };

// Presses Tab `times` times, each time asserting that the focus stayed in the dialog holding `text`.
async function tabStaysIn(page, text, times) {
  for (let step = 0; step < times; step++) {
    await page.keyboard.press("Tab");
    assert.ok((await marksOf(page, text)).focused, `Tab ${step + 1} stayed in "${text}"`);
  }
}


// Closes the sheet in front with Escape and lets it fade out.
async function escape(page) {
  await page.keyboard.press("Escape");
  await page.clock.runFor(400);
}

test("each ring's tap explains it, and the verse is shared to the clipboard", async () => {
  const { context, page, errors } = await openApp(served, {
    clock: THURSDAY,
    permissions: ["clipboard-read", "clipboard-write"],
    initScript: () => localStorage.setItem("layers", JSON.stringify({ season: true, week: true })),
  });
  await dialText(page, "SPR").click();
  await page.getByText("Now highlighted: Spring").waitFor();
  await escape(page);
  await dialText(page, "THU").click();
  // Each sheet is a dialog named by its title; an English title is not repeated in capitals.
  await page.getByRole("dialog", { name: "Weekdays", exact: true }).waitFor();
  assert.equal(await exactly(page, "WEEKDAYS").count(), 0);
  await escape(page);
  await dialText(page, "MAR").click();
  await page.getByText("now at day 5 — about 16%").waitFor();
  await escape(page);
  await dialText(page, "31").click();
  await page.getByRole("dialog", { name: "Days of Month", exact: true }).waitFor();
  await exactly(page, "Palm Sunday 3/29").waitFor();
  // The close button's circle sits 14 from the card's top and 16 from its right, within
  // the card's 1-pixel border.
  const card = await page.locator("[role=dialog]").boundingBox();
  const close = await exactly(page, "✕").locator("..").boundingBox();
  assert.ok(Math.abs(close.y - card.y - 15) <= 0.5, `${close.y - card.y} from the top`);
  assert.ok(Math.abs(card.x + card.width - (close.x + close.width) - 17) <= 0.5,
            `${card.x + card.width - close.x - close.width} from the right`);
  assert.equal(close.width, 28);
  await exactly(page, "✕").click();
  await page.clock.runFor(400);

  const centre = await centreOf(mainDial(page));
  await page.mouse.click(centre.x, centre.y);
  await inSheet(page, "Verse of the day").click();
  await exactly(page, "Share verse").click();
  await exactly(page, "Copied to the clipboard").waitFor();
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  assert.match(copied, /^[^\n]+ — [^\n]+\d$/);
  assert.deepEqual(errors, []);
  await context.close();
});

test("a day picked in the calendar is previewed on the dial until the banner takes it back", async () => {
  const { context, page } = await openApp(served, { clock: THURSDAY });
  await openCalendar(page);
  await exactly(page, "›").click();
  await exactly(page, "April 2026").waitFor();
  await inSheet(page, "5").click();
  await inSheet(page, "4/5/2026").waitFor();
  await page.keyboard.press("Escape");
  await exactly(page, "Preview: 4/5/2026").waitFor();
  await exactly(page, "Back to today").click();
  await exactly(page, "Preview: 4/5/2026").waitFor({ state: "detached" });
  await context.close();
});

test("a reminder is added with the notifications notice, edited, kept across a reload and deleted", async () => {
  const { context, page } = await openApp(served, { clock: THURSDAY });
  await openCalendar(page);
  await inSheet(page, "12").click();
  await exactly(page, "＋ Add reminder").click();
  await page.locator("textarea").fill("Pray for family 🙏");
  await exactly(page, "Weekly").click();
  await exactly(page, "Save").click();
  await exactly(page, "Notifications off").waitFor();
  await exactly(page, "OK").click();
  await exactly(page, "09:00 · Weekly · 🔔").waitFor();

  await exactly(page, "Pray for family 🙏").click();
  await page.locator("textarea").fill("שלום");
  await exactly(page, "Never").click();
  await exactly(page, "Save").click();
  await exactly(page, "Notifications off").waitFor();
  await page.keyboard.press("Escape");  // the notice first
  await exactly(page, "Notifications off").waitFor({ state: "detached" });
  await exactly(page, "שלום").waitFor();
  await page.keyboard.press("Escape");

  await page.reload();
  await mainDial(page).waitFor();
  await openCalendar(page);
  await inSheet(page, "12").click();
  await exactly(page, "שלום").click();
  await exactly(page, "Delete").click();
  await exactly(page, "No reminders on this day").waitFor();
  await page.reload();
  await mainDial(page).waitFor();
  assert.equal(await page.evaluate(() => localStorage.getItem("reminders")), "[]");
  await context.close();
});

test("the prayer timer counts down in its pill, ends on the cross, and finishes after a hidden end", async () => {
  const { context, page } = await openApp(served, { clock: THURSDAY });
  await exactly(page, "🕊").click();
  await inSheet(page, "5").click();
  await exactly(page, "05:00").waitFor();
  await page.clock.runFor(2000);
  await exactly(page, "04:58").waitFor();
  await exactly(page, "✕").click();
  await exactly(page, "04:58").waitFor({ state: "detached" });
  await page.clock.runFor(310_000);
  assert.equal(await exactly(page, "Time to rest").count(), 0);

  await exactly(page, "🕊").first().click();
  await inSheet(page, "10").click();
  await exactly(page, "10:00").waitFor();
  // Hidden, the page's timers stop; the wall clock goes on past the end.
  await page.clock.setSystemTime(new Date(THURSDAY.getTime() + 20 * 60_000));
  await page.evaluate(() => window.dispatchEvent(new Event("focus")));
  await exactly(page, "Time to rest").waitFor();
  await context.close();
});

test("Tab stays among a sheet's controls, Enter presses one, and the focus goes back on Escape", async () => {
  const { context, page } = await openApp(served, { clock: THURSDAY });
  await page.locator("[role=button]", { has: exactly(page, "◐") }).focus();
  await page.keyboard.press("Enter");
  await exactly(page, "Classic Faces").waitFor();
  const focusInDialog = () => page.evaluate(() => !!document.activeElement.closest("[role=dialog]"));
  assert.ok(await focusInDialog(), "the sheet took the focus");
  for (let step = 0; step < 40; step++) {
    await page.keyboard.press("Tab");
    assert.ok(await focusInDialog(), `Tab ${step + 1} stayed in the sheet`);
  }
  await page.keyboard.press("Shift+Tab");
  assert.ok(await focusInDialog());
  await page.keyboard.press("Escape");
  await exactly(page, "Classic Faces").waitFor({ state: "detached" });
  assert.equal(await page.evaluate(() => document.activeElement.textContent), "◐");
  await context.close();
});

test("a notice over the calendar takes the focus and the Tab key, and gives them back as it closes", async () => {
  const { context, page } = await openApp(served, { clock: THURSDAY });
  await openCalendar(page);
  await inSheet(page, "12").click();
  await exactly(page, "＋ Add reminder").click();
  await page.locator("textarea").fill("Vespers");
  await exactly(page, "Save").click();
  await exactly(page, "Notifications off").waitFor();
  await expectMarks(page, "Notifications off", TOPMOST);
  await expectMarks(page, "Vespers", COVERED);
  await tabStaysIn(page, "Notifications off", 6);

  await page.keyboard.press("Escape");
  await exactly(page, "Notifications off").waitFor({ state: "detached" });
  await expectMarks(page, "Vespers", TOPMOST);
  await tabStaysIn(page, "Vespers", 6);
  await context.close();
});

test("the timer's end is drawn on top of an open sheet and holds the focus until it closes", async () => {
  const { context, page, errors } = await openApp(served, { clock: THURSDAY });
  await exactly(page, "🕊").click();
  await inSheet(page, "5").click();
  await exactly(page, "05:00").waitFor();
  await page.locator("[role=button]", { has: exactly(page, "◐") }).focus();
  await page.keyboard.press("Enter");
  await exactly(page, "Classic Faces").waitFor();
  await page.keyboard.press("Tab");
  await page.evaluate(() => { window.focusedInSheet = document.activeElement; });

  await page.clock.fastForward(301_000);
  await exactly(page, "Time to rest").waitFor();
  await expectMarks(page, "Time to rest", TOPMOST);
  await expectMarks(page, "Classic Faces", COVERED);
  const { x, y } = await centreOf(page.locator("[role=dialog]", { hasText: "Time to rest" }));
  const onTop = await page.evaluate(({ x, y }) =>
    document.elementFromPoint(x, y).closest("[role=dialog]")?.textContent.includes("Time to rest"), { x, y });
  assert.ok(onTop, "the dialog's centre shows the dialog");
  await tabStaysIn(page, "Time to rest", 3);

  await escape(page);
  await exactly(page, "Time to rest").waitFor({ state: "detached" });
  await expectMarks(page, "Classic Faces", TOPMOST);
  assert.ok(await page.evaluate(() => document.activeElement === window.focusedInSheet),
            "the focus went back to where it was in the sheet");
  await escape(page);
  await exactly(page, "Classic Faces").waitFor({ state: "detached" });
  assert.equal(await page.evaluate(() => document.activeElement.textContent), "◐");
  assert.deepEqual(errors, []);
  await context.close();
});
