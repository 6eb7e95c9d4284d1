// A run's hold on its session file: an exclusive lock (flock) on "<file>.lock" beside it, taken at
// start and kept until the run is over. The system drops the lock when the process ends, however it
// ends, so a killed run leaves no hold behind (only, at most, the empty lock file, which the next
// run takes over). Only a regular file can hold the lock: anything else at its name (a folder, a
// FIFO, a link) is refused, since every run would take it. A lock file removed or replaced while the
// run holds it holds nothing any more (intact()); the run then lets alone the one there now.
#pragma once

#include <QString>

class THostSessionLock {
public:
  enum class Taking {
    Held,  // this run holds the session
    InUse,  // another run holds it
    NotALock,  // something that is no regular file has the lock's name (whatIsThere() says what)
    Unavailable,  // no lock file can be made there (the folder takes none)
  };

  THostSessionLock() = default;
  ~THostSessionLock();
  THostSessionLock(const THostSessionLock&) = delete;
  THostSessionLock& operator=(const THostSessionLock&) = delete;

  // "<file>.lock", the file's name cut where both would pass the file system's limit, keeping a
  // digest of the whole name after the cut (FittedName::withSuffixKeptApart).
  static QString lockName(const QString& file);

  // Takes the lock of the session file (once; a second call answers Held at once).
  Taking take(const QString& file);
  // After a take() that answered NotALock: what has the lock's name ("a folder").
  const QString& whatIsThere() const { return m_there; }
  // After a take() that answered Unavailable: the system's words.
  const QString& error() const { return m_error; }
  // Whether the lock file this run holds is still the one at its name.
  bool intact() const;
  // Removes the lock file while it is still held and still this run's, then lets it go.
  void release();
  bool held() const { return m_handle >= 0; }

private:
  QString m_path;
  QString m_there;
  QString m_error;
  int m_handle = -1;
};
