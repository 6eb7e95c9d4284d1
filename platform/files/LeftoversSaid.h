// The sentence that says what the clearing of killed saves did beside a file (a session, a
// document): which temporary files of this program's saves it removed, which empty files such saves
// had made to take the name of a copy they were writing, and under which name it kept a first save
// that was all there is of its file. It names only those files, so that it is true of every file it
// names, and it names every file removed.
#pragma once

#include "platform/files/WholeFileSave.h"

#include <QString>
#include <QStringList>

namespace LeftoversSaid {

// `kind` says what the file is ("session", "document"); `removed` holds the temporary files and the
// empty files removed, as the clearing gives them; empty when nothing was removed or kept.
QString sentence(const QString& kind, const QString& file, const QStringList& removed, const QStringList& kept);
// The same of what a save's own clearing did (TWholeFileSave::cleared()).
QString sentence(const QString& kind, const QString& file, const TWholeFileSave::Cleared& cleared);

}  // namespace LeftoversSaid
