// Measured run of the desktop notifications under Xvfb with a window manager and a stand-in
// notification service: how late each of 20 notifications is shown against its moment with
// the window shown, then 20 with it minimised (median and worst), and the CPU of the host
// process while minimised, first with nothing scheduled, then with 50 daily reminders
// scheduled, none of them due. Prints the figures.
//   node bench/notification_figures.mjs        (after building; VELMORA_BUILD names another build)
import { spawn } from "node:child_process";
import { once } from "node:events";
import { readdir, readFile } from "node:fs/promises";
import path from "node:path";
import { startXServer, makeHome, startSessionBus, launch, probe, closeWindow, minimiseWindow, waitFor, testTool } from "../tests/host/support.mjs";

const ROUND = 20;
const SPACING_MS = 1500;
const REST_SECONDS = 60;
const sleep = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));

// Round A (shown) starts 3 s after the page has mounted, round B (minimised) 40 s after;
// 80 s after, an empty schedule replaces them, and 150 s after, 50 reminders: daily,
// twelve hours from now and later.
const PROBE = `
addEventListener("load", async () => {
  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  while (!document.querySelector("#root")?.childElementCount) await sleep(100);
  const mounted = Date.now();
  const round = (name, from) => Array.from({ length: ${ROUND} }, (_, index) => {
    const at = from + index * ${SPACING_MS};
    return { title: name + "@" + at, body: "", trigger: { type: "date", date: at } };
  });
  const schedule = (notifications) => window.velmoraHost.invoke("notifications|schedule", { notifications });
  await schedule(round("shown", mounted + 3000));
  await sleep(40000);
  await schedule(round("minimised", Date.now() + 3000));
  await sleep(40000);
  await schedule([]);
  window.velmoraHost.invoke("plugin:opener|open_url", { url: "https://probe.invalid/empty" });
  await sleep(70000);
  const hour = new Date().getHours();
  await schedule(Array.from({ length: 50 }, (_, index) => ({ title: "reminder " + index, body: "",
    trigger: { type: "daily", hour: (hour + 12 + Math.floor(index / 10)) % 24, minute: index % 60 } })));
  window.velmoraHost.invoke("plugin:opener|open_url", { url: "https://probe.invalid/resting" });
});`;

async function hostCpuSeconds(pid) {
  let seconds = 0;
  for (const thread of await readdir(`/proc/${pid}/task`).catch(() => [])) {
    const schedstat = await readFile(`/proc/${pid}/task/${thread}/schedstat`, "utf8").catch(() => "0");
    seconds += Number(schedstat.split(" ")[0]) / 1e9;
  }
  return seconds;
}

const lateness = (shown, name) => shown.filter((each) => each.summary.startsWith(name + "@"))
  .map((each) => each.at - Number(each.summary.split("@")[1])).sort((a, b) => a - b);
const describe = (values) => `median ${values[Math.floor(values.length / 2)].toFixed(1)} ms, worst ${values[values.length - 1].toFixed(1)} ms (${values.length})`;

const xserver = await startXServer();
// The desktop's own environment with a home, a runtime folder and a session bus of its own,
// as in host_figures.mjs (in the window tests' narrower one the page goes on ticking while
// minimised).
const { env: narrow, home, openedAddresses } = await makeHome(xserver.display);
const env = { ...process.env, DISPLAY: narrow.DISPLAY, HOME: narrow.HOME, XDG_CONFIG_HOME: narrow.XDG_CONFIG_HOME,
  XDG_DATA_HOME: narrow.XDG_DATA_HOME, XDG_CACHE_HOME: narrow.XDG_CACHE_HOME, XDG_DATA_DIRS: narrow.XDG_DATA_DIRS,
  XDG_RUNTIME_DIR: narrow.XDG_RUNTIME_DIR, DBUS_SESSION_BUS_ADDRESS: narrow.DBUS_SESSION_BUS_ADDRESS };
const record = path.join(home, "notifications.jsonl");
const stopBus = await startSessionBus(env);
const service = spawn("/usr/bin/python3", [path.join(import.meta.dirname, "../tests/host/notification_service.py"), record], { env, stdio: ["ignore", "pipe", "inherit"] });
await once(service.stdout, "data");
const windowManager = spawn("openbox", [], { env, stdio: "ignore" });
await sleep(2);
const { child, exited } = launch(testTool("velmora-probe"), { ...env, VELMORA_PROBE_SCRIPT: PROBE });
const window = await probe(env, "find", "Velmora", "30");
const shownNotifications = async () => (await readFile(record, "utf8").catch(() => "")).split("\n").filter(Boolean).map((line) => JSON.parse(line));
await waitFor(async () => lateness(await shownNotifications(), "shown").length === ROUND, 90000, "the first round");
await minimiseWindow(env, window.id);
// The host's CPU over REST_SECONDS from 5 s after the page reports `stage`, in % of a core.
async function restingCpu(stage) {
  await waitFor(async () => (await openedAddresses()).includes("https://probe.invalid/" + stage), 180000, stage);
  await sleep(5);
  const before = await hostCpuSeconds(child.pid);
  await sleep(REST_SECONDS);
  return ((await hostCpuSeconds(child.pid)) - before) / REST_SECONDS * 100;
}
const emptyCpu = await restingCpu("empty");
const remindersCpu = await restingCpu("resting");
const shown = await shownNotifications();
console.log(`shown:     ${describe(lateness(shown, "shown"))}`);
console.log(`minimised: ${describe(lateness(shown, "minimised"))}`);
console.log(`host CPU minimised, nothing scheduled: ${emptyCpu.toFixed(3)} % of a core`);
console.log(`host CPU minimised, 50 reminders waiting: ${remindersCpu.toFixed(3)} % of a core`);
await closeWindow(env, window.id);
await exited;
service.kill();
windowManager.kill();
stopBus();
xserver.stop();
