// The stand-in for the host's own application event handler, installed before the application
// server exists so that the toolkit's handler comes before it, as inside the host.
#pragma once

#include "platform/carbon/CarbonEvents.h"

#include <functional>
#include <vector>

struct HostHandler {
  std::vector<UInt32> seenClasses;
  OSStatus answer = noErr;
  std::function<void()> onEvent;

  static HostHandler& instance();
  static void install();
  void reset();
};
