// The steps by which a whole-file save makes its new file the file (TWholeFileSave::commit): its
// bytes handed to the system, then to the disk, then the temporary file renamed over the old one,
// then the folder's entries (the new name among them) to the disk. A save is kept only once every
// byte of it reached the disk: renamed before, a power cut between the two can leave the user's
// file empty. It is done only once its folder reached the disk too: until then a power cut can
// leave the old file under the name, or none. Each step is taken through here, so that a recorder
// (a test's) sees the order in which they were taken, and on what: each step says which file or
// folder it touched, as the system knows it (its device and inode), so that a sync of another
// descriptor than the temporary file's, or of another folder than the file's, is seen for what it
// is.
// A file system that cannot sync a file or a folder (it refuses with EINVAL, or ENOTSUP; a
// read-only one with EROFS; a folder the user may write but not read cannot be opened to be
// synced) leaves the save no better way to reach the disk: the save goes on, and the step is seen
// as NotSynced, never as a sync. A sync the file system tried and failed (an input/output error)
// fails the save with the system's words.
#pragma once

#include <QString>

#include <functional>

namespace SaveSteps {

enum class Step {
  Written,  // every byte written handed to the system
  Synced,  // the temporary file's bytes on the disk
  Renamed,  // the temporary file renamed over the file
  FolderSynced,  // the file's folder (its entries, the new name among them) on the disk
  NotSynced,  // the file system cannot sync the file or folder: nothing of it is known to be on the disk
};

// A file or folder as the system knows it; none (0, 0) where the system could not say.
struct Identity {
  quint64 device = 0;
  quint64 inode = 0;
  bool isNone() const { return device == 0 && inode == 0; }
  bool operator==(const Identity&) const = default;
};

// The file or folder at the path (a link at it not followed); none when nothing is there.
Identity identityOf(const QString& path);

// One step as it was taken: on which temporary file, for which file, and what it touched (Written,
// Synced: the descriptor's file; Renamed: the file at the name after the rename; FolderSynced: the
// folder synced; NotSynced: the file or folder the file system could not sync).
struct Seen {
  Step step;
  QString temporary;
  QString file;
  Identity touched;
};

// Where each step is seen. Called on the thread of the save, under a lock of its own (saves of
// several threads are seen one by one).
using Recorder = std::function<void(const Seen& seen)>;

// Sets the recorder (empty: none) and gives back the one before.
Recorder setRecorder(Recorder recorder);

// Hands the buffered bytes of the descriptor to the system (the caller's drain); its answer.
bool written(int handle, const std::function<bool()>& drain, const QString& temporary, const QString& file);
// Syncs the descriptor to the disk; false with the system's words in *failure.
bool synced(int handle, const QString& temporary, const QString& file, QString* failure);
// Renames the temporary file over the file; false with the system's words in *failure.
bool renamed(const QString& temporary, const QString& file, QString* failure);
// Syncs the file's folder to the disk, after the rename; false with the system's words in *failure.
bool folderSynced(const QString& temporary, const QString& file, QString* failure);

}  // namespace SaveSteps
