/*
 * Runs the equaliser form's folding lower half, the gain controls of the outer bands and the flat
 * switch. A fold change sets m_barClosed and clears m_layoutCurrent; translateControls() then
 * shifts the parts once and sets the flag again, and updateSize() gives the form its new height. A
 * press of the flat switch goes through startFlatSeq(), which stores the old values for undo,
 * starts a repeating timer and flattens the graph; until resetFlatTimer() stops it, the timer
 * calls the graph's doDefault(). Children are looked up by name, and a missing one is skipped.
 */
#include "forms/VeQ.h"

#include "KernelLayer/serverdecl/EditorFrameRequests.h"
#include "KernelLayer/undo/ServerUndo.h"
#include "Widgets/CDial.h"
#include "Widgets/CHotspotLabel.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CToggleControl.h"
#include "Widgets/CVEQGraph/CVEQGraph.h"
#include "forms/data/VeQForm.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QTimer>

namespace {

// The 400 is the unfolded height. The folded height is not listed here: init() derives it from the
// form's actual height.
const CAddOnForm::TFormSpec kVeQSpec = {"VeQ",
                                        VeQ::kEffectType,
                                        "Equalizer448",
                                        QSize(530, 400),
                                        NS_VeQForm::kChildren,
                                        NS_VeQForm::kChildCount,
                                        NS_VeQForm::kConnections,
                                        NS_VeQForm::kConnectionCount,
                                        NS_VeQForm::kProperties,
                                        NS_VeQForm::kPropertyCount};

// The parts that fold away with the lower half.
const char* const kLowerHalf[] = {"VEQGraphBG", "zoomInButton", "zoomOutButton"};

}  // namespace

VeQ::VeQ(QWidget* parent, const char* name, WFlags flags) : CAddOnForm(parent, name, flags, kVeQSpec)
{
  // VeQ's own slots can be found by name only after the base constructor, so the connections are
  // made here.
  makeConnections();
  init();
}

// Searches by name at each call and can return null, which is why each caller in this class tests
// the result.
CVEQGraph* VeQ::graph() const
{
  return child<CVEQGraph>("VEQGraphBG");
}

// Sets the form up unfolded. initFrame() comes first because the height measured below is taken as
// the full height, and the fold fields must be set before updateSize() reads them.
void VeQ::init()
{
  initFrame();
  // 1 means that the children's positions match m_barClosed. The form starts open and in place, so
  // there is no shift due.
  m_layoutCurrent = 1;
  m_fullHeight = height();
  // The folded height is the full height less the same kFoldHeight by which translateControls()
  // moves the bar. Both must use one figure, or the bar would not sit at the form's bottom edge
  // after folding.
  m_closedHeight = m_fullHeight - NS_VeQForm::kFoldHeight;
  m_currentHeight = m_fullHeight;
  m_barClosed = 0;
  updateSize();
  for (int i = 0; i < NS_VeQForm::kInitiallyOffCount; ++i)
    if (auto* toggle = child<CToggleControl>(NS_VeQForm::kInitiallyOff[i]))
      toggle->setState(false);
  // The pictures size some children on their own: the table's geometry holds.
  for (int i = 0; i < NS_VeQForm::kChildCount; ++i) {
    // These rows hold the unfolded positions, so this loop belongs to the open state. Run on a
    // folded form, it would put the close bar back at its open place while m_layoutCurrent still
    // said that nothing needs moving.
    const NS_FormTable::TFormChild& row = NS_VeQForm::kChildren[i];
    if (auto* w = child<QWidget>(row.name))
      w->setGeometry(row.geometry.x, row.geometry.y, row.geometry.width, row.geometry.height);
  }
  // There is no timer until the flat switch is first used; setFlatTimer() creates it then. The
  // interval is set now, so a later setFlatInterval() takes effect as long as it comes before the
  // timer is started.
  m_timer = nullptr;
  m_flatInterval = NS_VeQForm::kFlatHoldMs;
  // With this attribute Qt does not fill the widget's background before it paints.
  for (int i = 0; i < NS_VeQForm::kNoBackgroundCount; ++i)
    if (auto* w = child<QWidget>(NS_VeQForm::kNoBackground[i]))
      w->setAttribute(Qt::WA_NoSystemBackground);
  if (auto* bar = child<CHotspotLabel>("closeBarLabel"))
    bar->setHotSpot(NS_VeQForm::kCloseBarHotSpot);
}

// Derives the height from m_barClosed alone, so it can be called again at no harm. The width stays
// as it is. The size is fixed before the frame is asked to fit, since the frame goes by the form's
// new height.
void VeQ::updateSize()
{
  m_currentHeight = m_barClosed ? m_closedHeight : m_fullHeight;
  setFixedSize(width(), m_currentHeight);
  // The workspace frame around the form follows its height.
  NS_EditorWindows::frameRequests().fitFrame(this);
}

// Flips the fold: 1 - 0 gives 1 (closed) and 1 - 1 gives 0 (open). Clearing m_layoutCurrent is
// what allows translateControls() to shift the parts for this change.
void VeQ::handleCloseBar()
{
  m_barClosed = 1 - m_barClosed;
  m_layoutCurrent = 0;
  translateControls();
  updateSize();
}

// Sets the fold to a given state, where handleCloseBar() flips it. The early return is needed
// because the shift is relative: a second setBarStatus(true) would otherwise move the bar up by
// another fold height and shorten the background again.
void VeQ::setBarStatus(bool status)
{
  if (m_barClosed == (status ? 1 : 0))
    return;
  m_barClosed = status ? 1 : 0;
  m_layoutCurrent = 0;
  translateControls();
  updateSize();
}

// Does two things with different rules. The move of the close bar and the change of the
// background's height are relative, so they run only while m_layoutCurrent is 0, once per fold
// change. The visibility of the lower parts is absolute and is set on every call, which keptOpen()
// relies on.
void VeQ::translateControls()
{
  auto* bar = child<QWidget>("closeBarLabel");
  auto* background = child<QWidget>("backGround");
  if (!m_layoutCurrent) {
    // Closing gives a negative shift, opening the same amount positive, so a close followed by an
    // open brings the bar and the background back to exactly where they were.
    const int shift = m_barClosed ? -NS_VeQForm::kFoldHeight : NS_VeQForm::kFoldHeight;
    if (bar)
      bar->move(bar->x(), bar->y() + shift);
    if (background)
      background->setFixedHeight(background->height() + shift);
  }
  for (const char* name : kLowerHalf)
    if (auto* w = child<QWidget>(name))
      w->setVisible(!m_barClosed);
  // Marks the shift as done, so a further call without a fold change leaves the positions alone.
  m_layoutCurrent = 1;
}

// Without a gain the dial stays in view but disabled, while its value label is disabled and also
// hidden. The dial is handled before the label is tested, so a missing label does not keep the
// dial from being set.
void VeQ::enableGain(const char* dialName, const char* labelName, bool enabled)
{
  auto* dial = child<CDial>(dialName);
  auto* label = child<CLabelDisplay>(labelName);
  if (dial)
    dial->setEnabled(enabled);
  if (!label)
    return;
  label->setEnabled(enabled);
  label->setVisible(enabled);
  if (enabled) {
    // The same text again, so that the label is drawn in its enabled look (cleared through the
    // label's own setText, which would otherwise keep an unchanged text as it is).
    const QString text = label->text();
    label->setText(QString());
    label->setText(text);
  }
}

// Filter types 0 and 1 leave band 1 without a gain; from 2 upwards its gain dial and label are in
// use.
void VeQ::handleChageLowFilterType(int type)
{
  enableGain("volumeDialG1", "G1Label", type > 1);
}

// The same limit for band 6: type 1 disables the gain, type 2 enables it.
void VeQ::handleChangeHighFilterType(int type)
{
  enableGain("volumeDialG6", "G6Label", type > 1);
}

// The order matters: the undo step has to be saved before doFlat() changes the gains, or it would
// hold the flattened values. Without a server no undo step is recorded, but the timer and the
// flattening still run.
void VeQ::startFlatSeq()
{
  if (TMemAPIBasic* server = memapi()) {
    // The children are found as widgets and cast across to their TMemProxy side. An entry stays
    // null when the child is not found or is not a TMemProxy, so the array keeps its fixed length
    // and the order of kFlatUndo.
    TMemProxy* proxies[NS_VeQForm::kFlatUndoCount] = {};
    for (int i = 0; i < NS_VeQForm::kFlatUndoCount; ++i)
      proxies[i] = dynamic_cast<TMemProxy*>(child<QWidget>(NS_VeQForm::kFlatUndo[i]));
    serverUndo(server)->pushUndoObject(TServerUndo::save4undo(proxies, NS_VeQForm::kFlatUndoCount, 0), true, true,
                                       false);
  }
  // A repeating timer first fires after a full interval. With 1000 ms, a press of 300 ms only
  // flattens the gains, while a hold of 2500 ms also resets to the defaults twice, provided
  // resetFlatTimer() is called on release.
  setFlatTimer();
  if (CVEQGraph* g = graph())
    g->doFlat();
}

// Creates the timer on first use and starts it if it is idle. The form is its parent and deletes
// it.
void VeQ::setFlatTimer()
{
  if (!m_timer) {
    m_timer = new QTimer(this);
    if (!SYS_ASSERT(m_timer != nullptr, "m_timer"))
      return;
    // The connection is made only when the timer is created. Made at every press it would pile up,
    // and one timeout would then call doDefault() several times. With the graph as receiver, Qt
    // drops the connection when the graph is destroyed.
    if (CVEQGraph* g = graph())
      connect(m_timer, &QTimer::timeout, g, &CVEQGraph::doDefault);
  }
  // A running timer is left as it is: starting it again would begin a new interval and put off the
  // next reset.
  if (!m_timer->isActive()) {
    m_timer->setSingleShot(false);
    m_timer->start(m_flatInterval);
  }
}

// Stops the timer but keeps it, with its connection, for the next press. Before the first press
// there is none, hence the test.
void VeQ::resetFlatTimer()
{
  if (m_timer)
    m_timer->stop();
}

// The base class does its binding first, so that the repaint comes after it. update() only
// schedules the repaint, and several calls in a row can end in one.
void VeQ::postInitialize(TMemAPIBasic& server)
{
  CAddOnForm::postInitialize(server);
  if (CVEQGraph* g = graph())
    g->update();
}

// The frame's rule kept the form open (also greyed out): the graph gets its converters, and the
// fold is applied again, since a restore from grey has shown every direct child.
void VeQ::keptOpen()
{
  // Both the graph and a server are needed for this step; without either it is skipped and the
  // fold is still applied.
  if (CVEQGraph* g = graph())
    if (TMemAPIBasic* server = memapi())
      g->InitialiseEffect(*server);
  // m_layoutCurrent is 1 here, since each method that clears it calls translateControls() straight
  // away. So nothing is shifted, and the call only hides the lower parts again if the form is
  // folded.
  translateControls();
  updateSize();
}
