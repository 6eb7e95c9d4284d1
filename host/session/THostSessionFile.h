// The file in which the host keeps its plug-in's session between runs. A file that cannot be read
// or that the plug-in refuses is never written over: the session of the run is then saved beside it
// under the first free name "<file>.1", "<file>.2", ... (a name is taken by making the file, so that
// runs that quit at the same moment never share one). The same holds for a file that cannot be
// written, for one that another run holds ("<file>.lock") and for one that changed after this run
// loaded it; where its folder takes no file, the session goes into the user's state folder
// ($XDG_STATE_HOME/tovra4k, else <home>/.local/state/tovra4k, the home taken from the user's entry
// in the system's user database when HOME is not set). Every save writes a temporary file and
// renames it over the old one once every byte of it is written, after the previous good session
// has been kept whole as "<file>~". A session file that is a link is saved into the file it names;
// a link at the name of the backup or of "<file>.N" is replaced, never written through.
#pragma once

#include "THostSessionLock.h"

#include "platform/com/ComBase.h"
#include "platform/files/WholeFileSave.h"

#include <QByteArray>
#include <QString>

#include <functional>

class THostSessionFile {
public:
  // The plug-in's side of a load: takes the file's bytes, gives its result.
  using Loader = std::function<HRESULT(const QByteArray&)>;
  // The same, saying how many of the bytes the session took (-1: not known).
  using SizedLoader = std::function<HRESULT(const QByteArray&, qint64* used)>;
  // Sessions are at most 16 MiB and a length word.
  static constexpr qint64 kMaxBytes = (qint64(16) << 20) + 4;

  explicit THostSessionFile(const QString& file);

  const QString& file() const { return m_file; }
  // Where the session of this run goes: the file, a free name beside it or in the state folder;
  // empty when it can be saved nowhere. After a save, where it went.
  const QString& target() const { return m_target; }
  bool refused() const { return m_refused; }
  // After checkWritable(): the session's lock cannot lock (something that is no lock file has its
  // name, or it cannot be made): the run must not go on.
  bool lockRefused() const { return m_lockRefused; }
  // "<file>~", the file's name cut where both would pass the file system's limit, keeping a digest
  // of the whole name after the cut (FittedName::withSuffixKeptApart).
  static QString backupName(const QString& file);
  // The folder of the user's state where a session goes that can be saved nowhere else; empty when
  // the user has no home folder (never a folder at the root of the file system).
  static QString stateFolder();
  // The tail of the name of the built-in device's memory kept beside a session ("<file>.device").
  static QString deviceMemoryTail() { return QStringLiteral(".device"); }
  // The names of the session's own files (the file, its backup, the copies kept of it for the user,
  // its lock, the names beside it, the window sizes and the built-in device's memories of them all,
  // the copies kept of the memory beside the file): only their unfinished saves are cleared.
  static TWholeFileSave::OwnName ownNames(const QString& file);
  // Which of those names are sessions (the file and "<file>.N"): a first save of one, killed before
  // it was whole, is all there is of it. The backup's unfinished saves (a copy of the session) and
  // those of the window sizes are only ever removed.
  static TWholeFileSave::OnlyCopy sessionNames(const QString& file);
  // Which of those names a save makes as an empty file before it writes it, so that the name is its
  // alone: a session saved under a free name ("<file>.N", and in the state folder "<file>" too), a
  // copy kept of it ("<file>~2", ...) and a copy kept of the device's memory ("<file>.device~",
  // "<file>.device~2", ...).
  static TWholeFileSave::MadeEmptyFirst madeEmptyFirst(const QString& file, bool inStateFolder);
  // Clears what saves of the session's files left in its folder, and in the state folder under its
  // name, when their run was killed (the temporary files of the program's own form,
  // "<name>.tovra4k-save-XXXXXX.tmp", of a name of the session's, that no save under way holds, and
  // the empty files such saves had made to take their names; no other file, whatever its name); the
  // sentence that says what was removed, and what was kept under which name, or empty when nothing
  // was left.
  QString clearLeftovers() const;

  // Finds, before any work, where the session of this run can be saved, and takes the session's
  // lock: true when that is the file; otherwise false with the sentence that says why not (it is in
  // use by another run, it cannot be written) and where it will be saved instead (or that it can be
  // saved nowhere), or that its lock cannot lock (lockRefused()).
  bool checkWritable(QString* problem);
  // Hands the file's bytes to the loader. A missing file loads nothing and is no failure. A file
  // that cannot be read or that the loader refuses is kept as it is, the target moves beside it, and
  // the answer is false with the sentence that says what failed, which file and where the session
  // of this run will be saved.
  // A file with bytes after the end of the session loads, and the answer is true with the sentence
  // that says how many there are and where they are kept: in a copy of the file as it was, made at
  // once under a name that no save of the session takes ("<file>~2", or "<file>~3", ... where that
  // name is taken), when this run is to write over the file; in the file itself otherwise (and when
  // no copy can be made, whereupon the session of this run goes beside it).
  bool load(const Loader& loader, QString* problem);
  bool load(const SizedLoader& loader, QString* problem);
  // Saves the bytes at the target, each file only when every byte of it reached the disk. A run
  // whose lock file was removed or replaced meanwhile saves beside the file. At the
  // file, the good session there is kept as its backup first, once the new bytes are whole in their
  // temporary file; a file that changed after this run loaded it (or came there meanwhile), or whose
  // backup cannot be written whole, is not replaced: the session goes beside it. A place that takes
  // nothing gives way to the state folder. True when the session was saved, with the sentence that
  // says where and why in *said when that is not the file; false with the sentence that says it
  // could be saved nowhere and why.
  bool save(const QByteArray& bytes, QString* said);
  // What the saves so far cleared of their files' killed saves that the start's clearing could not
  // find (another run's, killed while this one ran), in the sentence of the start's: each file once,
  // the next answer naming only what was cleared after it; empty when nothing was.
  QString takeClearedSaid();
  // The check value of a session's bytes (a digest of them): what the built-in device's memory kept
  // with a session carries, so that a start can tell whether the two were saved by the same quit.
  static QByteArray checkValue(const QByteArray& bytes);
  // After a save: the check value of the bytes saved; empty before.
  const QByteArray& savedCheckValue() const { return m_savedCheck; }
  // Lets the session's lock go (a run that ends without saving).
  void releaseLock() { m_lock.release(); }

private:
  enum class Replacing { Done, KeptFile, Failed };

  // The place for the session when the file itself is not to be written: beside it, else in the
  // state folder, else nowhere (empty); *why says what kept it from the folder it was tried in.
  QString placeElsewhere(QString* why) const;
  // A free name for the session in the state folder, or empty with *why.
  QString placeInStateFolder(QString* why) const;
  // The name after this one in its family ("<file>.N", beside the file or in the state folder).
  QString nextInFamily(const QString& name) const;
  // Writes the bytes as a new file at the target, made by this run alone: a name another run has
  // taken meanwhile moves the target to the next name of its family. False with the system's words.
  bool writeAsNew(const QByteArray& bytes, QString* error);
  bool inStateFolder(const QString& path) const;
  // Replaces the loaded good session at the file, keeping it as the backup; *reason says why not.
  Replacing replaceFile(const QByteArray& bytes, QString* reason);
  void refuse();
  // The sentence of a loaded file with bytes after its end, the copy of it kept first.
  QString keepBytesAfterEnd(const QByteArray& bytes, qint64 after);
  // Keeps the bytes whole under the first free name of the copies kept for the user; false with the
  // system's words.
  bool keepCopy(const QByteArray& bytes, QString* keptAs, QString* error);
  bool writeWhole(const QString& path, const QByteArray& bytes, QString* error, TWholeFileSave::LinkAtName link,
                  const QString& modeOf = QString());

  QString m_file;
  QString m_target;
  bool m_refused = false;
  bool m_lockRefused = false;
  bool m_loaded = false;  // the file was there and the plug-in took it (or this run saved it)
  QByteArray m_loadedDigest;  // of the bytes loaded from (or saved into) the file
  QByteArray m_savedCheck;  // of the bytes the last save wrote, wherever they went
  THostSessionLock m_lock;
  TWholeFileSave::Cleared m_cleared;  // by the saves, not said yet
};
