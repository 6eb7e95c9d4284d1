/*
 * Runs the one-strip stereo compressor editor: it labels the knee key, makes the table's
 * connections and steps the knee display through its three states. The knee state is kept in the
 * display widget alone; kneeButtonPushed() reads it there, works out the next one and passes it to
 * updateKneeDisplay(), which writes it back. Children are found by name at each use, so the names
 * must match those in the child table.
 */
#include "forms/Tolk60s.h"

#include "Widgets/CPixmapMeter.h"
#include "Widgets/CToggleControl.h"
#include "Widgets/StateDisplayWidget.h"
#include "forms/CompressorPanel.h"
#include "forms/data/CompressorForms.h"

#include <QCoreApplication>

namespace {

// The height of 60 is that of the single strip's background in the child table. The tables are
// passed as pointers, so each needs its own count beside it.
const CAddOnForm::TFormSpec kTolk60sSpec = {"Tolk60s",
                                            Tolk60s::kEffectType,
                                            "Dynra77s",
                                            QSize(530, 60),
                                            NS_CompressorForms::kTolk60sChildren,
                                            NS_CompressorForms::kTolk60sChildCount,
                                            NS_CompressorForms::kTolk60sConnections,
                                            NS_CompressorForms::kTolk60sConnectionCount};

}  // namespace

// As in the dual-mono form, the key is looked up right after the base constructor, which must have
// made the children by then.
Tolk60s::Tolk60s(QWidget* parent, const char* name, WFlags flags) : CAddOnForm(parent, name, flags, kTolk60sSpec)
{
  // The keys share pictures without a legend: each carries its own.
  NS_CompressorPanel::labelKey(child<QWidget>("tolk_swKneeButton"), QCoreApplication::translate("Tolk60s", "KNEE"));
  // Called from this constructor because Tolk60s's own slots can be found by name only once the
  // base constructor is done.
  makeConnections();
  init();
}

// Start state: knee display at 0 and knee key off. A child that is not found is skipped.
void Tolk60s::init()
{
  initFrame();
  if (auto* display = child<StateDisplayWidget>("stateDisplayWidget"))
    display->setValue(0);
  if (auto* knee = child<CToggleControl>("tolk_swKneeButton"))
    knee->setState(false);
}

// Moves the knee on by one state and wraps after the third. The 3 must equal the number of knee
// pictures in the display's table row.
void Tolk60s::kneeButtonPushed()
{
  // With the display at 1 this gives (1 + 1) % 3 = 2, and the next push gives (2 + 1) % 3 = 0.
  if (auto* display = child<StateDisplayWidget>("stateDisplayWidget"))
    updateKneeDisplay((display->value() + 1) % 3);
}

// Writes the state through to the display unchecked; callers keep it within 0 to 2.
void Tolk60s::updateKneeDisplay(int newState)
{
  if (auto* display = child<StateDisplayWidget>("stateDisplayWidget"))
    display->setValueFromData(newState);
}

// Lists the gain-reduction meter first, then left and right level. There is one gain-reduction
// meter for both sides here, so the list has three entries, and a name that is not found would
// give a null one.
QList<QWidget*> Tolk60s::boundMeters() const
{
  return {child<CPixmapMeter>("tolkGRMeter"), child<CPixmapMeter>("tolkLvlMeter_L"),
          child<CPixmapMeter>("tolkLvlMeter_R")};
}
