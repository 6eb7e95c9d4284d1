/*
 * Shows one mixer channel and rebinds its controls whenever the layer, the pair mode or the setup
 * of a remote changes. Such a change ends in layerChanged, which posts a single event;
 * doLayerChanged then works out the channel from layer and position, sets addresses and names,
 * binds the controls and decides what is visible. postInitialize must have supplied the server
 * first, since nothing is rebuilt without it. Separately from this, a bit mask records the
 * collapsed sections, and updateLayers stacks the remaining ones and fits the surrounding group
 * and scroll area to them.
 */
#include "forms/ChannelStrip.h"

#include "KernelLayer/proxies/NameObserver.h"
#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/AssertSources.h"
#include "KernelLayer/support/PanelFonts.h"
#include "KernelLayer/values/ValueTableIds.h"
#include "Widgets/CDial.h"
#include "Widgets/CFader.h"
#include "Widgets/CHardwareWidget.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CNameEditor.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CPopup.h"
#include "Widgets/CPopupItem.h"
#include "Widgets/CSurround.h"
#include "Widgets/CTextSlider.h"
#include "Widgets/StateDisplayWidget.h"
#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"
#include "forms/FormBuilder.h"
#include "forms/data/ChannelStripForm.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>
#include <iterator>

namespace {

// Must stay equal to ChannelGroup::kUniqueName: updateLayers finds the group by searching the
// strip's ancestors for this object name.
constexpr const char* kGroupName = "ChGroup Unique Name";
constexpr int kLastConsoleChannel = ConsoleChannel::kLastSelectable;
constexpr int kStripWidth = 37;
// The console channels of the strip from the buses on: buses 40-47, AUX sends 48-55.
constexpr int kFirstBusChannel = ConsoleChannel::kFirstBus;
constexpr int kFirstAuxChannel = ConsoleChannel::kFirstAux;

// The remote targets (kSetupRemoteTarget) the strip tells apart: the user-defined remote, whose
// channels take their names from its banks; the user-assignable layer, whose positions show the
// console channels assigned to them; and the targets of a host program, which show "DAW".
constexpr int kUserDefinedTarget = 1;
constexpr int kUserAssignableTarget = 5;
constexpr int kDawTargets[] = {2, 3, 4, 6};

// Targets 1 and 5 have handling of their own. A number not in the list, such as the -1 that stands
// for no remote record, is not a host target either.
bool isDawTarget(int target)
{
  return std::find(std::begin(kDawTargets), std::end(kDawTargets), target) != std::end(kDawTargets);
}

// The values of an assigned channel of the user-assignable layer that pick a console channel: the
// range of values and the strip channel of its first value.
struct TAssignedRange {
  // Both ends belong to the range. A value a maps to firstChannel + a - first, so 99 lies in the
  // AUX range and gives channel 48 + 2 = 50, and 107 gives bus channel 40 + 2 = 42.
  int first;
  int last;
  int firstChannel;
};
// clang-format off
constexpr TAssignedRange kAssignedRanges[] = {
    {1, 32, 0},                                         // inputs 1-32
    {97, 104, kFirstAuxChannel},                        // AUX 1-8
    {105, 112, kFirstBusChannel},                       // buses 1-8
    {125, 132, int(ChannelStrip::kFirstInGroupMaster)},  // the input fader-group masters
};
// clang-format on

// The sections whose look follows the kind of channel (every one with an image list but AUX9_12).
const char* const kKindSections[] = {"Source", "Routing", "Phase",  "Insert", "Gate",   "Comp", "EQ",
                                     "Delay",  "Ch_ID",   "AuxTxt", "AUX1_4", "AUX5_8", "Fader"};

const char* const kSoloAddress = "FEkSetupSoloChOn/kSoloChOn;1CFEkSetupSoloMasterOn;";
const char* const kAutoAddress =
    "FEkInputAutoStatus/kAutoStatus;08FEkBusAutoStatus/kAutoStatus;0CFEkAUXAutoStatus/kAutoStatus;"
    "08FEkMatrixAutoStatus/kAutoStatus;02FEkStereoAutoStatus/kAutoStatus";
const char* const kOnAddress =
    "FEkInputChannelOn;08FEkBusChannelOn;0CFEkAUXChannelOn;08FEkMatrixChannelOn;02FEkStereoChannelOn;"
    "60FE#kRemote/kRemoteChannelOn1";
const char* const kFaderAddress =
    "FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;02FEkStereoFader;60FE#kRemote/kRemoteFader1";
const char* const kShortNameAddress =
    "FEkInputChannelName/kChannelNameShort1;08FEkBusModuleName/kBusModuleNameShort1;"
    "0CFEkAUXModuleName/kAUXModuleNameShort1;08FEkMatrixModuleName/kMatrixModuleNameShort1;"
    "02FEkStereoOutModuleName/kStOutModuleNameShort1";

// Gives an empty string when the table has no entry for the value; the picture that the lookup can
// also deliver is dropped.
QString displayText(const TMemAPIBasic& server, int table, int value)
{
  QString text;
  QPixmap picture;
  if (!server.getDisplayStringForValue(value, table, text, picture, value, 0))
    return QString();
  return text;
}

// A notifier that does not exist reads as 0, so callers need no null test of their own.
int valueOf(const CSimpleNotifier* n)
{
  return n ? n->getValue() : 0;
}

void setAddress(QObject* o, const QString& address)
{
  // The widgets are found by name as plain QWidgets, so the cast finds out whether one has an
  // address at all. A null pointer or a widget without one is passed over.
  if (auto* proxy = dynamic_cast<TMemProxy*>(o))
    proxy->setNamedAddress(address);
}

// A level text without its decibel unit; a text without one ("-INF") as it stands.
QString levelWithoutUnit(const QString& text)
{
  static const QString unit = QStringLiteral("dB");
  return text.endsWith(unit) ? text.chopped(unit.size()) : text;
}

}  // namespace

// Builds the widgets from the form tables, then applies properties, texts and connections, and
// collects the results in built for one check at the end. No server value is read here; that waits
// for postInitialize and the first layer.
ChannelStrip::ChannelStrip(QWidget* parent, const char* name, WFlags) : QWidget(parent)
{
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("ChannelStrip"));
  QPalette p = palette();
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);
  QFont f = NS_PanelFonts::panelFont("Mixorra Dot Font 1");
  f.setPointSize(8);
  setFont(f);

  auto* layout = new QGridLayout(this);
  layout->setObjectName(QStringLiteral("ChannelStripLayout"));
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  using namespace NS_ChannelStripForm;
  NS_FormBuilder::TFormResult built;
  const NS_FormBuilder::TChildren children = NS_FormBuilder::build(this, kChildren, kChildCount, built);
  QWidget* whole = children.value(QStringLiteral("wholeStrip"));
  whole->setFixedWidth(kStripWidth);
  whole->setMinimumHeight(0);
  whole->setMaximumHeight(QWIDGETSIZE_MAX);
  layout->addWidget(whole, 0, 0);
  built += NS_FormBuilder::applyProperties(children, kProperties, kPropertyCount);
  // The strip's panner is of the input-channel kind; its ON keys act on the press.
  if (auto* pad = child<CSurround>("surroundControl"))
    pad->setSurroundKind(CSurround::InChSurr);
  for (const char* key : {"on", "onGray"})
    if (auto* b = child<COnOffButton>(key))
      b->setOnStateTrigger(COnOffButton::buttonPush);
  if (auto* fader = child("fader"))
    fader->setCursor(Qt::ArrowCursor);
  if (auto* editor = child<CNameEditor>("chName_display"))
    editor->setAlignment(Qt::AlignCenter);
  languageChange();
  resize(QSize(122, 1128).expandedTo(minimumSizeHint()));
  built += NS_FormBuilder::connectAll(this, children, kConnections, kConnectionCount);
  // The fader's level without its unit: eight characters ("-138.0dB") fill the strip's width, and
  // sixteen strips' levels would run into one another.
  auto* fader = child<CFader>("fader");
  auto* faderText = child<CLabelDisplay>("fader_display");
  // The label is the connection's context object, so the lambda is disconnected when the label is
  // destroyed and cannot use a dangling pointer.
  if (fader && faderText)
    connect(fader, &CFader::textualValueChange, faderText,
            [faderText](const QString& text) { faderText->setText(levelWithoutUnit(text)); });
  NS_FormBuilder::checkBuilt("ChannelStrip", built);
  setSurroundShown(false);
}

ChannelStrip::~ChannelStrip()
{
  delete m_userAssignInfo;
  m_userAssignInfo = nullptr;
}

void ChannelStrip::languageChange()
{
  setWindowTitle(tr("Mixer"));
  NS_FormBuilder::TChildren children;
  // The child map from the constructor is not kept, so it is collected again from the object names
  // that the form tables use as keys.
  for (QWidget* w : findChildren<QWidget*>())
    children.insert(w->objectName(), w);
  NS_FormBuilder::checkBuilt("ChannelStrip",
                             NS_FormBuilder::languageChange(children, NS_ChannelStripForm::kChildren,
                                                            NS_ChannelStripForm::kChildCount, "ChannelStrip"));
  if (auto* autoStatus = child<StateDisplayWidget>("w_auto"))
    autoStatus->setImageList(tr(NS_ChannelStripForm::kAutoStatusImages));
}

QWidget* ChannelStrip::child(const char* name) const
{
  return findChild<QWidget*>(QString::fromLatin1(name));
}

// Maps a channel to the picture number for the sections in kKindSections. The tests climb through
// the channel ranges and each relies on the earlier ones having failed, so their order matters;
// whatever lies beyond the remote channels, such as the group masters, gets 3.
int ChannelStrip::channel2imageId(int channel)
{
  if (channel <= ConsoleChannel::kLastInput)
    return 0;
  if (channel <= ConsoleChannel::kLastBus)
    return 2;
  if (channel <= ConsoleChannel::kLastAux)
    return 1;
  if (channel <= ConsoleChannel::kLastStereo)
    return 2;
  if (channel <= ConsoleChannel::kLastRemote)
    return 4;
  return 3;
}

// Gives the number shown for an input. In pair mode it undoes the interleaving of posChannelGet:
// channel 6 gives 6 / 2 + 1 = 4 and its partner 7 gives 3 + 16 + 1 = 20, the numbers these
// positions also have without pairing. Channels above kLastNumberedInput get 32 more.
int ChannelStrip::getChannelId(bool pair, int channel)
{
  if (!pair)
    return channel + 1;
  int n = (channel % 32) / 2;
  if (channel & 1)
    n += 16;
  if (channel > ConsoleChannel::kLastNumberedInput)
    n += 32;
  return n + 1;
}

// Stores the server and creates the notifiers that live as long as the strip. It is meant to run
// once, before the first layerChanged, which does nothing while the server is missing.
void ChannelStrip::postInitialize(TMemAPIBasic& server)
{
  SYS_ASSERT_IN(NS_AssertSources::kChannelStrip, !m_memapi, "m_memapi == NULL");
  m_memapi = &server;
  m_pairMode = false;
  // The label's double click is caught in eventFilter, where it opens the channel shown.
  if (QWidget* id = child("chIndex_display"))
    id->installEventFilter(this);
  // The name can be reached by a click but not by tabbing through the window.
  if (QWidget* name = child("chName_display"))
    name->setFocusPolicy(Qt::ClickFocus);
  m_pairMode = server.getIndParam(Elem::kScenePairMode, Param::kScenePairMode::kPairMode, 0) != 0;
  // Both pair blocks are watched whatever layer is shown. The slot ignores the value it is given,
  // and doLayerChanged reads the block that matters.
  CSimpleNotifier::Create(server, this, QStringLiteral("00kScenePairMode/kPairMode"), -1, SLOT(pairModeChanged(int)));
  CSimpleNotifier::Create(server, this, QStringLiteral("01kScenePairMode/kPairMode"), -1, SLOT(pairModeChanged(int)));
  CSimpleNotifier* fs = server.fsNotifier();
  if (SYS_ASSERT_IN(NS_AssertSources::kChannelStrip, fs, "server.fsNotifier()"))
    connect(fs, &CSimpleNotifier::valueChanged, this, &ChannelStrip::handle_sampleFreqChanged);

  // Deletes an existing notifier before it makes the new one, so a member holds at most one and
  // its slot is not called twice for a change.
  auto make = [&](CSimpleNotifier*& member, const char* address, const char* slot) {
    delete member;
    member = CSimpleNotifier::Create(server, this, QString::fromLatin1(address), -1, slot);
  };
  // Five values decide between the normal and the gray ON key. They share one slot that reads them
  // all again, so it does not matter which of them changed.
  make(m_soloTotalOnNotifier, "FEkSetupSoloChOn/kSoloChTotalOn", SLOT(handle_soloStatusChanged()));
  make(m_soloSafeNotifier, "FEkSetupSoloChOn/kSoloChSafe", SLOT(handle_soloStatusChanged()));
  make(m_dspOnNotifier,
       "FEkInputChannelDSPOn/kChannelOn;08FEkBusChannelDSPOn/kChannelOn;0CFEkAUXChannelDSPOn/kChannelOn;"
       "08FEkMatrixChannelDSPOn/kChannelOn;02FEkStereoChannelDSPOn/kChannelOn",
       SLOT(handle_soloStatusChanged()));
  make(m_soloStatusNotifier, "00kSetupSolo/kSoloStatus", SLOT(handle_soloStatusChanged()));
  make(m_soloInOutGlobalNotifier, "00kBackupSolo/kSoloInOutGlobal", SLOT(handle_soloStatusChanged()));
  make(m_surroundModeNotifier, "00kSceneSurroundMode/kSurroundMode", SLOT(handle_surroundModeChanged()));
  const char* const matrix[4] = {"00kBackupKeySelect/kKeySelectSelMtrx1", "00kBackupKeySelect/kKeySelectSelMtrx2",
                                 "00kBackupKeySelect/kKeySelectSelMtrx3", "00kBackupKeySelect/kKeySelectSelMtrx4"};
  for (int i = 0; i < 4; ++i)
    make(m_matrixSelectNotifiers[i], matrix[i], SLOT(handle_matrixLR()));

  if (auto* p = child<CPopup>("sourcePopup"))
    p->setConfirmId(150);
  if (auto* p = child<CPopup>("sourcePopup_2"))
    p->setConfirmId(650);
}

// Takes the new layer at once but leaves the expensive rebuild to a posted event. If the layer
// goes from 0 to 1 and then to 2 before that event runs, one rebuild happens, and it is for layer
// 2.
void ChannelStrip::layerChanged(int layer)
{
  if (!m_memapi || layer == m_layer)
    return;
  m_layer = layer;
  for (const char* name : {"sourcePopup", "sourcePopup_2"})
    if (auto* p = child<CPopup>(name))
      if (CPopupItem* grid = p->PopupItem())
        grid->cancelClose();
  // The counter is 1 while an event is under way, which keeps further changes from posting
  // another; doLayerChanged sets it back to 0.
  if (m_layerChangeNotificationPosted == 0) {
    ++m_layerChangeNotificationPosted;
    QObject* receiver = CAppServer::MS();
    QCoreApplication::postEvent(receiver ? receiver : static_cast<QObject*>(this),
                                new TMarshallEvent(this, &ChannelStrip::doLayerChanged_bridge));
  }
}

// Static entry for the posted event, which carries the strip as a QObject; an object that is not a
// ChannelStrip is ignored.
void ChannelStrip::doLayerChanged_bridge(QObject* object)
{
  if (auto* strip = qobject_cast<ChannelStrip*>(object))
    strip->doLayerChanged();
}

// Forces a rebuild of the layer already shown. Without the -1, layerChanged would see an equal
// layer and return. The remote handlers use it for the same purpose, with an argument that has no
// meaning.
void ChannelStrip::pairModeChanged(int)
{
  const int saved = m_layer;
  m_layer = -1;
  layerChanged(saved);
}

// Gives -1 when the strip has no remote record, a number that equals none of the target constants.
int ChannelStrip::remoteTarget() const
{
  return m_userAssignInfo ? m_userAssignInfo->entries[kRemoteTarget].number : -1;
}

// Creates the record on first use and points its four notifiers at the given remote. The numbers
// beside the notifiers hold the last values seen: posChannelGet and setChNames work from them, and
// the change handlers compare against them.
void ChannelStrip::refreshRemoteRecord(int remote)
{
  if (!m_userAssignInfo)
    m_userAssignInfo = new TUserAssignableInfo;
  TUserAssignableInfo& info = *m_userAssignInfo;
  // An existing notifier is kept and moved to the new address. Its slot is connected only when the
  // notifier is new, otherwise every layer change would add one more call per value.
  auto renew = [&](CSimpleNotifier*& n, const QString& address, void (ChannelStrip::*slot)(int)) {
    const bool fresh = !n;
    if (fresh)
      n = new CSimpleNotifier(this);
    n->disconnectMemAPI();
    n->setNamedAddress(address);
    if (fresh)
      connect(n, &CSimpleNotifier::valueChanged, this, slot);
  };
  renew(info.entries[kRemoteTarget].notifier, QStringLiteral("0%1kSetupRemote/kSetupRemoteTarget").arg(remote),
        &ChannelStrip::handle_setupRemote);
  renew(info.entries[kUserAssignBank].notifier,
        QStringLiteral("0%1kSetupUserAssignLayer/kSetupUserAssignBank").arg(remote),
        &ChannelStrip::handle_SetupUserAssignLayer);
  // Bind the two that the assigned channel's address depends on before reading them.
  m_memapi->assignServerChannel(info.entries[kRemoteTarget].notifier, 0);
  m_memapi->assignServerChannel(info.entries[kUserAssignBank].notifier, 0);
  info.entries[kRemoteTarget].number = info.entries[kRemoteTarget].notifier->getValue();
  info.entries[kUserAssignBank].number = info.entries[kUserAssignBank].notifier->getValue();
  // The address names the bank and the position counted from 1: bank 2 at position 4 gives
  // 02kUserAssignableLayer/kAssignedChannel5. That is why the bank must be read first; a negative
  // bank is taken as 0.
  renew(info.entries[kAssignedChannel].notifier,
        QStringLiteral("0%1kUserAssignableLayer/kAssignedChannel%2")
            .arg(qMax(0, info.entries[kUserAssignBank].number))
            .arg(m_position + 1),
        &ChannelStrip::handle_UserAssignableLayer);
  renew(info.entries[kRemoteBank].notifier, QStringLiteral("0%1kSetupRemote/kSetupRemoteBank").arg(remote),
        &ChannelStrip::handle_SetupUserDefineLayer);
  m_memapi->assignServerChannel(info.entries[kAssignedChannel].notifier, 0);
  m_memapi->assignServerChannel(info.entries[kRemoteBank].notifier, 0);
  info.entries[kAssignedChannel].number = info.entries[kAssignedChannel].notifier->getValue();
  info.entries[kRemoteBank].number = info.entries[kRemoteBank].notifier->getValue();
}

// Does the rebuild, in an order that matters. The remote record comes first because posChannelGet
// reads it, then the channel, then the addresses that depend on the kind of channel, then the
// binding, and last the visibility.
void ChannelStrip::doLayerChanged()
{
  SYS_ASSERT_IN(NS_AssertSources::kChannelStrip, m_layerChangeNotificationPosted == 1,
                "m_layerChangeNotificationPosted == 1");
  // Cleared before the work starts, so a layer change that arrives during the rebuild can post an
  // event of its own.
  m_layerChangeNotificationPosted = 0;
  if (!m_memapi)
    return;
  if (m_layer < 0)
    m_layer = 0;
  const int remote = remoteOfLayer(m_layer);
  // Each pair block covers two layers of 16 positions: layers 0 and 1 give 0 * 16 / 32 and 1 * 16
  // / 32, both 0, while layers 2 and 3 give 1. Layers from kNormalLayers on have no pairing.
  m_pairMode = m_layer < kNormalLayers &&
               m_memapi->getIndParam(Elem::kScenePairMode, Param::kScenePairMode::kPairMode, (m_layer * 16) / 32) != 0;
  if (remote >= 0) {
    refreshRemoteRecord(remote);
  } else {
    // Away from the remote layers there must be no record, or remoteTarget would go on reporting
    // the target of the last remote.
    delete m_userAssignInfo;
    m_userAssignInfo = nullptr;
  }
  m_channelCalc = posChannelGet(m_layer, m_position, m_pairMode);
  SYS_ASSERT_IN(NS_AssertSources::kChannelStrip, m_channelCalc >= 0, "m_channelCalc >= 0");
  setChNames();
  // Must follow setChNames, which gives the solo, automation, ON and fader widgets the addresses
  // that this channel is looked up in.
  m_memapi->assignServerChannel(this, TServerValues::consoleBindingChannel(m_channelCalc));
  setShowHide();
  setSurroundShown(surroundModeActive());
  // setShowHide leaves the two ON keys alone; their visibility is settled here.
  handle_soloStatusChanged();
}

// Gives the remote a layer shows, or -1 if it shows none. kRemoteLayer and the first remote key
// layer both stand for remote 0. A remote number that the console does not have also gives -1, and
// so does a missing server.
int ChannelStrip::remoteOfLayer(int layer) const
{
  int r = -1;
  if (layer == kRemoteLayer)
    r = 0;
  else if (layer >= kFirstRemoteKeyLayer && layer <= kLastRemoteKeyLayer)
    r = layer - kFirstRemoteKeyLayer;
  // Only the remotes the console has (one setup channel each).
  if (r < 0 || !serverValid(m_memapi) || r >= int(m_memapi->getNumChannels(Elem::kSetupRemote)))
    return -1;
  return r;
}

// Turns layer and position into a strip channel. Results from kPastChannels on mean that the
// position has no channel. For a remote layer the record must be up to date, since the assigned
// channel is taken from it.
int ChannelStrip::posChannelGet(int layer, int pos, bool pair)
{
  if (layer < kNormalLayers) {
    const int c = layer * 16 + pos;
    // With pairing, the first layer shows the even channels and the second their odd partners:
    // position 3 on layer 0 gives 2 * 3 = 6, and on layer 1, where c is 19, it gives 2 * 3 + 1 =
    // 7. From 32 on, channels keep their plain order.
    if (pair && c >= 0 && c < 32)
      return c < 16 ? 2 * c : 2 * (c - 16) + 1;
    return c;
  }
  if (layer == kMasterLayer)
    return kFirstInGroupMaster + pos;
  const int r = remoteOfLayer(layer);
  if (r < 0)
    return kPastChannels + pos;
  const int remote = r * 16 + pos + kFirstRemote;
  if (!m_userAssignInfo || m_userAssignInfo->entries[kRemoteTarget].number != kUserAssignableTarget)
    return remote;
  const int a = m_userAssignInfo->entries[kAssignedChannel].number;
  // An assigned value outside the ranges, for instance 40, picks no console channel, and the
  // position falls back to its own remote channel.
  for (const TAssignedRange& range : kAssignedRanges)
    if (a >= range.first && a <= range.last)
      return range.firstChannel + a - range.first;
  return remote;
}

// Acts only on a real change against the remembered number, so a value that refreshRemoteRecord
// has just read does not start another rebuild. A new target can change channel, name and visible
// controls, hence the full rebuild.
void ChannelStrip::handle_setupRemote(int value)
{
  if (!m_userAssignInfo || value == m_userAssignInfo->entries[kRemoteTarget].number)
    return;
  m_userAssignInfo->entries[kRemoteTarget].number = value;
  pairModeChanged(0);
}

void ChannelStrip::handle_SetupUserAssignLayer(int value)
{
  if (!m_userAssignInfo || value == m_userAssignInfo->entries[kUserAssignBank].number)
    return;
  m_userAssignInfo->entries[kUserAssignBank].number = value;
  // The target is read afresh because the bank matters only while the user-assignable layer is the
  // target; with another target the number is remembered and nothing is rebuilt.
  m_userAssignInfo->entries[kRemoteTarget].number = valueOf(m_userAssignInfo->entries[kRemoteTarget].notifier);
  if (m_userAssignInfo->entries[kRemoteTarget].number == kUserAssignableTarget)
    pairModeChanged(0);
}

void ChannelStrip::handle_UserAssignableLayer(int value)
{
  if (!m_userAssignInfo || value == m_userAssignInfo->entries[kAssignedChannel].number)
    return;
  m_userAssignInfo->entries[kAssignedChannel].number = value;
  m_userAssignInfo->entries[kRemoteTarget].number = valueOf(m_userAssignInfo->entries[kRemoteTarget].notifier);
  if (m_userAssignInfo->entries[kRemoteTarget].number == kUserAssignableTarget)
    pairModeChanged(0);
}

void ChannelStrip::handle_SetupUserDefineLayer(int value)
{
  if (!m_userAssignInfo || value == m_userAssignInfo->entries[kRemoteBank].number)
    return;
  m_userAssignInfo->entries[kRemoteBank].number = value;
  m_userAssignInfo->entries[kRemoteTarget].number = valueOf(m_userAssignInfo->entries[kRemoteTarget].notifier);
  // The remote's bank selects channel names, which only the user-defined target shows, so other
  // targets need no rebuild.
  if (m_userAssignInfo->entries[kRemoteTarget].number == kUserDefinedTarget)
    pairModeChanged(0);
}

// Makes the observer that brings channel names to the editor. The editor outlives many observers,
// so its two connections are unique; the observer is new each time and takes its own connection
// with it when deleted. The caller must have deleted the previous one.
void ChannelStrip::makeNameObserver(const QString& address, int first, int last)
{
  m_channelNameObserver = new TNameObserver(this, address, first, last);
  if (!SYS_ASSERT_IN(NS_AssertSources::kChannelStrip, m_channelNameObserver, "m_channelNameObserver"))
    return;
  if (auto* editor = child<CNameEditor>("chName_display")) {
    connect(editor, &CNameEditor::acceptEdit, this, &ChannelStrip::handle_fixNameEdit, Qt::UniqueConnection);
    connect(editor, &CNameEditor::abortEdit, this, &ChannelStrip::handle_abortNameEdit, Qt::UniqueConnection);
  }
  connect(m_channelNameObserver, &TNameObserver::nameChange, this, &ChannelStrip::chName_bridge);
}

// Sets the look, number, name and addresses for m_channelCalc. The branches go by channel range:
// console channels, remote channels, positions without a channel, and what remains, the fader
// group masters. The range tests depend on this order.
void ChannelStrip::setChNames()
{
  if (!serverValid(m_memapi))
    return;
  if (m_layer < 0)
    m_layer = 0;
  const int image = channel2imageId(m_channelCalc);
  for (const char* name : kKindSections)
    if (auto* section = child<StateDisplayWidget>(name))
      section->setValue(image);
  SYS_ASSERT_IN(NS_AssertSources::kChannelStrip, m_channelCalc >= 0, "m_channelCalc >= 0");
  const int c = m_channelCalc;
  auto* id = child<CLabelDisplay>("chIndex_display");
  auto* name = child<CNameEditor>("chName_display");
  // The old observer goes before the text is cleared, so a late name of the previous channel
  // cannot appear. Branches that create no new one leave the pointer null, and the edit handlers
  // then do nothing.
  delete m_channelNameObserver;
  m_channelNameObserver = nullptr;
  if (name)
    name->setText(QString());
  // Both ON keys get the same address, as they are two looks of one switch. A null on or fader
  // would leave those widgets at their present address.
  auto setRange = [&](const QString& solo, const QString& autoStatus, const QString* on, const QString* fader) {
    setAddress(child("solo"), solo);
    setAddress(child("w_auto"), autoStatus);
    if (on) {
      setAddress(child("on"), *on);
      setAddress(child("onGray"), *on);
    }
    if (fader)
      setAddress(child("fader"), *fader);
  };
  const QString on = QString::fromLatin1(kOnAddress), fader = QString::fromLatin1(kFaderAddress);
  if (c <= kLastConsoleChannel) {
    setRange(QString::fromLatin1(kSoloAddress), QString::fromLatin1(kAutoAddress), &on, &fader);
    if (id)
      id->setText(c <= ConsoleChannel::kLastInput ? QString::number(getChannelId(m_pairMode, c))
                                                  : displayText(*m_memapi, kChannelNameTableId, c));
    if (name)
      name->setReadOnly(false);
    makeNameObserver(QString::fromLatin1(kShortNameAddress), 0, TNameObserver::kShortAndLong);
  } else if (c < kFirstInGroupMaster) {
    const int target = remoteTarget();
    // Every target takes the remote's own ON and fader: an address of the last channel shown (a
    // group master's fixed one) is not carried into the remote.
    setRange(QString(), QString(), &on, &fader);
    // The remote channels lie beyond the channel names: they show their layer position.
    if (id)
      id->setText(QString::number((c - kFirstRemote) % kPositions + 1));
    if (target == kUserDefinedTarget) {
      const int bank = m_userAssignInfo ? qMax(0, m_userAssignInfo->entries[kRemoteBank].number) : 0;
      // Sixteen names per bank: bank 2 with the sixth remote channel gives 2 * 16 + 5 = 37, which
      // is 25 in hex. A single digit is padded with a space, not a zero, so index 5 becomes a
      // space and 5.
      const int index = bank * 16 + (c - kFirstRemote) % 16;
      const QString hex = QString::number(index, 16).toUpper().rightJustified(2, QLatin1Char(' '));
      if (name)
        name->setReadOnly(false);
      makeNameObserver(QStringLiteral("%1kSetupRemoteUDFBCName/kRemoteCNameShort1").arg(hex), 0,
                       TNameObserver::kShortAndLong);
    } else if (name) {
      name->setText(isDawTarget(target) ? QStringLiteral("DAW") : QString());
      name->setReadOnly(true);
    }
  } else if (c >= kPastChannels) {
    // No channel: nothing binds (the addresses end before its binding channel), no number, no name.
    setRange(QString::fromLatin1(kSoloAddress), QString::fromLatin1(kAutoAddress), &on, &fader);
    if (id)
      id->setText(QString());
    if (name)
      name->setReadOnly(true);
  } else {
    const bool input = c < kFirstOutGroupMaster;
    // g counts from 0 within its own kind of group and goes into the addresses: input group 3
    // gives 03kInFaderGrpMaster/kMasterOn. In the name tables the same number for an output group
    // is moved up by 8.
    const int g = c - (input ? kFirstInGroupMaster : kFirstOutGroupMaster);
    const QString solo = input ? QStringLiteral("0%1kSetupGroupSoloChOn/kSoloChOn").arg(g)
                               : QStringLiteral("0%1kSetupGroupSoloMasterOn/kSoloMasterOn").arg(g);
    const QString autoStatus = input ? QStringLiteral("0%1kInGrpMasterAutoStatus/kAutoStatus").arg(g)
                                     : QStringLiteral("0%1kOutGrpMasterAutoStatus/kAutoStatus").arg(g);
    const QString element = input ? QStringLiteral("kInFaderGrpMaster") : QStringLiteral("kOutFaderGrpMaster");
    const QString masterOn = QStringLiteral("0%1%2/kMasterOn").arg(g).arg(element);
    const QString masterFader = QStringLiteral("0%1%2/kFader").arg(g).arg(element);
    setRange(solo, autoStatus, &masterOn, &masterFader);
    // The output groups follow the input groups in the group tables.
    const int entry = input ? g : 8 + g;
    if (id)
      id->setText(displayText(*m_memapi, kFaderGroupLongNameTableId, entry));
    if (name) {
      name->setText(displayText(*m_memapi, kFaderGroupShortNameTableId, entry));
      name->setReadOnly(true);
    }
  }
}

// First shows the common controls, then hides those the channel lacks. Showing them first matters
// because the strip is reused, and a control hidden on one layer would otherwise stay hidden on
// the next.
void ChannelStrip::setShowHide()
{
  if (!serverValid(m_memapi))
    return;
  const int c = m_channelCalc;
  auto show = [this](const char* name, bool visible) {
    if (QWidget* w = child(name))
      w->setVisible(visible);
  };
  show("display_common", c >= 0 && c <= ConsoleChannel::kLastInput);
  for (const char* name : {"solo", "select", "fader", "meter", "w_auto", "fader_display"})
    show(name, true);
  if (c <= kLastConsoleChannel)
    return;
  show("meter", false);
  if (c >= kPastChannels) {
    for (const char* name : {"solo", "select", "fader", "w_auto", "fader_display"})
      show(name, false);
  } else if (c < kFirstInGroupMaster) {
    show("solo", false);
    show("w_auto", false);
    // On a remote layer, fader and select key are usable with the user-defined target only.
    // Assigned positions of the user-assignable layer do not come here if they resolved to a
    // console channel.
    if (remoteTarget() != kUserDefinedTarget)
      for (const char* name : {"select", "fader", "fader_display"})
        show(name, false);
  } else {
    // Group masters keep solo, automation and fader, but cannot be selected.
    show("select", false);
  }
}

// Chooses which of the two ON keys is visible; at most one of them is. The gray one shows that the
// channel gives no sound although its switch may be on.
void ChannelStrip::handle_soloStatusChanged()
{
  QWidget* on = child("on");
  QWidget* gray = child("onGray");
  if (!on || !gray)
    return;
  const int c = m_channelCalc;
  // A DSP-on value the model does not hold for the channel counts as on.
  const bool dspOn = !m_dspOnNotifier || !m_dspOnNotifier->memAPIReady() || m_dspOnNotifier->getValue() != 0;
  bool grayShown = false;
  if (c >= 0 && c <= ConsoleChannel::kLastInput) {
    const int status = valueOf(m_soloStatusNotifier);
    const int inOut = valueOf(m_soloInOutGlobalNotifier);
    // An input is muted by solo when solo is active in mode 0 or 3 and the channel is neither
    // soloed nor solo safe. With status 1, mode 0 and both channel values 0 the gray key shows;
    // setting solo safe to 1 brings back the normal key, provided the DSP is on.
    const bool soloMuted = status == 1 && (inOut == 0 || inOut == 3) && valueOf(m_soloTotalOnNotifier) == 0 &&
                           valueOf(m_soloSafeNotifier) == 0;
    grayShown = !dspOn || soloMuted;
  } else if (c >= kPastChannels) {
    on->setVisible(false);
    gray->setVisible(false);
    return;
  } else if (c >= kFirstRemote && c < kFirstInGroupMaster) {
    // A remote channel has no gray state: its normal key is shown for the user-defined target and
    // hidden for the others.
    const bool shown = remoteTarget() == kUserDefinedTarget;
    on->setVisible(shown);
    gray->setVisible(false);
    return;
  } else {
    grayShown = !dspOn;
  }
  on->setVisible(!grayShown);
  gray->setVisible(grayShown);
}

// Switches an input between pan dial and surround panner. Both write into the same text display,
// so the connection of the one being hidden is removed; otherwise its changes would overwrite the
// text of the visible one. Channels that are not inputs show neither.
void ChannelStrip::setSurroundShown(bool shown)
{
  m_surroundShown = shown;
  auto* pan = child<CDial>("pan");
  QWidget* frame = child("surroundFrame");
  QWidget* lfe = child("layer_surroundLFE");
  QWidget* common = child("display_common");
  if (!pan || !frame || !lfe || !common)
    return;
  if (m_channelCalc > ConsoleChannel::kLastInput) {
    pan->hide();
    frame->hide();
    return;
  }
  if (shown) {
    // These widgets are held as plain QWidget pointers, so signal and slot are given by name. The
    // unique flag matters because this runs on every rebuild.
    connect(lfe, SIGNAL(textualValueChange(QString)), common, SLOT(setText(QString)), Qt::UniqueConnection);
    frame->show();
    lfe->setVisible(valueOf(m_surroundModeNotifier) > 1);
    pan->hide();
    disconnect(pan, SIGNAL(textualValueChange(QString)), common, SLOT(setText(QString)));
  } else {
    connect(pan, SIGNAL(textualValueChange(QString)), common, SLOT(setText(QString)), Qt::UniqueConnection);
    pan->show();
    pan->emitValueChanges(false);
    frame->hide();
    disconnect(lfe, SIGNAL(textualValueChange(QString)), common, SLOT(setText(QString)));
  }
}

void ChannelStrip::handle_surroundModeChanged()
{
  setSurroundShown(surroundModeActive());
}

void ChannelStrip::handle_sampleFreqChanged(int)
{
  if (auto* slider = child<CTextSlider>("delayTextSlider"))
    slider->reloadMemoryAPIValues();
}

// Registers the sections from top to bottom. This order is the stacking order in updateLayers, and
// the order of the collapsible ones fixes their indices and mask bits. The AUX sections must stay
// the last collapsible ones, because updateLayers counts them from the end.
void ChannelStrip::setStripType(int type)
{
  // The sections are registered once: a second call adds nothing.
  if (!m_uiLayers.isEmpty())
    return;
  m_stripType = type;
  setUILayer(child("HiLight"), false);
  for (const char* name : {"Source", "Routing", "Phase", "Insert", "Gate", "Comp", "EQ", "Delay"})
    setUILayer(child(name), true);
  setUILayer(child("Ch_ID"), false);
  setUILayer(child("AuxTxt"), false);
  setUILayer(child("AUX1_4"), true);
  setUILayer(child("AUX5_8"), true);
  if (type == 0)
    setUILayer(child("AUX9_12"), true);
  else if (QWidget* aux = child("AUX9_12"))
    aux->hide();
  setUILayer(child("Fader"), false);
}

void ChannelStrip::setUILayer(QWidget* layer, bool collapsible)
{
  if (!layer)
    return;
  m_uiLayers.append(layer);
  if (collapsible) {
    // The mask is taken before the section is appended, so the bit number equals its index: Source
    // gets bit 0 and Routing bit 1. The bits live in an unsigned int, which limits the collapsible
    // sections to its width.
    m_layerMasks.append(1u << m_collapsibleLayers.size());
    m_collapsibleLayers.append(layer);
  }
}

int ChannelStrip::getNumLayers()
{
  return int(m_collapsibleLayers.size());
}

QString ChannelStrip::GetLayerName(unsigned int i)
{
  if (i >= unsigned(m_collapsibleLayers.size()))
    return QString();
  return m_collapsibleLayers.at(int(i))->objectName();
}

bool ChannelStrip::isLayerHidden(unsigned int i)
{
  if (i >= unsigned(m_layerMasks.size()))
    return false;
  return (m_state & m_layerMasks.at(int(i))) != 0;
}

// Changes the bit and nothing on the screen; updateLayers has to follow, as in collapseLayer.
// Indices out of range are ignored.
void ChannelStrip::Hide(int layer, bool tf)
{
  if (layer < 0 || layer >= m_layerMasks.size())
    return;
  if (tf)
    m_state |= m_layerMasks.at(layer);
  else
    m_state &= ~m_layerMasks.at(layer);
}

void ChannelStrip::collapseLayer(int layer, bool collapse)
{
  Hide(layer, collapse);
  updateLayers();
}

void ChannelStrip::setState(unsigned int state)
{
  if (state == m_state)
    return;
  m_state = state;
  updateLayers();
}

// Moves the sections that are not collapsed below one another without gaps, then fits the group
// and the scroll area to the height. Visibility is applied last, through showAll, on both ways
// out.
void ChannelStrip::updateLayers()
{
  QWidget* auxText = child("AuxTxt");
  const int n = int(m_collapsibleLayers.size());
  // The AUX heading disappears when all AUX sections are collapsed: three for strip type 0, two
  // for the others. With eight sections before them, type 0 tests indices 8 to 10, which are the
  // bits of mask 0x700.
  const int auxCount = m_stripType == 0 ? 3 : 2;
  bool allAuxHidden = n >= auxCount;
  for (int i = n - auxCount; i < n && allAuxHidden; ++i)
    allAuxHidden = i >= 0 && isLayerHidden(unsigned(i));
  m_auxHidden = allAuxHidden;
  QPoint at(0, 0);
  for (QWidget* section : m_uiLayers) {
    // Sections that cannot collapse give -1 and are stacked without a test of the mask.
    const int k = int(m_collapsibleLayers.indexOf(section));
    if (k >= 0 && isLayerHidden(unsigned(k)))
      continue;
    if (section == auxText && m_auxHidden)
      continue;
    section->move(at);
    at.ry() += section->height();
  }
  m_stackedHeight = at.y();
  QWidget* whole = child("wholeStrip");
  QAbstractScrollArea* scroll = nullptr;
  for (QWidget* w = parentWidget(); w && !scroll; w = w->parentWidget())
    scroll = qobject_cast<QAbstractScrollArea*>(w);
  SYS_ASSERT_IN(NS_AssertSources::kChannelStrip, scroll, "scrollParent");
  // The strips of a group are updated one after another. The first to arrive sizes the scroll
  // area, and the others find the height already right and skip the resizing. For a stack of 900
  // the area's maximum height is 904.
  if (scroll && scroll->maximumHeight() == m_stackedHeight + 4) {
    showAll();
    return;
  }
  if (!m_channelGroup)
    for (QWidget* w = parentWidget(); w && !m_channelGroup; w = w->parentWidget())
      if (w->objectName() == QLatin1String(kGroupName))
        m_channelGroup = w;
  if (m_channelGroup && scroll && whole) {
    // The group is made wide enough for kPositions strips side by side, whichever strip does the
    // sizing.
    const QSize group(kPositions * whole->width(), m_stackedHeight);
    m_channelGroup->setFixedSize(group);
    scroll->setMaximumSize(group + QSize(4, 4));
    scroll->resize(group + QSize(4, 4));
  }
  showAll();
}

void ChannelStrip::showAll()
{
  for (int i = 0; i < m_collapsibleLayers.size(); ++i)
    m_collapsibleLayers.at(i)->setVisible(!isLayerHidden(unsigned(i)));
  if (QWidget* auxText = child("AuxTxt"))
    auxText->setVisible(!m_auxHidden);
}

// The strip shows the short name and ignores reports of the long one. An equal text is not set
// again, so the editor is left undisturbed when its own edit comes back.
void ChannelStrip::chName_bridge(bool bShort, const QString& v)
{
  if (!bShort)
    return;
  if (auto* editor = child<CNameEditor>("chName_display"); editor && editor->text() != v)
    editor->setText(v);
}

// Writes the name only if the user changed it, then hands the focus to the strip so that further
// keys do not go into the name.
void ChannelStrip::handle_fixNameEdit()
{
  auto* editor = child<CNameEditor>("chName_display");
  if (!m_channelNameObserver || !editor)
    return;
  if (editor->isModified())
    m_channelNameObserver->setShortName(editor->text());
  if (editor->hasFocus()) {
    editor->clearFocus();
    setFocus();
  }
}

void ChannelStrip::handle_abortNameEdit()
{
  auto* editor = child<CNameEditor>("chName_display");
  if (!m_channelNameObserver || !editor)
    return;
  if (editor->isModified()) {
    // The focus leaving the editor accepts an edit: the thrown-away text must not count.
    editor->setModified(false);
    m_channelNameObserver->process(nullptr, 0, 0);
  }
  // Giving up the focus can bring up handle_fixNameEdit; with the modified flag already cleared it
  // writes nothing.
  if (editor->hasFocus()) {
    editor->clearFocus();
    setFocus();
  }
}

// Remote channels, group masters and empty positions lie above kLastConsoleChannel, so a double
// click there selects nothing.
void ChannelStrip::openSelectedChannel(int channel)
{
  if (m_memapi && channel >= 0 && channel <= kLastConsoleChannel)
    m_memapi->editor_selectedChannel_helper2(channel);
}

bool ChannelStrip::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() == QEvent::MouseButtonDblClick && watched == child("chIndex_display")) {
    auto* me = dynamic_cast<QMouseEvent*>(event);
    if (SYS_ASSERT_IN(NS_AssertSources::kChannelStrip, me, "me"))
      openSelectedChannel(m_channelCalc);
  }
  // The double click is not swallowed: the label still receives it after the channel has been
  // opened.
  return QWidget::eventFilter(watched, event);
}

void ChannelStrip::mouseDoubleClickEvent(QMouseEvent* event)
{
  QWidget::mouseDoubleClickEvent(event);
  // Takes the channel from the fader's present binding, not from m_channelCalc, and turns the
  // binding channel back into a console channel before the range check.
  if (auto* fader = dynamic_cast<TMemProxy*>(child("fader")); fader && m_memapi)
    openSelectedChannel(TServerValues::consoleChannelOfBinding(fader->mem_absCh()));
}
