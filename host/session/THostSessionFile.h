// The file in which the host keeps its plug-in's session between runs. A file that cannot be read
// or that the plug-in refuses is never written over: the session of the run is then saved beside it
// under the first free name "<file>.1", "<file>.2", ... Every save writes a temporary file and
// renames it over the old one, after the previous good session has been kept as "<file>~".
#pragma once

#include "platform/com/ComBase.h"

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
  // Where the session of this run goes: the file, or a free name beside it after a refusal.
  const QString& target() const { return m_target; }
  bool refused() const { return m_refused; }
  static QString backupName(const QString& file) { return file + QLatin1Char('~'); }

  // Whether a session can be saved where the target is (the folder exists and takes a new file);
  // otherwise false with the sentence that says why.
  bool checkWritable(QString* problem) const;
  // Hands the file's bytes to the loader. A missing file loads nothing and is no failure. A file
  // that cannot be read or that the loader refuses is kept as it is, the target moves beside it, and
  // the answer is false with the sentence that says what failed, which file and where the session
  // of this run will be saved.
  bool load(const Loader& loader, QString* problem);
  // Saves the bytes at the target: a good session already there is kept as its backup first (when
  // the backup cannot be written, or the file there was not loaded in this run, it is not replaced
  // and the target moves beside it). False with the
  // sentence that says why when nothing was saved.
  bool save(const QByteArray& bytes, QString* problem);

private:
  // The first "<file>.N" that does not exist.
  QString freeNameBeside() const;
  void refuse();

  QString m_file;
  QString m_target;
  bool m_refused = false;
  bool m_loaded = false;  // the file was there and the plug-in took it
};
