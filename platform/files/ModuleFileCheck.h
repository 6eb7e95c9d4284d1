// What a loadable module must be before the system's loader is given it: the loader opens it
// waiting (a named pipe holds it for ever), maps its loaded segments from the file (a module cut
// short inside them ends the process with SIGBUS at its first touch) and reads it as it is at that
// moment (a copy still under way is read half written). The look opens the file without waiting,
// reads its headers, and is itself waited for within a bound (a file system that never answers).
// Every loader of a module takes this look first: the host's check of its bundle at start and the
// bundles' own load (CFBundleLoadExecutable).
#pragma once

#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

enum class ModuleFileAnswer {
  Loadable,
  Unopened,  // it cannot be opened: the load says why
  NotAFile,  // a named pipe, a device, a folder
  Unreadable,
  CutShort,  // its loaded segments reach past its end
  Changing,  // it changed while it was looked at
  NoAnswer,  // the look did not return within the bound
};

struct ModuleFileLook {
  ModuleFileAnswer answer = ModuleFileAnswer::Unopened;
  mode_t type = 0;  // what it is, when it is no file
  int error = 0;  // the system's error when it cannot be opened or read
  qint64 size = 0;  // of a module cut short: the file's size and where its loaded part ends
  qint64 loadedEnd = 0;
  int boundMs = 0;
  // What was looked at, to know it is still that file when the loader is given it.
  dev_t device = 0;
  ino_t inode = 0;
  off_t bytes = 0;
  timespec modified{};

  // Whether the loader may be given the module (one that cannot be opened included: the loader
  // says why).
  bool loadable() const { return answer == ModuleFileAnswer::Loadable || answer == ModuleFileAnswer::Unopened; }
  // What is wrong, said of the module as "it": "it is a named pipe, not a file"; empty when loadable.
  QString reason() const;
};

// The look at the module at the path (a name of nameFromNative), within the bound.
ModuleFileLook lookAtModuleFile(const QString& path, int boundMs);
// Whether the path still names the file looked at, as it was (same file, size and time of change).
bool isModuleFileLookedAt(const ModuleFileLook& look, const QString& path);
