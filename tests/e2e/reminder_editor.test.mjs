// The reminder editor as a user meets it: Save and Delete stay in view whatever the window's
// size and the language's length. (The next full hour, typed digits and the wheel are
// checked in the screen tests.)
import { test } from "node:test";
import assert from "node:assert/strict";
import { servedPageInBrowser, openApp, openCalendar } from "./support/app.js";

const served = servedPageInBrowser();

// Thursday 5 March 2026, 10:00 in the browser's zone.
const THURSDAY = new Date(2026, 2, 5, 10, 0, 0);

const inSheet = (page, text) => page.locator("[role=dialog]").last().getByText(text, { exact: true });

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
