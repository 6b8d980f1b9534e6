#pragma once
// Runs a piece of start-up work on a short-lived thread with a stack of a given size.
#include <cstddef>
#include <functional>

namespace velmora::host {

// Runs `work` on a new thread with `stackBytes` of stack and waits for it. False when
// the thread cannot be created.
bool runOnWorkerThread(std::size_t stackBytes, const std::function<void()>& work);

}  // namespace velmora::host
