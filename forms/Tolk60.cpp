/*
 * Runs the two-strip compressor editor: it labels the keys, then keeps a knee display per channel
 * and a pair of link lamps up to date. The constructor passes the form's tables to CAddOnForm,
 * makes the table's connections and only then sets the start values. Children are looked up by
 * name at each use and not kept as members, so the names written here must match the child table.
 * A knee's state lives in its display widget, while the link state lives in m_link and is copied
 * from there to both lamps.
 */
#include "forms/Tolk60.h"

#include "Widgets/CPixmapMeter.h"
#include "Widgets/CToggleControl.h"
#include "Widgets/StateDisplayWidget.h"
#include "forms/CompressorPanel.h"
#include "forms/data/CompressorForms.h"

#include <QCoreApplication>

namespace {

// The height of 120 is two strips of 60: the child table puts the second background at y 60 and
// the channel 2 controls 60 pixels below those of channel 1. A change of strip height has to be
// made in both places.
const CAddOnForm::TFormSpec kTolk60Spec = {"Tolk60",
                                           Tolk60::kEffectType,
                                           "Dynra77",
                                           QSize(530, 120),
                                           NS_CompressorForms::kTolk60Children,
                                           NS_CompressorForms::kTolk60ChildCount,
                                           NS_CompressorForms::kTolk60Connections,
                                           NS_CompressorForms::kTolk60ConnectionCount};

// The knee states run from 0 to 2, one for each of the three knee pictures that the child table
// gives the state displays.
constexpr int kKneeStates = 3;

}  // namespace

// The lookups in the body need the children to exist as soon as the base constructor has returned.
Tolk60::Tolk60(QWidget* parent, const char* name, WFlags flags) : CAddOnForm(parent, name, flags, kTolk60Spec)
{
  // The keys share pictures without a legend: each carries its own.
  NS_CompressorPanel::labelKey(child<QWidget>("tolk_swLinkButton_1"), QCoreApplication::translate("Tolk60", "LINK"));
  NS_CompressorPanel::labelKey(child<QWidget>("tolk_swLinkButton_2"), QCoreApplication::translate("Tolk60", "LINK"));
  NS_CompressorPanel::labelKey(child<QWidget>("tolk_swKneeButton_1"), QCoreApplication::translate("Tolk60", "KNEE"));
  NS_CompressorPanel::labelKey(child<QWidget>("tolk_swKneeButton_2"), QCoreApplication::translate("Tolk60", "KNEE"));
  // The table names form slots as text, such as linkButtonPushed(). While the base constructor
  // runs, the object is still a CAddOnForm to its meta-object, so a lookup of Tolk60's own slots
  // by name succeeds only from here on.
  makeConnections();
  init();
}

// Brings the view to its start state: both knee displays at 0 and the link off. Each lookup is
// tested, so a child that is not found is passed over and the rest is still set.
void Tolk60::init()
{
  initFrame();
  for (const char* name : {"stateDisplayWidget1", "stateDisplayWidget2"})
    if (auto* display = child<StateDisplayWidget>(name))
      display->setValue(0);
  m_link = false;
  if (auto* knee = child<CToggleControl>("tolk_swKneeButton_1"))
    knee->setState(false);
  // The lamps are set from m_link and not from a second literal, so the flag and the lamps start
  // out equal.
  updateLinkDisplay(m_link);
}

// Steps channel 1 to its next knee state. The current state is read back from the display, so
// there is no separate counter to keep in step: 0 gives 1, 1 gives 2, and 2 gives (2 + 1) % 3 = 0.
void Tolk60::kneeButtonPushed()
{
  if (auto* display = child<StateDisplayWidget>("stateDisplayWidget1"))
    updateKneeDisplay((display->value() + 1) % kKneeStates);
}

// The same cycle for channel 2, read from its own display, so the two knees step independently.
void Tolk60::kneeButton2Pushed()
{
  if (auto* display = child<StateDisplayWidget>("stateDisplayWidget2"))
    updateKneeDisplay2((display->value() + 1) % kKneeStates);
}

// Hands the state on without a range check. The modulo in kneeButtonPushed() keeps it within 0 to
// 2, and a direct caller must keep to that range too.
void Tolk60::updateKneeDisplay(int newState)
{
  if (auto* display = child<StateDisplayWidget>("stateDisplayWidget1"))
    display->setValueFromData(newState);
}

// Channel 2's counterpart of updateKneeDisplay(), with the same range of 0 to 2.
void Tolk60::updateKneeDisplay2(int newState)
{
  if (auto* display = child<StateDisplayWidget>("stateDisplayWidget2"))
    display->setValueFromData(newState);
}

// The form table connects this to toggled(bool) of tolk_swLinkButton_1. The signal's bool is not
// taken: each signal flips m_link, so two of them bring it back to where it was.
void Tolk60::linkButtonPushed()
{
  m_link = !m_link;
  updateLinkDisplay(m_link);
}

// Sets both lamps together, since the one link state is shown in both strips. It does not touch
// m_link, so a caller that passes anything but m_link leaves linkFlag() unchanged. The child table
// lists the black lamp picture before the red one, which fits 0 for off and 1 for on.
void Tolk60::updateLinkDisplay(bool on)
{
  for (const char* name : {"linkLED", "linkLED_2"})
    if (auto* led = child<StateDisplayWidget>(name))
      led->setValue(on ? 1 : 0);
}

// Returns four entries in a fixed order: the gain-reduction meters of channels 1 and 2, then their
// level meters. The lookups are not tested here, so a name that is not found would leave a null
// entry and not a shorter list.
QList<QWidget*> Tolk60::boundMeters() const
{
  return {child<CPixmapMeter>("tolkGRMeter_1"), child<CPixmapMeter>("tolkGRMeter_2"),
          child<CPixmapMeter>("tolkLvlMeter_1"), child<CPixmapMeter>("tolkLvlMeter_2")};
}
