// The reverb graph's two knob look-ups over a child list. Kept in their own namespace, apart from
// QObject::findChild.
#pragma once

#include <QObject>

class QMouseEvent;
class ReverbKnob;

namespace ReverbKnobLookup {

// The knob whose rectangle holds the event's position, edges included; the last such knob in the
// list wins. Null for a null list or no hit.
ReverbKnob* findChild(const QObjectList* children, QMouseEvent* e);
// The first knob with the tag; null for a null list or no match.
ReverbKnob* findChild(const QObjectList* children, int tag);

}  // namespace ReverbKnobLookup
