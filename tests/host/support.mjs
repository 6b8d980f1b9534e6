// A private X server and a private home for each window test: the tests never touch the
// user's folders, and the desktop's default handler is a stand-in that records addresses.
import { spawn } from "node:child_process";
import { once } from "node:events";
import { mkdtemp, mkdir, writeFile, readFile, chmod } from "node:fs/promises";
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
  const server = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", `${SCREEN.width}x${SCREEN.height}x24`, "-nolisten", "tcp"],
    { stdio: ["ignore", "ignore", "ignore", "pipe"] });
  const [chunk] = await once(server.stdio[3], "data");
  return { display: ":" + String(chunk).trim(), stop: () => server.kill() };
}

const OPENER_SCHEMES = ["http", "https", "mailto", "tel"];

// A fresh HOME with XDG folders, a stand-in default handler for the four allowed
// schemes, and the file where it records what it was asked to open.
export async function makeHome(display) {
  const home = await mkdtemp(path.join(os.tmpdir(), "velmora-home-"));
  const dirs = Object.fromEntries(["data", "config", "cache", "runtime", "share"].map((name) => [name, path.join(home, name)]));
  for (const dir of Object.values(dirs)) await mkdir(dir, { recursive: true, mode: 0o700 });
  await mkdir(path.join(dirs.data, "applications"), { recursive: true });
  const opened = path.join(home, "opened.txt");
  const recorder = path.join(home, "record-address");
  await writeFile(recorder, `#!/bin/sh\nprintf '%s\\n' "$1" >> "${opened}"\n`);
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
  };
  return { home, env, dataHome: dirs.data, openedAddresses: async () => (await readFile(opened, "utf8").catch(() => "")).split("\n").filter(Boolean) };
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

export async function closeWindow(env, id) {
  await run(testTool("xwindow-probe"), ["close", String(id)], { env });
}

// A click of the first mouse button at x, y of the window, as the user's own input.
export async function clickWindow(env, id, x, y) {
  await run(testTool("xwindow-probe"), ["click", String(id), String(x), String(y)], { env });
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

// A page script for velmora-probe that presses the controls showing these texts in turn,
// the way a pointer does, then runs `then` (a function body).
export const pressingScript = (texts, then = "") => `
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
    for (const text of ${JSON.stringify(texts)}) await pressText(text);
    ${then}
  });
`;
