// When the page's module aborts, the page loads afresh after a wait that grows while the
// aborts come in a row, with the desktop host's numbers, whatever count it finds kept; in
// Chromium, a forced abort, also one while the page starts, reloads the page, which shows
// the present time again, and aborts in a row wait 0, 1, 2 and 4 seconds before the fifth
// leaves a message.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { repoRoot } from "./support/paths.js";
import { servedPageInBrowser, openApp, mainDial, secondHandAngle, secondHandMovedFrom } from "./support/app.js";

const recoverySource = await readFile(path.join(repoRoot, "app/web/abort_recovery.js"), "utf8");
const recovery = new Function(`${recoverySource}\nreturn velmoraAbortRecovery;`)();
const hostRecovery = await readFile(path.join(repoRoot, "src/recovery/web_process_recovery.h"), "utf8");

// Session storage as a map, or one that refuses to read or to write.
function storage({ refuseReads = false, refuseWrites = false, kept = {} } = {}) {
  const items = new Map(Object.entries(kept));
  return {
    getItem(key) {
      if (refuseReads) throw new Error("SecurityError");
      return items.has(key) ? items.get(key) : null;
    },
    setItem(key, value) {
      if (refuseWrites) throw new Error("QuotaExceededError");
      items.set(key, value);
    },
  };
}

// What the page does after aborts at each of `times` (ms), in one storage.
function stepsAt(times, given = storage()) {
  return times.map((now) => {
    const step = recovery.afterAbort(given, now);
    return step.giveUp ? "give up" : step.reloadAfterMs;
  });
}

test("the page counts aborts with the host's numbers", () => {
  const hostNumber = (name) => Number(new RegExp(`${name} = ([\\d']+);`).exec(hostRecovery)[1].replaceAll("'", ""));
  assert.equal(recovery.CRASHES_BEFORE_GIVING_UP, hostNumber("CRASHES_BEFORE_GIVING_UP"));
  assert.equal(recovery.HEALTHY_RUN_MS, hostNumber("HEALTHY_RUN_MS"));
});

test("aborts in a row wait longer, and a minute without one starts the count again", () => {
  const cases = [
    { what: "one abort", times: [0], steps: [0] },
    { what: "five in a row", times: [0, 10e3, 20e3, 30e3, 40e3], steps: [0, 1000, 2000, 4000, "give up"] },
    { what: "a minute between", times: [0, 10e3, 70e3, 80e3], steps: [0, 1000, 0, 1000] },
    { what: "just under a minute", times: [0, 59999], steps: [0, 1000] },
  ];
  for (const { what, times, steps } of cases) assert.deepEqual(stepsAt(times), steps, what);
});

test("a record that cannot be read counts as none, and one that cannot be kept waits the longest", () => {
  const cases = [
    { what: "malformed", given: storage({ kept: { velmoraAborts: "{" } }), steps: [0, 1000] },
    { what: "not a record", given: storage({ kept: { velmoraAborts: '{"abortsInRow":"4"}' } }), steps: [0, 1000] },
    // A count out of range is clamped to what the page writes: a negative one would wait 0 ms
    // before every reload and never give up.
    { what: "a negative count", given: storage({ kept: { velmoraAborts: '{"abortsInRow":-1e308,"lastAbortMs":-5}' } }),
      steps: [0, 1000] },
    { what: "a fraction", given: storage({ kept: { velmoraAborts: '{"abortsInRow":1.5,"lastAbortMs":-5}' } }),
      steps: [1000, 2000] },
    { what: "unreadable", given: storage({ refuseReads: true }), steps: [4000, 4000] },
    { what: "writes refused", given: storage({ refuseWrites: true }), steps: [4000, 4000] },
    { what: "no storage", given: null, steps: [4000, 4000] },
  ];
  for (const { what, given, steps } of cases) assert.deepEqual(stepsAt([0, 10e3], given), steps, what);
});

const served = servedPageInBrowser();

// Makes the page's next DOM edit throw inside the module's frame, which aborts the module.
const breakNextEdit = (page) => page.evaluate(() => {
  window.beforeTheAbort = true;
  Element.prototype.setAttribute = () => { throw new Error("forced"); };
});

test("an abort loads the page afresh, which shows the present time again", async () => {
  const { context, page } = await openApp(served);
  const reloaded = page.waitForEvent("load");
  await breakNextEdit(page);  // the second hand's next move
  await reloaded;
  await mainDial(page).waitFor();
  assert.equal(await page.evaluate(() => window.beforeTheAbort), undefined);
  await secondHandMovedFrom(page, await secondHandAngle(page), 3000);
  await context.close();
});

test("a fault while the page starts loads it afresh", async () => {
  // The first load's start fails as it lays out its stylesheet; the load after it starts.
  const failFirstStart = () => {
    if (sessionStorage.getItem("startFailed")) return;
    sessionStorage.setItem("startFailed", "yes");
    Object.defineProperty(document, "head", { get() { throw new Error("forced"); } });
  };
  const { context, page } = await openApp(served, { initScript: failFirstStart });
  assert.equal(await page.evaluate(() => JSON.parse(sessionStorage.getItem("velmoraAborts")).abortsInRow), 1);
  await context.close();
});

// Each row starts with its record kept in session storage; a negative count kept there is
// read as none, so that the waits still grow and the fifth abort still stops the reloads.
for (const { what, kept } of [
  { what: "no record", kept: null },
  { what: "a negative count kept", kept: { abortsInRow: -1e308 } },
]) test(`aborts in a row wait 0, 1, 2 and 4 seconds before reloading, and the fifth leaves a message (${what})`, async () => {
  const { context, page } = await openApp(served, { clock: new Date(2026, 2, 5, 10, 0, 0) });
  if (kept) {
    await page.evaluate((record) =>
      sessionStorage.setItem("velmoraAborts", JSON.stringify({ ...record, lastAbortMs: Date.now() })), kept);
  }
  // Moves the page's clock on; the clock may hand on the abort's error, and those of calls
  // into the module after it.
  const runClock = (ms) => page.clock.runFor(ms).catch((error) => assert.match(error.message, /aborted/i));
  // When the last abort was counted (undefined while the page is loading afresh).
  const lastAbort = () => page.evaluate(() => (JSON.parse(sessionStorage.getItem("velmoraAborts")) || {}).lastAbortMs)
    .catch(() => undefined);
  // Stops the page's clock, makes the next second's edit abort, and moves the clock on in
  // small steps until the abort is counted, so that little of the wait after it has passed.
  const abortOnTheNextSecond = async () => {
    const counted = await lastAbort();
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 100);
    await breakNextEdit(page);
    for (let ran = 0; ran < 1100 && (await lastAbort()) === counted; ran += 20) await runClock(20);
  };
  for (const wait of [0, 1000, 2000, 4000]) {
    const reloaded = page.waitForEvent("load");
    await abortOnTheNextSecond();
    if (wait > 0) {
      const sinceAbort = await page.evaluate(() => Date.now() - JSON.parse(sessionStorage.getItem("velmoraAborts")).lastAbortMs);
      await runClock(wait - sinceAbort - 1);
      assert.equal(await page.evaluate(() => window.beforeTheAbort), true, `${wait} ms: not yet`);
      await runClock(1);
    }
    await reloaded;
    await page.clock.resume();
    await mainDial(page).waitFor();
  }
  await abortOnTheNextSecond();
  await page.getByText("The clock stopped working several times in a row.").waitFor();
  await runClock(60_000);
  assert.equal(await page.evaluate(() => window.beforeTheAbort), true, "no reload after the fifth");
  await context.close();
});
