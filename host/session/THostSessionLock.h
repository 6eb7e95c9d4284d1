// A run's hold on its session file: an exclusive lock (flock) on "<file>.lock" beside it, taken at
// start and kept until the run is over. The system drops the lock when the process ends, however it
// ends, so a killed run leaves no hold behind (only, at most, the empty lock file, which the next
// run takes over).
#pragma once

#include <QString>

class THostSessionLock {
public:
  enum class Taking {
    Held,  // this run holds the session
    InUse,  // another run holds it
    Unavailable,  // no lock file can be made there (the folder takes none, or the name is taken)
  };

  THostSessionLock() = default;
  ~THostSessionLock();
  THostSessionLock(const THostSessionLock&) = delete;
  THostSessionLock& operator=(const THostSessionLock&) = delete;

  static QString lockName(const QString& file) { return file + QStringLiteral(".lock"); }

  // Takes the lock of the session file (once; a second call answers Held at once).
  Taking take(const QString& file);
  // Removes the lock file while it is still held, then lets it go.
  void release();
  bool held() const { return m_handle >= 0; }

private:
  QString m_path;
  int m_handle = -1;
};
