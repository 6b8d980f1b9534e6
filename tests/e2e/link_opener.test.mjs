// The link opener's page script in a real browser: which clicks it hands to the host.
import { test, beforeEach } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { servedPageInBrowser } from "./support/browser.js";
import { repoRoot } from "./support/paths.js";

const served = servedPageInBrowser();
let page;
const openerScript = await readFile(path.join(repoRoot, "src/opener/link_opener.js"), "utf8");

// Stands in for the host's bridge: records the commands sent, except the page's own
// questions about the desktop, its notifications and the window's background, which no
// click sends.
const fakeBridge = `
  window.sentCommands = [];
  const ownCommand = (cmd) =>
    cmd.startsWith("desktop|") || cmd.startsWith("notifications|") || cmd === "window|set_background";
  window.velmoraHost = { invoke: (cmd, args) => {
    if (!ownCommand(cmd)) window.sentCommands.push({ cmd, args });
    return Promise.resolve(null);
  } };
`;

beforeEach(async () => {
  await page?.close();
  page = await served.browser.newPage();
  await page.addInitScript(fakeBridge);
  await page.addInitScript(openerScript);
  await page.goto(served.server.origin + "/");
});

async function clickLink(attributes, clickOptions = {}) {
  await page.evaluate((attrs) => {
    document.getElementById("probe-link")?.remove();
    const link = document.createElement("a");
    link.id = "probe-link";
    link.textContent = "link";
    link.style.cssText = "position:fixed;left:10px;top:10px;padding:10px;z-index:2147483647";
    for (const [name, value] of Object.entries(attrs)) link.setAttribute(name, value);
    link.addEventListener("click", (event) => { window.lastClickPrevented = event.defaultPrevented; });
    document.body.appendChild(link);
  }, attributes);
  await page.click("#probe-link", clickOptions);
  return page.evaluate(() => window.sentCommands.map((sent) => sent.args.url));
}

test("a _blank link to an allowed address goes to the host and the page stays", async () => {
  for (const href of ["https://example.org/privacy", "mailto:someone@example.org", "tel:+15551234567"]) {
    await page.evaluate(() => { window.sentCommands = []; });
    assert.deepEqual(await clickLink({ href, target: "_blank" }), [new URL(href).href]);
  }
  assert.equal(new URL(page.url()).origin, served.server.origin);
  assert.equal(page.context().pages().length, 1);
  const [sent] = await page.evaluate(() => window.sentCommands);
  assert.equal(sent.cmd, "plugin:opener|open_url");
});

test("a Ctrl- or Shift-click on a plain link goes to the host", async () => {
  assert.deepEqual(await clickLink({ href: "http://example.org/" }, { modifiers: ["Control"] }), ["http://example.org/"]);
  assert.deepEqual(await clickLink({ href: "http://example.org/a" }, { modifiers: ["Shift"] }), ["http://example.org/", "http://example.org/a"]);
});

test("clicks the script leaves to the web view", async () => {
  const ignored = [
    [{ href: "https://example.org", target: "_blank" }, { button: "middle" }],
    [{ href: "https://example.org", target: "_blank" }, { modifiers: ["Alt"] }],
    [{ href: "https://example.org", target: "_blank" }, { modifiers: ["Meta"] }],
    [{ href: "javascript:void(0)", target: "_blank" }, {}],
    [{ href: "file:///etc/passwd", target: "_blank" }, {}],
    [{ target: "_blank" }, {}],                                  // no href
  ];
  for (const [attributes, options] of ignored) {
    assert.deepEqual(await clickLink(attributes, options), [], JSON.stringify([attributes, options]));
  }
});

test("a link cancelled by the page is not intercepted", async () => {
  await page.evaluate(() => document.addEventListener("click", (event) => event.preventDefault()));
  assert.deepEqual(await clickLink({ href: "https://example.org", target: "_blank" }), []);
});

test("the blob link of a download is not intercepted and downloads", async () => {
  const download = page.waitForEvent("download");
  await page.evaluate(() => {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob(["png"], { type: "image/png" }));
    link.download = "velmora_1.png";
    document.body.appendChild(link);
    link.click();
  });
  assert.equal((await download).suggestedFilename(), "velmora_1.png");
  assert.deepEqual(await page.evaluate(() => window.sentCommands), []);
});
