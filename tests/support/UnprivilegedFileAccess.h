// Run as root, permission bits do not keep a test's own file access out: while this lives, the
// calling thread's file access is checked as an unprivileged user's (the thread's file-system user
// and group), as a user who may not write a folder meets it.
#pragma once

#include <sys/fsuid.h>
#include <sys/types.h>
#include <unistd.h>

class UnprivilegedFileAccess {
public:
  static constexpr uid_t kNobody = 65534;

  UnprivilegedFileAccess() : m_root(::geteuid() == 0)
  {
    if (m_root) {
      ::setfsgid(kNobody);
      ::setfsuid(kNobody);
    }
  }
  ~UnprivilegedFileAccess()
  {
    if (m_root) {
      ::setfsuid(0);
      ::setfsgid(0);
    }
  }
  UnprivilegedFileAccess(const UnprivilegedFileAccess&) = delete;
  UnprivilegedFileAccess& operator=(const UnprivilegedFileAccess&) = delete;

private:
  bool m_root;
};
