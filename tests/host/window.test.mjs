// The program in a real window under Xvfb, as a user sees it.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import path from "node:path";
import { startXServer, makeHome, launch, probe, closeWindow, waitFor, waitForDial, program, testTool, SCREEN } from "./support.mjs";

let xserver;
before(async () => { xserver = await startXServer(); });
after(() => xserver?.stop());

test("the window opens centred at 760 × 900, draws the page and closes with status 0", async () => {
  const { env } = await makeHome(xserver.display);
  const { exited } = launch(program, env);
  const window = await probe(env, "find", "Velmora", "20");
  assert.equal(window.width, 760);
  assert.equal(window.height, 900);
  assert.equal(window.minWidth, 380);
  assert.equal(window.minHeight, 480);
  assert.equal(window.x, (SCREEN.width - 760) / 2);
  assert.equal(window.y, (SCREEN.height - 900) / 2);

  await waitForDial(env, window.id);

  await closeWindow(env, window.id);
  const { code } = await exited;
  assert.equal(code, 0);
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

// Presses the appearance button, the group and the card of a theme the way a pointer does,
// then reports the saved theme through the page's one command.
const CHOOSE_RUBY = `
  addEventListener("load", async () => {
    const press = (node) => {
      for (const type of ["pointerdown", "pointerup"]) {
        node.dispatchEvent(new PointerEvent(type, { bubbles: true, pointerId: 1, isPrimary: true, button: 0, pointerType: "mouse" }));
      }
    };
    const pressText = (text) => new Promise((resolve) => {
      const attempt = () => {
        const node = [...document.querySelectorAll("#root span")].find((span) => span.textContent === text);
        if (node) { press(node); setTimeout(resolve, 100); } else setTimeout(attempt, 100);
      };
      attempt();
    });
    for (const text of ["◐", "Gemstones", "Ruby"]) await pressText(text);
    window.velmoraHost.invoke("plugin:opener|open_url", { url: "https://probe.invalid/theme/" + localStorage.getItem("theme") });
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

test("without a display the program says so and fails", async () => {
  const { env } = await makeHome(xserver.display);
  delete env.DISPLAY;
  const { exited } = launch(program, env);
  const { code, stderr } = await exited;
  assert.equal(code, 101);
  assert.match(stderr, /display/);
});
