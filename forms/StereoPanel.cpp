/*
 * Builds a mixer master panel from form tables and keeps its controls in step with the server's
 * parameters. The constructor creates the controls and finds them by name; postInitialize() then
 * stores the server and registers notifiers, whose slots mostly read the model again instead of
 * relying on the value passed. User actions take the other way: the sound mode and the online
 * state are written to the server. Control pointers may be null, so they are tested before use,
 * and slots that need the server do nothing until it is bound.
 */
#include "forms/StereoPanel.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/PanelFonts.h"
#include "Widgets/CFader.h"
#include "Widgets/CHardwareWidget.h"
#include "Widgets/CMeter.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CRadioButton.h"
#include "Widgets/StateDisplayWidget.h"
#include "forms/FormBuilder.h"
#include "forms/data/StereoPanelForm.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>

namespace {

using ConsoleChannel::kStereoLeft;
using ConsoleChannel::kStereoRight;
constexpr int kBuses = 8;

// Searches the whole tree below the widget, and gives null when no descendant has both this name
// and this type.
template <class T>
T* childOf(const QWidget* w, const char* name)
{
  return w->findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

StereoPanel::StereoPanel(QWidget* parent, const char* name, WFlags) : QWidget(parent)
{
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("StereoPanel"));
  QFont f = NS_PanelFonts::panelFont("Mixorra Dot Font 1");
  f.setPointSize(8);
  setFont(f);
  using namespace NS_StereoPanelForm;
  // Gathers the outcome of building, setting properties and connecting, so that one checkBuilt()
  // call near the end covers all three.
  NS_FormBuilder::TFormResult built;
  const NS_FormBuilder::TChildren children = NS_FormBuilder::build(this, kChildren, kChildCount, built);
  built += NS_FormBuilder::applyProperties(children, kProperties, kPropertyCount);
  m_container = childOf<QFrame>(this, "m_container");
  master_online_indicator = childOf<COnOffButton>(this, "master_online_indicator");
  StSurrMeter1 = childOf<StateDisplayWidget>(this, "StSurrMeter1");
  StSurrMeter2 = childOf<StateDisplayWidget>(this, "StSurrMeter2");
  StSurrMeter3 = childOf<StateDisplayWidget>(this, "StSurrMeter3");
  StSurrMeter4 = childOf<StateDisplayWidget>(this, "StSurrMeter4");
  buttonGroup2 = NS_FormBuilder::buttonGroup(children.value(QStringLiteral("buttonGroup2")));
  buttonGroup = NS_FormBuilder::buttonGroup(children.value(QStringLiteral("buttonGroup")));
  stereoRadioButton = childOf<CRadioButton>(this, "stereoRadioButton");
  surrRadioButton = childOf<CRadioButton>(this, "surrRadioButton");
  scene_display = childOf<QLabel>(this, "scene_display");
  w_auto = childOf<StateDisplayWidget>(this, "w_auto");
  master_select = childOf<COnOffButton>(this, "master_select");
  on = childOf<COnOffButton>(this, "on");
  onGray = childOf<COnOffButton>(this, "onGray");
  HARDWARE = childOf<CHardwareWidget>(this, "HARDWARE");
  master_stereo_fader = childOf<CFader>(this, "master_stereo_fader");

  if (m_container)
    m_container->setMaximumSize(77, 720);
  for (COnOffButton* key : {on, onGray})
    if (key)
      key->setOnStateTrigger(COnOffButton::buttonPush);
  if (master_stereo_fader)
    master_stereo_fader->setCursor(Qt::ArrowCursor);
  if (scene_display) {
    QFont big = NS_PanelFonts::panelFont("Mixorra Big Font");
    big.setPointSize(14);
    scene_display->setFont(big);
  }
  // The layer keys show the value of their parameter; the switch shows the sound mode it is given.
  for (QButtonGroup* group : {buttonGroup2, buttonGroup})
    if (group)
      group->setExclusive(false);

  // Runs before resize() because the texts affect the size hint. Called from the constructor, it
  // is this class's version that runs, even when a derived class overrides it.
  languageChange();
  resize(QSize(122, 798).expandedTo(minimumSizeHint()));
  built += NS_FormBuilder::connectAll(this, children, kConnections, kConnectionCount);
  NS_FormBuilder::checkBuilt("StereoPanel", built);
  init();
}

void StereoPanel::init()
{
  m_memapi = nullptr;
  m_dspOn = nullptr;
}

void StereoPanel::languageChange()
{
  setWindowTitle(tr("Form1"));
  NS_FormBuilder::TChildren children;
  // The constructor's name map is local to it, so the map is collected again from the live
  // widgets.
  for (QWidget* w : findChildren<QWidget*>())
    children.insert(w->objectName(), w);
  NS_FormBuilder::checkBuilt("StereoPanel",
                             NS_FormBuilder::languageChange(children, NS_StereoPanelForm::kChildren,
                                                            NS_StereoPanelForm::kChildCount, "StereoPanel"));
  // A button group's title is its frame's; the frame shows none.
  if (QWidget* frame = children.value(QStringLiteral("buttonGroup")))
    frame->setWindowTitle(tr("buttonGroup4"));
  if (w_auto)
    w_auto->setImageList(tr(NS_StereoPanelForm::kAutoStatusImages));
}

void StereoPanel::postInitialize(TMemAPIBasic& server)
{
  // An invalid server is not stored, which leaves the panel free to bind on a later call. Once one
  // is stored, further calls return here and no notifier is registered twice.
  if (m_memapi || !server.valid())
    return;
  // Must be set before the steps below, since the slots they trigger return early or assert
  // without it.
  m_memapi = &server;

  if (HARDWARE) {
    connect(HARDWARE, &CHardwareWidget::connectionChanged, this, &StereoPanel::handleConnectionChange);
    // The signal reports changes only, so the present state is passed on once by hand.
    handleConnectionChange(HARDWARE->isOnline() ? 1 : 0);
  }

  CSimpleNotifier::Create(server, this, QStringLiteral("00kBackupMemoryScene/kMemSceneLast"), -1,
                          SLOT(handleSceneChange(int)));
  CSimpleNotifier::Create(server, this, QStringLiteral("00kBackupMemoryScene/kMemSceneEditFlag"), -1,
                          SLOT(handleSceneChange(int)));
  CSimpleNotifier::Create(server, this, QStringLiteral("00kBackupKeySelect/kKeySelectSelCh"), -1,
                          SLOT(handleSelectChange(int)));
  CSimpleNotifier::Create(server, this, QStringLiteral("00kSceneSurroundMode/kSurroundMode"), -1,
                          SLOT(handle_surroundModeChanged(int)));
  // Eight buses with three patterns make 24 notifiers; bus 3 with the first pattern watches
  // 03kSetupSurrBusAssign/kSurr31BusAssign. The pattern leaves room for one digit of bus number.
  for (int bus = 0; bus < kBuses; ++bus)
    for (const char* pattern : {"0%1kSetupSurrBusAssign/kSurr31BusAssign", "0%1kSetupSurrBusAssign/kSurr51BusAssign",
                                "0%1kSetupSurrBusAssign/kSurr61BusAssign"})
      CSimpleNotifier::Create(server, this, QString::fromLatin1(pattern).arg(bus), -1,
                              SLOT(handle_SetupSurrBusAssign(int)));

  SYS_ASSERT(m_dspOn == nullptr, "m_dspOn == NULL");
  m_dspOn = CSimpleNotifier::Create(server, this, QStringLiteral("00kStereoChannelDSPOn/kChannelOn"), -1,
                                    SLOT(handleGroupMasterMuteChanged()));

  server.connectOnlineOfflineMenuItem(this, SLOT(handle_onlineOfflineMenuItem(bool)));
  // clicked is emitted for user clicks but not by setChecked(), so updating the indicator in
  // handleConnectionChange() does not come back here as a new request.
  if (master_online_indicator)
    connect(master_online_indicator, &QAbstractButton::clicked, this, &StereoPanel::handleButtonStateChanged);

  server.assignServerChannel(this, 0);
  // The stereo fader's console channel selects the stereo range of its address.
  if (master_stereo_fader)
    server.assignServerChannel(master_stereo_fader, TServerValues::consoleBindingChannel(kStereoLeft));
  // A DSP-on state the model does not hold reports nothing while binding: the key shows it as on.
  if (m_dspOn && !m_dspOn->memAPIReady())
    handleGroupMasterMuteChanged();
}

// The argument is ignored: whichever assignment changed, the current mode is read and the whole
// meter page is set up again.
void StereoPanel::handle_SetupSurrBusAssign(int)
{
  if (!m_memapi)
    return;
  handle_surroundModeChanged(
      int(m_memapi->getIndParam(Elem::kSceneSurroundMode, Param::kSceneSurroundMode::kSurroundMode, 0)));
}

void StereoPanel::handle_surroundModeChanged(int surround)
{
  // All pages are hidden first, so at most one is visible afterwards.
  for (QWidget* page : {StSurrMeter1, StSurrMeter2, StSurrMeter3, StSurrMeter4})
    if (page)
      page->hide();
  // Modes 1 to 3 index the page table as 0 to 2. Any other mode, or an unbound panel, falls back
  // to the first page.
  if (surround < 1 || surround > 3 || !m_memapi) {
    if (StSurrMeter1)
      StSurrMeter1->show();
    return;
  }
  const NS_StereoPanelForm::TSurroundPage& page = NS_StereoPanelForm::kSurroundPages[surround - 1];
  // Position p is fed by bus p unless the assignment names another; a later bus wins.
  int busOf[kBuses];
  for (int p = 0; p < kBuses; ++p)
    busOf[p] = p;
  // If bus 0 is assigned to position 2 and bus 2 to position 0, busOf[2] becomes 0 and busOf[0]
  // becomes 2. Positions outside 0 to 7 are skipped, which keeps the write inside the array.
  for (int bus = 0; bus < page.buses; ++bus) {
    const long position = m_memapi->getIndParam(Elem::kSetupSurrBusAssign, quint32(page.assignRow), bus);
    if (position >= 0 && position < kBuses)
      busOf[position] = bus;
  }
  for (int i = 0; i < page.meterCount; ++i)
    if (auto* meter = childOf<CMeter>(this, page.meters[i].meter))
      meterNameAddress(*m_memapi, meter, busOf[page.meters[i].position]);
  if (QWidget* shown = childOf<QWidget>(this, page.page))
    shown->show();
}

// Serves both the scene number and the edit flag notifiers, so the argument is ambiguous and both
// values are read from the model.
void StereoPanel::handleSceneChange(int)
{
  if (!m_memapi || !scene_display)
    return;
  const bool edited =
      m_memapi->getIndParam(Elem::kBackupMemoryScene, Param::kBackupMemoryScene::kMemSceneEditFlag, 0) != 0;
  const long n = m_memapi->getIndParam(Elem::kBackupMemoryScene, Param::kBackupMemoryScene::kMemSceneLast, 0) - 1;
  QString text;
  // The stored number is one above the displayed one: 0 shows Ud, 1 shows 00, 10 shows 09 and 13
  // shows 12. An edited scene has a full stop in place of the trailing space, so the text keeps
  // its length.
  if (n < 0)
    text = QString::asprintf(edited ? " %s." : " %s ", "Ud");
  else
    text = QString::asprintf(edited ? " %s%ld." : " %s%ld ", n <= 9 ? "0" : "", n);
  scene_display->setText(text);
}

void StereoPanel::handleSelectChange(int select)
{
  if ((select == kStereoLeft || select == kStereoRight) && master_select)
    master_select->handleStateChangedSilent(master_select->state());
}

// Only the server is told here. In StereoTool the switch's buttons follow from the server's
// surroundModeChanged signal.
void StereoPanel::setSurroundMode()
{
  if (m_memapi)
    m_memapi->setSoundMode(kSoundSurround);
}

void StereoPanel::setStereoMode()
{
  if (m_memapi)
    m_memapi->setSoundMode(kSoundStereo);
}

void StereoPanel::handleConnectionChange(int newState)
{
  const bool server = SYS_ASSERT(m_memapi, "m_memapi");
  // A nonzero state alone does not light the indicator: the hardware and the server must both
  // report online. The server test comes first, so a null pointer is never dereferenced.
  const bool lit = server && newState != 0 && HARDWARE && HARDWARE->isOnline() && m_memapi->online();
  if (master_online_indicator)
    master_online_indicator->setChecked(lit);
}

void StereoPanel::handle_onlineOfflineMenuItem(bool v)
{
  if (!m_memapi)
    return;
  // The server is set first because handleConnectionChange() reads its online state. With the
  // hardware offline the indicator goes dark again even when v is true.
  m_memapi->setOnline(v);
  handleConnectionChange(v ? 1 : 0);
}

void StereoPanel::handleButtonStateChanged()
{
  // The button has already toggled when clicked arrives, so its checked state is the state the
  // user asked for.
  if (master_online_indicator)
    handle_onlineOfflineMenuItem(master_online_indicator->isChecked());
}

// The two keys are shown in turn: a nonzero value shows the normal one and hides the grey one, and
// zero does the reverse.
void StereoPanel::handleGroupMasterMuteChanged()
{
  if (!SYS_ASSERT(m_dspOn, "m_dspOn"))
    return;
  // The model may hold no value: an unknown state counts as on.
  const bool dspOn = m_dspOn->getValue() != 0;
  if (on)
    on->setVisible(dspOn);
  if (onGray)
    onGray->setVisible(!dspOn);
}

void meterNameAddress(TMemAPIBasic& server, CMeter* meter, int bus)
{
  // Guards the address table, which is indexed by bus; a bad bus leaves the meter's binding as it
  // was.
  if (!meter || bus < 0 || bus >= kBuses)
    return;
  // The old binding is dropped before the address changes, and the channel is assigned last, once
  // the new address is in place.
  meter->disconnectMemAPI();
  meter->setNamedAddress(QString::fromLatin1(NS_StereoPanelForm::kBusMeterAddress[bus]));
  server.assignServerChannel(meter, bus);
}
