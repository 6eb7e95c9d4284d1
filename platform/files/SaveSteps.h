// The steps by which a whole-file save makes its new file the file (TWholeFileSave::commit): its
// bytes handed to the system, then to the disk, then the temporary file renamed over the old one. A
// save is kept only once every byte of it reached the disk: renamed before, a power cut between
// the two can leave the user's file empty. Each step is taken through here, so that a recorder (a
// test's) sees the order in which they were taken.
#pragma once

#include <QString>

#include <functional>

namespace SaveSteps {

enum class Step {
  Written,  // every byte written handed to the system
  Synced,  // the bytes on the disk
  Renamed,  // the temporary file renamed over the file
};

// Where each step is seen: the step, the temporary file and the file it replaces. Called on the
// thread of the save, under a lock of its own (saves of several threads are seen one by one).
using Recorder = std::function<void(Step step, const QString& temporary, const QString& file)>;

// Sets the recorder (empty: none) and gives back the one before.
Recorder setRecorder(Recorder recorder);

// Hands the buffered bytes to the system (the caller's drain); its answer.
bool written(const std::function<bool()>& drain, const QString& temporary, const QString& file);
// Syncs the descriptor to the disk; false with the system's words in *failure (a file system that
// cannot sync says nothing against it).
bool synced(int handle, const QString& temporary, const QString& file, QString* failure);
// Renames the temporary file over the file; false with the system's words in *failure.
bool renamed(const QString& temporary, const QString& file, QString* failure);

}  // namespace SaveSteps
