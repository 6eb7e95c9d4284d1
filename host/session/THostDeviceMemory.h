// Where the built-in device keeps its memory between runs, as a device keeps it while switched off:
// beside the session ("<session>.device", beside the file the session was saved as, as its window
// size is), or, for a run without a session, in the user's state folder
// ($XDG_STATE_HOME/tovra4k/simulator.device, else <home>/.local/state/tovra4k/simulator.device; a
// home that does not exist is never made). It is written whole at quit, as the session is: a
// temporary file renamed over the old one once every byte reached it, a link at its name replaced
// and never written through, what killed saves of it left cleared. The state folder's file is held
// by one run at a time ("simulator.device.lock"): a second run reads it but does not keep its own.
// The bytes are the device's (SimulatorMemoryFile); this file only names, reads and writes them.
#pragma once

#include "THostSessionLock.h"

#include <QByteArray>
#include <QString>

#include <optional>

class THostDeviceMemory {
public:
  // An empty session file: the run keeps the memory in the state folder.
  // Holds the memory file (a shared lock on it) from here to the end of the run, so that nothing
  // takes it for what a killed save left: made before the session clears its folder.
  explicit THostDeviceMemory(const QString& sessionFile);
  ~THostDeviceMemory();
  THostDeviceMemory(const THostDeviceMemory&) = delete;
  THostDeviceMemory& operator=(const THostDeviceMemory&) = delete;

  // "<session>.device", the session's name cut where both would pass the file system's limit.
  static QString fileFor(const QString& sessionFile);
  // The state folder's memory file; empty when the user has no home folder.
  static QString stateFile();

  // The file the memory is read from at start; empty when there is none to read (no home).
  const QString& file() const { return m_file; }
  // At start: takes the state folder's file for this run (nothing to take beside a session). The
  // bytes of the memory file, or nothing with the sentence that says why (no file yet, no home, a
  // file that cannot be read).
  std::optional<QByteArray> read(QString* why);
  // At quit: writes the bytes beside the session as it was saved (`savedAs`, empty when it was
  // saved nowhere) or into the state folder. True with the file's name in *said, or false with the
  // sentence that says why it is not kept.
  bool save(const QByteArray& bytes, const QString& savedAs, QString* said);

private:
  QString m_session;
  QString m_file;
  THostSessionLock m_lock;
  bool m_stateHeld = false;
  QString m_notHeld;  // why this run does not keep the state folder's file
  int m_hold = -1;  // the memory file, held while the run lasts
};
