// The reminder editor as a user meets it: a new reminder for today starts at the next full
// hour, the hour and the minute take typed digits beside their buttons, and Save and Delete
// stay in view whatever the window's size and the language's length.
import { test } from "node:test";
import assert from "node:assert/strict";
import { servedPageInBrowser, openApp, openCalendar } from "./support/app.js";

const served = servedPageInBrowser();

// Thursday 5 March 2026, 10:00 in the browser's zone.
const THURSDAY = new Date(2026, 2, 5, 10, 0, 0);

const exactly = (page, text) => page.getByText(text, { exact: true });
const inSheet = (page, text) => page.locator("[role=dialog]").last().getByText(text, { exact: true });
const spin = (page, name) => page.getByRole("spinbutton", { name });

// Whether the element with `text` in the topmost sheet shows within the window, neither
// scrolled out of sight nor covered: the point at its centre is it or inside it.
function showsWhole(page, text) {
  return inSheet(page, text).evaluate((node) => {
    const box = node.getBoundingClientRect();
    const x = box.left + box.width / 2, y = box.top + box.height / 2;
    const hit = document.elementFromPoint(x, y);
    return box.top >= 0 && box.bottom <= innerHeight && !!hit && (node === hit || node.contains(hit));
  });
}

test("a new reminder for today starts at the next full hour and takes typed digits", async () => {
  const { context, page, errors } = await openApp(served, { clock: THURSDAY });
  await openCalendar(page);
  await inSheet(page, "5").click();
  await exactly(page, "＋ Add reminder").click();
  assert.equal(await spin(page, "Hour").getAttribute("aria-valuenow"), "11");
  assert.equal(await spin(page, "Minute").getAttribute("aria-valuenow"), "0");

  await spin(page, "Hour").click();
  await page.keyboard.type("07");
  await spin(page, "Minute").click();
  await page.keyboard.type("43");
  await inSheet(page, "Save").click();
  await exactly(page, "OK").click();
  await exactly(page, "07:43 · 🔔").waitFor();
  assert.deepEqual(errors, []);
  await context.close();
});

test("Save and Delete stay in view down to the smallest window, in Japanese and German", async () => {
  const stored = JSON.stringify([{ id: "a", title: "Pray for family", date: "2026-03-05",
    time: "07:30", repeat: "weekly", notify: true }]);
  const cases = [
    { lang: "ja", viewport: { width: 760, height: 900 }, month: { readout: "2026年3月5日", title: "2026年3月" }, save: "保存", remove: "削除" },
    { lang: "de", viewport: { width: 760, height: 900 }, month: { readout: "5.3.2026", title: "März 2026" }, save: "Speichern", remove: "Löschen" },
    { lang: "de", viewport: { width: 380, height: 480 }, month: { readout: "5.3.2026", title: "März 2026" }, save: "Speichern", remove: "Löschen" },
    { lang: "ja", viewport: { width: 380, height: 480 }, month: { readout: "2026年3月5日", title: "2026年3月" }, save: "保存", remove: "削除" },
    { lang: "en", viewport: { width: 380, height: 480 }, month: { readout: "3/5/2026", title: "March 2026" }, save: "Save", remove: "Delete" },
  ];
  for (const { lang, viewport, month, save, remove } of cases) {
    const intent = `${lang} at ${viewport.width} × ${viewport.height}`;
    const { context, page } = await openApp(served, {
      viewport, clock: THURSDAY,
      initScript: `localStorage.setItem("appLang", "${lang}"); localStorage.setItem("reminders", ${JSON.stringify(stored)});`,
    });
    await openCalendar(page, month);
    await inSheet(page, "5").click();
    await inSheet(page, "Pray for family").click();
    assert.ok(await showsWhole(page, save), `${save}: ${intent}`);
    assert.ok(await showsWhole(page, remove), `${remove}: ${intent}`);
    await inSheet(page, remove).click();
    await page.waitForFunction(() => localStorage.getItem("reminders") === "[]");
    await context.close();
  }
});
