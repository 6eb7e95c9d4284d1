// How the tests on a display know a window by its name: the name itself, or the name with a note of
// the host's behind it (" - [Edits May Not Have Reached The Tovra4000]"), which the host window's
// title carries while the device may lack what the editor shows.
#pragma once

#include <string>

inline bool namedAs(const char* name, const std::string& title)
{
  if (name == nullptr)
    return false;
  const std::string n(name);
  return n == title || n.rfind(title + " - [", 0) == 0;
}
