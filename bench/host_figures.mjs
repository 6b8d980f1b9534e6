// Measured run of the program under Xvfb with a window manager: the time from start to the
// first frame with the dial drawn, the memory at rest ten seconds later, of the host and of
// the web view's processes, and the CPU of all of them at rest: shown, with the appearance
// sheet open (its miniatures keep time), and minimised. The CPU is taken once the web view
// has warmed up: for about a minute after the start it is still compiling the page's code.
// Prints the figures.
//   node bench/host_figures.mjs        (after building; VELMORA_BUILD names another build)
import { readdir, readFile } from "node:fs/promises";
import {
  launch, probe, clickAt, pressKeys, closeWindow, minimiseWindow, processFamilyOf, program,
} from "../tests/host/support.mjs";
import { startDesktop } from "./desktop_session.mjs";

const REST_SECONDS = 60;
const WARM_UP_SECONDS = 60;
const APPEARANCE_BUTTON = [681, 26];  // ◐ in the top bar, at the window's first size
const SHEET_SHOWN_SECONDS = 2;        // the sheet has faded in and drawn its miniatures
const sleep = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));

async function residentKiB(pid) {
  const status = await readFile(`/proc/${pid}/status`, "utf8").catch(() => "");
  return Number(/VmRSS:\s+(\d+)/.exec(status)?.[1] ?? 0);
}

// The CPU seconds each thread of the program and its web view's processes has used so far,
// by process and thread id, to the nanosecond: the scheduler's own account, since the clock
// ticks of /proc/PID/stat (10 ms) are as coarse as the figure read while minimised.
async function cpuSecondsByThread(pid) {
  const seconds = new Map();
  for (const member of await processFamilyOf(pid)) {
    for (const thread of await readdir(`/proc/${member.pid}/task`).catch(() => [])) {
      const schedstat = await readFile(`/proc/${member.pid}/task/${thread}/schedstat`, "utf8").catch(() => "0");
      seconds.set(`${member.pid}/${thread}`, Number(schedstat.split(" ")[0]) / 1e9);
    }
  }
  return seconds;
}

// The CPU of the program and its web view's processes over REST_SECONDS, in % of one core.
// A thread that ends within the window is not counted; one that starts is counted whole.
async function cpuAtRest(pid) {
  const before = await cpuSecondsByThread(pid);
  await sleep(REST_SECONDS);
  let used = 0;
  for (const [thread, seconds] of await cpuSecondsByThread(pid)) used += seconds - (before.get(thread) ?? 0);
  return (used / REST_SECONDS) * 100;
}

const desktop = await startDesktop();
const env = desktop.env;
const started = performance.now();
const { child, exited } = launch(program, env);
const window = await probe(env, "find", "Velmora", "30");
let firstFrameMs;
for (;;) {
  const seen = await probe(env, "pixels", String(window.id));
  // The page's background in the corner and the dial's many shades in the middle.
  if (seen.corner === "#16110f" && seen.centreColours > 100) {
    firstFrameMs = performance.now() - started;
    break;
  }
}
await sleep(10);
const host = await residentKiB(child.pid);
let webView = 0;
for (const member of await processFamilyOf(child.pid)) {
  if (member.pid !== child.pid) webView += await residentKiB(member.pid);
}
await sleep(WARM_UP_SECONDS - (performance.now() - started) / 1000);
const shownCpu = await cpuAtRest(child.pid);
await clickAt(env, window.id, ...APPEARANCE_BUTTON);
await sleep(SHEET_SHOWN_SECONDS);
const sheetCpu = await cpuAtRest(child.pid);
await pressKeys(env, window.id, "Escape");
await minimiseWindow(env, window.id);
await sleep(15);
const minimisedCpu = await cpuAtRest(child.pid);
await closeWindow(env, window.id);
await exited;
desktop.stop();
console.log(`first frame with the dial: ${Math.round(firstFrameMs)} ms after start`);
console.log(`memory at rest: host ${Math.round(host / 1024)} MiB, web view processes ${Math.round(webView / 1024)} MiB`);
console.log(`CPU at rest (% of one core, all processes, ${REST_SECONDS} s): shown ${shownCpu.toFixed(2)}, ` +
  `appearance sheet open ${sheetCpu.toFixed(2)}, minimised ${minimisedCpu.toFixed(3)}`);
