// The settings screen in the real window under Xvfb: an exported picture saved in the
// download folder, a language kept from one run to the next, and the privacy page handed to
// the desktop's default handler.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readdir, readFile, writeFile } from "node:fs/promises";
import path from "node:path";
import { startXServer, makeHome, launch, probe, clickAt, closeWindow, waitFor, testTool, PAGE_HELPERS } from "./support.mjs";

let xserver;
before(async () => { xserver = await startXServer(); });
after(() => xserver?.stop());

// A probe script: the page's helpers, then `steps` once the page has loaded.
const onLoad = (steps) => `
  addEventListener("load", async () => {
    ${PAGE_HELPERS}
    ${steps}
  });
`;

// Runs velmora-probe with `script` until `until` answers, then closes it.
async function runProbe(env, script, until, what) {
  const { exited } = launch(testTool("velmora-probe"), { ...env, VELMORA_PROBE_SCRIPT: script });
  const window = await probe(env, "find", "Velmora", "20");
  const result = await waitFor(until, 20000, what);
  await closeWindow(env, window.id);
  assert.equal((await exited).code, 0);
  return result;
}

test("Share leaves a 1000 × 1000 PNG named by the time in the download folder", async () => {
  const { home, env } = await makeHome(xserver.display);
  const folder = path.join(home, "Downloads");
  const saved = await runProbe(env, onLoad(`
    for (const text of ["⚙", "Export wallpaper / Share", "Share"]) await pressText(text);
  `), async () => {
    const names = (await readdir(folder).catch(() => [])).filter((name) => !name.endsWith(".wkdownload"));
    return names.length ? names : null;
  }, "the picture to be saved");
  assert.equal(saved.length, 1);
  assert.match(saved[0], /^velmora_\d{13}\.png$/);
  assertDialPicture(await readFile(path.join(folder, saved[0])));
});

// A whole PNG file of 1000 × 1000 pixels.
function assertDialPicture(png) {
  assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  assert.equal(png.toString("latin1", 12, 16), "IHDR");
  assert.equal(png.readUInt32BE(16), 1000);
  assert.equal(png.readUInt32BE(20), 1000);
  assert.equal(png.toString("latin1", png.length - 8, png.length - 4), "IEND");
}

// The desktop's Pictures folder, as the user's folders file names it: its path as text, or
// as bytes.
const usePicturesFolder = (env, folder) =>
  writeFile(path.join(env.XDG_CONFIG_HOME, "user-dirs.dirs"),
    Buffer.concat([Buffer.from('XDG_PICTURES_DIR="'), Buffer.from(folder), Buffer.from('"\n')]));

test("Save to Pictures leaves a new 1000 × 1000 PNG in the Pictures folder each time", async () => {
  const { home, env, openedAddresses } = await makeHome(xserver.display);
  const folder = path.join(home, "Bilder");
  await usePicturesFolder(env, folder);
  await runProbe(env, onLoad(`
    for (const text of ["⚙", "Export wallpaper / Share"]) await pressText(text);
    for (const time of [1, 2]) {
      await pressText("Save to Pictures");
      await found("Saved to Pictures");
      await pressText("OK");
    }
    report("saved");
  `), async () => (await openedAddresses()).includes("https://probe.invalid/saved"), "two pictures to be saved");
  const saved = (await readdir(path.join(folder, "Velmora"))).sort();
  assert.equal(saved.length, 2);
  assert.match(saved[0], /^velmora_\d{13}( \(1\))?\.png$/);
  for (const name of saved) assertDialPicture(await readFile(path.join(folder, "Velmora", name)));
});

// A path is bytes: a folder named in Latin-1 ("Bilder" and an "é" as the byte 0xE9).
test("a Pictures folder whose name is not UTF-8 takes the picture, and the program goes on", async () => {
  const { home, env, openedAddresses } = await makeHome(xserver.display);
  const folder = Buffer.concat([Buffer.from(path.join(home, "Bilder")), Buffer.from([0xe9])]);
  await usePicturesFolder(env, folder);
  await runProbe(env, onLoad(`
    for (const text of ["⚙", "Export wallpaper / Share", "Save to Pictures"]) await pressText(text);
    await found("Saved to Pictures");
    await pressText("OK");
    const status = await window.velmoraHost.invoke("desktop|status", {});
    report("went-on/" + typeof status.keepOnTop);
  `), async () => (await openedAddresses()).includes("https://probe.invalid/went-on/boolean"), "the picture to be saved");
  const saved = await readdir(Buffer.concat([folder, Buffer.from("/Velmora")]));
  assert.equal(saved.length, 1);
  assertDialPicture(await readFile(Buffer.concat([folder, Buffer.from("/Velmora/" + saved[0])])));
});

test("a Pictures folder that cannot be written gives the failure alert, and the program goes on", async () => {
  const { home, env, openedAddresses } = await makeHome(xserver.display);
  const notAFolder = path.join(home, "Pictures");
  await writeFile(notAFolder, "a file where the folder should be");
  await usePicturesFolder(env, notAFolder);
  await runProbe(env, onLoad(`
    for (const text of ["⚙", "Export wallpaper / Share", "Save to Pictures"]) await pressText(text);
    await found("Export failed, please try again.");
    await pressText("OK");
    await pressText("Share");
    report("went-on");
  `), async () => (await openedAddresses()).includes("https://probe.invalid/went-on"), "the alert");
});

test("a language chosen in one run is the language of the next", async () => {
  const { env, openedAddresses } = await makeHome(xserver.display);
  await runProbe(env, onLoad(`
    for (const text of ["⚙", "System", "Deutsch"]) await pressText(text);
    report("chosen/" + localStorage.getItem("appLang"));
  `), async () => (await openedAddresses()).includes("https://probe.invalid/chosen/de"), "German to be chosen");

  await runProbe(env, onLoad(`
    await pressText("⚙");
    await found("Einstellungen");
    report("retitled");
  `), async () => (await openedAddresses()).includes("https://probe.invalid/retitled"), "the second run in German");
});

test("the privacy row hands the privacy page to the desktop's default handler", async () => {
  const { env, openedAddresses } = await makeHome(xserver.display);
  // The page reports where the row is; the click itself is the user's, through the X
  // server, since a page opens another window only on the user's gesture.
  const { exited } = launch(testTool("velmora-probe"), {
    ...env,
    VELMORA_PROBE_SCRIPT: onLoad(`
      await pressText("⚙");
      const row = await found("Privacy Policy");
      row.scrollIntoView({ block: "center" });
      await new Promise((resolve) => setTimeout(resolve, 300));
      const box = row.getBoundingClientRect();
      report("at/" + Math.round(box.x + box.width / 2) + "/" + Math.round(box.y + box.height / 2));
    `),
  });
  const window = await probe(env, "find", "Velmora", "20");
  const at = "https://probe.invalid/at/";
  const reported = await waitFor(async () => (await openedAddresses()).find((address) => address.startsWith(at)), 20000, "the row's place");
  const [x, y] = reported.slice(at.length).split("/");
  await clickAt(env, window.id, x, y);
  await waitFor(async () => (await openedAddresses()).includes("https://tamrelin.com/velmora/privacy/"), 20000, "the privacy page to be opened");
  await closeWindow(env, window.id);
  assert.equal((await exited).code, 0);
});
