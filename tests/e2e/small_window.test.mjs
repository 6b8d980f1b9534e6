// The page in the smallest window the program allows, 380 × 480: every sheet fits the
// window or scrolls within it, so that each of its controls can be reached.
import { test } from "node:test";
import assert from "node:assert/strict";
import { servedPageInBrowser, openApp, mainDial, centreOf, openCalendar } from "./support/app.js";

const served = servedPageInBrowser();

const SMALL = { width: 380, height: 480 };
// Thursday 5 March 2026, 10:00 in the browser's zone.
const THURSDAY = new Date(2026, 2, 5, 10, 0, 0);

const exactly = (page, text) => page.getByText(text, { exact: true });
const inSheet = (page, text) => page.locator("[role=dialog]").last().getByText(text, { exact: true });

// Whether the topmost sheet's card lies within the window.
function topSheetFits(page) {
  return page.evaluate(() => {
    const cards = document.querySelectorAll("[role=dialog]");
    const box = cards[cards.length - 1].getBoundingClientRect();
    return box.top >= 0 && box.bottom <= innerHeight + 0.5;
  });
}


test("in the smallest window Français is chosen from the language sheet", async () => {
  const { context, page, errors } = await openApp(served, { viewport: SMALL });
  await exactly(page, "⚙").click();
  await exactly(page, "System").click();
  assert.ok(await topSheetFits(page));
  await inSheet(page, "Français").click();
  await page.locator("[role=dialog]").waitFor({ state: "detached" });
  await exactly(page, "Paramètres").waitFor();
  assert.deepEqual(errors, []);
  await context.close();
});

test("in a window made the smallest after the start, a reminder is saved from the calendar's editor", async () => {
  const { context, page } = await openApp(served, { clock: THURSDAY });
  await page.setViewportSize(SMALL);
  await page.clock.runFor(100);
  await openCalendar(page);
  assert.ok(await topSheetFits(page));
  await inSheet(page, "12").click();
  await exactly(page, "＋ Add reminder").click();
  await page.locator("textarea").fill("Pray for family");
  await exactly(page, "Yearly").click();
  assert.ok(await topSheetFits(page));
  await exactly(page, "Save").click();
  await exactly(page, "Notifications off").waitFor();
  await exactly(page, "OK").click();
  await exactly(page, "Pray for family").waitFor();
  await context.close();
});

test("in the smallest window the other sheets fit it too", async () => {
  const { context, page } = await openApp(served, { viewport: SMALL, clock: THURSDAY });
  const sheets = [
    ["◐", "Color"],
    ["🕊", "Prayer Timer"],
  ];
  for (const [button, title] of sheets) {
    await exactly(page, button).click();
    await inSheet(page, title).waitFor();
    assert.ok(await topSheetFits(page), title);
    await page.keyboard.press("Escape");
    await page.clock.runFor(400);
  }
  // The today sheet, from the centre of the dial.
  const centre = await centreOf(mainDial(page));
  await page.mouse.click(centre.x, centre.y);
  await inSheet(page, "Verse of the day").waitFor();
  assert.ok(await topSheetFits(page), "today");
  await inSheet(page, "Verse of the day").click();
  await inSheet(page, "Share verse").click();
  await page.keyboard.press("Escape");
  await page.clock.runFor(400);
  // The settings screen and the guide scroll to their ends.
  await exactly(page, "⚙").click();
  await exactly(page, "Version").click();
  await exactly(page, "User guide").click();
  await page.getByText("Night Prayer").first().click();
  await context.close();
});
