// Debian's chromium driven by playwright-core, and the page served by the host's own
// asset handler over loopback HTTP.
import { spawn } from "node:child_process";
import { once } from "node:events";
import { before, after } from "node:test";
import { chromium } from "playwright-core";
import { testTool } from "./paths.js";

const CHROMIUM_FLAGS = [
  "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
];

export async function launchBrowser() {
  return chromium.launch({ executablePath: "/usr/bin/chromium", args: CHROMIUM_FLAGS });
}

// Starts velmora-test-server on a free port; resolves to { origin, stop }.
export async function startPageServer() {
  const server = spawn(testTool("velmora-test-server"), [], { stdio: ["ignore", "pipe", "inherit"] });
  const [chunk] = await once(server.stdout, "data");
  const port = Number(String(chunk).trim());
  return {
    origin: `http://127.0.0.1:${port}`,
    stop: () => server.kill(),
  };
}

// Starts the page server and the browser before a test file's tests and stops both after;
// the returned object holds them as `server` and `browser` once started.
export function servedPageInBrowser() {
  const started = {};
  before(async () => {
    started.server = await startPageServer();
    started.browser = await launchBrowser();
  });
  after(async () => {
    await started.browser?.close();
    started.server?.stop();
  });
  return started;
}
