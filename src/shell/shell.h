#pragma once
// The run routine of the program: configuration, the page's scheme, scripts and bridge,
// the main window and the event loop.
#include <string>
#include <vector>

namespace velmora::host {

struct ShellOptions {
  // Scripts run after the host's own at the start of every load (the tests' probe adds one).
  std::vector<std::string> extraPageScripts;
};

// Runs the program until its window closes; the process's exit status.
int runShell(const ShellOptions& options = {});

}  // namespace velmora::host
