// The file in which the host keeps its plug-in's session between runs. A file that cannot be read
// or that the plug-in refuses is never written over: the session of the run is then saved beside it
// under the first free name "<file>.1", "<file>.2", ... The same holds for a file that cannot be
// written; where its folder takes no file, the session goes into the user's state folder
// ($XDG_STATE_HOME/tovra4k, else ~/.local/state/tovra4k). Every save writes a temporary file and
// renames it over the old one, after the previous good session has been kept as "<file>~".
#pragma once

#include "platform/com/ComBase.h"
#include "platform/files/WholeFileSave.h"

#include <QByteArray>
#include <QString>

#include <functional>

class THostSessionFile {
public:
  // The plug-in's side of a load: takes the file's bytes, gives its result.
  using Loader = std::function<HRESULT(const QByteArray&)>;
  // Sessions are at most 16 MiB and a length word.
  static constexpr qint64 kMaxBytes = (qint64(16) << 20) + 4;

  explicit THostSessionFile(const QString& file);

  const QString& file() const { return m_file; }
  // Where the session of this run goes: the file, a free name beside it or in the state folder;
  // empty when it can be saved nowhere.
  const QString& target() const { return m_target; }
  bool refused() const { return m_refused; }
  static QString backupName(const QString& file) { return file + QLatin1Char('~'); }
  // The folder of the user's state where a session goes that can be saved nowhere else.
  static QString stateFolder();
  // The names of the session's own files (the file, its backup, its window size, the names beside
  // it): only their unfinished saves are cleared.
  static TWholeFileSave::OwnName ownNames(const QString& file);

  // Finds, before any work, where the session of this run can be saved: true when that is the file;
  // otherwise false with the sentence that says why not and where it will be saved instead (or
  // that it can be saved nowhere).
  bool checkWritable(QString* problem);
  // Hands the file's bytes to the loader. A missing file loads nothing and is no failure. A file
  // that cannot be read or that the loader refuses is kept as it is, the target moves beside it, and
  // the answer is false with the sentence that says what failed, which file and where the session
  // of this run will be saved.
  bool load(const Loader& loader, QString* problem);
  // Saves the bytes at the target: a good session already there is kept as its backup first (when
  // the backup cannot be written, or the file there was not loaded in this run, it is not replaced
  // and the target moves beside it); a target that takes nothing gives way to the state folder.
  // False with the sentence that says why when nothing was saved.
  bool save(const QByteArray& bytes, QString* problem);

private:
  // The place for the session when the file itself is not to be written: beside it, else in the
  // state folder, else nowhere (empty); *why says what kept it from the folder it was tried in.
  QString placeElsewhere(QString* why) const;
  // A free name for the session in the state folder, or empty with *why.
  QString placeInStateFolder(QString* why) const;
  void refuse();
  bool writeWhole(const QString& path, const QByteArray& bytes, QString* error) const;

  QString m_file;
  QString m_target;
  bool m_refused = false;
  bool m_loaded = false;  // the file was there and the plug-in took it
};
