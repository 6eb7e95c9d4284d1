/*
 * Carries the behaviour of three reverb forms, with a TReverbSpec supplying the names and defaults
 * in which they differ. A derived constructor calls finishForm, which applies the table's
 * properties, makes the connections and opens the panel through initReverb. Binding comes later:
 * postInitialize attaches two notifiers whose reports arrive in slots of the derived class and
 * lead back to meterPositionChanged and roomSizeChanged. Child widgets are not cached but looked
 * up by a composed name on each use.
 */
#include "forms/ReverbFormsFrame.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CAnimMenu.h"
#include "Widgets/CPixmapMeter.h"
#include "Widgets/CPixmapSwitcher.h"
#include "Widgets/CPullDownMenu.h"
#include "Widgets/CReverbGraph/CReverbGraph.h"
#include "Widgets/CTextSlider.h"
#include "Widgets/CToggleControl.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr const char* kMeterPosition = "FEkBackupEffect/kEffectMeterPos";
constexpr const char* kRoomSize = "FEkEffect/kEffectParam6";
// Index 0 is the left meter's source and index 1 the right one's, matching side in
// meterPositionChanged.
constexpr const char* kMeterIn[2] = {"FEkMeterEffectRaw/kMeterIn1", "FEkMeterEffectRaw/kMeterIn2"};
constexpr const char* kMeterOut[2] = {"FEkMeterEffectRaw/kMeterOut1", "FEkMeterEffectRaw/kMeterOut2"};

}  // namespace

// The spec is copied into m_spec. Nothing is looked up or connected yet; that waits for
// finishForm.
CReverbForm::CReverbForm(QWidget* parent, const char* name, WFlags flags, const TReverbSpec& spec)
    : CAddOnForm(parent, name, flags, spec.form), m_spec(spec)
{
}

void CReverbForm::finishForm()
{
  NS_FormBuilder::TChildren children;
  for (QWidget* w : findChildren<QWidget*>())
    children.insert(w->objectName(), w);
  NS_FormBuilder::checkBuilt(m_spec.form.className,
                             NS_FormBuilder::applyProperties(children, m_spec.properties, m_spec.propertyCount));
  makeConnections();
  // Closed, the sliding panel shows nothing over the graph: it stands only while it slides or is
  // open, and its label and key above the graph stay to open it again.
  if (CAnimMenu* menu = slidingMenu())
    connect(menu, &CAnimMenu::stateChanged, menu,
            [menu](CAnimMenu::AnimWindowStatus status) { menu->setVisible(status != CAnimMenu::AnimClosed); });
  if (CPixmapSwitcher* label = openCloseLabel())
    label->installEventFilter(this);
  // Comes after the connections, because the opening it performs relies on the label stepping with
  // the panel's status.
  initReverb();
}

// Turns left-button events on the label into events for the panel button, so one path opens and
// closes the panel. With the button missing or disabled, the label's events take the base class's
// normal route.
bool CReverbForm::eventFilter(QObject* watched, QEvent* event)
{
  const QEvent::Type type = event->type();
  CToggleControl* button = panelButton();
  if (watched != openCloseLabel() || !button || !button->isEnabled() ||
      (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick))
    return CAddOnForm::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton)
    return CAddOnForm::eventFilter(watched, event);
  // The key's own press and release, at its middle; a double click is a second press.
  const QPoint middle = button->rect().center();
  // A double click arrives as press, release, double click, release and is forwarded as press,
  // release, press, release: two whole clicks, so the panel button misses none.
  QMouseEvent forwarded(type == QEvent::MouseButtonRelease ? QEvent::MouseButtonRelease : QEvent::MouseButtonPress,
                        QPointF(middle), QPointF(button->mapToGlobal(middle)), Qt::LeftButton, mouse->buttons(),
                        mouse->modifiers());
  QCoreApplication::sendEvent(button, &forwarded);
  // Returning true ends the event here, so the label does not handle the click as well.
  return true;
}

template <class T>
T* CReverbForm::part(const char* suffix, bool meterName) const
{
  // With the hall's spec, "Graph" gives largeHallGraph, while "Meter_R" with meterName set gives
  // ZolnHallMeter_R.
  const QByteArray name = QByteArray(meterName ? m_spec.meterPrefix : m_spec.prefix) + suffix;
  return child<T>(name.constData());
}

CReverbGraph* CReverbForm::graph() const
{
  return part<CReverbGraph>("ReverbGraph");
}
CPixmapSwitcher* CReverbForm::gridPicture() const
{
  return part<CPixmapSwitcher>("Graph");
}
CPullDownMenu* CReverbForm::zoomMenu() const
{
  return part<CPullDownMenu>("ZoomPDMenu");
}
CToggleControl* CReverbForm::zoomInButton() const
{
  return part<CToggleControl>(m_spec.zoomInName);
}
CToggleControl* CReverbForm::zoomOutButton() const
{
  return part<CToggleControl>("IncZoomTgl");
}
CAnimMenu* CReverbForm::slidingMenu() const
{
  return part<CAnimMenu>("AnimMenu");
}
CPixmapSwitcher* CReverbForm::openCloseLabel() const
{
  return part<CPixmapSwitcher>("OpenCloseLabel");
}
CToggleControl* CReverbForm::panelButton() const
{
  return part<CToggleControl>("AnimDial");
}
QWidget* CReverbForm::parameterPanel() const
{
  return part<QWidget>("Params");
}
CTextSlider* CReverbForm::valueField(const char* suffix) const
{
  return part<CTextSlider>(suffix);
}
CPixmapMeter* CReverbForm::meter(bool right) const
{
  return part<CPixmapMeter>(right ? "Meter_R" : "Meter_L", true);
}
QLabel* CReverbForm::inputMarker() const
{
  return part<QLabel>("Input", true);
}

void CReverbForm::initReverb()
{
  QFont f = font();
  f.setPointSize(kWindowFontSizeOpen);
  setFont(f);
  initFrame();
  if (QWidget* panel = parameterPanel())
    panel->hide();
  if (CPullDownMenu* menu = zoomMenu())
    menu->indexChanged(m_spec.defaultZoom);
  // Open at once: the panel shows and the label steps once; one more step makes its picture the
  // menu's status (open), and the button takes the open state.
  applyMenuStatus(1);
  if (CPixmapSwitcher* label = openCloseLabel())
    label->toggleImage();
  if (CToggleControl* button = panelButton())
    button->toggleState();
  // From now on applyMenuStatus also sets the label and the button; during the opening above it
  // returned early and left them to the two toggles.
  m_finished = true;
}

int CReverbForm::menuStatus() const
{
  const CAnimMenu* menu = slidingMenu();
  return menu && menu->getOpen() ? 1 : 0;
}

// Does nothing without a sliding menu. The menu's status value serves directly as the label's
// image id, so the label's pictures must keep the order of AnimWindowStatus.
void CReverbForm::applyMenuStatus(int status)
{
  CAnimMenu* menu = slidingMenu();
  if (!menu)
    return;
  menu->setOpen(status != 0);
  if (!m_finished)
    return;
  // The status change stepped the label once more: label and button follow the panel instead.
  if (CPixmapSwitcher* label = openCloseLabel())
    label->setCurrentImage(int(menu->status()));
  if (CToggleControl* button = panelButton())
    button->setState(menu->getOpen());
}

void CReverbForm::postInitialize(TMemAPIBasic& server)
{
  // A repeated call with the same server stops here; going on would create a second pair of
  // notifiers and run each slot twice per change.
  if (memapi() == &server)
    return;
  CAddOnForm::postInitialize(server);
  // The leading "1" is what Qt's SLOT macro puts before a signature, needed because the name is
  // put together at run time: "Hall" gives 1HallMeterInOutChanged(int). A changed type word or
  // slot name therefore fails only when the connection is made, not when compiling.
  const QByteArray meterSlot = QByteArray("1") + m_spec.typeWord + "MeterInOutChanged(int)";
  CSimpleNotifier::Create(serverValues(server), this, QLatin1String(kMeterPosition), 0, meterSlot.constData());
  // The room-size notifier is connected only once bound, so its first report reloads nothing.
  CSimpleNotifier* roomSize =
      CSimpleNotifier::Create(serverValues(server), this, QLatin1String(kRoomSize), effectUnit(), nullptr);
  const QByteArray sizeSlot = QByteArray("1") + m_spec.typeWord + "RSizeChanged(int)";
  connect(roomSize, SIGNAL(valueChanged(int)), this, sizeSlot.constData());
}

QList<QWidget*> CReverbForm::boundMeters() const
{
  return {meter(false), meter(true)};
}

void CReverbForm::roomSizeChanged()
{
  // The counter moves only when the field exists, so it counts reloads and not room-size reports.
  if (CTextSlider* field = valueField("ParamReverbTime")) {
    ++m_reverbTimeReloads;
    field->reloadMemoryAPIValues();
  }
}

void CReverbForm::meterPositionChanged(int position)
{
  // For example, position 2 hides the marker and gives the left meter kMeterOut1 and the right one
  // kMeterOut2.
  const bool input = position == 0;
  if (QLabel* marker = inputMarker())
    marker->setVisible(input);
  for (int side = 0; side < 2; ++side)
    rebindMeter(meter(side == 1), input ? kMeterIn[side] : kMeterOut[side]);
}

void CReverbForm::openingAutoZoom()
{
  CReverbGraph* g = graph();
  if (!g)
    return;
  // The graph must choose first: getZoom is read afterwards, so that the menu shows the new zoom
  // and not the previous one.
  g->OpeningAutoZoom();
  if (CPullDownMenu* menu = zoomMenu())
    menu->indexChanged(g->getZoom());
}
