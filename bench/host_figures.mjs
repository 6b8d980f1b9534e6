// Measured run of the program under Xvfb: the time from start to the first frame with the
// dial drawn, and the memory at rest ten seconds later, of the host and of the web view's
// processes. Prints the figures.
//   node bench/host_figures.mjs        (after building; VELMORA_BUILD names another build)
import { readFile, readdir } from "node:fs/promises";
import { startXServer, makeHome, launch, probe, closeWindow, program } from "../tests/host/support.mjs";

async function residentKiB(pid) {
  const status = await readFile(`/proc/${pid}/status`, "utf8").catch(() => "");
  return Number(/VmRSS:\s+(\d+)/.exec(status)?.[1] ?? 0);
}

async function descendants(pid) {
  const children = [];
  for (const entry of await readdir("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    const stat = await readFile(`/proc/${entry}/stat`, "utf8").catch(() => "");
    const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
    if (parent === pid) children.push(Number(entry), ...(await descendants(Number(entry))));
  }
  return children;
}

const xserver = await startXServer();
const { env } = await makeHome(xserver.display);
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
await new Promise((resolve) => setTimeout(resolve, 10000));
const host = await residentKiB(child.pid);
let webView = 0;
for (const pid of await descendants(child.pid)) webView += await residentKiB(pid);
await closeWindow(env, window.id);
await exited;
xserver.stop();
console.log(`first frame with the dial: ${Math.round(firstFrameMs)} ms after start`);
console.log(`memory at rest: host ${Math.round(host / 1024)} MiB, web view processes ${Math.round(webView / 1024)} MiB`);
