// The selected-channel window's frame: construction from the form's tables, binding to the device
// server, following the console's (or its own selector's) channel and the channel name.
#include "forms/SelectedChannel.h"

#include "KernelLayer/proxies/NameObserver.h"
#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/serverdecl/EditorFrameRequests.h"
#include "KernelLayer/support/AssertSources.h"
#include "KernelLayer/support/PanelFonts.h"
#include "KernelLayer/support/Utilities.h"
#include "Widgets/CDial.h"
#include "Widgets/CHardwareWidget.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CNameEditor.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CPopup.h"
#include "Widgets/CPopupItem.h"
#include "Widgets/StateDisplayWidget.h"
#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"
#include "forms/FormBuilder.h"
#include "forms/SelectedChannelRules.h"
#include "forms/data/SelectedChannelForm.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QCoreApplication>
#include <QFont>
#include <QStringList>

namespace {

// One string carries the alternative name addresses, separated by semicolons. The name observer is
// created once with the whole string and is then pointed at a channel through assignServerChannel.
constexpr const char* kChannelNameAddress =
    "FEkInputChannelName/kChannelNameShort1;08FEkBusModuleName/kBusModuleNameShort1;"
    "0CFEkAUXModuleName/kAUXModuleNameShort1;08FEkMatrixModuleName/kMatrixModuleNameShort1;"
    "02FEkStereoOutModuleName/kStOutModuleNameShort1;60FEkSetupRemoteUDFBCName";
constexpr unsigned long kChannelPopupConfirm = 2000;
const QColor kChannelPopupText(255, 170, 0);
const QColor kWindowBack(24, 24, 27);

// Every named control of the window, so that connections and texts reach the controls of every
// section, whichever table built them.
NS_FormBuilder::TChildren namedChildren(const QWidget* window)
{
  // The search is recursive, so it also reaches controls nested in section frames. Unnamed widgets
  // are skipped, and of several widgets with the same name the first one found is kept.
  NS_FormBuilder::TChildren children;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (!w->objectName().isEmpty() && !children.contains(w->objectName()))
      children.insert(w->objectName(), w);
  return children;
}

// The value of a notifier once it is bound; 0 before.
int boundValue(const CSimpleNotifier* n)
{
  // A null, unbound or serverless notifier reads as 0, so a caller can do arithmetic on the result
  // without checking first.
  return n && n->memAPIReady() && n->server() ? n->getValue() : 0;
}

}  // namespace

// The order matters: the section controls go into frames that the tables build first, connections
// look controls up by name once all of them exist, and init() freezes the size that resize() has
// set.
SelectedChannel::SelectedChannel(QWidget* parent, const char* name, WFlags) : QWidget(parent)
{
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("SelectedChannel"));
  QFont f = NS_PanelFonts::panelFont("Mixorra Dot Font 1");
  f.setPointSize(8);
  setFont(f);
  QPalette p = palette();
  p.setColor(QPalette::Window, kWindowBack);
  setPalette(p);
  setAutoFillBackground(true);

  using namespace NS_SelectedChannelForm;
  NS_FormBuilder::TFormResult built;
  // The results of the build steps and of the connections are summed in one record and checked
  // once at the end.
  const NS_FormBuilder::TChildren children = NS_FormBuilder::build(this, kChildren, kChildCount, built);
  built += NS_FormBuilder::applyProperties(children, kProperties, kPropertyCount);
  built += buildSectionControls();
  // The channel-on keys act on the press; the name editor is centred in bold; value displays are
  // centred.
  for (const char* key : {"onButton", "onButton_Gray"})
    if (auto* b = child<COnOffButton>(key))
      b->setOnStateTrigger(COnOffButton::buttonPush);
  if (auto* editor = child<CNameEditor>("customname_display")) {
    QFont bold = editor->font();
    bold.setBold(true);
    editor->setFont(bold);
    editor->setAlignment(Qt::AlignCenter);
  }
  for (CLabelDisplay* display : findChildren<CLabelDisplay*>())
    display->setAlignment(Qt::AlignCenter);
  // Single shot with a restart on every change of channel: a burst of changes ends in one
  // re-binding.
  m_rebindTimer.setSingleShot(true);

  languageChange();
  resize(QSize(1050, 1214).expandedTo(minimumSizeHint()));
  // The map is collected afresh here because the one returned by build() was made before
  // buildSectionControls() ran.
  built += NS_FormBuilder::connectAll(this, namedChildren(this), kConnections, kConnectionCount);
  followValueDisplays();
  NS_FormBuilder::checkBuilt("SelectedChannel", built);
  init();
}

SelectedChannel::~SelectedChannel()
{
  destroy();
}

// Looks every control up by name and skips those it does not find. The constructor calls it before
// the connections are made, so setting the texts and image lists there cannot trigger them.
void SelectedChannel::languageChange()
{
  using namespace NS_SelectedChannelForm;
  setWindowTitle(tr("Selected Channel"));
  NS_FormBuilder::TFormResult texts =
      NS_FormBuilder::languageChange(namedChildren(this), kChildren, kChildCount, "SelectedChannel");
  texts += sectionsLanguageChange();
  NS_FormBuilder::checkBuilt("SelectedChannel", texts);
  if (auto* autoStatus = child<StateDisplayWidget>("w_auto")) {
    autoStatus->setImageList(tr(kAutoStatusImages));
    autoStatus->setPathPrefix(tr("images/"));
  }
  if (auto* att = child<CDial>("att")) {
    // The dial takes its images as one semicolon-separated list, in the order of the table: k
    // counts from 1, so image 1 is entry 0.
    QStringList names;
    for (int k = 1; k <= kAttenuatorImages; ++k)
      names << QString::fromLatin1(kAttenuatorImageNames[k - 1]);
    att->setImageList(names.join(QLatin1Char(';')));
    att->setPathPrefix(tr("images/"));
  }
}

QWidget* SelectedChannel::child(const char* name) const
{
  return findChild<QWidget*>(QString::fromLatin1(name));
}

// The server's lookup takes a non-const widget, hence the cast. The result can be null, and
// callers test it before use.
CHardwareWidget* SelectedChannel::selector() const
{
  return TMemAPIBasic::Server(const_cast<SelectedChannel*>(this));
}

// Brings the window to its unbound state: no server, no name observer, channel type -1. The fixed
// size set first is then narrowed to the sections and the fader panel.
void SelectedChannel::init()
{
  setFixedSize(size());
  m_memapi = nullptr;
  m_channelNameObserver = nullptr;
  m_channelType = -1;
  QWidget* frame21 = child("frame21");
  QWidget* faderPanel = child("faderPanel");
  if (frame21 && faderPanel) {
    // A matrix panel not yet hidden is counted in here and taken off again by
    // matrixSetVisible(false) below. For the height, bottom() is top + height - 1, so a panel at y
    // 2 and 1200 high gives 1202.
    setSectionsWidth(frame21->width() + faderPanel->width());
    // The fader panel stands two pixels below the top: the window holds it to its lower edge.
    setFixedHeight(faderPanel->geometry().bottom() + 1);
  }
  if (auto* scale = child<StateDisplayWidget>("faderScaleState"))
    scale->setValue(0);
  setFaderMuteQXEnabled(false);
  if (auto* knee = child<StateDisplayWidget>("stateKneeWidth"))
    knee->setValue(0);
  init_auxSendObj();
  // The width rules count the window without the matrix panel: it starts hidden.
  matrixSetVisible(false);
}

void SelectedChannel::destroy()
{
  // The list holds the addresses of the members, so that safe_delete1 works on each member itself
  // and not on a copy of the pointer.
  for (QWidget** cover : {&m_gateShield, &m_delayShield, &m_phaseShield, &m_inputPatchShield, &m_linkShield,
                          &m_pairShield, &m_soloShield, &m_smallFaderShield, &m_faderPanelShield})
    safe_delete1(*cover);
  m_currentChannel = -1;
}

// isVisibleTo() tells whether the matrix would show along with the window, so the sum is also
// right while the window itself is hidden. Sections of 1000 and a shown matrix of 50 give 1050.
void SelectedChannel::setSectionsWidth(int width)
{
  QWidget* matrix = child("channelMatrix");
  setFixedWidth(width + (matrix && matrix->isVisibleTo(this) ? matrix->width() : 0));
  fitWorkspaceFrame();
}

void SelectedChannel::fitWorkspaceFrame()
{
  NS_EditorWindows::frameRequests().fitRestoredFrame(this);
}

void SelectedChannel::bindToShownChannel(QObject* object) const
{
  if (object && serverValid(m_memapi))
    m_memapi->assignServerChannel(object, TServerValues::consoleBindingChannel(m_currentChannel));
}

// Dereferences m_memapi unchecked, so postInitialize() must have stored the server before the
// first call.
CSimpleNotifier* SelectedChannel::makeNotifier(const char* address, const char* slot)
{
  return CSimpleNotifier::Create(*m_memapi, this, QString::fromLatin1(address), -1, slot);
}

// Meant to run once per window: a server already stored fails the assertion and ends the call. The
// notifiers are made even for an invalid server; the channel, name and sampling-frequency hookups
// need a valid one.
void SelectedChannel::postInitialize(TMemAPIBasic& server)
{
  m_currentChannel = -1;
  // This runs before the check for a repeated call, so the unique connection keeps a second call
  // from making the timer fire the handler twice.
  connect(&m_rebindTimer, &QTimer::timeout, this, &SelectedChannel::handleChannelAssignment, Qt::UniqueConnection);
  if (!SYS_ASSERT_IN(NS_AssertSources::kSelectedChannel, !m_memapi, "m_memapi == NULL"))
    return;
  m_memapi = &server;

  makeAuxNotifiers();

  m_gateTypeNotifier = makeNotifier("FEkInputGate/kGateType", SLOT(handle_gateTypeChange(int)));
  m_compTypeNotifier = makeNotifier("FEkInputComp/kCompType;08FEkBusComp/kCompType;0CFEkAUXComp/"
                                    "kCompType;08FEkMatrixComp/kCompType;02FEkStereoComp/kCompType",
                                    SLOT(handle_compTypeChange(int)));
  // The three key-in notifiers share one slot because the popup's entry depends on all of them.
  // The slot ignores its argument and reads them again: key-in 1 with key channel 4 selects entry
  // 5.
  m_gateKeyInNotifier = makeNotifier("FEkInputGate/kGateKeyIn", SLOT(handle_gateKeyInChange(int)));
  m_gateKeyChNotifier = makeNotifier("FEkInputGate/kGateKeyCh", SLOT(handle_gateKeyInChange(int)));
  m_gateKeyAUXNotifier = makeNotifier("FEkInputGate/kGateKeyAUX", SLOT(handle_gateKeyInChange(int)));
  if (auto* keyIn = child<CPopup>("popupMenu_2"))
    connect(keyIn, qOverload<int, CPopup*>(&CPopup::selectionChanged), this, &SelectedChannel::handle_gateKeyInSelect);

  makeSoloNotifiers();
  // The first notifier covers the inputs up to index 31, the second the inputs above;
  // handle_gateKeyInChange() picks between them by channel.
  m_pairMode1 = makeNotifier("00kScenePairMode/kPairMode", SLOT(handle_pairModeChanged()));
  m_pairMode2 = makeNotifier("01kScenePairMode/kPairMode", SLOT(handle_pairModeChanged()));

  const struct {
    const char* popup;
    unsigned long id;
  } confirms[] = {{"popupMenu", 100},
                  {"popupMenu_2_4", 200},
                  {"popupMenu_2_3", 500},
                  {"sourcePopup_2", 600},
                  {"cPopup7", kChannelPopupConfirm}};
  for (const auto& c : confirms)
    if (auto* popup = child<CPopup>(c.popup))
      popup->setConfirmId(c.id);
  auto* channelPopup = child<CPopup>("cPopup7");
  if (channelPopup)
    channelPopup->setButtonTextColor(kChannelPopupText);

  // Stays null when the server is invalid; the name-edit handlers test for that and do nothing.
  m_channelNameObserver = nullptr;
  if (!server.valid())
    return;
  CHardwareWidget* hw = selector();
  SYS_ASSERT_IN(NS_AssertSources::kSelectedChannel, hw, "hw");
  // A locked selector makes the window follow only that selector; otherwise it follows the
  // server's channel. The connection is direct, so the handler may run in the emitter's thread and
  // does its own hand-over to the GUI thread.
  if (hw && hw->isLocked())
    connect(hw, &CHardwareWidget::channelChanged, this, &SelectedChannel::handleChannelChange, Qt::DirectConnection);
  else
    connect(&server, &TServerValues::channelChanged, this, &SelectedChannel::handleChannelChange, Qt::DirectConnection);
  const int hwChannel = hw ? hw->currentChannel() : -1;
  if (hw) {
    if (hw->isLocked() && channelPopup) {
      channelPopup->setHardwareProxy(hw);
      channelPopup->setSelection(hwChannel);
    }
    // No channel is bound yet, so a valid channel is bound at once, without the delay. A selector
    // at -1 equals the current channel and changes nothing.
    handleChannelChange(hw->currentChannel());
  }

  m_channelNameObserver =
      new TNameObserver(this, QString::fromLatin1(kChannelNameAddress), 0, TNameObserver::kShortAndLong);
  if (SYS_ASSERT_IN(NS_AssertSources::kSelectedChannel, m_channelNameObserver, "m_channelNameObserver")) {
    connect(m_channelNameObserver, &TNameObserver::nameChange, this, &SelectedChannel::chName_bridge);
    if (auto* editor = child<CNameEditor>("customname_display")) {
      connect(editor, &CNameEditor::acceptEdit, this, &SelectedChannel::handle_fixNameEdit);
      connect(editor, &CNameEditor::abortEdit, this, &SelectedChannel::handle_abortNameEdit);
    }
    // The first binding above ran before this observer existed, so it has to be given its channel
    // here.
    server.assignServerChannel(m_channelNameObserver,
                               TServerValues::consoleBindingChannel(hw ? hw->currentChannel() : -1));
  }

  CSimpleNotifier* fs = server.fsNotifier();
  if (SYS_ASSERT_IN(NS_AssertSources::kSelectedChannel, fs, "server.fsNotifier()"))
    connect(fs, &CSimpleNotifier::valueChanged, this, &SelectedChannel::handle_sampleFreqChanged);

  watchInsertOutPorts();

  if (channelPopup) {
    // The two pair modes select one of four consecutive tables: modes 1 and 0 add 1, modes 0 and 1
    // add 2, both at 1 add 3.
    channelPopup->setTableId(kChannelPopupTable + boundValue(m_pairMode1) + 2 * boundValue(m_pairMode2));
    if (hw && hw->currentChannel() >= 0)
      channelPopup->setSelectText(hw->currentChannel());
  }
  for (const char* link : {"linkOnOffButton", "linkOnOffButton_2"})
    if (auto* b = child<COnOffButton>(link))
      connect(b, SIGNAL(clicked()), &server, SLOT(killUndo()));
}

// The new number is stored at once, but the controls follow after the delay. Going from channel 3
// to 5 and then 7 within 10 ms binds the controls once, to 7. Until then, handlers that read
// m_currentChannel already act on 7.
void SelectedChannel::handleChannelChange(int channel)
{
  // The bound channel belongs to the GUI thread: another thread only carries the change over.
  if (!NS_Utilities::mainThreadRunning()) {
    // Without a dispatcher the window receives the event itself. Qt's event queue owns the event
    // once it is posted, so it is not deleted here.
    QObject* receiver = CAppServer::MS();
    QCoreApplication::postEvent(receiver ? receiver : static_cast<QObject*>(this),
                                new TMarshallEvent(this, &SelectedChannel::handleChannelChange_bridge, channel));
    return;
  }
  if (channel == m_currentChannel)
    return;
  // Checked before the number is stored: a change refused here is not mistaken for a repeat when
  // it arrives again.
  if (!serverValid(m_memapi))
    return;
  // Must be read before m_currentChannel is overwritten, since it decides between binding now and
  // waiting for the timer.
  const bool unbound = m_currentChannel < 0;
  m_rebindTimer.stop();
  m_currentChannel = channel;
  if (unbound) {
    handleChannelAssignment();
    return;
  }
  using namespace NS_SelectedChannelForm;
  for (int i = 0; i < kChannelPopupCount; ++i)
    if (auto* popup = child<CPopup>(kChannelPopups[i]))
      if (CPopupItem* grid = popup->PopupItem())
        grid->cancelClose();
  m_rebindTimer.start(kRebindDelayMs);
}

// Static, so that the event can carry a plain function and a target. A null target or one of
// another class is ignored.
void SelectedChannel::handleChannelChange_bridge(QObject* target, int channel)
{
  if (auto* window = qobject_cast<SelectedChannel*>(target))
    window->handleChannelChange(channel);
}

void SelectedChannel::chName_bridge(bool shortName, const QString& name)
{
  // The observer reports both name forms. The editor shows the long one, which is also the form
  // handle_fixNameEdit() writes back.
  if (shortName)
    return;
  if (auto* editor = child<CNameEditor>("customname_display"))
    editor->setText(name);
}

void SelectedChannel::handle_fixNameEdit()
{
  auto* editor = child<CNameEditor>("customname_display");
  if (!m_channelNameObserver || !editor)
    return;
  // An unchanged text is not written, so merely entering and leaving the editor sends nothing.
  if (editor->isModified())
    m_channelNameObserver->setLongName(editor->text());
  // Focus goes back to the window only if the editor still holds it; focus that has already moved
  // elsewhere is left alone.
  if (editor->hasFocus()) {
    editor->clearFocus();
    setFocus();
  }
}

void SelectedChannel::handle_abortNameEdit()
{
  auto* editor = child<CNameEditor>("customname_display");
  if (!m_channelNameObserver || !editor)
    return;
  // The typed text is not written: the observer is run without data instead of being given a new
  // name.
  if (editor->isModified())
    m_channelNameObserver->process(nullptr, 0, 0);
  if (editor->hasFocus()) {
    editor->clearFocus();
    setFocus();
  }
}

void SelectedChannel::setFaderScale(bool on)
{
  if (auto* scale = child<StateDisplayWidget>("faderScaleState"))
    scale->setValue(on ? 1 : 0);
}

// Qt ignores a title equal to the present one, so the caption is emptied first to make setting it
// again count as a change.
void SelectedChannel::updateTitle()
{
  const QString caption = windowTitle();
  setWindowTitle(QString());
  setWindowTitle(caption);
}

void SelectedChannel::moveWidgetX(QWidget* widget, int dx)
{
  // Null is accepted because matrixSetVisible() passes a cover that may not exist and children
  // that may not be found.
  if (widget)
    widget->move(widget->x() + dx, widget->y());
}

// Shows or hides the matrix panel and shifts the sections beside it by its width. With a panel of
// 50, showing it takes a window of 1000 to 1050 and moves the sections right by 50; hiding it
// reverses both.
void SelectedChannel::matrixSetVisible(bool visible)
{
  QWidget* matrix = child("channelMatrix");
  if (!matrix)
    return;
  const int w = matrix->width();
  const bool shown = matrix->isVisibleTo(this);
  // Without this return a repeated call would shift the sections and change the width a second
  // time.
  if (shown == visible)
    return;
  updateTitle();
  const int dx = visible ? w : -w;
  // The window widens before the sections move right and narrows only after they have moved back,
  // so they are not pushed past its edge in between.
  if (visible)
    setFixedWidth(width() + w);
  // The fader panel's cover is a separate widget and has to move along with the panel to stay on
  // top of it.
  for (QWidget* section : {child("faderPanel"), child("frame18"), child("frame20"), child("frame21"),
                           m_faderPanelShield, child("remoteChannel")})
    moveWidgetX(section, dx);
  if (!visible)
    setFixedWidth(width() - w);
  matrix->setVisible(visible);
  // Comes last, because the surrounding frame takes over the window's final fixed size.
  fitWorkspaceFrame();
}
