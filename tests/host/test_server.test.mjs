// The browser tests' page server: a connection the browser opens and leaves idle must not
// hold up the requests that follow.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { once } from "node:events";
import net from "node:net";
import { testTool } from "./support.mjs";

test("the page server answers while another connection stays idle", { timeout: 20000 }, async () => {
  const server = spawn(testTool("velmora-test-server"), [], { stdio: ["ignore", "pipe", "inherit"] });
  try {
    const port = Number(String((await once(server.stdout, "data"))[0]).trim());
    const idle = net.connect(port, "127.0.0.1");
    await once(idle, "connect");
    const answers = await Promise.all(["/", "/favicon.png"].map((where) => fetch(`http://127.0.0.1:${port}${where}`)));
    assert.deepEqual(answers.map((answer) => [answer.status, answer.headers.get("content-type")]),
      [[200, "text/html"], [200, "image/png"]]);
    idle.destroy();
  } finally {
    server.kill();
  }
});
