/*
 * Builds one line of text from the names a clearing removed or kept, joining up to three kinds of
 * statement with spaces. The overload for a save's own clearing passes its two lists to the other,
 * so both word things alike.
 */
#include "platform/files/LeftoversSaid.h"

#include "platform/files/WholeFileSave.h"

#include <QFileInfo>

namespace LeftoversSaid {

QString sentence(const QString& kind, const QString& file, const QStringList& removed, const QStringList& kept)
{
  // A removed name of another form than a temporary file's is the empty file a killed save made.
  QStringList temporaries;
  QStringList emptied;
  for (const QString& name : removed)
    (TWholeFileSave::isTemporaryName(QFileInfo(name).fileName()) ? temporaries : emptied) << name;
  QStringList said;
  // The strings go to arg() in one call, which fills the places in a single pass: a file name that
  // itself holds "%3" is not filled in again.
  if (!temporaries.isEmpty())
    said << QStringLiteral("Removed the temporary files that saves of the %1 %2 left when their run ended before the "
                           "save was done: %3.")
                .arg(kind, file, temporaries.join(QStringLiteral(", ")));
  if (!emptied.isEmpty())
    said << QStringLiteral(
                "Removed the empty files that saves of the %1 %2 killed before they were whole had made to take "
                "their names: %3.")
                .arg(kind, file, emptied.join(QStringLiteral(", ")));
  // Each kept file gets a sentence of its own, unlike the removed ones, which share a list.
  for (const QString& keep : kept)
    said << QStringLiteral("A first save of a %1 was killed before it was whole, and nothing else holds what it "
                           "wrote: it is kept as %2 (a %1 cut short, which does not load).")
                .arg(kind, keep);
  return said.join(QLatin1Char(' '));
}

QString sentence(const QString& kind, const QString& file, const TWholeFileSave::Cleared& cleared)
{
  return sentence(kind, file, cleared.removed, cleared.kept);
}

}  // namespace LeftoversSaid
