// The page's view runtime in Chromium, through the demonstration screen: presses, long
// presses, drags, pinches, double taps, stacked sheets and storage that refuses writes.
import { test } from "node:test";
import assert from "node:assert/strict";
import { servedPageInBrowser } from "./support/browser.js";

const served = servedPageInBrowser();

async function openDemo(options = {}) {
  const context = await served.browser.newContext({ viewport: { width: 760, height: 900 }, ...options });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  if (options.initScript) await page.addInitScript(options.initScript);
  await page.goto(served.server.origin + "/");
  await page.getByText("Open the sheet").waitFor();
  return { context, page, errors };
}

const square = (page) => page.locator("#root div[style*='touch-action: none']");
const transformOf = (page) => square(page).evaluate((node) => node.style.transform);

async function centreOf(locator) {
  const box = await locator.boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

test("a press acts on release and opens the sheet", async () => {
  const { context, page } = await openDemo();
  const button = await centreOf(page.getByText("Open the sheet"));
  await page.mouse.move(button.x, button.y);
  await page.mouse.down();
  assert.equal(await page.getByText("A sheet").count(), 0);
  await page.mouse.up();
  await page.getByText("A sheet").waitFor();
  await page.getByText("Opened 1 time").waitFor();
  await context.close();
});

test("a long press fires after its delay and suppresses the release", async () => {
  const { context, page } = await openDemo();
  const button = await centreOf(page.getByText("Open the sheet"));
  await page.mouse.move(button.x, button.y);
  await page.mouse.down();
  await page.getByText("Long presses: 1").waitFor();
  await page.mouse.up();
  await page.waitForTimeout(350);
  assert.equal(await page.getByText("A sheet").count(), 0);
  await page.getByText("Opened 0 times").waitFor();
  await context.close();
});

test("moving more than 10 px cancels the long press", async () => {
  const { context, page } = await openDemo();
  const button = await centreOf(page.getByText("Open the sheet"));
  await page.mouse.move(button.x, button.y);
  await page.mouse.down();
  await page.mouse.move(button.x + 30, button.y, { steps: 3 });
  await page.waitForTimeout(900);
  await page.mouse.up();
  await page.getByText("Long presses: 0").waitFor();
  await context.close();
});

test("the square follows a mouse drag and springs back", async () => {
  const { context, page } = await openDemo();
  const start = await centreOf(square(page));
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  await page.mouse.move(start.x + 40, start.y - 10, { steps: 5 });
  await page.waitForFunction(() =>
    document.querySelector("#root div[style*='touch-action: none']").style.transform === "translate(40px, -10px) scale(1)");
  await page.mouse.up();
  await page.waitForFunction(() =>
    document.querySelector("#root div[style*='touch-action: none']").style.transform === "translate(0px, 0px) scale(1)");
  await context.close();
});

test("two touch pointers pinch the square", async () => {
  const { context, page } = await openDemo({ hasTouch: true });
  const cdp = await context.newCDPSession(page);
  const { x, y } = await centreOf(square(page));
  const touch = (type, spread) => cdp.send("Input.dispatchTouchEvent", {
    type,
    touchPoints: type === "touchEnd" ? [] : [{ x: x - spread, y, id: 1 }, { x: x + spread, y, id: 2 }],
  });
  await touch("touchStart", 20);
  for (const spread of [25, 30, 35, 40]) await touch("touchMove", spread);
  await page.waitForFunction(() =>
    /scale\(2\)$/.test(document.querySelector("#root div[style*='touch-action: none']").style.transform));
  await touch("touchEnd", 0);
  await page.waitForFunction(() =>
    /scale\(1\)$/.test(document.querySelector("#root div[style*='touch-action: none']").style.transform));
  await context.close();
});

test("a double tap on the square is recognised once", async () => {
  const { context, page } = await openDemo();
  const { x, y } = await centreOf(square(page));
  await page.mouse.click(x, y);
  await page.mouse.click(x, y);
  await page.getByText("Double taps: 1").waitFor();
  await context.close();
});

test("Escape closes only the topmost of two sheets", async () => {
  const { context, page } = await openDemo();
  await page.getByText("Open the sheet").click();
  await page.getByText("Open another sheet").click();
  await page.getByText("Another sheet", { exact: true }).waitFor();
  await page.keyboard.press("Escape");
  await page.getByText("Another sheet", { exact: true }).waitFor({ state: "detached" });
  assert.equal(await page.getByText("A sheet", { exact: true }).count(), 1);
  await page.keyboard.press("Escape");
  await page.getByText("A sheet", { exact: true }).waitFor({ state: "detached" });
  await context.close();
});

test("the theme is saved, and storage that refuses writes keeps the page running", async () => {
  const background = (page) => page.evaluate(() => getComputedStyle(document.querySelector("#root > div")).backgroundColor);
  {
    const { context, page } = await openDemo();
    await page.getByText("Open the sheet").click();
    await page.getByText("Next theme").click();
    await page.reload();
    await page.getByText("Open the sheet").waitFor();
    assert.equal(await background(page), "rgb(14, 19, 34)");  // deep space, loaded again
    await context.close();
  }
  const { context, page, errors } = await openDemo({
    initScript: () => {
      Storage.prototype.setItem = () => { throw new DOMException("full", "QuotaExceededError"); };
    },
  });
  await page.getByText("Open the sheet").click();
  await page.getByText("Next theme").click();
  await page.waitForFunction(() => getComputedStyle(document.querySelector("#root > div")).backgroundColor === "rgb(14, 19, 34)");
  const clock = await page.getByText(/^\d\d:\d\d:\d\d$/).textContent();
  await page.waitForFunction((shown) => !document.body.innerText.includes(shown), clock, { timeout: 3000 });
  assert.deepEqual(errors, []);
  await context.close();
});
