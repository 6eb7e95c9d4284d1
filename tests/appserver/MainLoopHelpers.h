// Running the native main loop in tests: until a condition holds, with a generous bound.
#pragma once

#include "platform/carbon/CarbonEvents.h"

#include <chrono>
#include <functional>

// Runs the main event loop until `done()` holds; false when the bound ran out first.
inline bool runMainLoopUntil(const std::function<bool()>& done, double boundSeconds = 20.0)
{
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline)
      return false;
    RunCurrentEventLoop(0.002);
  }
  return true;
}
