// A save in a child process that is killed once it has written part of its file, as a crash or a
// kill leaves it: through the program's own save (its temporary file carries the program's mark), or
// into a file "<file>.XXXXXX" beside the file, as the toolkit writes where the file system has no
// unnamed files and as earlier versions of the program named their temporary files: a name of a
// shape a user's own name can have, which no cleanup may touch.
#pragma once

#include "platform/files/WholeFileSave.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>
#include <cstdlib>

#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

enum class SaveKind {
  Program,  // this program's own save
  NamedTemporary,  // into "<file>.XXXXXX", a name a user's file can have
  NamedHeld,  // the same, its process still writing (it holds the file's lock)
};

// A save in a child process, started at construction: once half of the bytes are written the
// child waits to be killed (at the latest when this goes).
class SaveInChild {
public:
  SaveInChild(
      SaveKind kind, const QString& path, const QByteArray& bytes,
      const TWholeFileSave::OwnName& ownName = [](const QString&) { return false; })
  {
    int ready[2];
    if (::pipe(ready) != 0)
      return;
    m_child = ::fork();
    if (m_child == 0)
      run(kind, path, bytes, ownName, ready[1]);
    ::close(ready[1]);
    char byte = 0;
    if (m_child > 0 && ::read(ready[0], &byte, 1) != 1)
      kill();
    ::close(ready[0]);
  }
  ~SaveInChild() { kill(); }
  SaveInChild(const SaveInChild&) = delete;
  SaveInChild& operator=(const SaveInChild&) = delete;

  bool started() const { return m_child > 0; }
  void kill()
  {
    if (m_child <= 0)
      return;
    ::kill(m_child, SIGKILL);
    int status = 0;
    ::waitpid(m_child, &status, 0);
    m_child = -1;
  }

private:
  [[noreturn]] static void run(SaveKind kind, const QString& path, const QByteArray& bytes,
                               const TWholeFileSave::OwnName& ownName, int ready)
  {
    const QByteArray half = bytes.left(bytes.size() / 2);
    if (kind == SaveKind::Program) {
      TWholeFileSave save(path, ownName);
      if (!save.open() || save.device()->write(half) != half.size())
        ::_exit(1);
      (void)::write(ready, "w", 1);
      for (;;)
        ::pause();
    }
    QByteArray name = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0 || ::write(fd, half.constData(), size_t(half.size())) != half.size())
      ::_exit(1);
    if (kind == SaveKind::NamedHeld)
      ::flock(fd, LOCK_EX);
    (void)::write(ready, "w", 1);
    for (;;)
      ::pause();
  }

  pid_t m_child = -1;
};
