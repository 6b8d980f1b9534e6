// velmora-probe: the program with one more page script, for the window tests. By default
// the script counts the page loads in the page's local storage and reports the count it
// found through the page's one command, to an address the tests' stand-in handler records.
// A test that needs another script passes it in VELMORA_PROBE_SCRIPT.
#include <cstdlib>

#include "shell/shell.h"

namespace {

constexpr const char* COUNT_RUNS = R"js(
  addEventListener("load", () => {
    const runs = Number(localStorage.getItem("probeRuns") || 0);
    localStorage.setItem("probeRuns", String(runs + 1));
    window.velmoraHost.invoke("plugin:opener|open_url", { url: "https://probe.invalid/runs/" + runs });
  });
)js";

}  // namespace

int main() {
  const char* script = std::getenv("VELMORA_PROBE_SCRIPT");
  return velmora::host::runShell({.extraPageScripts = {script ? script : COUNT_RUNS}});
}
