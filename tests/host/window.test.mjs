// The program in a real window under Xvfb, as a user sees it.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import path from "node:path";
import { startXServer, makeHome, launch, probe, closeWindow, waitFor, program, testTool, SCREEN } from "./support.mjs";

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

  // The page's own background fills the window and something is drawn in its middle.
  const pixels = await waitFor(async () => {
    const seen = await probe(env, "pixels", String(window.id));
    return seen.dominant === "#16110f" && seen.centreColours > 2 ? seen : null;
  }, 20000, "the page to be drawn");
  assert.ok(pixels.dominantShare > 0.8);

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

test("without a display the program says so and fails", async () => {
  const { env } = await makeHome(xserver.display);
  delete env.DISPLAY;
  const { exited } = launch(program, env);
  const { code, stderr } = await exited;
  assert.equal(code, 101);
  assert.match(stderr, /display/);
});
