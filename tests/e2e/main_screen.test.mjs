// The main screen in Chromium, as a user drives it: the first frame, presses that act on
// release, long presses, the dock and its timers (on a driven clock), the layer switches,
// the appearance sheet with choices that survive a reload and miniatures that keep time only
// in view, zoom and move of the dial with the mouse and two touch pointers, and storage that
// refuses writes.
import { test } from "node:test";
import assert from "node:assert/strict";
import {
  servedPageInBrowser, openApp, mainDial, dialWrapper, dialTransform, secondHandAngle, secondHandMovedFrom, centreOf, backgroundOf,
  openCalendar,
} from "./support/app.js";

const served = servedPageInBrowser();

// A layer's switch in the dock (the keyboard's row of explanations has titles like the
// layers'): the buttons that say whether they are pressed.
const layerButton = (page, name) => page.locator("[aria-pressed]", { hasText: new RegExp(`^${name}$`) });

// Thursday 5 March 2026, 10:00 in the browser's zone.
const THURSDAY = new Date(2026, 2, 5, 10, 0, 0);

const dockShift = (page) => page.getByText("3/5/2026", { exact: true }).evaluate((node) => {
  for (let at = node; at; at = at.parentElement) if (at.style.transform) return at.style.transform;
  return "";
});
// A face or theme card's name (the miniatures draw the faces' names too).
const cardNamed = (page, name) => page.locator("#root span", { hasText: new RegExp(`^${name}$`) });
const svgTexts = (page) => mainDial(page).evaluate((svg) => [...svg.querySelectorAll("text")].map((node) => node.textContent));

test("a fresh start shows the classic dial with the month and date rings and the dock hidden", async () => {
  const { context, page, errors } = await openApp(served, { clock: THURSDAY });
  const texts = await svgTexts(page);
  assert.ok(texts.includes("MAR") && texts.includes("31"), "month and date rings");
  assert.ok(!texts.includes("THU") && !texts.includes("SPR"), "no week or season ring");
  assert.ok(texts.includes("10:00"), "the classic face's digital time");
  const readout = await page.getByText("3/5/2026", { exact: true }).boundingBox();
  assert.ok(readout.y >= 900, "the dock is below the window's edge");
  assert.equal(await backgroundOf(mainDial(page)), "rgb(22, 17, 15)");
  assert.deepEqual(errors, []);
  await context.close();
});

test("the bottom strip slides the dock in, and it slides out after 5 s", async () => {
  const { context, page } = await openApp(served, { clock: THURSDAY });
  await page.mouse.click(380, 890);
  await page.clock.runFor(300);
  assert.equal(await dockShift(page), "translateY(0px)");
  await page.getByText("Thursday · Today").waitFor();
  await page.getByText("3/5/2026", { exact: true }).click();  // the readout shows the layer switches
  await layerButton(page, "Weekdays").click();
  await page.waitForFunction(() => [...document.querySelectorAll("#root svg text")].some((node) => node.textContent === "THU"));
  await page.clock.runFor(5300);
  assert.match(await dockShift(page), /^translateY\([1-9]/);
  assert.equal(await layerButton(page, "Weekdays").count(), 0, "the layer row closed with the dock");
  await context.close();
});

// Stops the page's time until `runFor` or `resume`, so that a slow machine's round trips
// between input events take no page time.
async function pauseClock(page) {
  await page.clock.pauseAt(await page.evaluate(() => Date.now() + 100));
}

// Two clicks with no page time between them: a double tap however slow the machine is.
async function doubleClick(page, { x, y }) {
  await pauseClock(page);
  await page.mouse.click(x, y);
  await page.mouse.click(x, y);
  await page.clock.resume();
}

test("a press acts on release; a long press suppresses it unless the pointer moved away first", async () => {
  const { context, page } = await openApp(served, { clock: THURSDAY });
  const appearance = await centreOf(page.getByText("◐"));
  await page.mouse.move(appearance.x, appearance.y);
  await page.mouse.down();
  assert.equal(await page.getByText("Classic Faces").count(), 0);
  await page.mouse.up();
  await page.getByText("Classic Faces").waitFor();
  await page.keyboard.press("Escape");
  await page.getByText("Classic Faces").waitFor({ state: "detached" });

  await page.mouse.click(380, 890);
  await page.clock.runFor(300);
  const readout = await centreOf(page.getByText("3/5/2026", { exact: true }));
  await page.mouse.move(readout.x, readout.y);
  await pauseClock(page);
  await page.mouse.down();
  await page.clock.runFor(500);
  await page.mouse.up();
  await page.clock.runFor(50);
  assert.equal(await layerButton(page, "Seasons").count(), 0, "the long press took the release");
  await page.getByText("March 2026", { exact: true }).waitFor();  // it opened the calendar
  await page.keyboard.press("Escape");
  await page.clock.runFor(400);

  await page.mouse.move(readout.x, readout.y);
  await page.mouse.down();
  await page.mouse.move(readout.x + 30, readout.y, { steps: 3 });
  await page.clock.runFor(500);
  await page.mouse.up();
  await page.clock.resume();
  await layerButton(page, "Seasons").waitFor();
  await context.close();
});

test("a face and a theme chosen in the sheet change the dial at once and survive a reload", async () => {
  const { context, page } = await openApp(served);
  await page.getByText("◐").click();
  await page.getByText("Creatures of Scripture").click();
  await cardNamed(page, "The Lion").click();
  await page.getByText("Gemstones").click();
  await cardNamed(page, "Sapphire").click();
  await page.waitForFunction(() => getComputedStyle(document.querySelector("#root > div > div")).backgroundColor === "rgb(13, 18, 32)");
  assert.ok((await svgTexts(page)).length > 0);
  assert.equal(await page.getByText("Illustration").count(), 1, "the lion has an illustration to place");
  await page.keyboard.press("Escape");
  await page.reload();
  await mainDial(page).waitFor();
  assert.equal(await backgroundOf(mainDial(page)), "rgb(13, 18, 32)");
  await page.getByText("◐").click();
  await page.getByText("Illustration").waitFor();
  assert.equal(await cardNamed(page, "The Lion").count(), 1, "the lion's pack opens with the sheet");
  await context.close();
});

async function pinch(context, page, spread) {
  const cdp = await context.newCDPSession(page);
  const { x, y } = await centreOf(dialWrapper(page));
  const touch = (type, apart) => cdp.send("Input.dispatchTouchEvent", {
    type,
    touchPoints: type === "touchEnd" ? [] : [{ x: x - apart / 2, y, id: 1 }, { x: x + apart / 2, y, id: 2 }],
  });
  await touch("touchStart", 40);
  for (let apart = 40; apart <= spread; apart += 10) await touch("touchMove", apart);
  await page.waitForFunction((scale) => document.querySelector("#root div[style*='touch-action: none']").style.transform.endsWith(`scale(${scale})`), spread / 40);
  await touch("touchEnd", 0);
}

// A point of the zoomed dial's square outside its disc, within the window: taps there pick
// nothing, so two of them are a double tap.
async function offTheDisc(page) {
  const box = await dialWrapper(page).boundingBox();
  const centre = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  const corner = { x: Math.min(box.x + box.width, 760) - 5, y: Math.min(box.y + box.height, 840) - 5 };
  assert.ok(Math.hypot(corner.x - centre.x, corner.y - centre.y) > box.width / 2 * 1.02, "off the disc");
  return corner;
}

test("two touch pointers zoom the dial and a double tap resets it", async () => {
  const { context, page } = await openApp(served, { hasTouch: true, clock: THURSDAY });
  await pinch(context, page, 50);  // 1.25: the window's corners lie off the disc
  await page.waitForTimeout(300);
  assert.equal(await dialTransform(page), "translate(0px, 0px) scale(1.25)");
  await doubleClick(page, await offTheDisc(page));
  await page.waitForFunction(() => document.querySelector("#root div[style*='touch-action: none']").style.transform === "translate(0px, 0px) scale(1)");
  await context.close();
});

// A tapped part of the dial claims its tap, but the zoom wrapper still sees the release: two
// quick taps on the face open its sheet, which takes the second tap (no zoom reset), and a drag
// after a tap on a month label starts from its own press point.
test("quick taps on tappable parts of the dial and a later drag behave as on the rest of it", async () => {
  const { context, page } = await openApp(served, { hasTouch: true, clock: THURSDAY });
  await pinch(context, page, 80);
  await page.waitForTimeout(300);
  const centre = await centreOf(dialWrapper(page));
  await page.mouse.click(centre.x, centre.y);
  await page.waitForTimeout(120);  // a person's double tap: the sheet is there for the second
  await page.mouse.click(centre.x, centre.y);
  await page.locator("[role=dialog]").getByText("Verse of the day").waitFor();
  assert.equal(await dialTransform(page), "translate(0px, 0px) scale(2)", "the sheet took the second tap");
  await context.close();

  const fresh = await openApp(served);
  const month = await centreOf(fresh.page.locator("#root svg text", { hasText: /^JUN$/ }).first());
  await fresh.page.mouse.click(month.x, month.y);
  await fresh.page.getByRole("dialog", { name: "Months", exact: true }).waitFor();
  await fresh.page.keyboard.press("Escape");
  await fresh.page.getByRole("dialog", { name: "Months", exact: true }).waitFor({ state: "detached" });
  await fresh.page.mouse.move(centre.x, centre.y);
  await fresh.page.mouse.down();
  await fresh.page.mouse.move(centre.x + 30, centre.y, { steps: 3 });
  assert.equal(await dialTransform(fresh.page), "translate(30px, 0px) scale(1)");
  await fresh.page.mouse.up();
  await fresh.context.close();
});

test("a mouse drag at zoom 1 springs back", async () => {
  const { context, page } = await openApp(served);
  const { x, y } = await centreOf(dialWrapper(page));
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + 40, y - 10, { steps: 5 });
  assert.equal(await dialTransform(page), "translate(40px, -10px) scale(1)");
  await page.mouse.up();
  await page.waitForFunction(() => document.querySelector("#root div[style*='touch-action: none']").style.transform === "translate(0px, 0px) scale(1)");
  await context.close();
});

test("the backdrop closes the sheet and a tap inside its card does not", async () => {
  const { context, page } = await openApp(served);
  await page.getByText("◐").click();
  await page.getByText("Classic Faces").click();  // a header inside the card
  await page.getByText("Color", { exact: true }).waitFor();
  await page.mouse.click(10, 450);
  await page.getByText("Color", { exact: true }).waitFor({ state: "detached" });
  await context.close();
});

test("storage that refuses writes keeps the page running on the choices made", async () => {
  const { context, page, errors } = await openApp(served, {
    initScript: () => {
      Storage.prototype.setItem = () => { throw new DOMException("full", "QuotaExceededError"); };
    },
  });
  await page.getByText("◐").click();
  await page.getByText("Gemstones").click();
  await cardNamed(page, "Ruby").click();
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => getComputedStyle(document.querySelector("#root > div > div")).backgroundColor === "rgb(30, 13, 18)");
  const angle = await secondHandAngle(page);
  await secondHandMovedFrom(page, angle, 3000);
  assert.deepEqual(errors, []);
  await context.close();
});

// Reports the page as hidden (a minimised window) or shown again.
const setHidden = (page, hidden) => page.evaluate((state) => {
  Object.defineProperty(document, "visibilityState", { configurable: true, get: () => state });
  document.dispatchEvent(new Event("visibilitychange"));
}, hidden ? "hidden" : "visible");

test("only the miniatures in view keep time: one scrolled out of the sheet stands still until it is scrolled back", async () => {
  const { context, page } = await openApp(served, { clock: THURSDAY });
  await page.getByText("◐").click();
  await page.getByText("Creatures of Scripture").click();
  const miniatures = page.locator("[role=dialog] svg");
  const first = miniatures.first();
  const last = miniatures.last();
  await page.clock.runFor(500);
  const outOfView = await last.evaluate((svg) => {
    const shown = svg.getBoundingClientRect();
    for (let at = svg.parentElement; at; at = at.parentElement) {
      if (at.scrollHeight > at.clientHeight && getComputedStyle(at).overflowY !== "visible") {
        return shown.top >= at.getBoundingClientRect().bottom;
      }
    }
    return false;
  });
  assert.ok(outOfView, "the last miniature starts below the sheet's fold");
  const [firstBefore, lastBefore] = [await first.innerHTML(), await last.innerHTML()];
  await page.clock.runFor(61_000);  // the miniatures of the illustrated dials have no second hand
  assert.notEqual(await first.innerHTML(), firstBefore, "a miniature in view keeps time");
  assert.equal(await last.innerHTML(), lastBefore, "one out of view stands still");
  await last.scrollIntoViewIfNeeded();
  await page.waitForFunction((before) => {
    const all = document.querySelectorAll("[role=dialog] svg");
    return all[all.length - 1].innerHTML !== before;
  }, lastBefore);
  await context.close();
});

test("a hidden page draws nothing each second and shows the present time as soon as it is shown", async () => {
  const { context, page } = await openApp(served, { clock: THURSDAY });
  await setHidden(page, true);
  const angle = await secondHandAngle(page);
  await page.clock.runFor(5000);
  assert.equal(await secondHandAngle(page), angle);
  await setHidden(page, false);
  await secondHandMovedFrom(page, angle, 500);
  await context.close();
});

// The banner over a previewed day keeps clear of the dial, in a tall window and a wide one.
test("the preview banner stands above the dial's outer ring", async () => {
  const { context, page } = await openApp(served, { clock: THURSDAY });
  await openCalendar(page);
  await page.locator("[role=dialog]").getByText("12", { exact: true }).click();
  await page.keyboard.press("Escape");
  const banner = page.getByText("Preview: 3/12/2026", { exact: true }).locator("..");
  for (const size of [{ width: 760, height: 900 }, { width: 1000, height: 600 }]) {
    await page.setViewportSize(size);
    await page.clock.runFor(500);
    const bannerBox = await banner.boundingBox();
    const dialBox = await mainDial(page).boundingBox();
    assert.ok(bannerBox.y + bannerBox.height <= dialBox.y, `${size.width} × ${size.height}: the banner ends at ${bannerBox.y + bannerBox.height}, the dial starts at ${dialBox.y}`);
  }
  await context.close();
});
