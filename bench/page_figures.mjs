// Measured run of the page in Chromium: what one second of the live clock costs with
// nothing else happening, from the browser's own counters (scripting, style and layout time
// per second) and a MutationObserver (DOM changes per second), first with the main screen
// alone and then with the appearance sheet open.
//   node bench/page_figures.mjs     (after building; uses build/test-tools/velmora-test-server)
import { launchBrowser, startPageServer } from "../tests/e2e/support/browser.js";

const SECONDS = 10;
const server = await startPageServer();
const browser = await launchBrowser();
const page = await browser.newPage({ viewport: { width: 760, height: 900 } });
await page.goto(server.origin + "/");
await page.locator("#root svg").first().waitFor();
await page.waitForTimeout(2000);
const cdp = await page.context().newCDPSession(page);
await cdp.send("Performance.enable");

async function counters() {
  const { metrics } = await cdp.send("Performance.getMetrics");
  const value = (name) => metrics.find((metric) => metric.name === name).value;
  return { script: value("ScriptDuration"), style: value("RecalcStyleDuration"), layout: value("LayoutDuration") };
}

async function measure(what) {
  await page.evaluate(() => {
    window.mutationCount = 0;
    window.mutationObserver?.disconnect();
    window.mutationObserver = new MutationObserver((records) => { window.mutationCount += records.length; });
    window.mutationObserver.observe(document.getElementById("root"), { subtree: true, childList: true, attributes: true, characterData: true });
  });
  const before = await counters();
  await page.waitForTimeout(SECONDS * 1000);
  const after = await counters();
  const mutations = await page.evaluate(() => window.mutationCount);
  const perSecond = (name) => (((after[name] - before[name]) / SECONDS) * 1000).toFixed(3);
  console.log(`${what}: scripting ${perSecond("script")} ms, style ${perSecond("style")} ms, ` +
              `layout ${perSecond("layout")} ms, DOM changes ${(mutations / SECONDS).toFixed(1)} per second`);
}

await measure("main screen");
await page.getByText("◐").click();
await page.waitForTimeout(1000);
await measure("appearance sheet open");
await browser.close();
server.stop();
