// The served page in Chromium: the document, its module script and wasm, the C++ page
// running its live dial, and local storage.
import { test } from "node:test";
import assert from "node:assert/strict";
import { servedPageInBrowser, mainDial, secondHandAngle, secondHandMovedFrom, backgroundOf } from "./support/app.js";

const served = servedPageInBrowser();

test("the document carries its metadata", async () => {
  const page = await served.browser.newPage();
  const response = await page.goto(served.server.origin + "/");
  assert.equal(response.headers()["content-type"], "text/html");
  const head = await page.evaluate(() => {
    const meta = (selector) => document.querySelector(selector)?.getAttribute("content");
    const script = document.querySelector("script");
    return {
      lang: document.documentElement.lang,
      charset: document.characterSet,
      title: document.title,
      viewport: meta('meta[name="viewport"]'),
      description: meta('meta[name="description"]'),
      themeColor: meta('meta[name="theme-color"]'),
      icon: document.querySelector('link[rel="icon"]').getAttribute("href"),
      iconType: document.querySelector('link[rel="icon"]').getAttribute("type"),
      touchIcon: document.querySelector('link[rel="apple-touch-icon"]').getAttribute("href"),
      ogType: meta('meta[property="og:type"]'),
      ogTitle: meta('meta[property="og:title"]'),
      ogImage: meta('meta[property="og:image"]'),
      ogUrl: meta('meta[property="og:url"]'),
      card: meta('meta[name="twitter:card"]'),
      scriptType: script.type,
      scriptCrossOrigin: script.hasAttribute("crossorigin"),
      scriptSrc: script.getAttribute("src"),
      background: getComputedStyle(document.body).backgroundColor,
    };
  });
  assert.equal(head.lang, "en");
  assert.equal(head.charset, "UTF-8");
  assert.equal(head.title, "Velmora");
  assert.equal(head.viewport, "width=device-width, initial-scale=1.0, viewport-fit=cover");
  assert.match(head.description, /^A quiet, beautiful Bible-themed clock\. 84 hand-crafted watch faces/);
  assert.equal(head.themeColor, "#0b0b0f");
  assert.deepEqual([head.icon, head.iconType, head.touchIcon], ["/favicon.png", "image/png", "/apple-touch-icon.png"]);
  assert.equal(head.ogType, "website");
  assert.equal(head.ogTitle, "Halvenor — a Bible-themed clock");
  assert.match(head.ogImage, /^https:\/\//);
  assert.match(head.ogUrl, /^https:\/\//);
  assert.equal(head.card, "summary_large_image");
  assert.equal(head.scriptType, "module");
  assert.ok(head.scriptCrossOrigin);
  assert.match(head.scriptSrc, /^\/assets\/index-[0-9a-f]+\.js$/);
  assert.equal(head.background, "rgb(11, 11, 15)");
  await page.close();
});

test("the script and its wasm are served with their types", async () => {
  const page = await served.browser.newPage();
  const types = new Map();
  page.on("response", (response) => types.set(new URL(response.url()).pathname, response.headers()["content-type"]));
  await page.goto(served.server.origin + "/");
  await page.waitForSelector("#root > *");
  const script = [...types.keys()].find((name) => name.endsWith(".js"));
  const wasm = [...types.keys()].find((name) => name.endsWith(".wasm"));
  assert.equal(types.get(script), "text/javascript");
  assert.match(wasm, /^\/assets\/index-[0-9a-f]+\.wasm$/);
  assert.equal(types.get(wasm), "application/wasm");
  await page.close();
});

test("a French system sees French from the first frame, and the page fetches French alone", async () => {
  // The text of #root when it first holds anything: the first frame.
  const firstFrame = `
    new MutationObserver((changes, observer) => {
      const root = document.getElementById("root");
      if (!root || !root.textContent) return;
      window.firstFrameText = root.textContent;
      observer.disconnect();
    }).observe(document, { childList: true, subtree: true, characterData: true });`;
  const context = await served.browser.newContext({ locale: "fr-FR" });
  const page = await context.newPage();
  const fetched = [];
  page.on("response", (response) => {
    const { pathname } = new URL(response.url());
    if (pathname.startsWith("/locales/")) fetched.push([pathname, response.headers()["content-type"]]);
  });
  await page.addInitScript(firstFrame);
  await page.clock.install({ time: new Date(2026, 2, 5, 10, 0, 0) });  // the day of 2 Cor 12:9
  await page.goto(served.server.origin + "/");
  await mainDial(page).waitFor();
  const first = await page.evaluate(() => window.firstFrameText);
  assert.ok(first.includes("Ma grâce te suffit"), first);
  assert.ok(!first.includes("My grace"), first);
  assert.equal(fetched.length, 1);
  assert.match(fetched[0][0], /^\/locales\/fr-[0-9a-f]{10}\.txt$/);
  assert.equal(fetched[0][1], "text/plain");
  await context.close();
});

test("a language file that never arrives leaves the page in English, not blank", async () => {
  const context = await served.browser.newContext({ locale: "fr-FR" });
  const page = await context.newPage();
  let asked;
  const fetchStarted = new Promise((resolve) => { asked = resolve; });
  await page.route("**/locales/**", () => asked());  // never answered
  await page.clock.install({ time: new Date(2026, 2, 5, 10, 0, 0) });
  await page.goto(served.server.origin + "/");
  await fetchStarted;
  await page.clock.runFor(5000);
  await mainDial(page).waitFor({ timeout: 5000 });
  assert.ok((await page.locator("#root").textContent()).includes("My grace"));
  await context.close();
});

test("the page draws a live dial whose second hand moves every second", async () => {
  const page = await served.browser.newPage();
  await page.goto(served.server.origin + "/");
  await mainDial(page).waitFor();
  const first = await secondHandAngle(page);
  assert.match(first, /^rotate\(/);
  await secondHandMovedFrom(page, first, 3000);
  // The dial stands on the default theme's background (volcanic: #16110f).
  assert.equal(await backgroundOf(mainDial(page)), "rgb(22, 17, 15)");
  await page.close();
});

test("local storage written by the page survives a reload", async () => {
  const context = await served.browser.newContext();
  const page = await context.newPage();
  await page.goto(served.server.origin + "/");
  await page.evaluate(() => localStorage.setItem("roundTrip", "日本語 ✓"));
  await page.reload();
  assert.equal(await page.evaluate(() => localStorage.getItem("roundTrip")), "日本語 ✓");
  await context.close();
});
