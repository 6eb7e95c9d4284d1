/*
 * Shows the meter pages behind a row of tabs and keeps the meters bound to the right server
 * values. The constructor builds the widgets from the form table, and postInitialize later binds
 * them to a server once and creates notifiers for the input and master meter modes and for the
 * pair mode of two channel blocks. A mode change gives the meters of one frame a new address,
 * while a pair change gives those of one block a new channel; both disconnect a meter before
 * binding it again. m_memapi must be set before either kind of change can run.
 */
#include "forms/BRASK9KMeterWindow.h"

#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/support/AssertSources.h"
#include "KernelLayer/support/PanelFonts.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CMeter.h"
#include "Widgets/CPixmapSwitcher.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "forms/FormBuilder.h"
#include "forms/NS_MeterCommon.h"
#include "forms/data/MeterWindowForm.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QFrame>
#include <QStackedWidget>

namespace {

// Searches the whole widget tree below w; the result is null unless both the object name and the
// class match.
template <class T>
T* childOf(const QWidget* w, const char* name)
{
  return w->findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

BRASK9KMeterWindow::BRASK9KMeterWindow(QWidget* parent, const char* name, WFlags) : QWidget(parent)
{
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("BRASK9KMeterWindow"));
  QFont f = NS_PanelFonts::panelFont("Mixorra Dot Font 1");
  f.setPointSize(8);
  setFont(f);
  using namespace NS_MeterWindowForm;
  // The results of building and of applying the properties are added up here, so that one
  // checkBuilt call covers both.
  NS_FormBuilder::TFormResult built;
  const NS_FormBuilder::TChildren children = NS_FormBuilder::build(this, kChildren, kChildCount, built);
  built += NS_FormBuilder::applyProperties(children, kProperties, kPropertyCount);
  tabSwitcher = childOf<CPixmapSwitcher>(this, "tabSwitcher");
  meterWidgetStack = childOf<QStackedWidget>(this, "meterWidgetStack");
  input_meter_frame = childOf<QFrame>(this, "input_meter_frame");
  master_meter_frame = childOf<QFrame>(this, "master_meter_frame");
  meter_01 = childOf<CMeter>(this, "meter_01");
  meter_25 = childOf<CMeter>(this, "meter_25");
  meter_stereo_l = childOf<CMeter>(this, "meter_stereo_l");
  meter_stereo_r = childOf<CMeter>(this, "meter_stereo_r");
  stereo_meterL = childOf<CMeter>(this, "stereo_meterL");
  stereo_meterR = childOf<CMeter>(this, "stereo_meterR");
  if (tabSwitcher)
    tabSwitcher->setTabArea(QRect(kTabArea.x, kTabArea.y, kTabArea.width, kTabArea.height));
  NS_FormBuilder::checkBuilt("BRASK9KMeterWindow", built);
  languageChange();
  // The window holds the meter pages whole: they run from below the tabs (41) for 564 pixels.
  resize(QSize(423, 605).expandedTo(minimumSizeHint()));
  // The two connections form a loop between window and switcher; tabChanged ends it by ignoring
  // the tab that is already current.
  if (tabSwitcher) {
    connect(tabSwitcher, &CPixmapSwitcher::indexChanged, this, &BRASK9KMeterWindow::tabChanged);
    connect(this, &BRASK9KMeterWindow::changeTab, tabSwitcher, &CPixmapSwitcher::setCurrentImage);
  }
  init();
}

BRASK9KMeterWindow::~BRASK9KMeterWindow() = default;

void BRASK9KMeterWindow::init()
{
  // No tab is current yet, so a first change to tab 0 is not taken for a repeat.
  m_currentTab = -1;
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setAttribute(Qt::WA_StaticContents);
  // Freezes the size set by the constructor, so init has to follow the resize.
  setFixedSize(size());
  m_tabPages.clear();
  // The list order is the tab order, and m_tabPages maps a tab number to its index in the stack:
  // tab 2 opens WPageEffect1_8 wherever that page sits. A page that is not found is stored as -1,
  // which keeps the later tabs in step.
  for (const char* page : {"WPageInputCH", "WPageMaster", "WPageEffect1_8", "WPageEffect1_2", "WPageStereo"}) {
    QWidget* w = childOf<QWidget>(this, page);
    m_tabPages.append(meterWidgetStack && w ? meterWidgetStack->indexOf(w) : -1);
  }
  // 0 means unpaired, so a first reported pair mode of 0 rebinds nothing.
  m_blockPairMode[0] = 0;
  m_blockPairMode[1] = 0;
}

void BRASK9KMeterWindow::languageChange()
{
  setWindowTitle(tr("Meter"));
  // The map made while building was local to the constructor, so the children are collected again
  // by object name.
  NS_FormBuilder::TChildren children;
  for (QWidget* w : findChildren<QWidget*>())
    children.insert(w->objectName(), w);
  NS_FormBuilder::checkBuilt("BRASK9KMeterWindow",
                             NS_FormBuilder::languageChange(children, NS_MeterWindowForm::kChildren,
                                                            NS_MeterWindowForm::kChildCount, "BRASK9KMeterWindow"));
}

void BRASK9KMeterWindow::tabChanged(int newTab)
{
  if (newTab == m_currentTab || newTab < 0 || newTab >= int(m_tabPages.size()))
    return;
  // Stored before the signal goes out: if the switcher answers changeTab with indexChanged, the
  // check above stops the recursion.
  m_currentTab = newTab;
  if (meterWidgetStack)
    meterWidgetStack->setCurrentIndex(m_tabPages.at(newTab));
  emit changeTab(m_currentTab);
}

// Returns a notifier with its address and channel set but no handler connected; on null the
// callers skip both the first update and the connection.
CSimpleNotifier* BRASK9KMeterWindow::makeNotifier(TMemAPIBasic& server, const char* address, int channel)
{
  auto* notifier = new CSimpleNotifier(this, nullptr);
  if (!SYS_ASSERT_IN(NS_AssertSources::kMeterWindow, notifier, "notifier"))
    return nullptr;
  notifier->setNamedAddress(QString::fromLatin1(address));
  serverValues(server).assignServerChannel(notifier, channel);
  return notifier;
}

void BRASK9KMeterWindow::postInitialize(TMemAPIBasic& server)
{
  // m_memapi doubles as the mark of a bound window, so a second call adds no further notifiers. An
  // invalid server leaves it unset, and a later call can still bind.
  if (m_memapi || !serverValues(server).valid())
    return;
  NS_MeterCommon::postInitialize(*this, server);
  bindPageRows(server);
  // Has to precede the handler calls below, because meterModeChange and pairChannelChange return
  // early without a server.
  m_memapi = &server;
  // Each handler sees the current value before its notifier is connected.
  if (CSimpleNotifier* n = makeNotifier(server, "00kSetupMeterSetup/kMeterSetupModeInput", 0)) {
    handle_meterModeInputChange(n->getValue());
    connect(n, &CSimpleNotifier::valueChanged, this, &BRASK9KMeterWindow::handle_meterModeInputChange);
  }
  if (CSimpleNotifier* n = makeNotifier(server, "00kSetupMeterSetup/kMeterSetupModeMaster", 0)) {
    handle_meterModeMasterChange(n->getValue());
    connect(n, &CSimpleNotifier::valueChanged, this, &BRASK9KMeterWindow::handle_meterModeMasterChange);
  }
  for (int block = 0; block < 2; ++block) {
    const char* address = block == 0 ? "00kScenePairMode/kPairMode" : "01kScenePairMode/kPairMode";
    // The block number is also the notifier's channel, from which handle_pairModeChange tells the
    // two blocks apart. valueChangedObj is used because it passes the notifier along.
    if (CSimpleNotifier* n = makeNotifier(server, address, block)) {
      handle_pairModeChange(n->getValue(), n);
      connect(n, &CSimpleNotifier::valueChangedObj, this, &BRASK9KMeterWindow::handle_pairModeChange);
    }
  }
}

void BRASK9KMeterWindow::bindPageRows(TMemAPIBasic& server)
{
  using namespace NS_MeterWindowForm;
  for (int i = 0; i < kMasterRowCount; ++i) {
    const TMeterRow& row = kMasterRows[i];
    CMeter* placeholder = childOf<CMeter>(this, row.placeholder);
    // Rows with an even pitch use the input helper although they sit in the master frame; the
    // others need the group as well.
    if (row.evenPitch)
      NS_MeterCommon::input_helper(master_meter_frame, server, placeholder, row.first, row.count);
    else
      NS_MeterCommon::master_helper(master_meter_frame, server, placeholder, row.first, row.count, row.group);
  }
  for (const char* name : kUnmeteredSlots)
    NS_MeterCommon::leaveUnbound(childOf<CMeter>(this, name));
  for (const TEffectColumn& column : kEffectColumns)
    NS_MeterCommon::bindMeter(server, childOf<CMeter>(this, column.meter), column.unit);
}

// Modes 1 and 2 share the GR picture, since both show gain reduction; only the meter address tells
// them apart.
void BRASK9KMeterWindow::handle_meterModeInputChange(int value)
{
  meterModeChange(input_meter_frame, value);
  QString picture =
      value != 0 ? QStringLiteral("MeterBRASK9KInputCHGR.png") : QStringLiteral("MeterBRASK9KInputCH.png");
  if (input_meter_frame)
    CWidgetPaintBase::setBackgroundPicture(input_meter_frame, NS_Utilities::loadPixmap(picture));
}

void BRASK9KMeterWindow::handle_meterModeMasterChange(int value)
{
  meterModeChange(master_meter_frame, value);
  QString picture = value != 0 ? QStringLiteral("MeterBRASK9KMasterGR.png") : QStringLiteral("MeterBRASK9KMaster.png");
  if (master_meter_frame)
    CWidgetPaintBase::setBackgroundPicture(master_meter_frame, NS_Utilities::loadPixmap(picture));
}

void BRASK9KMeterWindow::meterModeChange(QWidget* context, int mode)
{
  if (!SYS_ASSERT_IN(NS_AssertSources::kMeterWindow, context, "context") ||
      !SYS_ASSERT_IN(NS_AssertSources::kMeterWindow, m_memapi, "m_memapi"))
    return;
  using namespace NS_MeterWindowForm;
  // Level is the default for mode 0 and for values other than 1 and 2.
  const char* address = kLevelAddress;
  bool reduction = false;
  if (mode == 1) {
    address = kCompGRAddress;
    reduction = true;
  } else if (mode == 2) {
    address = kGateGRAddress;
    reduction = true;
  }
  for (CMeter* meter : context->findChildren<CMeter*>()) {
    if (!SYS_ASSERT_IN(NS_AssertSources::kMeterWindow, meter, "meter"))
      continue;
    // Taken before the disconnect and passed to bindMeter afterwards: the mode changes what a
    // meter shows, not the channel number it is bound with.
    const int channel = NS_MeterCommon::meterChannel(meter);
    meter->disconnectMemAPI();
    meter->setNamedAddress(QString::fromLatin1(address));
    meter->setReductionMode(reduction);
    NS_MeterCommon::bindMeter(*m_memapi, meter, channel);
  }
}

void BRASK9KMeterWindow::handle_pairModeChange(int value, CSimpleNotifier* self)
{
  if (!SYS_ASSERT_IN(NS_AssertSources::kMeterWindow, self, "self"))
    return;
  // The result is not used: another value is reported but still handled, and counts as paired when
  // it is not 0.
  SYS_ASSERT_IN(NS_AssertSources::kMeterWindow, value == 0 || value == 1, "(value == 0)||( value == 1 )");
  const int block = self->mem_channel();
  if (block != 0 && block != 1)
    return;
  // Skips the rebinding when the block already has this mode.
  if (m_blockPairMode[block] == value)
    return;
  // The range is half open: block 0 covers 0 up to but not including kBlockChannels, and block 1
  // starts exactly there, so no channel belongs to both.
  pairChannelChange(input_meter_frame, quint16(block * kBlockChannels),
                    quint16(block * kBlockChannels + kBlockChannels), value != 0);
  // Stored only after the meters are rebound, so the check above compares with the mode last
  // applied.
  m_blockPairMode[block] = value;
}

// Rebinds only the meters whose channel lies from first up to, but not including, end. Address and
// reduction mode stay as meterModeChange left them.
void BRASK9KMeterWindow::pairChannelChange(QWidget* context, unsigned short first, unsigned short end, bool mode)
{
  if (!SYS_ASSERT_IN(NS_AssertSources::kMeterWindow, context, "context") ||
      !SYS_ASSERT_IN(NS_AssertSources::kMeterWindow, m_memapi, "m_memapi"))
    return;
  for (CMeter* meter : context->findChildren<CMeter*>()) {
    if (!SYS_ASSERT_IN(NS_AssertSources::kMeterWindow, meter, "meter"))
      continue;
    const int channel = NS_MeterCommon::meterChannel(meter);
    if (channel < first || channel >= end)
      continue;
    meter->disconnectMemAPI();
    // The translation also runs when mode is false, so unpairing takes the same path as pairing.
    NS_MeterCommon::bindMeter(*m_memapi, meter, serverValues(m_memapi)->translatePairCh(channel, mode, 1, 1));
  }
}
