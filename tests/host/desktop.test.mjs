// The program as a desktop citizen, in a real window under Xvfb: one instance per session,
// and a page that comes back when its web process ends.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { startXServer, makeHome, startSessionBus, launch, probe, closeWindow, waitFor, waitForDial, webProcessesOf, program, testTool } from "./support.mjs";

let xserver;
before(async () => { xserver = await startXServer(); });
after(() => xserver?.stop());

test("a second start in the same session leaves the one window and exits", { timeout: 60000 }, async () => {
  const { env } = await makeHome(xserver.display);
  const stopBus = await startSessionBus(env);
  try {
    const first = launch(program, env);
    const window = await probe(env, "find", "Velmora", "20");
    const second = launch(program, env);
    assert.equal((await second.exited).code, 0);
    assert.deepEqual(await probe(env, "count", "Velmora"), { count: 1 });
    assert.equal(first.child.exitCode, null, "the first start still runs");
    await closeWindow(env, window.id);
    assert.equal((await first.exited).code, 0);
  } finally {
    stopBus();
  }
});

test("when the web process ends, the page comes back with its saved state", { timeout: 60000 }, async () => {
  const { env, openedAddresses } = await makeHome(xserver.display);
  // The probe counts page loads in local storage and reports each count it finds.
  const { child, exited } = launch(testTool("velmora-probe"), env);
  const window = await probe(env, "find", "Velmora", "20");
  await waitFor(async () => (await openedAddresses()).includes("https://probe.invalid/runs/0"), 20000, "the first load");
  const [webProcess] = await waitFor(() => webProcessesOf(child.pid).then((found) => found.length && found), 5000, "the web process");
  process.kill(webProcess, "SIGKILL");
  await waitFor(async () => (await openedAddresses()).includes("https://probe.invalid/runs/1"), 20000, "the page to load again");
  await waitForDial(env, window.id);
  await closeWindow(env, window.id);
  assert.equal((await exited).code, 0);
});

test("a web process that ends again and again gives way to a message, not a reload loop", { timeout: 120000 }, async () => {
  const { env, openedAddresses } = await makeHome(xserver.display);
  const { child, exited } = launch(testTool("velmora-probe"), env);
  const window = await probe(env, "find", "Velmora", "20");
  // Five ends in a row: four reloads (at once, then after 1, 2 and 4 s), then the message.
  for (let run = 0; run < 5; run++) {
    const loaded = "https://probe.invalid/runs/" + run;
    await waitFor(async () => (await openedAddresses()).includes(loaded), 20000, "load " + run);
    const [webProcess] = await waitFor(() => webProcessesOf(child.pid).then((found) => found.length && found), 5000, "the web process");
    process.kill(webProcess, "SIGKILL");
  }
  await waitFor(async () => (await probe(env, "pixels", String(window.id))).corner !== "#16110f", 10000, "the message");
  // No more reloads, and the program rests.
  const cpuSeconds = async () => {
    const fields = (await readFile(`/proc/${child.pid}/stat`, "utf8")).split(") ")[1].split(" ");
    return (Number(fields[11]) + Number(fields[12])) / 100;  // utime + stime, in clock ticks
  };
  const before = await cpuSeconds();
  await new Promise((resolve) => setTimeout(resolve, 6000));
  assert.ok(await cpuSeconds() - before < 0.5, "the window rests after giving up");
  assert.ok(!(await openedAddresses()).includes("https://probe.invalid/runs/5"), "no sixth load");
  assert.deepEqual(await webProcessesOf(child.pid), []);
  await closeWindow(env, window.id);
  assert.equal((await exited).code, 0);
});
