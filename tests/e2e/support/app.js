// Helpers for the page's browser tests: a fresh context on the served page, and what a
// user sees of the main screen.
import { servedPageInBrowser } from "./browser.js";

export { servedPageInBrowser };

// Opens the page in a fresh context of 760 × 900 (options go to newContext; `initScript`
// runs before the page's own script, `clock` installs a clock at that time first), and
// waits for the dial.
export async function openApp(served, options = {}) {
  const { initScript, clock, ...contextOptions } = options;
  const context = await served.browser.newContext({ viewport: { width: 760, height: 900 }, ...contextOptions });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  if (initScript) await page.addInitScript(initScript);
  if (clock) await page.clock.install({ time: clock });
  await page.goto(served.server.origin + "/");
  await mainDial(page).waitFor();
  return { context, page, errors };
}

// The main dial's svg (the first one on the page) and its zoom wrapper.
export const mainDial = (page) => page.locator("#root svg").first();
export const dialWrapper = (page) => page.locator("#root div[style*='touch-action: none']").first();
export const dialTransform = (page) => dialWrapper(page).evaluate((node) => node.style.transform);

// The rotation of the second hand: the last hand of the dial, drawn as a rotated line.
export function secondHandAngle(page) {
  return mainDial(page).evaluate((svg) => {
    const hands = [...svg.children].filter((node) => node.tagName === "line" && /^rotate\(/.test(node.getAttribute("transform") || ""));
    return hands.length ? hands[hands.length - 1].getAttribute("transform") : null;
  });
}

// Waits until the second hand has turned from `shown` (a secondHandAngle), at most `timeout` ms.
export function secondHandMovedFrom(page, shown, timeout) {
  return page.waitForFunction((before) => {
    const hands = [...document.querySelector("#root svg").children].filter((node) => node.tagName === "line" && /^rotate\(/.test(node.getAttribute("transform") || ""));
    return hands[hands.length - 1].getAttribute("transform") !== before;
  }, shown, { timeout });
}

export async function centreOf(locator) {
  const box = await locator.boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// The colour behind a node: its own or its nearest ancestor's.
export function backgroundOf(locator) {
  return locator.evaluate((node) => {
    for (let at = node; at; at = at.parentElement) {
      const colour = getComputedStyle(at).backgroundColor;
      if (colour !== "rgba(0, 0, 0, 0)") return colour;
    }
    return "none";
  });
}

// Opens the calendar sheet as a user does on the driven clock of Thursday 5 March 2026: a
// press on the bottom strip brings the dock in, a long press on its readout of the day opens
// the calendar on that month, whose title is `monthTitle` in the page's language.
export async function openCalendar(page, monthTitle = "3/2026") {
  const { width, height } = page.viewportSize();
  await page.mouse.click(width / 2, height - 10);
  await page.clock.runFor(300);
  const readout = await centreOf(page.getByText("2026.03.05", { exact: true }));
  await page.mouse.move(readout.x, readout.y);
  await page.mouse.down();
  await page.clock.runFor(700);
  await page.mouse.up();
  await page.getByText(monthTitle, { exact: true }).waitFor();
}
