// What the page does when its module aborts (a fault in its C++ code ends the module for
// good): it loads afresh, so that it shows the present time again. Aborts in a row wait
// longer before each reload, with the numbers the desktop host uses when its web process
// keeps ending (src/recovery/web_process_recovery.h): the first at once, then 1 s, 2 s and
// 4 s; the fifth in a row stops reloading and leaves a plain message. A minute without an
// abort starts the count again. The count lives in session storage, which a reload keeps.
// Written without ?. and ?? : the build's minifier does not know them.
var velmoraAbortRecovery = (() => {
  const CRASHES_BEFORE_GIVING_UP = 5;
  const HEALTHY_RUN_MS = 60000;
  const FIRST_WAIT_MS = 1000;  // the second abort in a row; each after waits twice as long
  const RECORD_KEY = "velmoraAborts";
  const STOPPED_MESSAGE = "The clock stopped working several times in a row.\n" +
    "Close the page and open it again.";

  // The step after an abort at `nowMs`, given the record of the aborts before it (null for
  // none): { record, reloadAfterMs } or { record, giveUp: true }.
  function stepAfterAbort(record, nowMs) {
    const healthy = !record || nowMs - record.lastAbortMs >= HEALTHY_RUN_MS;
    const inRow = healthy ? 1 : record.abortsInRow + 1;
    const next = { abortsInRow: inRow, lastAbortMs: nowMs };
    if (inRow >= CRASHES_BEFORE_GIVING_UP) return { record: next, giveUp: true };
    return { record: next, reloadAfterMs: waitBeforeReload(inRow) };
  }

  function waitBeforeReload(abortsInRow) {
    return abortsInRow === 1 ? 0 : FIRST_WAIT_MS * 2 ** (abortsInRow - 2);
  }

  // The record kept as `text`, or null when it is none or malformed. Its count is clamped
  // to the whole numbers the page writes, 0 to CRASHES_BEFORE_GIVING_UP: a negative one
  // would never reach the last and make every wait 0 ms, a reload loop without end.
  function recordIn(text) {
    try {
      const record = JSON.parse(text);
      if (!record || !Number.isFinite(record.abortsInRow) || !Number.isFinite(record.lastAbortMs)) {
        return null;
      }
      const whole = Math.floor(record.abortsInRow);
      return { abortsInRow: Math.min(Math.max(whole, 0), CRASHES_BEFORE_GIVING_UP),
        lastAbortMs: record.lastAbortMs };
    } catch (malformed) {
      return null;
    }
  }

  // The step after an abort at `nowMs`, counted in `storage` (null when there is none). A
  // malformed record counts as none; when the count cannot be read or kept, every reload
  // waits the longest, so that a page that aborts at once never reloads in a tight loop.
  function afterAbort(storage, nowMs) {
    try {
      const step = stepAfterAbort(recordIn(storage.getItem(RECORD_KEY)), nowMs);
      storage.setItem(RECORD_KEY, JSON.stringify(step.record));
      return step;
    } catch (refused) {
      return { reloadAfterMs: waitBeforeReload(CRASHES_BEFORE_GIVING_UP - 1) };
    }
  }

  function sessionStorageIfAllowed() {
    try {
      return window.sessionStorage;
    } catch (refused) {
      return null;
    }
  }

  // The module's onAbort: reloads after the wait, or gives the page a plain message.
  function onAbort() {
    const step = afterAbort(sessionStorageIfAllowed(), Date.now());
    if (!step.giveUp) return void setTimeout(() => location.reload(), step.reloadAfterMs);
    const message = document.createElement("p");
    message.textContent = STOPPED_MESSAGE;
    message.style.cssText = "margin:0;padding:2em;color:#e8e4da;font:16px sans-serif;" +
      "text-align:center;white-space:pre-line";
    document.getElementById("root").replaceChildren(message);
  }

  return { afterAbort, onAbort, CRASHES_BEFORE_GIVING_UP, HEALTHY_RUN_MS };
})();
