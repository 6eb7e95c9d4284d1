// The sentence that says what the clearing of killed saves did beside a file (a session, a
// document): which temporary files of this program's saves it removed, and under which name it kept
// a first save that was all there is of its file. It names only those files, each of the form the
// program gives its temporary files, so that it is true of every file it names.
#pragma once

#include <QString>
#include <QStringList>

namespace LeftoversSaid {

// `kind` says what the file is ("session", "document"); empty when nothing was removed or kept.
QString sentence(const QString& kind, const QString& file, const QStringList& removed, const QStringList& kept);

}  // namespace LeftoversSaid
