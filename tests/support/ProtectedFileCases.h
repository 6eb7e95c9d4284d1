// The ways a save meets a file the user protected against writing, in a folder that takes new
// files: its permissions give nobody writing (refused for root too, whom the system lets write
// it), or it is another user's that the user of the save may not write. A case of a user without
// root's rights runs only as root, which makes the file another user's and drops its own file
// access for the save (UnprivilegedFileAccess); run as such a user, the test is that user already.
#pragma once

#include "support/UnprivilegedFileAccess.h"

#include <optional>

#include <sys/types.h>
#include <unistd.h>

struct ProtectedFileCase {
  const char* what;
  mode_t mode;  // given to the file (made by the test's user) before the save
  bool asPlainUser;  // the save made with the file access of a user without root's rights

  bool runs() const { return !asPlainUser || ::geteuid() == 0; }
  // Gives the save the file access of the case while `access` lives.
  void takeAccess(std::optional<UnprivilegedFileAccess>& access) const
  {
    if (asPlainUser)
      access.emplace();
  }
};

inline constexpr ProtectedFileCase kProtectedFileCases[] = {
    {"nobody may write it (mode 444)", 0444, false},
    {"another user's file the user may not write", 0644, true},
    {"nobody may write it, for a user without root's rights", 0444, true},
};
