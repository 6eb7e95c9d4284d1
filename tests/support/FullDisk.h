// The two ways a save meets a disk that cannot take it whole: a folder on a small file system filled
// to the brim, and a limit on the size of the files this process writes (its signal ignored, so that
// a write past it fails as a full disk's does).
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

// While it lives, no file of this process (and of the children it starts) grows past the limit.
class TFileSizeLimit {
public:
  explicit TFileSizeLimit(rlim_t bytes)
  {
    m_signal = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &m_old);
    rlimit limited = m_old;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~TFileSizeLimit()
  {
    ::setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_signal);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
  rlimit m_old{};
  void (*m_signal)(int) = SIG_DFL;
};

// A folder of its own small file system (a tmpfs, which needs the right to mount: root); fill()
// takes its last free byte. available() is false, with why(), where no file system can be mounted.
class TFullFolder {
public:
  explicit TFullFolder(qint64 bytes = 256 * 1024)
  {
    if (!m_dir.isValid()) {
      m_why = QStringLiteral("no temporary folder");
      return;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) != 0) {
      m_why =
          QStringLiteral("no file system can be mounted here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
      return;
    }
    m_mounted = true;
  }
  ~TFullFolder()
  {
    if (m_mounted)
      ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
  }
  TFullFolder(const TFullFolder&) = delete;
  TFullFolder& operator=(const TFullFolder&) = delete;

  bool available() const { return m_mounted; }
  const QString& why() const { return m_why; }
  QString path() const { return m_dir.path(); }
  QString filePath(const QString& name) const { return m_dir.filePath(name); }

  // Writes a filler file until the file system takes no more byte, then gives back about
  // leaveFree bytes of it (whole pages): a save that needs more is taken in part.
  void fill(qint64 leaveFree = 0)
  {
    const QByteArray filler = QFile::encodeName(filePath(QStringLiteral(".filler")));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
      return;
    const QByteArray block(4096, '\0');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    // The last partial block.
    while (::write(fd, block.constData(), 1) > 0) {
    }
    if (leaveFree > 0) {
      const off_t size = ::lseek(fd, 0, SEEK_END);
      (void)::ftruncate(fd, size > leaveFree ? size - leaveFree : 0);
    }
    ::close(fd);
  }
  // Frees the room fill() took.
  void makeRoom() { QFile::remove(filePath(QStringLiteral(".filler"))); }

  // The folder's files but the filler.
  QStringList files() const
  {
    QStringList names = QDir(path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    names.removeAll(QStringLiteral(".filler"));
    return names;
  }

private:
  QTemporaryDir m_dir;
  QString m_why;
  bool m_mounted = false;
};
