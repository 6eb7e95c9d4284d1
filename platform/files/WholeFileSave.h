// How every file is saved: into a temporary file that is renamed over the old one once it is
// whole, so that a failed or killed save leaves the old file as it was. The temporary file is
// locked while it is written. A save also clears what earlier saves into its folder left behind
// when their process was killed (a temporary file "<name>.XXXXXX" that nobody holds): it is removed
// when its file is there, and kept as "<name> (unfinished save)" when it is the only copy there is
// of something nothing else holds (a file that is a copy of another, or a record made again at
// each save, is never such a copy: its leftovers are removed).
// A name too long to take the six letters of a temporary file (the file system's limit of a name)
// is saved through a temporary file of a shorter name, its own cut to leave room for them.
// A link at the name is either followed (the file it names is replaced, as an editor saves a
// document that is a link) or replaced itself by the new file (for the files a program keeps beside
// its own: what the link names is never written).
#pragma once

#include "platform/files/DescriptorWriteDevice.h"

#include <QString>
#include <QStringList>

#include <functional>

class TWholeFileSave {
public:
  // Whether a file name of the folder is one whose saves this program makes (only their temporary
  // files are ever touched).
  using OwnName = std::function<bool(const QString& fileName)>;
  // Which own file names hold what no other file holds (empty: every own name), so that an
  // unfinished save of one is kept when it is all there is of that file.
  using OnlyCopy = std::function<bool(const QString& fileName)>;
  // What a save does with a symbolic link at its name.
  enum class LinkAtName { Followed, Replaced };

  TWholeFileSave(const QString& path, OwnName ownName, LinkAtName link = LinkAtName::Followed, OnlyCopy onlyCopy = {});
  ~TWholeFileSave();
  TWholeFileSave(const TWholeFileSave&) = delete;
  TWholeFileSave& operator=(const TWholeFileSave&) = delete;

  // Clears the folder's unfinished saves, then opens the temporary file; false with errorString().
  bool open();
  // Where the bytes are written, into the temporary file; the first write the system refuses or
  // takes in part fails there or at the commit, with its reason.
  QIODevice* device() { return &m_writer; }
  // Renames the whole temporary file over the old one once every byte reached it; false with
  // errorString() when a write, the sync or the rename failed, the temporary file then dropped and
  // the old file left as it was.
  bool commit();
  // Whether a write into the temporary file was refused (the save can then only fail).
  bool writeFailed() const { return m_writer.failed(); }
  // Writes the bytes and hands them to the system at once, before the commit (for a save that must
  // know the new file whole before it touches another); false with errorString() when not every
  // byte reached the temporary file.
  bool writeNow(const QByteArray& bytes);
  // Drops the temporary file; the old file stays.
  void cancel();
  // The system's reason for the last failure.
  QString errorString() const;
  QString fileName() const { return m_path; }

  // The earlier saves into the folder of the path whose process was killed, handled as above; the
  // names removed and kept are added to the lists (when given).
  static void clearUnfinishedSaves(const QString& path, const OwnName& ownName, QStringList* removed = nullptr,
                                   QStringList* kept = nullptr, const OnlyCopy& onlyCopy = {});
  // The name under which an unfinished save of the file is kept.
  static QString unfinishedName(const QString& path);

  // Writes the bytes to the path as a whole; false with the system's words in *error.
  static bool writeWhole(const QString& path, const QByteArray& bytes, const OwnName& ownName, QString* error,
                         LinkAtName link = LinkAtName::Followed, const OnlyCopy& onlyCopy = {});

private:
  QString m_path;
  LinkAtName m_link;
  QString m_target;  // the file the temporary file replaces: the path, or the file a link there names
  QString m_temporary;
  int m_handle = -1;
  TDescriptorWriteDevice m_writer;
  OwnName m_ownName;
  OnlyCopy m_onlyCopy;
  QString m_failure;  // the reason a commit failed, before the cancel's own words replaced the file's
};
