// The window as the user left it, in a real window under Xvfb: its size, full screen and
// staying on top come back in the next run, a state file that cannot be used opens the
// window as at first, the page's background is kept for the next start, and the keyboard's
// F11 and Ctrl+Q.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdir, readFile, writeFile } from "node:fs/promises";
import path from "node:path";
import { startXServer, startWindowManager, makeHome, launch, probe, pressKeys, resizeWindow, closeWindow, waitFor, program, testTool, SCREEN, PAGE_HELPERS } from "./support.mjs";

let xserver;
before(async () => { xserver = await startXServer(); });
after(() => xserver?.stop());

const IDENTIFIER = "com.tamrelin.halvenor.desktop";
const stateFile = (configHome) => path.join(configHome, IDENTIFIER, "window.ini");

// The saved state as name → value, all of it.
async function savedValues(configHome) {
  const text = await readFile(stateFile(configHome), "utf8");
  return Object.fromEntries(text.split("\n").filter((line) => line.includes("=")).map((line) => line.split("=")));
}

// The window's saved state, without the page's background, which is there once the page has
// told it (the test below).
async function savedState(configHome) {
  const { background, ...window } = await savedValues(configHome);
  return window;
}

async function writeState(configHome, text) {
  await mkdir(path.dirname(stateFile(configHome)), { recursive: true });
  await writeFile(stateFile(configHome), text);
}

// The window once `check` holds for what the probe finds.
const windowWhere = (env, check, what) =>
  waitFor(async () => { const found = await probe(env, "find", "Velmora", "20"); return check(found) && found; }, 10000, what);

test("a state file that cannot be used opens the window at 760 × 900, centred", { timeout: 120000 }, async () => {
  const hostile = [
    ["wider than the screen", `[Window]\nwidth=${SCREEN.width + 1}\nheight=700\n`],
    ["below the minimum", "[Window]\nwidth=379\nheight=479\n"],
    ["negative", "[Window]\nwidth=-800\nheight=-600\n"],
    ["huge", "[Window]\nwidth=99999999999999999999\nheight=4294968196\n"],
    ["text", "[Window]\nwidth=wide\nheight=tall\nkeepOnTop=maybe\n"],
    ["not a key file", "\u0089PNG\r\n\u001a\n\u0000\u0000garbage"],
  ];
  for (const [intent, text] of hostile) {
    const { env, configHome } = await makeHome(xserver.display);
    await writeState(configHome, text);
    const { exited } = launch(program, env);
    const window = await probe(env, "find", "Velmora", "20");
    assert.deepEqual([window.width, window.height, window.x, window.y],
      [760, 900, (SCREEN.width - 760) / 2, (SCREEN.height - 900) / 2], intent);
    assert.ok(!window.states.includes("_NET_WM_STATE_ABOVE"), intent);
    await closeWindow(env, window.id);
    const { code, stderr } = await exited;
    assert.equal(code, 0, intent);
    assert.equal(stderr, "", intent);
    // Closing writes a good state in its place.
    assert.deepEqual(await savedState(configHome),
      { width: "760", height: "900", maximised: "false", fullScreen: "false", keepOnTop: "false" }, intent);
  }
});

test("the page's background is kept with the window's state, for the next start's first frame", { timeout: 60000 }, async () => {
  const { env, configHome } = await makeHome(xserver.display);
  await writeState(configHome, "[Window]\nwidth=900\nheight=700\nbackground=#123456\n");
  const { exited } = launch(program, env);
  const window = await probe(env, "find", "Velmora", "20");
  // The default theme's background, told by the page as it starts and saved at once.
  await waitFor(async () => (await savedValues(configHome)).background === "#16110f", 20000, "the background saved");
  await closeWindow(env, window.id);
  const { code, stderr } = await exited;
  assert.equal(code, 0);
  assert.equal(stderr, "");
  assert.deepEqual(await savedValues(configHome),
    { width: "900", height: "700", maximised: "false", fullScreen: "false", keepOnTop: "false", background: "#16110f" });
});

// Opens Settings, turns "Keep on top" over and reports where it ends.
const FLIP_KEEP_ON_TOP = `
  addEventListener("load", async () => {
    ${PAGE_HELPERS}
    await pressText("⚙");
    report("onTop/" + await flipSwitch("Keep on top"));
  });
`;
// Opens Settings and reports the switch's position.
const REPORT_KEEP_ON_TOP = `
  addEventListener("load", async () => {
    ${PAGE_HELPERS}
    await pressText("⚙");
    report("shown/" + (await switchNamed("Keep on top")).getAttribute("aria-checked"));
  });
`;

test("the size the window was closed at, and staying on top, come back in the next run", { timeout: 60000 }, async () => {
  const { env, configHome, openedAddresses } = await makeHome(xserver.display);
  const stopWindowManager = await startWindowManager(env);
  const onTop = (found) => found.states.includes("_NET_WM_STATE_ABOVE");
  try {
    {
      const { exited } = launch(testTool("velmora-probe"), { ...env, VELMORA_PROBE_SCRIPT: FLIP_KEEP_ON_TOP });
      const window = await probe(env, "find", "Velmora", "20");
      assert.ok(!onTop(window));
      await waitFor(async () => (await openedAddresses()).includes("https://probe.invalid/onTop/true"), 20000, "the switch");
      await windowWhere(env, onTop, "the window on top");
      await resizeWindow(env, window.id, 1000, 700);
      await windowWhere(env, (found) => found.width === 1000 && found.height === 700, "the new size");
      await closeWindow(env, window.id);
      assert.equal((await exited).code, 0);
    }
    assert.deepEqual(await savedState(configHome),
      { width: "1000", height: "700", maximised: "false", fullScreen: "false", keepOnTop: "true" });

    const { exited } = launch(testTool("velmora-probe"), { ...env, VELMORA_PROBE_SCRIPT: REPORT_KEEP_ON_TOP });
    const window = await windowWhere(env, onTop, "the window on top in the next run");
    assert.deepEqual([window.width, window.height], [1000, 700]);
    await waitFor(async () => (await openedAddresses()).includes("https://probe.invalid/shown/true"), 20000, "the switch shown on");
    await closeWindow(env, window.id);
    assert.equal((await exited).code, 0);
  } finally {
    stopWindowManager();
  }
});

test("F11 puts the window in full screen and back, and full screen comes back in the next run", { timeout: 60000 }, async () => {
  const { env, configHome } = await makeHome(xserver.display);
  const stopWindowManager = await startWindowManager(env);
  const fullScreen = (found) => found.states.includes("_NET_WM_STATE_FULLSCREEN");
  try {
    {
      const { exited } = launch(program, env);
      const window = await probe(env, "find", "Velmora", "20");
      await pressKeys(env, window.id, "F11");
      await windowWhere(env, (found) => fullScreen(found) && found.width === SCREEN.width && found.height === SCREEN.height, "full screen");
      await pressKeys(env, window.id, "F11");
      await windowWhere(env, (found) => !fullScreen(found) && found.width === 760, "the window again");
      await pressKeys(env, window.id, "F11");
      await windowWhere(env, fullScreen, "full screen again");
      await closeWindow(env, window.id);
      assert.equal((await exited).code, 0);
    }
    // Full screen at the close, with the size to return to.
    assert.deepEqual(await savedState(configHome),
      { width: "760", height: "900", maximised: "false", fullScreen: "true", keepOnTop: "false" });
    const { exited } = launch(program, env);
    const window = await windowWhere(env, (found) => fullScreen(found) && found.width === SCREEN.width, "full screen in the next run");
    await pressKeys(env, window.id, "F11");
    await windowWhere(env, (found) => !fullScreen(found) && found.width === 760 && found.height === 900, "the saved size");
    await closeWindow(env, window.id);
    assert.equal((await exited).code, 0);
  } finally {
    stopWindowManager();
  }
});

test("Ctrl+Q closes the window as its close button does, its state saved", { timeout: 60000 }, async () => {
  const { env, configHome } = await makeHome(xserver.display);
  const stopWindowManager = await startWindowManager(env);
  try {
    const { exited } = launch(testTool("velmora-probe"), env);
    const window = await probe(env, "find", "Velmora", "20");
    await resizeWindow(env, window.id, 900, 800);
    await windowWhere(env, (found) => found.width === 900, "the new size");
    await pressKeys(env, window.id, "Control_L+q");
    assert.equal((await exited).code, 0);
    assert.deepEqual(await savedState(configHome),
      { width: "900", height: "800", maximised: "false", fullScreen: "false", keepOnTop: "false" });
  } finally {
    stopWindowManager();
  }
});

// Reports once loaded; F2 opens the appearance sheet and reports it open, then closed.
const SHEET_ON_F2 = `
  addEventListener("load", () => {
    ${PAGE_HELPERS}
    report("loaded");
    addEventListener("keyup", async (event) => {
      if (event.key !== "F2") return;
      await pressText("◐");
      while (!document.querySelector("[aria-modal=true]")) await sleep(100);
      report("sheet/open");
      while (document.querySelector("[aria-modal=true]")) await sleep(100);
      report("sheet/closed");
    });
  });
`;

test("Escape takes the window out of full screen, after closing the sheet that is open", { timeout: 60000 }, async () => {
  const { env, openedAddresses } = await makeHome(xserver.display);
  const stopWindowManager = await startWindowManager(env);
  const fullScreen = (found) => found.states.includes("_NET_WM_STATE_FULLSCREEN");
  const reported = (what) => waitFor(async () => (await openedAddresses()).includes("https://probe.invalid/" + what), 20000, what);
  try {
    const { exited } = launch(testTool("velmora-probe"), { ...env, VELMORA_PROBE_SCRIPT: SHEET_ON_F2 });
    const window = await probe(env, "find", "Velmora", "20");
    await reported("loaded");
    await pressKeys(env, window.id, "F11");
    await windowWhere(env, fullScreen, "full screen");

    await pressKeys(env, window.id, "F2");
    await reported("sheet/open");
    await pressKeys(env, window.id, "Escape");
    await reported("sheet/closed");
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.ok(fullScreen(await probe(env, "find", "Velmora", "20")), "the Escape closed the sheet alone");

    await pressKeys(env, window.id, "Escape");
    await windowWhere(env, (found) => !fullScreen(found) && found.width === 760, "the window again");
    await pressKeys(env, window.id, "Escape");  // not full screen: nothing happens
    await closeWindow(env, window.id);
    assert.equal((await exited).code, 0);
  } finally {
    stopWindowManager();
  }
});
