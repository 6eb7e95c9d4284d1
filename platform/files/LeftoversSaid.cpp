#include "platform/files/LeftoversSaid.h"

namespace LeftoversSaid {

QString sentence(const QString& kind, const QString& file, const QStringList& removed, const QStringList& kept)
{
  QStringList said;
  if (!removed.isEmpty())
    said << QStringLiteral("Removed the temporary files that saves of the %1 %2 left when their run ended before the "
                           "save was done: %3.")
                .arg(kind, file, removed.join(QStringLiteral(", ")));
  for (const QString& keep : kept)
    said << QStringLiteral("A first save of a %1 was killed before it was whole, and nothing else holds what it "
                           "wrote: it is kept as %2 (a %1 cut short, which does not load).")
                .arg(kind, keep);
  return said.join(QLatin1Char(' '));
}

}  // namespace LeftoversSaid
