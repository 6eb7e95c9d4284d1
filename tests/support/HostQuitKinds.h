// The ways the stand-in host is asked to quit, named as the failure messages name them.
#pragma once

enum class HostQuitKind { Terminate, Interrupt, FileQuit, WindowClose };

inline const char* nameOf(HostQuitKind kind)
{
  switch (kind) {
  case HostQuitKind::Terminate:
    return "SIGTERM";
  case HostQuitKind::Interrupt:
    return "SIGINT";
  case HostQuitKind::FileQuit:
    return "File > Quit";
  case HostQuitKind::WindowClose:
    return "closing the host window";
  }
  return "";
}
