// The simulator answers in the test's own process, at once: a reply it has not given within the
// bound never comes. Every wait of the editor for a reply of the device (a parameter's, a library's
// bulk dump or index table) ends there, not at the device's own time-outs (up to 200 s a library),
// so a test whose device falls silent fails well inside its run's bound and says where it stopped.
#pragma once

#include "KernelLayer/accessors/LibraryInfo.h"
#include "KernelLayer/serverdecl/MemAPI.h"

#include <algorithm>
#include <utility>

constexpr int kDeviceReplyBoundMs = 10000;

inline void boundDeviceReplies(TMemAPI& server)
{
  server.setParamReplyTimeout(std::min(server.paramReplyTimeout(), kDeviceReplyBoundMs));
  for (TLibraryInfo* info : std::as_const(server.libMapper(false)))
    info->setTimeout(std::min(info->timeout(), kDeviceReplyBoundMs));
}
