// Start at login, in the real window under Xvfb: the Settings switch writes and removes the
// program's entry in the autostart folder, shows whether the entry is there each time
// Settings opens, and tells the user when the folder cannot be written.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFile, spawn } from "node:child_process";
import { once } from "node:events";
import { copyFile, mkdir, readFile, rm, stat, writeFile } from "node:fs/promises";
import path from "node:path";
import { promisify } from "node:util";
import { startXServer, makeHome, launch, probe, closeWindow, waitFor, testTool, PAGE_HELPERS } from "./support.mjs";

const run = promisify(execFile);

let xserver;
before(async () => { xserver = await startXServer(); });
after(() => xserver?.stop());

const entryOf = (configHome) => path.join(configHome, "autostart", "com.tamrelin.halvenor.desktop.desktop");

// Opens Settings, reports the switch's position, turns it over and reports where it ends.
const FLIP_START_AT_LOGIN = `
  addEventListener("load", async () => {
    ${PAGE_HELPERS}
    await pressText("⚙");
    report("login/" + (await switchNamed("Start at login")).getAttribute("aria-checked"));
    report("flipped/" + await flipSwitch("Start at login"));
  });
`;

// Runs `executable` with the flipping script until it has reported its two positions, then
// closes it; the positions before and after.
async function flipStartAtLogin(env, openedAddresses, executable = testTool("velmora-probe")) {
  const { exited } = launch(executable, { ...env, VELMORA_PROBE_SCRIPT: FLIP_START_AT_LOGIN });
  const window = await probe(env, "find", "Velmora", "20");
  const reported = await waitFor(async () => {
    const addresses = await openedAddresses();
    const flipped = addresses.find((address) => address.startsWith("https://probe.invalid/flipped/"));
    return flipped && [addresses.findLast((address) => address.startsWith("https://probe.invalid/login/")), flipped];
  }, 20000, "the switch to be turned over");
  await closeWindow(env, window.id);
  assert.equal((await exited).code, 0);
  await writeFile(path.join(env.HOME, "opened.txt"), "");  // the next run's reports alone
  return reported.map((address) => address.split("/").pop());
}

async function assertValidEntry(file) {
  await run("desktop-file-validate", [file]).catch((failure) => assert.fail(failure.stdout + failure.stderr));
}

test("the switch writes an entry that starts this program, shows a hand-removed entry as off, and removes it", { timeout: 90000 }, async () => {
  const { env, configHome, openedAddresses } = await makeHome(xserver.display);
  const entry = entryOf(configHome);

  assert.deepEqual(await flipStartAtLogin(env, openedAddresses), ["false", "true"]);
  await assertValidEntry(entry);
  const text = await readFile(entry, "utf8");
  assert.match(text, /^\[Desktop Entry\]\n/);
  assert.ok(text.includes(`\nExec="${testTool("velmora-probe")}"\n`), text);
  assert.ok(text.includes("\nType=Application\n"), text);

  // Removed by hand, the entry shows as off, and the switch writes it again.
  await rm(entry);
  assert.deepEqual(await flipStartAtLogin(env, openedAddresses), ["false", "true"]);
  await assertValidEntry(entry);

  assert.deepEqual(await flipStartAtLogin(env, openedAddresses), ["true", "false"]);
  await assert.rejects(stat(entry), { code: "ENOENT" });
});

test("from a folder whose name holds quotes, a dollar, a backslash and spaces, the entry starts that same program", { timeout: 90000 }, async () => {
  const { home, env, configHome, openedAddresses } = await makeHome(xserver.display);
  const copy = await probeCopyIn(home, "Clock \"Velmora\" $HOME `x` back\\slash");

  assert.deepEqual(await flipStartAtLogin(env, openedAddresses, copy), ["false", "true"]);
  const entry = entryOf(configHome);
  await assertValidEntry(entry);

  // What the session does at login: the desktop's launcher reads the entry and starts it.
  // The copy with its own script counts its runs and reports the count.
  // The program keeps what it inherits open: gio's output is not waited for.
  const launcher = spawn("gio", ["launch", entry], { env, stdio: "ignore" });
  assert.equal((await once(launcher, "exit"))[0], 0);
  const window = await probe(env, "find", "Velmora", "20");
  await waitFor(async () => (await openedAddresses()).includes("https://probe.invalid/runs/0"), 20000, "the program the entry names to start");
  await closeWindow(env, window.id);
});

// A copy of the probe program at `home`/`folderName`/velmora-probe.
async function probeCopyIn(home, folderName) {
  const folder = path.join(home, folderName);
  await mkdir(folder);
  const copy = path.join(folder, "velmora-probe");
  await copyFile(testTool("velmora-probe"), copy);
  await run("chmod", ["755", copy]);
  return copy;
}

test("where no entry can be written, the switch stays off and a message says so", { timeout: 90000 }, async () => {
  const cases = [
    // A file where the folder should be: nothing can be written inside it, even by root.
    { intent: "the autostart folder cannot be made", prepare: async ({ configHome }) => {
      await writeFile(path.join(configHome, "autostart"), "not a folder");
      return testTool("velmora-probe");
    } },
    // Launchers cannot start a program whose path holds a "%".
    { intent: "the program's folder has a % in its name", prepare: ({ home }) => probeCopyIn(home, "100% Velmora") },
  ];
  for (const { intent, prepare } of cases) {
    const made = await makeHome(xserver.display);
    const executable = await prepare(made);
    assert.deepEqual(await flipStartAtLogin(made.env, made.openedAddresses, executable), ["false", "failed"], intent);
    await assert.rejects(stat(entryOf(made.configHome)), { code: /^(ENOENT|ENOTDIR)$/ }, intent);
  }
});
