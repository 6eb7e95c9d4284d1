// A copy of a file kept beside it before the file is written over (a file with bytes after its end,
// one the program cannot use): "<file>~", or "<file>~2", "<file>~3", ... where that name is taken.
// A name is the copy's only once the copy has made the file there (never found free), so that
// nothing at it, a user's file or a link, is ever written over or through. The copy is then saved
// whole into the empty file it made: a save killed before it was whole leaves a temporary file of
// the program's own form and that empty file, both of which the clearing of the copies' unfinished
// saves removes (the file itself still holds everything the copy was to hold).
// A file "<file>" whose name is made of a name and a tail ("<session>" and ".device") has its copies
// named "<name><tail>~", the name cut where the whole would pass the file system's limit (keeping a
// digest of the whole name after the cut, so that two such names stay apart).
// A copy takes the permissions of the file it copies: it opens to nobody the file does not.
#pragma once

#include "platform/files/WholeFileSave.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace KeptCopy {

// The copy names tried before a copy gives up (and so its file is not written over).
constexpr int kNames = 1000;

// The n-th copy name of the file "<path><tail>" (1: "~", n: "~n").
QString name(const QString& path, int n, const QString& tail = QString());
// The first copy name that nothing has now.
QString freeName(const QString& path, const QString& tail = QString());
// The copy names of the file, as a folder's names ("<name><tail>~", "<name><tail>~2", ...).
TWholeFileSave::OwnName names(const QString& path, const QString& tail = QString());
// Writes the bytes whole as a new file under the first copy name it can make, from the first-th on
// (a file whose "~" is another save's backup starts at 2); false with the system's words in *error.
// *keptAs is the name written.
bool keep(const QString& path, const QByteArray& bytes, QString* keptAs, QString* error,
          const QString& tail = QString(), int first = 1);
// Clears what killed saves of the file's copies left (their temporary files, and the empty files they
// had made to take their names); the names removed are added to the list.
void clearUnfinishedSaves(const QString& path, QStringList* removed, const QString& tail = QString());

}  // namespace KeptCopy
