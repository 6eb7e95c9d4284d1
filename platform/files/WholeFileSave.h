// How every file is saved: into a temporary file that is renamed over the old one once it is
// whole, so that a failed or killed save leaves the old file as it was. The temporary file is
// locked while it is written, and its name carries this program's mark, which no name a user gives
// has: "<name>.tovra4k-save-XXXXXX.tmp" (six letters or digits in the middle). A save also clears
// what earlier saves of the same file left behind when their process was killed (a temporary file
// of that form that nobody holds): it is removed when its file is there, and kept as
// "<name> (unfinished save)" when it is the only copy there is of something nothing else holds (a
// file that is a copy of another, or a record made again at each save, is never such a copy: its
// leftovers are removed); the empty file such a save made first to take its name goes with its
// leftover. No file of another form is ever removed or renamed, whatever its name:
// a user's "<name>.backup", "<name>.241225" or "<name>.orig01" beside the file stays as it is, and so
// does a temporary file of the form earlier versions used ("<name>.XXXXXX"), which no name can tell
// from a user's.
// A name too long to take the temporary file's suffix (the file system's limit of a name) is saved
// through a temporary file of a shorter name, its own cut to leave room for the suffix.
// What a save's own clearing removed and kept is handed to its caller (cleared()), which says it
// where the user of the file hears it: nothing of the folder changes unsaid.
// A file the user protected against writing (ProtectedFile) is never replaced: the open fails as
// the system refuses a write into it.
// The new file takes the permissions of the file it replaces; a copy of another file (a backup)
// those of the file it copies (takeModeOf), so that it opens to nobody the file does not; a new
// file those the user's mask leaves, its owner keeping reading and writing, so that a file the
// program made itself is never taken for one the user protected.
// Every step of the commit is taken through SaveSteps, which a test can watch: written, synced,
// renamed, the folder synced.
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
  // files are ever touched; a save clears those of its own file only, and only when its name is one).
  using OwnName = std::function<bool(const QString& fileName)>;
  // Which own file names hold what no other file holds (empty: every own name), so that an
  // unfinished save of one is kept when it is all there is of that file.
  using OnlyCopy = std::function<bool(const QString& fileName)>;
  // Which own file names a save makes as an empty file before it writes them (a copy, or a file
  // saved under the first free name of its kind, takes its name so): an empty file of such a name
  // beside its save's killed leftover is that save's as well, and no file of that name is there.
  using MadeEmptyFirst = std::function<bool(const QString& fileName)>;
  // What a save does with a symbolic link at its name.
  enum class LinkAtName { Followed, Replaced };
  // What a clearing of killed saves did: the files it removed (temporary files, and the empty files
  // such saves had made to take their names) and the names it kept unfinished saves under.
  struct Cleared {
    QStringList removed;
    QStringList kept;
    bool isEmpty() const { return removed.isEmpty() && kept.isEmpty(); }
    void add(const Cleared& more)
    {
      removed << more.removed;
      kept << more.kept;
    }
  };

  TWholeFileSave(const QString& path, OwnName ownName, LinkAtName link = LinkAtName::Followed, OnlyCopy onlyCopy = {});
  ~TWholeFileSave();
  TWholeFileSave(const TWholeFileSave&) = delete;
  TWholeFileSave& operator=(const TWholeFileSave&) = delete;

  // For a copy of another file (a backup), before open(): the file whose permissions the new file
  // takes (empty, or no regular file there: none), over those of the file it replaces.
  void takeModeOf(const QString& original) { m_modeOf = original; }
  // Clears the unfinished saves of the file (what it did in cleared(), for the caller to say), then
  // opens the temporary file; false with errorString() (and refusingFolder() when the folder takes
  // no new file).
  bool open();
  // What the last open() removed and kept of the file's unfinished saves.
  const Cleared& cleared() const { return m_cleared; }
  // Where the bytes are written, into the temporary file; the first write the system refuses or
  // takes in part fails there or at the commit, with its reason.
  QIODevice* device() { return &m_writer; }
  // Renames the whole temporary file over the old one once every byte reached the disk, then syncs
  // the folder so that the new name reaches it too; false with errorString() when a write, the
  // sync or the rename failed, the temporary file then dropped and the old file left as it was, or
  // when the folder's sync failed after the rename (the new file then stands under the name, but is
  // not known to be on the disk). A file system that cannot sync a file or a folder leaves the
  // save no better way: it is done there without that sync (SaveSteps).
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
  // After a failed open(): the folder that would not take the temporary file (the user may not
  // write there, or its file system is read-only), where the save must write before it replaces the
  // file; empty when the open failed for another reason.
  QString refusingFolder() const { return m_refusingFolder; }
  // After a failed open(): the file is one the user protected against writing (ProtectedFile), and
  // is left as it is.
  bool refusedProtectedFile() const { return m_protectedFile; }

  // The earlier saves into the folder of the path whose process was killed, of the files whose names
  // ownName takes, handled as above, and the empty files of madeEmptyFirst's names that those saves
  // made (removed with them); the names removed and kept are added to the lists (when given).
  static void clearUnfinishedSaves(const QString& path, const OwnName& ownName, QStringList* removed = nullptr,
                                   QStringList* kept = nullptr, const OnlyCopy& onlyCopy = {},
                                   const MadeEmptyFirst& madeEmptyFirst = {});
  // The same for the one file a save of the path replaces (the path, or the file a followed link at
  // it names): a first save of it killed before it was whole is kept when it is the only copy.
  static void clearUnfinishedSavesOf(const QString& path, QStringList* removed = nullptr, QStringList* kept = nullptr,
                                     bool onlyCopy = true, LinkAtName link = LinkAtName::Followed);
  // Whether the name (of a file in a folder) has the form of this program's temporary files; the
  // name of the file it was to replace (cut short when that name is long) in *fileName.
  static bool isTemporaryName(const QString& name, QString* fileName = nullptr);
  // The name under which an unfinished save of the file is kept.
  static QString unfinishedName(const QString& path);

  // Writes the bytes to the path as a whole; false with the system's words in *error. What its open
  // cleared is added to *cleared; a caller gives none only where the file's own name is no name
  // ownName takes, or in a folder of its own that no other run writes, so that nothing is cleared.
  // A copy of another file gives that file as modeOf, whose permissions it takes (takeModeOf).
  static bool writeWhole(const QString& path, const QByteArray& bytes, const OwnName& ownName, QString* error,
                         LinkAtName link = LinkAtName::Followed, const OnlyCopy& onlyCopy = {},
                         Cleared* cleared = nullptr, const QString& modeOf = QString());

private:
  QString m_path;
  LinkAtName m_link;
  QString m_target;  // the file the temporary file replaces: the path, or the file a link there names
  QString m_temporary;
  int m_handle = -1;
  TDescriptorWriteDevice m_writer;
  OwnName m_ownName;
  OnlyCopy m_onlyCopy;
  QString m_modeOf;  // the file a copy takes its permissions from; empty for a file of its own
  QString m_failure;  // the reason a commit failed, before the cancel's own words replaced the file's
  QString m_refusingFolder;
  bool m_protectedFile = false;
  Cleared m_cleared;
};
