// Measured run of the page in Chromium: the scripting time of the once-a-second redraw
// (the live clock ticking with nothing else happening), from the browser's own counters.
//   node bench/page_figures.mjs     (after building; uses build/test-tools/velmora-test-server)
import { launchBrowser, startPageServer } from "../tests/e2e/support/browser.js";

const SECONDS = 10;
const server = await startPageServer();
const browser = await launchBrowser();
const page = await browser.newPage({ viewport: { width: 760, height: 900 } });
await page.goto(server.origin + "/");
await page.waitForTimeout(2000);
const cdp = await page.context().newCDPSession(page);
await cdp.send("Performance.enable");
const scriptSeconds = async () =>
  (await cdp.send("Performance.getMetrics")).metrics.find((metric) => metric.name === "ScriptDuration").value;
const before = await scriptSeconds();
await page.waitForTimeout(SECONDS * 1000);
const after = await scriptSeconds();
console.log(`scripting per once-a-second redraw: ${(((after - before) / SECONDS) * 1000).toFixed(3)} ms`);
await browser.close();
server.stop();
