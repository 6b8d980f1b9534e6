// Reminders that ring on the desktop, in a real window under Xvfb and Openbox, with a
// stand-in notification service on the test's own session bus that records what it is
// asked to show.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { once } from "node:events";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { startXServer, makeHome, startSessionBus, launch, probe, closeWindow, minimiseWindow, waitFor, testTool } from "./support.mjs";

const SERVICE_SCRIPT = path.join(path.dirname(fileURLToPath(import.meta.url)), "notification_service.py");

let xserver;
let windowManager;
before(async () => {
  xserver = await startXServer();
  windowManager = spawn("openbox", [], { env: { ...process.env, DISPLAY: xserver.display }, stdio: "ignore" });
});
after(() => {
  windowManager?.kill();
  xserver?.stop();
});

async function startNotificationService(env, record) {
  const service = spawn("/usr/bin/python3", [SERVICE_SCRIPT, record], { env, stdio: ["ignore", "pipe", "inherit"] });
  await once(service.stdout, "data");  // "ready": the name is owned
  return () => service.kill();
}

// First load: two reminders at the start of a minute at least 45 s ahead are stored, and
// once the page has mounted, a notification for when the window is away is asked for while
// it is in front. Then one reminder is deleted from storage and the page loads again, sending
// the set without it. Second load: reports it is ready, and after the reminders' minute asks
// for a notification for when the window is away, which it then is.
const RINGING_PROBE = `
(() => {
  const report = (what) => window.velmoraHost.invoke("plugin:opener|open_url", { url: "https://probe.invalid/" + what });
  const schedule = (title) => window.velmoraHost.invoke("notifications|schedule", { notifications: [
    { title, body: "Time to rest", onlyWhenAway: true, trigger: { type: "date", date: Date.now() + 1000 } }] });
  const mounted = () => new Promise((resolve) => {
    const check = () => (document.querySelector("#root")?.childElementCount ? resolve() : setTimeout(check, 100));
    check();
  });
  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  const pad = (value) => String(value).padStart(2, "0");
  if (!localStorage.getItem("probeRingsAt")) {
    const ring = new Date(Date.now() + 45000);
    ring.setSeconds(0, 0);
    ring.setMinutes(ring.getMinutes() + 1);
    const reminder = (id, title) => ({ id, title, repeat: "none", notify: true,
      date: ring.getFullYear() + "-" + pad(ring.getMonth() + 1) + "-" + pad(ring.getDate()),
      time: pad(ring.getHours()) + ":" + pad(ring.getMinutes()) });
    localStorage.setItem("reminders", JSON.stringify([reminder("a", "Ring me"), reminder("b", "Deleted")]));
    localStorage.setItem("probeRingsAt", String(ring.getTime()));
    addEventListener("load", async () => {
      await mounted();
      await sleep(1000);
      await schedule("In front");
      await sleep(3000);
      localStorage.setItem("reminders", JSON.stringify([reminder("a", "Ring me")]));
      location.reload();
    });
  } else {
    addEventListener("load", async () => {
      await mounted();
      await sleep(1000);
      report("ready");
      await sleep(Number(localStorage.getItem("probeRingsAt")) - Date.now() + 5000);
      await schedule("Away");
    });
  }
})();`;

const shownNotifications = async (record) =>
  (await readFile(record, "utf8").catch(() => "")).split("\n").filter(Boolean).map((line) => JSON.parse(line));

test("a stored reminder rings once with the window minimised, a deleted one never, the timer's end only when away", { timeout: 180000 }, async () => {
  const { env, home, openedAddresses } = await makeHome(xserver.display);
  const record = path.join(home, "notifications.jsonl");
  const stopBus = await startSessionBus(env);
  const stopService = await startNotificationService(env, record);
  try {
    const { exited } = launch(testTool("velmora-probe"), { ...env, VELMORA_PROBE_SCRIPT: RINGING_PROBE });
    const window = await probe(env, "find", "Velmora", "20");
    await waitFor(async () => (await openedAddresses()).includes("https://probe.invalid/ready"), 40000, "the second load");
    await minimiseWindow(env, window.id);
    await waitFor(async () => (await shownNotifications(record)).some((shown) => shown.summary === "Away"), 120000, "the notifications");
    const shown = await shownNotifications(record);
    assert.deepEqual(shown.map((each) => each.summary), ["Ring me", "Away"]);
    assert.equal(shown[1].body, "Time to rest");
    assert.deepEqual(shown.map((each) => each.app), ["Velmora", "Velmora"], "the program's name");
    await closeWindow(env, window.id);
    assert.equal((await exited).code, 0);
  } finally {
    stopService();
    stopBus();
  }
});
