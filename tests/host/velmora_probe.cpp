// velmora-probe: the program with one more page script, for the window tests. The script
// counts the page loads in the page's local storage and reports the count it found
// through the page's one command, to an address the tests' stand-in handler records.
#include "shell/shell.h"

int main() {
  return velmora::host::runShell({.extraPageScripts = {R"js(
    addEventListener("load", () => {
      const runs = Number(localStorage.getItem("probeRuns") || 0);
      localStorage.setItem("probeRuns", String(runs + 1));
      window.velmoraHost.invoke("plugin:opener|open_url", { url: "https://probe.invalid/runs/" + runs });
    });
  )js"}});
}
