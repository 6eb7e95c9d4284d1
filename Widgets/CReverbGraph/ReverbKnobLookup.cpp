/*
 * Finds a knob among the graph's children, by pointer position or by tag, in one pass over the
 * list; qobject_cast skips children of other classes, so the list may be mixed.
 */
#include "Widgets/CReverbGraph/ReverbKnobLookup.h"

#include "Widgets/CReverbGraph/ReverbKnob.h"

#include <QMouseEvent>

namespace ReverbKnobLookup {

ReverbKnob* findChild(const QObjectList* children, QMouseEvent* e)
{
  if (!children || !e)
    return nullptr;
  const QPoint pos = e->position().toPoint();
  ReverbKnob* hit = nullptr;
  for (QObject* child : *children) {
    auto* knob = qobject_cast<ReverbKnob*>(child);
    if (!knob)
      continue;
    QRect r;
    // No early exit: a later knob has to replace this hit.
    if (knob->GetKnobRect(r).contains(pos))
      hit = knob;
  }
  return hit;
}

ReverbKnob* findChild(const QObjectList* children, int tag)
{
  if (!children)
    return nullptr;
  for (QObject* child : *children) {
    auto* knob = qobject_cast<ReverbKnob*>(child);
    if (knob && knob->getTag() == tag)
      return knob;
  }
  return nullptr;
}

}  // namespace ReverbKnobLookup
