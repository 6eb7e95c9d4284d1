// Where the built-in device keeps its memory between runs, as a device keeps it while switched off:
// beside the session ("<session>.device", beside the file the session was saved as, as its window
// size is), or, for a run without a session, in the user's state folder
// ($XDG_STATE_HOME/tovra4k/simulator.device, else <home>/.local/state/tovra4k/simulator.device; a
// home that does not exist is never made). It is written whole at quit, as the session is: a
// temporary file renamed over the old one once every byte reached it, a link at its name replaced
// and never written through, what killed saves of it left cleared at start and said. The state
// folder's file is held by one run at a time ("simulator.device.lock"): a second run reads it but
// does not keep its own, and says so at start. A memory file the device cannot use (damaged, of a
// newer version, with bytes after its end) is kept beside it as a copy ("<file>~", or the next free
// "<file>~N": KeptCopy) by the run that will write over it, before anything is written; one that
// cannot be read, or whose copy cannot be made, is never written over.
// The bytes are the device's (SimulatorMemoryFile); this file only names, reads and writes them.
#pragma once

#include "THostSessionLock.h"

#include <QByteArray>
#include <QString>

#include <optional>

class THostDeviceMemory {
public:
  // What keepCopy() did with a memory file the device cannot use as it is.
  enum class Copy {
    Kept,  // a copy of it is beside it: the quit writes the file anew
    NotThisRuns,  // this run does not write over the file: it is left as it is
    Failed,  // no copy could be made: the file is left as it is and this run's memory is not kept
  };

  // An empty session file: the run keeps the memory in the state folder.
  // Holds the memory file (a shared lock on it) from here to the end of the run, so that nothing
  // takes it for what a killed save left: made before the session clears its folder.
  explicit THostDeviceMemory(const QString& sessionFile);
  ~THostDeviceMemory();
  THostDeviceMemory(const THostDeviceMemory&) = delete;
  THostDeviceMemory& operator=(const THostDeviceMemory&) = delete;

  // "<session>.device", the session's name cut where both would pass the file system's limit, keeping
  // a digest of the whole name after the cut (FittedName::withSuffixKeptApart).
  static QString fileFor(const QString& sessionFile);
  // The state folder's memory file; empty when the user has no home folder.
  static QString stateFile();

  // The file the memory is read from at start; empty when there is none to read (no home).
  const QString& file() const { return m_file; }
  // At start: takes the state folder's file for this run (nothing to take beside a session, where
  // `sessionHeld` says whether this run holds the session, whose quit writes the memory's file). The
  // bytes of the memory file, or nothing with the sentence that says why (no file yet, no home, a
  // file that cannot be read, which is then left as it is).
  std::optional<QByteArray> read(bool sessionHeld, QString* why);
  // After read() gave nothing: whether a file stood at the name and could not be read.
  bool unreadable() const { return !m_leftAsIs.isEmpty(); }
  // After read(): why this run keeps no memory at quit at all (another run holds the state folder's
  // file, there is no state folder); empty when it keeps one.
  const QString& notKept() const { return m_notHeld; }
  // After read(), in the state folder: clears what killed saves of its memory file and of its copies
  // left, when this run holds it; the sentence that says what was removed, or empty. (Beside a
  // session, the session's own clearing does it.)
  QString clearLeftovers() const;
  // After read(): the bytes read, which the device cannot use as they are, kept whole beside the file
  // before this run writes over it; the copy's name in *keptAs, or the system's words in *error.
  Copy keepCopy(const QByteArray& bytes, QString* keptAs, QString* error);
  // At quit: writes the bytes beside the session as it was saved (`savedAs`, empty when it was
  // saved nowhere) or into the state folder. True with the file's name in *said, or false with the
  // sentence that says why it is not kept. What the save cleared of killed saves of the file (another
  // run's since the start's clearing) is said in *cleared, as the start's clearing says it: beside a
  // session as the session's, in the state folder as the memory's; empty when it cleared nothing.
  bool save(const QByteArray& bytes, const QString& savedAs, QString* said, QString* cleared);

private:
  QString m_session;
  QString m_file;
  THostSessionLock m_lock;
  bool m_stateHeld = false;
  bool m_writesFile = false;  // this run's quit writes the memory at m_file
  QString m_notHeld;  // why this run does not keep the state folder's file
  QString m_leftAsIs;  // why m_file is not to be written over by this run (empty: it may be)
  int m_hold = -1;  // the memory file, held while the run lasts
};
