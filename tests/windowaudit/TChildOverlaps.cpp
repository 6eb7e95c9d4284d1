/*
 * Pairs up the shown children of each shown parent in a window and compares two places for each:
 * the one the form gives and the current geometry. Only siblings are paired, so the two current
 * geometries share their parent's coordinates.
 */
#include "TChildOverlaps.h"

#include "TAuditWording.h"

#include "forms/FormBuilder.h"

#include <QWidget>

namespace NS_WindowAudit {

QStringList auditChildOverlaps(const QWidget* window, const QString& windowName)
{
  QStringList failures;
  QList<const QWidget*> parents{window};
  for (const QWidget* w : window->findChildren<QWidget*>())
    if (!w->isWindow() && w->isVisibleTo(window))
      parents << w;
  for (const QWidget* parent : parents) {
    QList<const QWidget*> formed;
    for (const QObject* o : parent->children())
      if (auto* child = qobject_cast<const QWidget*>(o);
          child && !child->isWindow() && child->isVisibleTo(window) && NS_FormBuilder::formGeometry(child).isValid())
        formed << child;
    for (int i = 0; i < formed.size(); ++i)
      for (int j = i + 1; j < formed.size(); ++j) {
        const QWidget* a = formed[i];
        const QWidget* b = formed[j];
        const QRect formA = NS_FormBuilder::formGeometry(a);
        const QRect formB = NS_FormBuilder::formGeometry(b);
        // A pair that already meets in the form is passed over. With forms at rows 0 to 9 and 12
        // to 21, a first child grown to rows 0 to 14 fails.
        if (formA.intersects(formB) || !a->geometry().intersects(b->geometry()))
          continue;
        failures << QStringLiteral("%1: %2 %3 and %4 %5 overlap, where the form gives them apart at %6 and %7")
                        .arg(windowName, pathOf(a, window), rectText(a->geometry()), pathOf(b, window),
                             rectText(b->geometry()), rectText(formA), rectText(formB));
      }
  }
  return failures;
}

}  // namespace NS_WindowAudit
