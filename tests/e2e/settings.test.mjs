// The settings screen, its language sheet, the export sheet and the guide in Chromium: the
// whole interface in another language and back, the face of the day across a reload, the
// two export actions (a real 1000 × 1000 PNG offered as a download) and presses while busy.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { servedPageInBrowser, openApp, backgroundOf } from "./support/app.js";

const served = servedPageInBrowser();

// Thursday 5 March 2026, 10:00 in the browser's zone.
const THURSDAY = new Date(2026, 2, 5, 10, 0, 0);

const exactly = (page, text) => page.getByText(text, { exact: true });
const inSheet = (page, text) => page.locator("[role=dialog]").last().getByText(text, { exact: true });

// Settings' first row names the watch face in the page's language.
async function openSettings(page, watchFace = "Watch Face") {
  await exactly(page, "⚙").click();
  await exactly(page, watchFace).waitFor();
}

async function openExport(page) {
  await openSettings(page);
  await exactly(page, "Export wallpaper / Share").click();
  await exactly(page, "Export Wallpaper").waitFor();
}

// Holds every picture the page encodes until releasePictures() is called, so a test can
// press while the sheet is busy.
const HOLD_PICTURES = `
  const encode = HTMLCanvasElement.prototype.toBlob;
  window.heldPictures = [];
  HTMLCanvasElement.prototype.toBlob = function (...args) {
    window.heldPictures.push(() => encode.apply(this, args));
  };
  window.releasePictures = () => window.heldPictures.splice(0).forEach((encodeNow) => encodeNow());
`;

// Pixels of a PNG as the browser decodes it: the colour at each [x, y] asked for, and how
// many of the pixels of the central 200 × 200 square differ from the corner.
function pixelsOf(page, png, points) {
  return page.evaluate(async ({ base64, points }) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const canvas = document.createElement("canvas");
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    const context = canvas.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    const at = ([x, y]) => `rgb(${[...context.getImageData(x, y, 1, 1).data.slice(0, 3)].join(", ")})`;
    const corner = at([0, 0]);
    const centre = context.getImageData(400, 400, 200, 200).data;
    let differing = 0;
    for (let i = 0; i < centre.length; i += 4) {
      if (`rgb(${centre[i]}, ${centre[i + 1]}, ${centre[i + 2]})` !== corner) differing++;
    }
    return { width: bitmap.width, height: bitmap.height, colours: points.map(at), centreDiffering: differing };
  }, { base64: png.toString("base64"), points });
}

test("a language chosen in the sheet retitles everything at once and is kept", async () => {
  const { context, page, errors } = await openApp(served);
  await openSettings(page);
  await exactly(page, "Settings").waitFor();
  await exactly(page, "System").click();
  assert.equal(await inSheet(page, "✓").count(), 1);
  await inSheet(page, "Deutsch").click();
  await page.locator("[role=dialog]").waitFor({ state: "detached" });
  for (const label of ["Einstellungen", "Hilfe", "Anleitung", "Datenschutzerklärung", "Über", "Deutsch"]) {
    await exactly(page, label).waitFor();
  }
  assert.equal(await exactly(page, "Settings").count(), 0);
  assert.equal(await exactly(page, "Help").count(), 0);
  assert.equal(await page.evaluate(() => localStorage.getItem("appLang")), "de");

  await page.reload();
  await openSettings(page, "Zifferblatt");
  await exactly(page, "Einstellungen").waitFor();
  await exactly(page, "Deutsch").click();
  await inSheet(page, "English").click();
  await page.locator("[role=dialog]").waitFor({ state: "detached" });
  for (const label of ["Settings", "Help", "User guide", "Privacy Policy", "About", "English"]) {
    await exactly(page, label).waitFor();
  }
  assert.equal(await exactly(page, "Einstellungen").count(), 0);
  assert.deepEqual(errors, []);
  await context.close();
});

test("the face of the day changes the face once, not again on a reload the same day", async () => {
  const { context, page } = await openApp(served, { clock: THURSDAY });
  await openSettings(page);
  const toggle = page.getByRole("switch", { name: "Random face" });
  assert.equal(await toggle.getAttribute("aria-checked"), "false");
  await toggle.click();
  await page.waitForFunction(() => localStorage.getItem("randomFace") === "1");
  const picked = await page.evaluate(() => localStorage.getItem("face"));
  assert.ok(picked && picked !== "classic", `a new face, not ${picked}`);
  assert.equal(await page.evaluate(() => localStorage.getItem("randomFaceDate")), "2026-03-05");

  await page.reload();
  await openSettings(page);
  assert.equal(await toggle.getAttribute("aria-checked"), "true");
  assert.equal(await page.evaluate(() => localStorage.getItem("face")), picked);
  await context.close();
});

test("Save to Pictures ends with the request for Photos access", async () => {
  const { context, page, errors } = await openApp(served);
  await openExport(page);
  await exactly(page, "Save to Pictures").click();
  await inSheet(page, "Please allow Photos access to save.").waitFor();
  await inSheet(page, "OK").click();
  await exactly(page, "Please allow Photos access to save.").waitFor({ state: "detached" });
  await exactly(page, "Export Wallpaper").waitFor();
  assert.deepEqual(errors, []);
  await context.close();
});

test("Share offers a 1000 × 1000 PNG of the dial on the theme's background", async () => {
  const { context, page, errors } = await openApp(served, { acceptDownloads: true });
  await openExport(page);
  const screenBg = await backgroundOf(exactly(page, "Watch Face"));
  const [download] = await Promise.all([page.waitForEvent("download"), exactly(page, "Share").click()]);
  assert.match(download.suggestedFilename(), /^velmora_\d{13}\.png$/);
  const png = await readFile(await download.path());
  assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  const seen = await pixelsOf(page, png, [[0, 0], [999, 999], [500, 500]]);
  assert.equal(seen.width, 1000);
  assert.equal(seen.height, 1000);
  assert.equal(seen.colours[0], screenBg, "the corner is the theme's bg");
  assert.equal(seen.colours[1], screenBg);
  assert.ok(seen.centreDiffering > 2000, `the dial in the middle (${seen.centreDiffering} pixels)`);
  assert.equal(await exactly(page, "Export failed, please try again.").count(), 0);
  assert.deepEqual(errors, []);
  await context.close();
});

test("presses while a picture is being made do nothing", async () => {
  const { context, page } = await openApp(served, { acceptDownloads: true, initScript: HOLD_PICTURES });
  await openExport(page);
  const downloads = [];
  page.on("download", (download) => downloads.push(download.suggestedFilename()));
  await exactly(page, "Share").click();
  await page.waitForFunction(() => window.heldPictures.length === 1);
  await page.locator("[role=progressbar]").waitFor();
  assert.equal(await exactly(page, "Save to Pictures").count(), 0, "the spinner stands in for the label");
  // The buttons say they are disabled; the presses are forced through all the same.
  assert.equal(await page.locator("[aria-disabled=true]").count(), 2);
  await exactly(page, "Share").click({ force: true });
  await page.locator("[role=progressbar]").click({ force: true });
  await page.keyboard.press("Enter");
  assert.equal(await page.evaluate(() => window.heldPictures.length), 1);

  const [download] = await Promise.all([page.waitForEvent("download"), page.evaluate(() => window.releasePictures())]);
  assert.match(download.suggestedFilename(), /^velmora_\d+\.png$/);
  await exactly(page, "Save to Pictures").waitFor();
  assert.equal(downloads.length, 1);
  assert.equal(await page.evaluate(() => window.heldPictures.length), 0);
  await context.close();
});

// The day numbers the days ring marks as feasts: each feast is a ring around its number.
const feastDays = (page) =>
  page.locator("#root svg").first().locator("g > circle[fill=none] + text").allTextContents();

test("the old church calendar moves the feasts of January on the days ring", async () => {
  const { context, page, errors } = await openApp(served, { clock: new Date(2027, 0, 10, 10, 0, 0) });
  assert.deepEqual(await feastDays(page), ["6"]);
  await openSettings(page);
  await exactly(page, "Western").click();
  await inSheet(page, "Eastern (old calendar)").click();
  await page.locator("[role=dialog]").waitFor({ state: "detached" });
  await exactly(page, "Eastern (old calendar)").waitFor();
  assert.equal(await page.evaluate(() => localStorage.getItem("churchCalendar")), "easternOld");

  await page.reload();
  await page.locator("#root svg").first().waitFor();
  // The Nativity on 7 January and Theophany on 19 January, by the Julian calendar.
  assert.deepEqual(await feastDays(page), ["7", "19"]);
  assert.deepEqual(errors, []);
  await context.close();
});
