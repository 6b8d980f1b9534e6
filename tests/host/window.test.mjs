// The program in a real window under Xvfb, as a user sees it.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { readdir, readFile } from "node:fs/promises";
import path from "node:path";
import { startXServer, makeHome, launch, probe, closeWindow, waitFor, waitForDial, webProcessesOf, program, testTool, SCREEN, PAGE_HELPERS } from "./support.mjs";

let xserver;
before(async () => { xserver = await startXServer(); });
after(() => xserver?.stop());

test("the window opens centred at 760 × 900 with its icon, draws the page and closes with status 0", async () => {
  const { env } = await makeHome(xserver.display);
  const { exited } = launch(program, env);
  const window = await probe(env, "find", "Velmora", "20");
  assert.equal(window.width, 760);
  assert.equal(window.height, 900);
  assert.equal(window.minWidth, 380);
  assert.equal(window.minHeight, 480);
  assert.equal(window.x, (SCREEN.width - 760) / 2);
  assert.equal(window.y, (SCREEN.height - 900) / 2);
  assert.deepEqual(window.iconWidths, [256]);

  await waitForDial(env, window.id);

  await closeWindow(env, window.id);
  const { code } = await exited;
  assert.equal(code, 0);
});

test("the web view compiles the page with the WebAssembly baseline compiler alone, and without its memory watch", async () => {
  const { env } = await makeHome(xserver.display);
  const { child, exited } = launch(program, env);
  const window = await probe(env, "find", "Velmora", "20");
  await waitForDial(env, window.id);
  const [webProcess] = await webProcessesOf(child.pid);
  const environment = (await readFile(`/proc/${webProcess}/environ`, "utf8")).split("\0");
  for (const tier of ["Baseline", "DFG", "FTL", "OMG", "RegExp"]) {
    assert.ok(environment.includes(`JSC_use${tier}JIT=false`), tier);
  }
  assert.ok(!environment.some((variable) => variable.startsWith("JSC_useJIT=")), "the compilers as such stay on");
  // The watch is a thread of the host's that wakes every few seconds.
  const threads = await readdir(`/proc/${child.pid}/task`);
  const threadNames = await Promise.all(threads.map((id) => readFile(`/proc/${child.pid}/task/${id}/comm`, "utf8")));
  assert.ok(threadNames.length > 1);
  assert.ok(!threadNames.some((name) => name.startsWith("PressureMonitor")), threadNames.join(""));

  await closeWindow(env, window.id);
  assert.equal((await exited).code, 0);
});

// What the host sets in its environment for the web view stays its own: a program the window
// starts (here the stand-in default handler) sees the user's environment, and a value the
// user had set reaches it unchanged.
test("programs the window starts get the user's environment, not the web view's settings", async () => {
  const cases = [
    { userSets: {}, handlerSees: { JSC_useOMGJIT: undefined, WEBKIT_DISABLE_MEMORY_PRESSURE_MONITOR: undefined } },
    { userSets: { JSC_useOMGJIT: "true", WEBKIT_DISABLE_MEMORY_PRESSURE_MONITOR: "0" },
      handlerSees: { JSC_useOMGJIT: "true", WEBKIT_DISABLE_MEMORY_PRESSURE_MONITOR: "0" } },
  ];
  for (const { userSets, handlerSees } of cases) {
    const { env, openedAddresses, handlerEnvironment } = await makeHome(xserver.display);
    const { exited } = launch(testTool("velmora-probe"), { ...env, ...userSets });
    const window = await probe(env, "find", "Velmora", "20");
    await waitFor(async () => (await openedAddresses()).includes("https://probe.invalid/runs/0"), 20000, "the page's first report");
    const seen = await handlerEnvironment();
    for (const [name, value] of Object.entries(handlerSees)) assert.equal(seen[name], value, name);
    assert.equal(seen.HOME, env.HOME);
    await closeWindow(env, window.id);
    assert.equal((await exited).code, 0);
  }
});

test("local storage written in one run is found by the next", async () => {
  const { env, dataHome, openedAddresses } = await makeHome(xserver.display);
  for (const expected of ["https://probe.invalid/runs/0", "https://probe.invalid/runs/1"]) {
    const { exited } = launch(testTool("velmora-probe"), env);
    const window = await probe(env, "find", "Velmora", "20");
    await waitFor(async () => (await openedAddresses()).includes(expected), 20000, expected);
    await closeWindow(env, window.id);
    assert.equal((await exited).code, 0);
  }
  assert.ok(existsSync(path.join(dataHome, "com.tamrelin.halvenor.desktop")));
});

// Chooses the ruby theme in the appearance sheet, then reports the saved theme.
const CHOOSE_RUBY = `
  addEventListener("load", async () => {
    ${PAGE_HELPERS}
    for (const text of ["◐", "Gemstones", "Ruby"]) await pressText(text);
    report("theme/" + localStorage.getItem("theme"));
  });
`;

test("a theme chosen in one run is restored in the next", async () => {
  const { env, openedAddresses } = await makeHome(xserver.display);
  {
    const { exited } = launch(testTool("velmora-probe"), { ...env, VELMORA_PROBE_SCRIPT: CHOOSE_RUBY });
    const window = await probe(env, "find", "Velmora", "20");
    await waitFor(async () => (await openedAddresses()).includes("https://probe.invalid/theme/ruby"), 20000, "the theme to be chosen");
    await closeWindow(env, window.id);
    assert.equal((await exited).code, 0);
  }
  const { exited } = launch(program, env);
  const window = await probe(env, "find", "Velmora", "20");
  await waitForDial(env, window.id, "#1e0d12");  // the ruby theme
  await closeWindow(env, window.id);
  assert.equal((await exited).code, 0);
});

// Adds a reminder on the 12th of this month in the calendar, then reports how many are saved.
const ADD_REMINDER = `
  addEventListener("load", async () => {
    ${PAGE_HELPERS}
    await openCalendar();
    await pressText("12");
    await pressText("＋ Add reminder");
    const title = document.querySelector("[aria-modal=true] textarea");
    title.value = "Vigil at dawn";
    title.dispatchEvent(new Event("input", { bubbles: true }));
    await pressText("Save");
    await found("Notifications off");  // no notification service answers here
    await pressText("OK");
    report("reminders/" + JSON.parse(localStorage.getItem("reminders")).length);
  });
`;
// Opens the 12th in the calendar and reports once the reminder is listed there.
const FIND_REMINDER = `
  addEventListener("load", async () => {
    ${PAGE_HELPERS}
    await openCalendar();
    await pressText("12");
    await found("Vigil at dawn");
    report("listed");
  });
`;

test("a reminder added in one run is listed in the next", async () => {
  const { env, openedAddresses } = await makeHome(xserver.display);
  for (const [script, expected] of [[ADD_REMINDER, "https://probe.invalid/reminders/1"],
    [FIND_REMINDER, "https://probe.invalid/listed"]]) {
    const { exited } = launch(testTool("velmora-probe"), { ...env, VELMORA_PROBE_SCRIPT: script });
    const window = await probe(env, "find", "Velmora", "20");
    await waitFor(async () => (await openedAddresses()).includes(expected), 20000, expected);
    await closeWindow(env, window.id);
    assert.equal((await exited).code, 0);
  }
});

test("without a display the program says so and fails", async () => {
  const { env } = await makeHome(xserver.display);
  delete env.DISPLAY;
  const { exited } = launch(program, env);
  const { code, stderr } = await exited;
  assert.equal(code, 101);
  assert.match(stderr, /display/);
});
