// The Debian package as apt would install it: its control fields, its files, and the menu
// entry and metadata checked by the desktop's own validators.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFile, spawn } from "node:child_process";
import { once } from "node:events";
import { promisify } from "node:util";
import { mkdtemp, readdir, readFile, rm, access } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { buildDir, startXServer, makeHome, probe, closeWindow, waitFor } from "./support.mjs";

const run = promisify(execFile);
const APP_ID = "com.tamrelin.halvenor.desktop";
const ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512];

let work, deb, root;
before(async () => {
  work = await mkdtemp(path.join(os.tmpdir(), "velmora-package-"));
  await run("cpack", ["-G", "DEB", "--config", path.join(buildDir, "CPackConfig.cmake"), "-B", work], { cwd: buildDir });
  [deb] = (await readdir(work)).filter((name) => name.endsWith(".deb"));
  root = path.join(work, "root");
  await run("dpkg-deb", ["-x", path.join(work, deb), root]);
});
after(() => work && rm(work, { recursive: true, force: true }));

const field = async (name) => (await run("dpkg-deb", ["--field", path.join(work, deb), name])).stdout.trim();

test("the package is named and versioned, and depends on WebKitGTK 4.1, GTK 3 and Brotli", async () => {
  assert.match(deb, /^halvenor-desktop_1\.0\.1_[a-z0-9]+\.deb$/);
  assert.equal(await field("Package"), "halvenor-desktop");
  assert.equal(await field("Version"), "1.0.1");
  assert.match(await field("Description"), /Velmora/);
  const depends = (await field("Depends")).split(",").map((entry) => entry.trim().split(" ")[0]);
  for (const library of ["libwebkit2gtk-4.1-0", "libgtk-3-0", "libbrotli1"]) {
    assert.ok(depends.includes(library), `${library} in ${depends.join(", ")}`);
  }
});

test("the program, its menu entry, its icons and its metadata land in the usual places", async () => {
  const { stdout } = await run("dpkg-deb", ["--contents", path.join(work, deb)]);
  const files = stdout.split("\n").map((line) => line.split(/\s+/).pop()).filter((name) => name && !name.endsWith("/"));
  assert.deepEqual(files.sort(), [
    "./usr/bin/velmora",
    ...ICON_SIZES.map((size) => `./usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png`),
    `./usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg`,
    `./usr/share/applications/${APP_ID}.desktop`,
    `./usr/share/metainfo/${APP_ID}.metainfo.xml`,
  ].sort());
  await access(path.join(root, "usr/bin/velmora"), 1);  // executable
  for (const size of ICON_SIZES) {
    const png = await readFile(path.join(root, `usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png`));
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [size, size], `the ${size} px icon`);
  }
});

test("the menu entry and the metadata pass the desktop's validators and name the same program", async () => {
  const entry = path.join(root, `usr/share/applications/${APP_ID}.desktop`);
  const metainfo = path.join(root, `usr/share/metainfo/${APP_ID}.metainfo.xml`);
  await run("desktop-file-validate", [entry]);
  await run("appstreamcli", ["validate", "--no-net", metainfo]);
  const text = await readFile(entry, "utf8");
  assert.match(text, /^Exec=velmora$/m);
  assert.match(text, new RegExp(`^Icon=${APP_ID.replaceAll(".", "\\.")}$`, "m"));
  assert.match(text, /^Categories=Utility;Clock;$/m);
  assert.match(await readFile(metainfo, "utf8"), new RegExp(`<launchable type="desktop-id">${APP_ID}\\.desktop</launchable>`));
});

test("the installed menu entry starts the program", async () => {
  const xserver = await startXServer();
  try {
    const { env } = await makeHome(xserver.display);
    const installed = { ...env, PATH: path.join(root, "usr/bin") + path.delimiter + env.PATH };
    // The program inherits what gio's output goes to: nothing, so that gio's end is seen.
    const gio = spawn("gio", ["launch", path.join(root, `usr/share/applications/${APP_ID}.desktop`)], { env: installed, stdio: "ignore" });
    assert.deepEqual(await once(gio, "exit"), [0, null]);
    const window = await probe(env, "find", "Velmora", "20");
    await closeWindow(env, window.id);
    await waitFor(async () => (await probe(env, "count", "Velmora")).count === 0, 10000, "the window to close");
  } finally {
    xserver.stop();
  }
});
