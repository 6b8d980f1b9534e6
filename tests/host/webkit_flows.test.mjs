// The page's links and downloads in the real WebKitGTK window, where the program lives
// (the browser tests run the same page in Chromium).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readdir, readFile } from "node:fs/promises";
import path from "node:path";
import { startXServer, makeHome, launch, probe, clickAt, closeWindow, waitFor, testTool } from "./support.mjs";

let xserver;
before(async () => { xserver = await startXServer(); });
after(() => xserver?.stop());

// Reports to the stand-in handler through the page's one command.
const REPORT = `const report = (what) => window.velmoraHost.invoke("plugin:opener|open_url", { url: "https://probe.invalid/" + what });`;

// Tries what no click started (an iframe with an https address, a script's new window, a
// fetch from another host of the page's scheme), then covers the window with a plain link.
const LINKS = `
  addEventListener("load", () => {
    ${REPORT}
    const frame = document.createElement("iframe");
    frame.src = "https://probe.invalid/iframe";
    document.body.append(frame);
    window.open("https://probe.invalid/script-window", "_blank", "noopener");
    fetch("velmora://other/index.html").then(() => "served", () => "refused")
      .then((outcome) => report("other-host/" + outcome));
    const link = document.createElement("a");
    link.href = "https://probe.invalid/clicked";
    link.style.cssText = "position: fixed; inset: 0; z-index: 2147483647; display: block";
    document.body.append(link);
    setTimeout(() => report("ready"), 1000);
  });
`;

test("only a click leaves the page, and another host of the page's scheme is refused", { timeout: 60000 }, async () => {
  const { env, openedAddresses } = await makeHome(xserver.display);
  const { exited } = launch(testTool("velmora-probe"), { ...env, VELMORA_PROBE_SCRIPT: LINKS });
  const window = await probe(env, "find", "Velmora", "20");
  await waitFor(async () => (await openedAddresses()).includes("https://probe.invalid/ready"), 20000, "the page's attempts");
  await clickAt(env, window.id, 380, 450);
  await waitFor(async () => (await openedAddresses()).includes("https://probe.invalid/clicked"), 10000, "the clicked link");
  assert.deepEqual((await openedAddresses()).sort(), [
    "https://probe.invalid/clicked", "https://probe.invalid/other-host/refused", "https://probe.invalid/ready",
  ]);
  await closeWindow(env, window.id);
  assert.equal((await exited).code, 0);
});

// Offers the same picture twice under a name far longer than a file system allows, with a
// right-to-left override in it, then once more under a name of dots.
const DOWNLOADS = `
  addEventListener("load", async () => {
    ${REPORT}
    const offer = (name) => {
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob(["picture"], { type: "image/png" }));
      link.download = name;
      document.body.append(link);
      link.click();
      link.remove();
    };
    const longName = "velmora_\\u202egnp." + "x".repeat(300) + ".png";
    for (const name of [longName, longName, "...."]) {
      offer(name);
      await new Promise((resolve) => setTimeout(resolve, 500));
    }
    report("offered");
  });
`;

test("downloads of any name are saved with safe, short names and the program goes on", { timeout: 60000 }, async () => {
  const { env, home, openedAddresses } = await makeHome(xserver.display);
  const { child, exited } = launch(testTool("velmora-probe"), { ...env, VELMORA_PROBE_SCRIPT: DOWNLOADS });
  const window = await probe(env, "find", "Velmora", "20");
  await waitFor(async () => (await openedAddresses()).includes("https://probe.invalid/offered"), 20000, "the offers");
  const folder = path.join(home, "Downloads");
  const saved = await waitFor(async () => {
    const names = (await readdir(folder).catch(() => [])).filter((name) => !name.endsWith(".wkdownload"));
    return names.length === 3 && names;
  }, 20000, "three saved files");
  for (const name of saved) {
    assert.ok(Buffer.byteLength(name) <= 255, name);  // the file systems' limit
    assert.doesNotMatch(name, /[\u0000-\u001f\u007f-\u009f\u202a-\u202e\u2066-\u2069]/u, name);
  }
  assert.equal(saved.filter((name) => name.startsWith("velmora_") && name.endsWith(".png")).length, 2, saved.join("\n"));
  assert.equal(child.exitCode, null, "the program still runs");
  await closeWindow(env, window.id);
  assert.equal((await exited).code, 0);
});

// Sends a command with 16 MiB of empty objects in its arguments (larger than any message),
// then asks for the desktop's status.
const HUGE_MESSAGE = `
  addEventListener("load", async () => {
    ${REPORT}
    const huge = { notifications: new Array(8 * 1024 * 1024).fill({}) };
    const refusal = await window.velmoraHost.invoke("notifications|schedule", huge).then(() => "none", (error) => error.message);
    report("refused/" + encodeURIComponent(refusal));
    const status = await window.velmoraHost.invoke("desktop|status", {});
    report("went-on/" + typeof status.keepOnTop);
  });
`;

test("a message larger than any command's is refused before the host reads it, and the program goes on", { timeout: 60000 }, async (t) => {
  const { env, openedAddresses } = await makeHome(xserver.display);
  const { child, exited } = launch(testTool("velmora-probe"), { ...env, VELMORA_PROBE_SCRIPT: HUGE_MESSAGE });
  const window = await probe(env, "find", "Velmora", "20");
  await waitFor(async () => (await openedAddresses()).includes("https://probe.invalid/went-on/boolean"), 30000, "the status after the refusal");
  assert.ok((await openedAddresses()).includes("https://probe.invalid/refused/" + encodeURIComponent("the message is too large")));
  const peak = (await readFile(`/proc/${child.pid}/status`, "utf8")).match(/VmHWM:\s*(\d+) kB/)[1];
  t.diagnostic(`the host's peak memory: ${Math.round(peak / 1024)} MiB`);
  await closeWindow(env, window.id);
  assert.equal((await exited).code, 0);
});
