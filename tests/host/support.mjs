// A private X server and a private home for each window test: the tests never touch the
// user's folders, and the desktop's default handler is a stand-in that records addresses.
// The homes are removed when the test file ends.
import { spawn } from "node:child_process";
import { once } from "node:events";
import { after } from "node:test";
import { mkdtemp, mkdir, writeFile, readFile, chmod, rm } from "node:fs/promises";
import { execFile } from "node:child_process";
import { promisify } from "node:util";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const run = promisify(execFile);
const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const buildDir = process.env.VELMORA_BUILD || path.join(repoRoot, "build");
export const program = path.join(buildDir, "velmora");
export const testTool = (name) => path.join(buildDir, "test-tools", name);
export const SCREEN = { width: 1600, height: 1200 };

export async function startXServer() {
  // -noreset: by default the server resets when its last client leaves, and a probe that
  // connects just then is refused.
  const server = spawn("Xvfb", ["-displayfd", "3", "-noreset", "-screen", "0", `${SCREEN.width}x${SCREEN.height}x24`, "-nolisten", "tcp"],
    { stdio: ["ignore", "ignore", "ignore", "pipe"] });
  // Xvfb writes the display's number and a newline once it accepts connections.
  let written = "";
  for await (const chunk of server.stdio[3]) {
    written += chunk;
    if (written.includes("\n")) break;
  }
  return { display: ":" + written.trim(), stop: () => server.kill() };
}

const OPENER_SCHEMES = ["http", "https", "mailto", "tel"];

const homes = [];
// A web process of a program that just closed may still be writing its cache: the removal
// tries again for a while.
after(() => Promise.all(homes.map((home) => rm(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 }))));

// A fresh HOME with XDG folders, a stand-in default handler for the four allowed
// schemes, and the files where it records what it was asked to open and the environment it
// was last started with. The session bus is the home's own (`startSessionBus` starts it):
// without one each start of the program runs on its own, so tests never find one another's
// window.
export async function makeHome(display) {
  const home = await mkdtemp(path.join(os.tmpdir(), "velmora-home-"));
  homes.push(home);
  const dirs = Object.fromEntries(["data", "config", "cache", "runtime", "share"].map((name) => [name, path.join(home, name)]));
  for (const dir of Object.values(dirs)) await mkdir(dir, { recursive: true, mode: 0o700 });
  await mkdir(path.join(dirs.data, "applications"), { recursive: true });
  const opened = path.join(home, "opened.txt");
  const handlerEnvironment = path.join(home, "handler-environment");
  const recorder = path.join(home, "record-address");
  await writeFile(recorder, `#!/bin/sh\nenv -0 > "${handlerEnvironment}"\nprintf '%s\\n' "$1" >> "${opened}"\n`);
  await chmod(recorder, 0o755);
  await writeFile(path.join(dirs.data, "applications", "velmora-test-opener.desktop"),
    "[Desktop Entry]\nType=Application\nName=Test opener\nExec=" + recorder + " %u\n" +
    "MimeType=" + OPENER_SCHEMES.map((scheme) => `x-scheme-handler/${scheme};`).join("") + "\n");
  await writeFile(path.join(dirs.config, "mimeapps.list"),
    "[Default Applications]\n" + OPENER_SCHEMES.map((scheme) => `x-scheme-handler/${scheme}=velmora-test-opener.desktop\n`).join(""));
  const env = {
    PATH: process.env.PATH, DISPLAY: display, HOME: home, NO_AT_BRIDGE: "1",
    XDG_DATA_HOME: dirs.data, XDG_CONFIG_HOME: dirs.config, XDG_CACHE_HOME: dirs.cache,
    XDG_RUNTIME_DIR: dirs.runtime, XDG_DATA_DIRS: dirs.share, XDG_CONFIG_DIRS: dirs.config,
    DBUS_SESSION_BUS_ADDRESS: "unix:path=" + path.join(home, "bus"),
  };
  return {
    home, env, dataHome: dirs.data, configHome: dirs.config,
    openedAddresses: async () => (await readFile(opened, "utf8").catch(() => "")).split("\n").filter(Boolean),
    // The stand-in handler's environment the last time it ran, as name → value.
    handlerEnvironment: async () => Object.fromEntries((await readFile(handlerEnvironment, "utf8")).split("\0").filter(Boolean)
      .map((entry) => [entry.slice(0, entry.indexOf("=")), entry.slice(entry.indexOf("=") + 1)])),
  };
}

// Starts a session bus at the home's bus address; resolves to a function that stops it.
export async function startSessionBus(env) {
  const bus = spawn("dbus-daemon", ["--session", "--nofork", "--print-address=1", "--address=" + env.DBUS_SESSION_BUS_ADDRESS],
    { env, stdio: ["ignore", "pipe", "ignore"] });
  await once(bus.stdout, "data");
  return () => bus.kill();
}

// Starts a window manager (openbox) on the display; resolves, once it manages the screen,
// to a function that stops it. Full screen, staying on top and resizing by request need one.
export async function startWindowManager(env) {
  // Its configuration and theme are the system's: the home's XDG folders hold neither.
  const manager = spawn("openbox", [], { env: { ...env, XDG_CONFIG_DIRS: "/etc/xdg", XDG_DATA_DIRS: "/usr/share" }, stdio: "ignore" });
  await waitFor(async () => {
    if (manager.exitCode !== null) throw new Error("the window manager ended with status " + manager.exitCode);
    const { stdout } = await run("xprop", ["-root", "_NET_SUPPORTING_WM_CHECK"], { env }).catch(() => ({ stdout: "" }));
    return stdout.includes("window id");
  }, 10000, "the window manager");
  return () => manager.kill();
}

// The program's process `pid` and all its descendants (WebKit may start its processes
// inside a sandbox), each with its id and its name (cut at 15 characters).
export async function processFamilyOf(pid) {
  const { stdout } = await run("ps", ["-e", "-o", "pid=,ppid=,comm="]);
  const processes = stdout.split("\n").map((line) => line.trim().split(/\s+/)).filter((fields) => fields.length === 3)
    .map(([child, parent, name]) => ({ pid: Number(child), parent: Number(parent), name }));
  const family = new Set([pid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const entry of processes) {
      if (family.has(entry.parent) && !family.has(entry.pid)) { family.add(entry.pid); grew = true; }
    }
  }
  return processes.filter((entry) => family.has(entry.pid)).map(({ pid, name }) => ({ pid, name }));
}

// The process ids of the program's web processes ("WebKitWebProces").
export async function webProcessesOf(pid) {
  return (await processFamilyOf(pid)).filter((entry) => entry.name === "WebKitWebProces").map((entry) => entry.pid);
}

export function launch(executable, env) {
  const child = spawn(executable, [], { env, stdio: ["ignore", "ignore", "pipe"] });
  let stderr = "";
  child.stderr.on("data", (chunk) => { stderr += chunk; });
  const exited = once(child, "exit").then(([code]) => ({ code, stderr }));
  return { child, exited };
}

export async function probe(env, ...args) {
  const { stdout } = await run(testTool("xwindow-probe"), args, { env });
  return JSON.parse(stdout);
}

// Clicks at x, y inside the window with the primary button, as the user's pointer does.
export async function clickAt(env, id, x, y) {
  await run(testTool("xwindow-probe"), ["click", String(id), String(x), String(y)], { env });
}

// Turns the wheel `clicks` clicks at x, y inside the window: down, or up for a negative count.
export async function scrollAt(env, id, x, y, clicks) {
  await run(testTool("xwindow-probe"), ["scroll", String(id), String(x), String(y), String(clicks)], { env });
}

// Presses `keys` in the window as a keyboard does: names of X key symbols, those joined
// by "+" held together ("F11", "Control_L+q").
export async function pressKeys(env, id, keys) {
  await run(testTool("xwindow-probe"), ["keys", String(id), keys], { env });
}

// Asks for the window's inner size, as a drag of its border does (a window manager must run
// on the display for the program to hear of it as a user's change).
export async function resizeWindow(env, id, width, height) {
  await run(testTool("xwindow-probe"), ["resize", String(id), String(width), String(height)], { env });
}

// Asks the window manager (one must run on the display) to minimise the window.
export async function minimiseWindow(env, id) {
  await run(testTool("xwindow-probe"), ["minimise", String(id)], { env });
}

export async function closeWindow(env, id) {
  await run(testTool("xwindow-probe"), ["close", String(id)], { env });
}

// Waits until the window shows the dial: the page's own background `corner` colour
// around a dial of many shades in the middle (an empty page has one).
export function waitForDial(env, id, corner = "#16110f") {
  return waitFor(async () => {
    const seen = await probe(env, "pixels", String(id));
    return seen.corner === corner && seen.centreColours > 100;
  }, 20000, "the dial in " + corner + " to be drawn");
}

export async function waitFor(check, timeoutMs, what) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > deadline) throw new Error("timed out waiting for " + what);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

// What the probe scripts share: presses the way a pointer does, the text a user sees
// (in the topmost sheet when one is open), switches by their names, and reports through the
// page's command that opens an address.
export const PAGE_HELPERS = `
  const pointer = (node, type) => node.dispatchEvent(new PointerEvent(type, { bubbles: true, pointerId: 1, isPrimary: true, button: 0, pointerType: "mouse" }));
  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  const found = async (text) => {
    for (;;) {
      const sheets = document.querySelectorAll("[aria-modal=true]");
      const scope = sheets.length ? sheets[sheets.length - 1] : document.querySelector("#root");
      const node = [...scope.querySelectorAll("span")].find((span) => span.textContent === text);
      if (node) return node;
      await sleep(100);
    }
  };
  const pressText = async (text) => {
    const node = await found(text);
    pointer(node, "pointerdown");
    pointer(node, "pointerup");
    await sleep(150);
  };
  // Turns the switch named \`name\` over and resolves to its position once the host has
  // answered: "true" or "false", or "failed" when a message says the change failed.
  const flipSwitch = async (name) => {
    const control = await switchNamed(name);
    const before = control.getAttribute("aria-checked");
    pointer(control, "pointerdown");
    pointer(control, "pointerup");
    for (;;) {
      await sleep(100);
      if (document.querySelector("[aria-modal=true]")) return "failed";
      const now = (await switchNamed(name)).getAttribute("aria-checked");
      if (now !== before) return now;
    }
  };
  const switchNamed = async (name) => {
    for (;;) {
      const node = document.querySelector(\`[role=switch][aria-label="\${name}"]\`);
      if (node) return node;
      await sleep(100);
    }
  };
  const openCalendar = async () => {
    const now = new Date();
    const readout = await found((now.getMonth() + 1) + "/" + now.getDate() + "/" + now.getFullYear());
    pointer(readout, "pointerdown");
    await sleep(800);
    pointer(readout, "pointerup");
    await sleep(400);
  };
  const report = (what) => window.velmoraHost.invoke("plugin:opener|open_url", { url: "https://probe.invalid/" + what });
`;
