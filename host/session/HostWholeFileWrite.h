// The host's whole-file saves, with the system's reason for every failure. The system takes a
// write past a full disk or a file-size limit in part without a reason, and the toolkit then has no
// words for it: the rest is written once more, which fails with the system's reason. Every byte is
// flushed before the save is committed, so a failure is met while the old file is untouched.
#pragma once

#include "platform/files/WholeFileSave.h"

#include <QByteArray>
#include <QString>

// Writes and flushes the bytes into the opened save; false with its errorString() when not every
// byte reached the file.
bool writeEveryByte(TWholeFileSave& save, const QByteArray& bytes);

// Saves the bytes at the path as a whole (TWholeFileSave); false with the system's words in *error,
// the temporary file dropped and the old file as it was.
bool saveWholeFile(const QString& path, const QByteArray& bytes, const TWholeFileSave::OwnName& ownName,
                   QString* error);
