// The sentences in which the program says what it cleared beside a file that killed saves left,
// written out as the user reads them: `kind` is what the file is ("document", "session",
// "preferences file", "built-in device's memory"), the paths are whole.
#pragma once

#include <QString>
#include <QStringList>

// The temporary files removed.
inline QString removedTemporariesSaid(const QString& kind, const QString& file, const QStringList& removed)
{
  return QStringLiteral("Removed the temporary files that saves of the %1 %2 left when their run ended before the save "
                        "was done: %3.")
      .arg(kind, file, removed.join(QStringLiteral(", ")));
}

// The empty files removed that such saves had made to take their names.
inline QString removedEmptiesSaid(const QString& kind, const QString& file, const QStringList& emptied)
{
  return QStringLiteral("Removed the empty files that saves of the %1 %2 killed before they were whole had made to "
                        "take their names: %3.")
      .arg(kind, file, emptied.join(QStringLiteral(", ")));
}

// A first save's unfinished file, kept under its own name.
inline QString keptFirstSaveSaid(const QString& kind, const QString& keptAs)
{
  return QStringLiteral("A first save of a %1 was killed before it was whole, and nothing else holds what it wrote: "
                        "it is kept as %2 (a %1 cut short, which does not load).")
      .arg(kind, keptAs);
}
