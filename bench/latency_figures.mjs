// Measured run of how fast the window answers its user, under Xvfb with a window manager:
// each action of ACTIONS is done five times by a synthetic click or key (XTest), coming back
// to the same state between times, and timed from the input to the first changed pixel of
// the area that answers and to the moment that area has stopped changing (a click presses
// and releases at once; a held press is timed from its start). The window probe
// sends the input and watches the area in one process (its `answer` command): a process
// started from here would take longer than what it times. Prints the median and the worst
// of the five for each action, then the memory of the program and its web processes.
// JavaScriptCore's variables set in the environment (JSC_…) reach the web process and win
// over the host's own.
//   node bench/latency_figures.mjs        (after building; VELMORA_BUILD names another build)
import { readFile } from "node:fs/promises";
import os from "node:os";
import { launch, probe, scrollAt, closeWindow, processFamilyOf, program } from "../tests/host/support.mjs";
import { startDesktop } from "./desktop_session.mjs";

// For about a minute after the start the web view is still compiling the page's code, and
// its answers are slower than they stay.
const WARM_UP_SECONDS = 60;
const RUNS = 5;
const WINDOW = { width: 760, height: 900 };  // the first size, which the places below assume
const DOCK_HIDES_MS = 6000;  // the dock slides away five seconds after it was shown
const SCROLLED_MS = 1000;    // a turn of the wheel has scrolled by then

// Where things are in the window at its first size, from the page's layout (app/screens)
// and checked on pictures of the window.
const TIMER = [637, 26];
const APPEARANCE = [681, 26];
const SETTINGS = [725, 26];
const BACK = [25, 27];            // the header's arrow on Settings and on the guide
const MONTH_RING = [380, 105];    // the months ring's label at the top of the classic dial
const DOCK_STRIP = [40, 890];     // the strip along the bottom that shows the dock
const DATE_READOUT = [380, 882];  // the dock's date: a long press opens the calendar
const LONG_PRESS_MS = 400;        // the page's long press fires at 350 ms
// The calendar's card stands in the middle of the window and grows by a row of days for a
// month that spans six weeks (from Sunday, in English): its arrows stand half a row higher
// for each week more than five. It opens on the current month.
const WEEK_ROW_PX = 46;
function monthArrowsTop(year, monthIndex) {
  const weeks = Math.ceil((new Date(year, monthIndex, 1).getDay() + new Date(year, monthIndex + 1, 0).getDate()) / 7);
  return 309 - ((weeks - 5) * WEEK_ROW_PX) / 2;
}
const today = new Date();
const NEXT_MONTH = [620, monthArrowsTop(today.getFullYear(), today.getMonth())];
const PREVIOUS_MONTH = [140, monthArrowsTop(today.getFullYear(), today.getMonth() + 1)];
const LANGUAGE_ROW = [380, 220];
const GUIDE_ROW = [380, 516];
const SYSTEM_LANGUAGE = [380, 224];  // the language sheet's first row
const GERMAN = [380, 628];
const APPEARANCE_SCROLLER = [380, 500];
const CLASSIC_CARD = [200, 220];  // the classic faces' first two cards, the pack open
const MINIMAL_CARD = [480, 220];
const VOLCANIC_CARD = [200, 405];  // the classic themes' first two cards, scrolled to the end
const DEEP_SPACE_CARD = [460, 405];
// The appearance sheet's pack headers, the pack of the classic faces closed: one every 54 px.
const PACKS = ["Classic Faces", "The Twelve Apostles", "Christian Feasts", "Creatures of Scripture",
  "Plants of Scripture", "The Tabernacle", "Signs of Faith", "Seven Days of Creation"];
const packHeader = (index) => [130, 162 + 54 * index];

// The disc where the classic dial's hands and its digital time turn: left out of the watched
// area wherever the dial shows, so that the second hand is never taken for an answer.
const HANDS = [380, 454, 285];
// Watched areas, [left, top, width, height] and the disc left out. Each leaves out the
// control that was pressed, whose pressed look is not the answer.
const WHOLE_WINDOW = { rect: [0, 0, WINDOW.width, WINDOW.height], disc: HANDS };
// Between the top bar and the dock, where the sheets and their backdrop show.
const STAGE = { rect: [0, 50, 760, 810], disc: HANDS };
// The same, right of the appearance sheet's thumbnails, which redraw their hands every second.
const STAGE_RIGHT = { rect: [432, 50, 328, 810], disc: HANDS };
// The appearance sheet's card right of the thumbnails and left of the packs' counts (dimmed
// while their header is pressed). The card hides the dial.
const APPEARANCE_CARD = { rect: [432, 113, 258, 673] };
const CALENDAR_MONTH = { rect: [110, 300, 490, 290] };  // inside the card of any month, not its arrows
const SCREEN = { rect: [0, 60, 760, 800] };  // below the header of Settings and the guide
const SCREEN_OVER_DIAL = { ...SCREEN, disc: HANDS };
const SETTINGS_TOP = { rect: [0, 0, 760, 190] };  // its title and first section, above the sheet

// The steps of an action: a click, a press held for some milliseconds, keys, or turns of the
// wheel; a pause waits. Each step but the timed one waits until the window is still.
const click = (at) => ({ click: at });
const hold = (at, ms) => ({ hold: [...at, ms] });
const keys = (names) => ({ keys: names });
const scroll = (at, clicks) => ({ scroll: [...at, clicks] });
const pause = (ms) => ({ pause: ms });
const ESCAPE = keys("Escape");
const OPEN_CALENDAR = [click(DOCK_STRIP), hold(DATE_READOUT, LONG_PRESS_MS)];

// Each action: what brings the window to where it starts, the timed step, the area that
// answers it, and what brings the window back to the dial with nothing open.
const ACTIONS = [
  { name: "open the appearance sheet", setup: [], do: click(APPEARANCE), watched: STAGE_RIGHT, undo: [ESCAPE] },
  { name: "close the appearance sheet", setup: [click(APPEARANCE)], do: ESCAPE, watched: STAGE_RIGHT, undo: [] },
  { name: "open the calendar (held on the date)", setup: [click(DOCK_STRIP)], do: hold(DATE_READOUT, LONG_PRESS_MS),
    watched: STAGE, undo: [ESCAPE, pause(DOCK_HIDES_MS)] },
  { name: "close the calendar", setup: OPEN_CALENDAR, do: ESCAPE, watched: STAGE, undo: [pause(DOCK_HIDES_MS)] },
  { name: "open the prayer timer", setup: [], do: click(TIMER), watched: STAGE, undo: [ESCAPE] },
  { name: "close the prayer timer", setup: [click(TIMER)], do: ESCAPE, watched: STAGE, undo: [] },
  { name: "open a ring's explanation", setup: [], do: click(MONTH_RING), watched: STAGE, undo: [ESCAPE] },
  { name: "close a ring's explanation", setup: [click(MONTH_RING)], do: ESCAPE, watched: STAGE, undo: [] },
  { name: "open the language sheet", setup: [click(SETTINGS)], do: click(LANGUAGE_ROW),
    watched: { rect: [0, 250, 760, 600] }, undo: [ESCAPE, click(BACK)] },
  { name: "close the language sheet", setup: [click(SETTINGS), click(LANGUAGE_ROW)], do: ESCAPE,
    watched: SETTINGS_TOP, undo: [click(BACK)] },
  ...PACKS.map((title, index) => ({
    name: `expand the pack “${title}”`, setup: [click(APPEARANCE), click(packHeader(0))],
    do: click(packHeader(index)), watched: APPEARANCE_CARD, undo: [ESCAPE],
  })),
  { name: "choose a face", setup: [click(APPEARANCE)], do: click(MINIMAL_CARD), watched: APPEARANCE_CARD,
    undo: [click(CLASSIC_CARD), ESCAPE] },
  { name: "choose a theme", setup: [click(APPEARANCE), scroll(APPEARANCE_SCROLLER, 40)], do: click(DEEP_SPACE_CARD),
    watched: APPEARANCE_CARD, undo: [click(VOLCANIC_CARD), ESCAPE] },
  { name: "switch the language", setup: [click(SETTINGS), click(LANGUAGE_ROW)], do: click(GERMAN),
    watched: SETTINGS_TOP, undo: [click(LANGUAGE_ROW), click(SYSTEM_LANGUAGE), click(BACK)] },
  { name: "turn the calendar a month", setup: OPEN_CALENDAR, do: click(NEXT_MONTH), watched: CALENDAR_MONTH,
    undo: [click(PREVIOUS_MONTH), ESCAPE, pause(DOCK_HIDES_MS)] },
  { name: "open Settings", setup: [], do: click(SETTINGS), watched: SCREEN_OVER_DIAL, undo: [click(BACK)] },
  { name: "open the guide", setup: [click(SETTINGS)], do: click(GUIDE_ROW), watched: SCREEN,
    undo: [click(BACK), click(BACK)] },
  { name: "back to the dial from Settings", setup: [click(SETTINGS)], do: click(BACK), watched: SCREEN_OVER_DIAL,
    undo: [] },
];

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The probe's arguments for the input of a step.
function inputOf(step) {
  if (step.click) return ["click", ...step.click];
  if (step.hold) return ["hold", ...step.hold];
  return ["keys", step.keys];
}

// Does the step and resolves to the probe's timing of how `watched` answered it.
async function answer(env, id, step, watched) {
  return probe(env, "answer", String(id), ...inputOf(step).map(String), ...watched.rect.map(String),
    ...(watched.disc ?? []).map(String));
}

// Does an untimed step and waits until the window is still.
async function perform(env, id, step) {
  if (step.pause) return sleep(step.pause);
  if (step.scroll) {
    await scrollAt(env, id, ...step.scroll);
    return sleep(SCROLLED_MS);
  }
  await answer(env, id, step, WHOLE_WINDOW);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// "median / worst" of the times seen, and how many runs saw no answer.
function summary(times) {
  const seen = times.filter((time) => time !== null);
  if (!seen.length) return "no answer";
  const missed = times.length - seen.length;
  return `${Math.round(median(seen))} / ${Math.round(Math.max(...seen))}` + (missed ? ` (${missed} none)` : "");
}

// The proportional set size of the program and its web processes, in KiB: each shared page
// counted once over all the processes that map it.
async function proportionalKiB(pid) {
  let total = 0;
  for (const member of await processFamilyOf(pid)) {
    const rollup = await readFile(`/proc/${member.pid}/smaps_rollup`, "utf8").catch(() => "");
    total += Number(/^Pss:\s+(\d+)/m.exec(rollup)?.[1] ?? 0);
  }
  return total;
}

const load = () => os.loadavg().map((value) => value.toFixed(2)).join(", ");
const jscVariables = Object.entries(process.env).filter(([name]) => name.startsWith("JSC_"))
  .map(([name, value]) => `${name}=${value}`);

const desktop = await startDesktop();
const env = desktop.env;
const started = performance.now();
const { child, exited } = launch(program, env);
const window = await probe(env, "find", "Velmora", "30");
if (window.width !== WINDOW.width || window.height !== WINDOW.height) {
  throw new Error(`the window opened at ${window.width} × ${window.height}, not ${WINDOW.width} × ${WINDOW.height}`);
}
await sleep(WARM_UP_SECONDS * 1000 - (performance.now() - started));

console.log(`JavaScriptCore variables: ${jscVariables.join(" ") || "none (the host's own)"}`);
console.log(`load average (1, 5, 15 min) at the start: ${load()}`);
console.log(`milliseconds from the input, median / worst of ${RUNS}`);
const NAME_WIDTH = Math.max(...ACTIONS.map((action) => action.name.length)) + 2;
const COLUMN_WIDTH = 24;
console.log("action".padEnd(NAME_WIDTH) + "first change".padEnd(COLUMN_WIDTH) + "settled");
for (const action of ACTIONS) {
  const firstChanges = [];
  const settles = [];
  for (let run = 0; run < RUNS; ++run) {
    for (const step of action.setup) await perform(env, window.id, step);
    const timed = await answer(env, window.id, action.do, action.watched);
    firstChanges.push(timed.firstChangeMs);
    settles.push(timed.settledMs);
    for (const step of action.undo) await perform(env, window.id, step);
  }
  console.log(action.name.padEnd(NAME_WIDTH) + summary(firstChanges).padEnd(COLUMN_WIDTH) + summary(settles));
}
const memory = await proportionalKiB(child.pid);
console.log(`load average (1, 5, 15 min) at the end: ${load()}`);
console.log(`memory at the end (PSS, the program and its web processes): ${Math.round(memory / 1024)} MiB`);
await closeWindow(env, window.id);
await exited;
desktop.stop();
