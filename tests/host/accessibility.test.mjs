// The real window as the desktop's screen reader meets it: WebKitGTK hands the page's
// accessibility tree to the AT-SPI bus, where the top buttons stand by their names and the
// dial as one named image.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn, execFile } from "node:child_process";
import { promisify } from "node:util";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { startXServer, makeHome, startSessionBus, launch, probe, closeWindow, program } from "./support.mjs";

const run = promisify(execFile);
const NAMES_SCRIPT = path.join(path.dirname(fileURLToPath(import.meta.url)), "accessible_names.py");

let xserver;
before(async () => { xserver = await startXServer(); });
after(() => xserver?.stop());

test("the top buttons and the dial reach the desktop's accessibility tree by name", { timeout: 60000 }, async () => {
  const { env } = await makeHome(xserver.display);
  delete env.NO_AT_BRIDGE;  // the other window tests keep the accessibility bridge off
  env.XDG_DATA_DIRS += ":/usr/share";  // where the accessibility bus finds its configuration
  const stopBus = await startSessionBus(env);
  const accessibilityBus = spawn("/usr/libexec/at-spi-bus-launcher", ["--launch-immediately"], { env, stdio: "ignore" });
  try {
    await run("gdbus", ["wait", "--session", "--timeout", "10", "org.a11y.Bus"], { env });
    const { exited } = launch(program, env);
    const window = await probe(env, "find", "Velmora", "20");
    const { stdout } = await run("/usr/bin/python3", [NAMES_SCRIPT, "velmora", "Prayer timer", "30"], { env });
    const found = JSON.parse(stdout);
    for (const name of ["Prayer timer", "Appearance", "Settings"]) {
      assert.ok(found.some(([role, named]) => role === "push button" && named === name), `${name} in ${stdout}`);
    }
    assert.ok(found.some(([role, named]) => role === "image" && /^\w+day, \w+ \d+, \d{4}, \d\d:\d\d, /.test(named)), "the dial: " + stdout);
    await closeWindow(env, window.id);
    assert.equal((await exited).code, 0);
  } finally {
    accessibilityBus.kill();
    stopBus();
  }
});
