/*
 * Builds and runs the effect editor window: its widgets come from a table, and a rebuild points
 * them at one effect unit's parameters on the memory server. The constructor creates, names and
 * wires the children; the first buildUI finds the server through one of them and connects the
 * notifiers. Later changes of unit, type, utility or add-on state lead back to buildUI, which
 * reads the unit's status before filling title, dials and meters. A build can set off another from
 * inside its bindings, so m_buildGeneration tells an overtaken build to stop. The main window
 * follows the server's selected unit, while a slave window keeps its own.
 */
#include "forms/genericEditor.h"

#include "KernelLayer/EffectDisp/fx_adrcnv.h"
#include "KernelLayer/EffectDisp/fx_library.h"
#include "KernelLayer/proxies/NameObserver.h"
#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/support/PanelFonts.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CDial.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CMeter.h"
#include "Widgets/CNameEditor.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CRadioButton.h"
#include "Widgets/CSurround.h"
#include "Widgets/CToggleControl.h"
#include "Widgets/StateDisplayWidget.h"
#include "Widgets/base/CWidgetPaintBase.h"
#include "forms/FormBuilder.h"
#include "forms/data/GenericEditorForm.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>

namespace {
constexpr const char* kWindowFontFamily = "Mixorra Dot Font 1";
constexpr int kWindowFontSize = 8;
constexpr int kWidth = 802;
constexpr int kHeight = 452;

// Parameters of the effect unit (element kEffect, channel = unit) and the others the window reads.

qint64 monotonicMilliseconds()
{
  // Shared by all callers and started on the first call, so values count from that moment and are
  // only good for differences. The clock is monotonic: setting the system time does not disturb
  // them.
  static QElapsedTimer clock;
  if (!clock.isValid())
    clock.start();
  return clock.elapsed();
}

}  // namespace

// Finds the parameter address behind a display position and, if offset is given, how the position
// shares a parameter or a dial place with another. A parameter shown at positions 5 and 6 gives +1
// for position 5 and -1 for position 6. A parameter with one position gives +1 if the parameter
// after it maps to the same position, otherwise 0.
int cnvFxDispToAdrOfs(unsigned char type, unsigned char position, FX_MEMAPI_ADR* address, int* offset)
{
  if (!SYS_ASSERT(address, "Addr"))
    return 0;
  // Only 1 counts as success. On any other result offset is left unwritten, so the caller has to
  // preset it.
  const quint32 r = fx_cnvDispToAdrOfs(type, position, address);
  if (r == 1 && offset) {
    int mark = 0;
    // The lookups work on a copy because the parameter number may be stepped on below; the
    // caller's address must keep the first parameter.
    FX_MEMAPI_ADR copy = *address;
    FX_ADR2POS pos{};
    if (fx_cnvAdrToDispPos(type, &copy, &pos) == 1) {
      // 255 marks a parameter without a second position. Only then is the next parameter checked
      // for landing on the same position.
      if (pos.pos2 == 255) {
        ++copy.param;
        FX_ADR2POS next{};
        if (fx_cnvAdrToDispPos(type, &copy, &next) == 1 && next.pos == position)
          mark = 1;
      } else if (position == pos.pos) {
        mark = 1;
      } else if (position == pos.pos2) {
        // The second of the two positions of one parameter gets the opposite sign, which is how
        // the two dials are told apart.
        mark = -1;
      }
    }
    *offset = mark;
  }
  return int(r);
}

// Searches the whole tree below the window by object name and type. A name that is absent, or that
// belongs to a widget of another type, gives null without any report.
template <class T>
T* genericEditor::child(const char* name) const
{
  return findChild<T*>(QString::fromLatin1(name));
}

// The order matters: children are built first, then the member pointers are looked up, texts are
// set, connections are made, and init comes last because it uses the pointers without testing
// them. The clock is passed in as a function pointer.
genericEditor::genericEditor(QWidget* parent, const char* name, WFlags)
    : CEffectUnitWindow(parent), m_tapClock(&monotonicMilliseconds)
{
  setObjectName(QString::fromLatin1(name ? name : "genericEditor"));
  // Minimum and maximum are the same, so the resize further down ends at 802 by 452 even if
  // minimumSizeHint asks for more.
  setMinimumSize(kWidth, kHeight);
  setMaximumSize(kWidth, kHeight);
  CWidgetPaintBase::setBackgroundPicture(this, [] {
    QString n = QStringLiteral("15000_EE_0.png");
    return NS_Utilities::loadPixmap(n);
  }());
  QFont f = NS_PanelFonts::panelFont(kWindowFontFamily, font());
  f.setPointSize(kWindowFontSize);
  setFont(f);

  using namespace NS_GenericEditorForm;
  NS_FormBuilder::TFormResult built;
  // The map of children is kept because connectAll needs it to find the two ends of each
  // connection by name.
  const NS_FormBuilder::TChildren children = NS_FormBuilder::build(this, kChildren, kChildCount, built);
  takeChildPointers();
  // The blank lies over the right half of the CLEAN button and nothing ever shows it for a reason:
  // hidden, the button reads whole.
  if (tempoTapBlank_2)
    tempoTapBlank_2->hide();
  languageChange();
  resize(QSize(kWidth, kHeight).expandedTo(minimumSizeHint()));
  setAttribute(Qt::WA_WState_Polished, false);
  // The result is added to that of build, so the check that follows covers both creation and
  // connections in one go.
  built += NS_FormBuilder::connectAll(this, children, kConnections, kConnectionCount);
  NS_FormBuilder::checkBuilt("genericEditor", built);
  init();
}

// Has to run after NS_FormBuilder::build has created the children and before any code that uses a
// member. The strings must equal the object names in the form table; a misspelt one leaves its
// member null, and init, hideAll and the build methods would then mostly fail on first use.
void genericEditor::takeChildPointers()
{
  soloGroup = child<QFrame>("soloGroup");
  lowToggle = child<CToggleControl>("lowToggle");
  midToggle = child<CToggleControl>("midToggle");
  highToggle = child<CToggleControl>("highToggle");
  rightDialBank = child<QFrame>("rightDialBank");
  dialGroup_17 = child<QFrame>("dialGroup_17");
  textLabel_17 = child<QLabel>("textLabel_17");
  valueLabel_17 = child<CLabelDisplay>("valueLabel_17");
  cDial1_2 = child<CDial>("cDial1_2");
  dialGroup_18 = child<QFrame>("dialGroup_18");
  textLabel_18 = child<QLabel>("textLabel_18");
  valueLabel_18 = child<CLabelDisplay>("valueLabel_18");
  cDial1_3_2 = child<CDial>("cDial1_3_2");
  dialGroup_19 = child<QFrame>("dialGroup_19");
  textLabel_19 = child<QLabel>("textLabel_19");
  valueLabel_19 = child<CLabelDisplay>("valueLabel_19");
  cDial1_5_2 = child<CDial>("cDial1_5_2");
  dialGroup_20 = child<QFrame>("dialGroup_20");
  textLabel_20 = child<QLabel>("textLabel_20");
  valueLabel_20 = child<CLabelDisplay>("valueLabel_20");
  cDial1_6_2 = child<CDial>("cDial1_6_2");
  dialGroup_21 = child<QFrame>("dialGroup_21");
  textLabel_21 = child<QLabel>("textLabel_21");
  valueLabel_21 = child<CLabelDisplay>("valueLabel_21");
  cDial1_7_2 = child<CDial>("cDial1_7_2");
  dialGroup_22 = child<QFrame>("dialGroup_22");
  textLabel_22 = child<QLabel>("textLabel_22");
  valueLabel_22 = child<CLabelDisplay>("valueLabel_22");
  cDial1_8_2 = child<CDial>("cDial1_8_2");
  dialGroup_23 = child<QFrame>("dialGroup_23");
  textLabel_23 = child<QLabel>("textLabel_23");
  valueLabel_23 = child<CLabelDisplay>("valueLabel_23");
  cDial1_9_2 = child<CDial>("cDial1_9_2");
  dialGroup_24 = child<QFrame>("dialGroup_24");
  textLabel_24 = child<QLabel>("textLabel_24");
  valueLabel_24 = child<CLabelDisplay>("valueLabel_24");
  cDial1_10_2 = child<CDial>("cDial1_10_2");
  dialGroup_25 = child<QFrame>("dialGroup_25");
  textLabel_25 = child<QLabel>("textLabel_25");
  valueLabel_25 = child<CLabelDisplay>("valueLabel_25");
  cDial1_11_2 = child<CDial>("cDial1_11_2");
  dialGroup_26 = child<QFrame>("dialGroup_26");
  textLabel_26 = child<QLabel>("textLabel_26");
  valueLabel_26 = child<CLabelDisplay>("valueLabel_26");
  cDial1_12_2 = child<CDial>("cDial1_12_2");
  dialGroup_27 = child<QFrame>("dialGroup_27");
  textLabel_27 = child<QLabel>("textLabel_27");
  valueLabel_27 = child<CLabelDisplay>("valueLabel_27");
  cDial1_13_2 = child<CDial>("cDial1_13_2");
  dialGroup_28 = child<QFrame>("dialGroup_28");
  textLabel_28 = child<QLabel>("textLabel_28");
  valueLabel_28 = child<CLabelDisplay>("valueLabel_28");
  cDial1_14_2 = child<CDial>("cDial1_14_2");
  dialGroup_29 = child<QFrame>("dialGroup_29");
  textLabel_29 = child<QLabel>("textLabel_29");
  valueLabel_29 = child<CLabelDisplay>("valueLabel_29");
  cDial1_15_2 = child<CDial>("cDial1_15_2");
  dialGroup_30 = child<QFrame>("dialGroup_30");
  textLabel_30 = child<QLabel>("textLabel_30");
  valueLabel_30 = child<CLabelDisplay>("valueLabel_30");
  cDial1_16_2 = child<CDial>("cDial1_16_2");
  dialGroup_31 = child<QFrame>("dialGroup_31");
  textLabel_31 = child<QLabel>("textLabel_31");
  valueLabel_31 = child<CLabelDisplay>("valueLabel_31");
  cDial1_17_2 = child<CDial>("cDial1_17_2");
  dialGroup_32 = child<QFrame>("dialGroup_32");
  textLabel_32 = child<QLabel>("textLabel_32");
  valueLabel_32 = child<CLabelDisplay>("valueLabel_32");
  cDial1_18_2 = child<CDial>("cDial1_18_2");
  leftDialBank = child<QFrame>("leftDialBank");
  dialGroup_1 = child<QFrame>("dialGroup_1");
  textLabel_1 = child<QLabel>("textLabel_1");
  valueLabel_1 = child<CLabelDisplay>("valueLabel_1");
  cDial1 = child<CDial>("cDial1");
  dialGroup_2 = child<QFrame>("dialGroup_2");
  textLabel_2 = child<QLabel>("textLabel_2");
  valueLabel_2 = child<CLabelDisplay>("valueLabel_2");
  cDial1_3 = child<CDial>("cDial1_3");
  dialGroup_3 = child<QFrame>("dialGroup_3");
  textLabel_3 = child<QLabel>("textLabel_3");
  valueLabel_3 = child<CLabelDisplay>("valueLabel_3");
  cDial1_5 = child<CDial>("cDial1_5");
  dialGroup_4 = child<QFrame>("dialGroup_4");
  textLabel_4 = child<QLabel>("textLabel_4");
  valueLabel_4 = child<CLabelDisplay>("valueLabel_4");
  cDial1_6 = child<CDial>("cDial1_6");
  dialGroup_5 = child<QFrame>("dialGroup_5");
  textLabel_5 = child<QLabel>("textLabel_5");
  valueLabel_5 = child<CLabelDisplay>("valueLabel_5");
  cDial1_7 = child<CDial>("cDial1_7");
  dialGroup_6 = child<QFrame>("dialGroup_6");
  textLabel_6 = child<QLabel>("textLabel_6");
  valueLabel_6 = child<CLabelDisplay>("valueLabel_6");
  cDial1_8 = child<CDial>("cDial1_8");
  dialGroup_7 = child<QFrame>("dialGroup_7");
  textLabel_7 = child<QLabel>("textLabel_7");
  valueLabel_7 = child<CLabelDisplay>("valueLabel_7");
  cDial1_9 = child<CDial>("cDial1_9");
  dialGroup_8 = child<QFrame>("dialGroup_8");
  textLabel_8 = child<QLabel>("textLabel_8");
  valueLabel_8 = child<CLabelDisplay>("valueLabel_8");
  cDial1_10 = child<CDial>("cDial1_10");
  dialGroup_9 = child<QFrame>("dialGroup_9");
  textLabel_9 = child<QLabel>("textLabel_9");
  valueLabel_9 = child<CLabelDisplay>("valueLabel_9");
  cDial1_11 = child<CDial>("cDial1_11");
  dialGroup_10 = child<QFrame>("dialGroup_10");
  textLabel_10 = child<QLabel>("textLabel_10");
  valueLabel_10 = child<CLabelDisplay>("valueLabel_10");
  cDial1_12 = child<CDial>("cDial1_12");
  dialGroup_11 = child<QFrame>("dialGroup_11");
  textLabel_11 = child<QLabel>("textLabel_11");
  valueLabel_11 = child<CLabelDisplay>("valueLabel_11");
  cDial1_13 = child<CDial>("cDial1_13");
  dialGroup_12 = child<QFrame>("dialGroup_12");
  textLabel_12 = child<QLabel>("textLabel_12");
  valueLabel_12 = child<CLabelDisplay>("valueLabel_12");
  cDial1_14 = child<CDial>("cDial1_14");
  dialGroup_13 = child<QFrame>("dialGroup_13");
  textLabel_13 = child<QLabel>("textLabel_13");
  valueLabel_13 = child<CLabelDisplay>("valueLabel_13");
  cDial1_15 = child<CDial>("cDial1_15");
  dialGroup_14 = child<QFrame>("dialGroup_14");
  textLabel_14 = child<QLabel>("textLabel_14");
  valueLabel_14 = child<CLabelDisplay>("valueLabel_14");
  cDial1_16 = child<CDial>("cDial1_16");
  dialGroup_15 = child<QFrame>("dialGroup_15");
  textLabel_15 = child<QLabel>("textLabel_15");
  valueLabel_15 = child<CLabelDisplay>("valueLabel_15");
  cDial1_17 = child<CDial>("cDial1_17");
  dialGroup_16 = child<QFrame>("dialGroup_16");
  textLabel_16 = child<QLabel>("textLabel_16");
  valueLabel_16 = child<CLabelDisplay>("valueLabel_16");
  cDial1_18 = child<CDial>("cDial1_18");
  radioButtonGroup = child<QFrame>("radioButtonGroup");
  effect_1 = child<CRadioButton>("effect_1");
  effect_2 = child<CRadioButton>("effect_2");
  effect_3 = child<CRadioButton>("effect_3");
  effect_4 = child<CRadioButton>("effect_4");
  effect_5 = child<CRadioButton>("effect_5");
  effect_6 = child<CRadioButton>("effect_6");
  effect_7 = child<CRadioButton>("effect_7");
  effect_8 = child<CRadioButton>("effect_8");
  mix_bypass = child<QFrame>("mix_bypass");
  mixBalanceGroup = child<QFrame>("mixBalanceGroup");
  mixBalanceLabel = child<CLabelDisplay>("mixBalanceLabel");
  mixBalanceDial = child<CDial>("mixBalanceDial");
  bypassButton = child<COnOffButton>("bypassButton");
  validMessageBox = child<QLabel>("validMessageBox");
  tempoGroup = child<QFrame>("tempoGroup");
  tempoBPMLabel = child<CLabelDisplay>("tempoBPMLabel");
  tempoBPMDial = child<CDial>("tempoBPMDial");
  tempoTapTempoButton = child<CToggleControl>("tempoTapTempoButton");
  tempoMIDIClockButton = child<CToggleControl>("tempoMIDIClockButton");
  radioButtonGroupQuillo96 = child<QFrame>("radioButtonGroupQuillo96");
  quillo_effect_1 = child<CRadioButton>("quillo_effect_1");
  quillo_effect_2 = child<CRadioButton>("quillo_effect_2");
  quillo_effect_3 = child<CRadioButton>("quillo_effect_3");
  quillo_effect_4 = child<CRadioButton>("quillo_effect_4");
  triggerGroup = child<QFrame>("triggerGroup");
  triggerButton = child<CToggleControl>("triggerButton");
  resetButton = child<CToggleControl>("resetButton");
  smallMeter = child<QFrame>("smallMeter");
  effect_small_meter_1 = child<CMeter>("effect_small_meter_1");
  effect_small_meter_2 = child<CMeter>("effect_small_meter_2");
  GR = child<QFrame>("GR");
  effect_GR_meter_1 = child<CMeter>("effect_GR_meter_1");
  effect_GR_meter_2 = child<CMeter>("effect_GR_meter_2");
  effect_GR_meter_3 = child<CMeter>("effect_GR_meter_3");
  GR_51 = child<QFrame>("GR_51");
  effect_GR51_meter_1 = child<CMeter>("effect_GR51_meter_1");
  effect_GR51_meter_2 = child<CMeter>("effect_GR51_meter_2");
  effect_GR51_meter_3 = child<CMeter>("effect_GR51_meter_3");
  lrRadio = child<CRadioButton>("lrRadio");
  lsrsRadio = child<CRadioButton>("lsrsRadio");
  cRadio = child<CRadioButton>("cRadio");
  lfeRadio = child<CRadioButton>("lfeRadio");
  rev51Group = child<QFrame>("rev51Group");
  posSurround = child<CSurround>("posSurround");
  erSurround = child<CSurround>("erSurround");
  revSurround = child<CSurround>("revSurround");
  largeMeter = child<QFrame>("largeMeter");
  effect_large_meter_1 = child<CMeter>("effect_large_meter_1");
  effect_large_meter_2 = child<CMeter>("effect_large_meter_2");
  effect_large_meter_3 = child<CMeter>("effect_large_meter_3");
  effect_large_meter_4 = child<CMeter>("effect_large_meter_4");
  effect_large_meter_5 = child<CMeter>("effect_large_meter_5");
  effect_large_meter_6 = child<CMeter>("effect_large_meter_6");
  effect_large_meter_7 = child<CMeter>("effect_large_meter_7");
  effect_large_meter_8 = child<CMeter>("effect_large_meter_8");
  radioInOutMeterGroup = child<QFrame>("radioInOutMeterGroup");
  FxInMeter = child<CRadioButton>("FxInMeter");
  FxOutMeter = child<CRadioButton>("FxOutMeter");
  plyRecGroup = child<QFrame>("plyRecGroup");
  recordButton = child<CToggleControl>("recordButton");
  playButton = child<CToggleControl>("playButton");
  FrzprogressBar = child<QProgressBar>("FrzprogressBar");
  EQ448Group = child<QFrame>("EQ448Group");
  EQ448TypeGroup = child<QFrame>("EQ448TypeGroup");
  DriveButton = child<CRadioButton>("DriveButton");
  CleanButton = child<CRadioButton>("CleanButton");
  tempoTapBlank_2 = child<QLabel>("tempoTapBlank_2");
  FlatButton = child<CToggleControl>("FlatButton");
  tempoGroup_2 = child<QFrame>("tempoGroup_2");
  tempoBPMDial_2 = child<CDial>("tempoBPMDial_2");
  tempoTapTempoButton_2 = child<CToggleControl>("tempoTapTempoButton_2");
  tempoSrc_2 = child<QFrame>("tempoSrc_2");
  tempoSrcTap = child<CRadioButton>("tempoSrcTap");
  tempoSrcMidiClk = child<CRadioButton>("tempoSrcMidiClk");
  tempoSrcValueOnly = child<CRadioButton>("tempoSrcValueOnly");
  tempoBPMLabel_2 = child<CLabelDisplay>("tempoBPMLabel_2");
  tempoTapBlank = child<QLabel>("tempoTapBlank");
  libraryGroup = child<QFrame>("libraryGroup");
  ge_libraryButton = child<COnOffButton>("ge_libraryButton");
  ge_libraryButtonDisable = child<QLabel>("ge_libraryButtonDisable");
  effectNameEdit = child<CNameEditor>("effectNameEdit");
  effectLabel2 = child<QLabel>("effectLabel2");
  effectLabel1 = child<QLabel>("effectLabel1");
  libraryGroup_2 = child<QFrame>("libraryGroup_2");
  effectLabel1_2 = child<QLabel>("effectLabel1_2");
  effectNameEdit_2 = child<CNameEditor>("effectNameEdit_2");
  effectLabel2_2 = child<QLabel>("effectLabel2_2");
  ge_libraryButtonDisable_2 = child<QLabel>("ge_libraryButtonDisable_2");
  ge_libraryButton_2 = child<COnOffButton>("ge_libraryButton_2");
  lcdColorPanel = child<StateDisplayWidget>("lcdColorPanel");
  CompareButton = child<COnOffButton>("CompareButton");
  master_online_indicator = child<COnOffButton>("master_online_indicator");
  CompareButtonDisable = child<QLabel>("CompareButtonDisable");
  smallMeter_2 = child<QFrame>("smallMeter_2");
  effect_small_meter_1_2 = child<CMeter>("effect_small_meter_1_2");
  effect_small_meter_2_2 = child<CMeter>("effect_small_meter_2_2");
}

genericEditor::~genericEditor()
{
  destroy();
}

// Sets the texts again from the form table. It can run at any time after the children exist, not
// only from the constructor.
void genericEditor::languageChange()
{
  setWindowTitle(tr("Effect Editor"));
  NS_FormBuilder::TChildren children;
  // The map is collected anew from the live widgets, since the one made in the constructor is gone
  // once that returns.
  for (QWidget* w : findChildren<QWidget*>())
    children.insert(w->objectName(), w);
  NS_FormBuilder::checkBuilt(metaObject()->className(),
                             NS_FormBuilder::languageChange(children, NS_GenericEditorForm::kChildren,
                                                            NS_GenericEditorForm::kChildCount,
                                                            metaObject()->className()));
}

// Passes the unit to the base class, or -1 when this is not a slave window. It depends on both
// m_slaveWindow and m_effectUnitId, so it must be called again after either changes.
void genericEditor::publishUnit()
{
  setEffectUnit(m_slaveWindow ? m_effectUnitId : -1);
}

void genericEditor::init()
{
  // The second title set's editor: a palette of its own for editing.
  QPalette copy = effectNameEdit->palette();
  // Only the active colours are set by hand; the loop below carries them over to the inactive
  // group.
  copy.setColor(QPalette::Active, QPalette::Window, QColor(57, 62, 76));
  copy.setColor(QPalette::Active, QPalette::Base, QColor(57, 62, 76));
  copy.setColor(QPalette::Active, QPalette::Highlight, QColor(145, 255, 255));
  copy.setColor(QPalette::Active, QPalette::HighlightedText, QColor(49, 50, 119));
  QPalette palette = copy;
  // Copies each role's active brush to the inactive group, so the name keeps the same look when
  // the window loses the focus. It reads from copy and writes to palette, so the source stays
  // unchanged during the loop.
  for (int r = 0; r < QPalette::NColorRoles; ++r) {
    const auto role = QPalette::ColorRole(r);
    palette.setBrush(QPalette::Inactive, role, copy.brush(QPalette::Active, role));
  }
  effectNameEdit->setPalette(palette);

  // A null server is what makes the next buildUI look for one and connect to it.
  m_server = nullptr;
  m_slaveWindow = false;
  m_effectUnitId = 0;
  // Both flags start as true, the same answer updateUnitStatus gives without a server, so a
  // missing server does not count as a missing effect.
  m_unitEnabled = true;
  m_effectInstalled = true;
  m_unitRadioButtonGroup = nullptr;
  m_freezeProgressMax = 0;
  // With m_slaveWindow still false this publishes -1.
  publishUnit();
  // The window draws all of its area itself and keeps its contents on resizes.
  setAttribute(Qt::WA_StaticContents);
  // Changing a window flag hides a window that is already showing, which does no harm here because
  // this runs from the constructor.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // Freezes the size the constructor has just set, so it relies on the resize having been done.
  setFixedSize(size());
  hideAll();
}

// Starting state for the groups that depend on the effect. buildParamControllers later shows those
// whose display positions are in use. tempoGroup is not among the names getEffectParamString
// gives, so that pass never brings it back.
void genericEditor::hideAll()
{
  for (QWidget* w :
       {static_cast<QWidget*>(plyRecGroup), static_cast<QWidget*>(triggerGroup), static_cast<QWidget*>(soloGroup),
        static_cast<QWidget*>(GR), static_cast<QWidget*>(tempoGroup), static_cast<QWidget*>(tempoGroup_2),
        static_cast<QWidget*>(GR_51), static_cast<QWidget*>(rev51Group), static_cast<QWidget*>(EQ448Group)})
    w->hide();
}

// Mode 1 shows the meter, 0 and 2 hide it, and any other value leaves it as it is.
void genericEditor::updateMeter(int mode)
{
  if (mode == 1)
    smallMeter_2->show();
  else if (mode == 0 || mode == 2)
    smallMeter_2->hide();
}

// Shows neither row of unit buttons and keeps no button group, so m_unitRadioButtonGroup must be
// tested before use.
void genericEditor::setTovra4000()
{
  radioButtonGroup->hide();
  radioButtonGroupQuillo96->hide();
  m_unitRadioButtonGroup = nullptr;
}

// The three set methods exclude one another: each sets the visibility of both rows, so they can be
// called in any order and the last one wins.
void genericEditor::setBrask9000()
{
  radioButtonGroup->show();
  radioButtonGroupQuillo96->hide();
  m_unitRadioButtonGroup = NS_FormBuilder::buttonGroup(radioButtonGroup);
}

// The group built here belongs to the four-button row, so checked button and ids refer to that row
// from now on.
void genericEditor::setQuillo96()
{
  radioButtonGroup->hide();
  radioButtonGroupQuillo96->show();
  m_unitRadioButtonGroup = NS_FormBuilder::buttonGroup(radioButtonGroupQuillo96);
}

// The server passed in is ignored: buildUI gets it from the effect_1 button, which therefore has
// to be bound by then. If it is not, the build ends early and a later one tries again.
void genericEditor::postInitialize(TMemAPIBasic&)
{
  setTovra4000();
  buildUI(m_effectUnitId);
}

// Call this before the first build that finds a server. connectServerOnce picks its connections by
// this flag and does not run again, so a later change would only alter the published unit.
void genericEditor::setSlaveWindow(bool slave)
{
  m_slaveWindow = slave;
  publishUnit();
}

// Turns a display position into the object names of its frame, caption and value label. Position 0
// gives dialGroup_1, textLabel_1 and valueLabel_1; position 89 gives dialGroup_90 and so on.
// Several positions may share one frame, such as 81 to 83 with soloGroup.
void genericEditor::getEffectParamString(int p, QString& group, QString& label, QString& value)
{
  const QString none = QStringLiteral("None");
  // Positions without a match, for instance 67, 68 and 72, keep "None" in all three, and the
  // caller skips them because no frame has that name. Frames without a caption or value label keep
  // "None" for that part only.
  group = label = value = none;
  if ((p >= 0 && p <= 63) || (p >= 89 && p <= 91)) {
    group = QStringLiteral("dialGroup_%1").arg(p + 1);
    label = QStringLiteral("textLabel_%1").arg(p + 1);
    value = QStringLiteral("valueLabel_%1").arg(p + 1);
  } else if (p == 64) {
    group = QStringLiteral("mixBalanceGroup");
    value = QStringLiteral("mixBalanceLabel");
  } else if (p == 65) {
    group = QStringLiteral("bypassButton");
  } else if (p == 66) {
    group = QStringLiteral("tempoGroup_2");
    value = QStringLiteral("tempoBPMLabel_2");
  } else if (p >= 69 && p <= 71) {
    group = QStringLiteral("plyRecGroup");
  } else if (p >= 73 && p <= 78) {
    group = QStringLiteral("rev51Group");
  } else if (p == 79 || p == 80) {
    group = QStringLiteral("triggerGroup");
  } else if (p >= 81 && p <= 83) {
    group = QStringLiteral("soloGroup");
  } else if (p == 84) {
    group = QStringLiteral("GR");
  } else if (p == 85) {
    group = QStringLiteral("GR_51");
  } else if (p >= 86 && p <= 88) {
    group = QStringLiteral("EQ448Group");
  }
}

// Refreshes the two flags that decide whether the unit's controls are shown. buildTitle,
// buildParamControllers and buildMeter read them, so this has to run first.
void genericEditor::updateUnitStatus(int unit)
{
  if (!m_server) {
    m_unitEnabled = m_effectInstalled = true;
    return;
  }
  const long type = m_server->getIndParam(Elem::kEffect, Param::kEffect::kEffectType, unit);
  // The utility state is read by unit, but the add-on state below is read by effect type: for unit
  // 3 holding type 20, channel 3 is read here and channel 20 there.
  m_unitEnabled = m_server->getIndParam(Elem::kEffect, Param::kEffect::kEffectUtility, unit) == 1;
  m_effectInstalled =
      m_server->getIndParam(Elem::kEffectAddOnEnable, Param::kEffectAddOnEnable::kAddOnEnable, int(type)) == 1;
}

// The first build finds the server through the window's controls and connects to it once: its
// signals, the unit selection (or, in an extra window, the unit buttons) and the unit's notifiers.
// False when a newer build ran meanwhile.
bool genericEditor::connectServerOnce(int generation)
{
  // The button is a proxy as well as a widget, hence the cast across its base classes. A null
  // effect_1 also gives null here.
  auto* proxy = dynamic_cast<TMemProxy*>(effect_1);
  m_server = proxy ? proxy->memAPI() : nullptr;
  // True means "not overtaken", not "connected". buildUI makes its own test for the server
  // afterwards.
  if (!m_server)
    return true;
  // m_server is already set at this point, so a build nested in the calls below skips this method
  // and nothing is connected twice.
  TMemAPIBasic* s = m_server;
  if (!m_slaveWindow) {
    connect(s, SIGNAL(effectLoaded(int)), this, SLOT(effectLoaded(int)));
    connect(s, SIGNAL(LCDBackColorChanged()), this, SLOT(drawLCDBackColor()));
    connect(s, SIGNAL(onlineStateChanged(bool)), this, SLOT(onlineChanged(bool)));
    // The signal only reports later changes, so the present state is passed on by hand.
    onlineChanged(s->isOnlineState());
    SYS_ASSERT(m_selection == nullptr, "m_selection == NULL");
    if (!m_selection) {
      m_selection = new CSimpleNotifier(this);
      m_selection->setNamedAddress(QStringLiteral("00kBackupKeySelect/kKeySelectEffUnit"));
      // The slot is connected after the assignment, so a value sent during the assignment does not
      // start handle_unitChange. The build in progress reads the selected unit itself.
      s->assignServerChannel(m_selection, 0);
      connect(m_selection, SIGNAL(valueChanged(int)), this, SLOT(handle_unitChange(int)));
    }
  } else if (SYS_ASSERT(m_unitRadioButtonGroup, "m_unitRadioButtonGroup")) {
    // A slave window has no selection notifier; its unit changes through its own buttons, so a
    // button group must have been chosen before this runs.
    connect(m_unitRadioButtonGroup, &QButtonGroup::idClicked, this, &genericEditor::handle_radioButtonGroup);
  }
  if (CSimpleNotifier* fs = s->fsNotifier())
    connect(fs, SIGNAL(valueChanged(int)), this, SLOT(handle_sampleFreqChanged(int)));
  makeUnitNotifiers(*s);
  connect(s, SIGNAL(memAPIInternalLibChanged()), this, SLOT(handle_CompareModeChanged()));
  // A difference means that one of the connections or notifiers above led to a newer build, and
  // the caller has to stop.
  return generation == m_buildGeneration;
}

// The notifiers of the unit's utility, add-on enable, type, room size, recording timer and meter
// position, each made once, and those of the tempo source and the compare mode.
void genericEditor::makeUnitNotifiers(TMemAPIBasic& server)
{
  TMemAPIBasic* s = &server;
  struct TUnitNotifier {
    CSimpleNotifier** member;
    const char* address;
    const char* slot;
  };
  // Each row holds the address of the member to fill, so one loop can create all six. The slots
  // named here rebuild the window or refresh one part of it.
  const TUnitNotifier notifiers[] = {
      {&m_utilityNotifier, "FEkEffect/kEffectUtility", SLOT(handle_utilityChanged(int))},
      {&m_addOnEnableNotifier, "FEkEffectAddOnEnable/kAddOnEnable", SLOT(handle_addOnEnableChanged(int))},
      {&m_effectTypeNotifier, "FEkEffect/kEffectType", SLOT(handle_effectTypeChanged(int))},
      {&m_roomSizeNotifier, "FEkEffect/kEffectParam6", SLOT(handle_ZOLNRSizeChanged(int))},
      {&m_recTimerNotifier, "FEkBackupEffect/kEffectRecTimer", SLOT(handle_FrzPrgBarChanged(int))},
      {&m_meterPosNotifier, "FEkBackupEffect/kEffectMeterPos", SLOT(handle_FxMeterInOutChanged(int))},
  };
  for (const TUnitNotifier& n : notifiers) {
    // A member that is already set is kept, so a repeated call neither leaks a notifier nor
    // connects its slot again.
    if (*n.member)
      continue;
    auto* notifier = new CSimpleNotifier(this);
    *n.member = notifier;
    notifier->setNamedAddress(QString::fromLatin1(n.address));
    // Channel 0 is only a start. buildUI moves these six to the current unit, or to the effect
    // type for the add-on notifier.
    s->assignServerChannel(notifier, 0);
    connect(notifier, SIGNAL(valueChanged(int)), this, n.slot);
  }
  // This notifier and the two after it are not stored in members and stay on channel 0, since they
  // do not depend on the unit.
  CSimpleNotifier::Create(*s, this, QStringLiteral("FEkSetupDIOTASCAM/kDIOTASCAM"), 0,
                          SLOT(handle_TempoSourceChanged()));
  CSimpleNotifier::Create(*s, this, QStringLiteral("FEkBackupMemoryEfLibrary/kMemEfLibEditFlag"), 0,
                          SLOT(handle_CompareModeChanged()));
  CSimpleNotifier::Create(*s, this, QStringLiteral("FEkBackupMemoryEfLibrary/kMemEfLibNow"), 0,
                          SLOT(handle_CompareModeChanged()));
  if (CSimpleNotifier* compare = s->compareNotifier())
    connect(compare, SIGNAL(valueChanged(int)), this, SLOT(handle_CompareModeChanged()));
}

// Rebuilds the window for a unit and may be called again at any time, also from within itself. The
// argument only counts in a window without a selection notifier.
void genericEditor::buildUI(int unit)
{
  // Gives this build its number. If build 5 triggers build 6 from a binding, build 6 runs to its
  // end, and build 5 then sees 6 in the member and returns without overwriting the newer contents.
  const int generation = ++m_buildGeneration;
  if (!m_server && !connectServerOnce(generation))
    return;
  // Installing the same filter again only moves it to the front in Qt, so repeated builds do not
  // make it run twice.
  effectNameEdit_2->installEventFilter(this);
  if (!m_server)
    return;
  TMemAPIBasic& s = *m_server;

  // The server's selection overrides the argument here, so a caller cannot force another unit onto
  // the main window.
  unit = m_selection ? s.selectedEffectUnit() : unit;
  m_effectUnitId = unit;
  publishUnit();
  updateUnitStatus(unit);
  // Cut down to one byte, so the channel used for the add-on notifier lies between 0 and 255.
  const int type = quint8(s.getIndParam(Elem::kEffect, Param::kEffect::kEffectType, unit));

  // Each binding may run the notifier slots and with them a newer build: that one has done the
  // rest for its own unit, so this one stops.
  struct TBinding {
    QObject* object;
    // True when the channel is the effect type instead of the unit, because the add-on state is
    // kept per type.
    bool byType;
  };
  // clang-format off
  const TBinding bindings[] = {
      {bypassButton, false}, {tempoMIDIClockButton, false}, {soloGroup, false},          {GR_51, false},
      {radioInOutMeterGroup, false}, {plyRecGroup, false},  {smallMeter_2, false},       {m_utilityNotifier, false},
      {m_addOnEnableNotifier, true}, {m_effectTypeNotifier, false}, {m_roomSizeNotifier, false},
      {m_recTimerNotifier, false},   {m_meterPosNotifier, false},   {EQ448Group, false}, {FlatButton, false},
      {posSurround, false},          {erSurround, false},           {revSurround, false},
  };
  // clang-format on
  for (const TBinding& b : bindings) {
    // A child missing from the form or a notifier not yet made is left out.
    if (!b.object)
      continue;
    s.assignServerChannel(b.object, b.byType ? type : unit);
    // Tested after each single binding, because continuing would tie the remaining objects to the
    // older unit again.
    if (generation != m_buildGeneration)
      return;
  }
  // From here on the flags set by updateUnitStatus decide what is visible. buildMeter has to
  // follow buildParamControllers, since both set the visibility of GR and GR_51 and the last one
  // wins.
  buildTitle(unit);
  buildParamControllers(unit);
  buildMeter(unit);
  updateLibraryButton();
  setFrzPrgBarMax(int(s.getIndParam(Elem::kBackupCurrentFs, Param::kBackupCurrentFs::kCurrentFs, 0)));
  handle_FrzPrgBarChanged(0);
  handle_FxMeterInOutChanged(0);
  drawLCDBackColor();
}

void genericEditor::buildTitle(int unit)
{
  if (!serverValid(m_server))
    return;
  // For a unit that is switched off or lacks its add-on, a message replaces the title. If both
  // apply, the text about the disappeared effect is shown, because the enabled flag is tested
  // first.
  if (!m_unitEnabled || !m_effectInstalled) {
    libraryGroup_2->hide();
    libraryGroup->hide();
    validMessageBox->show();
    validMessageBox->setText(!m_unitEnabled ? tr("This Effect Disappeared!") : tr("This Effect is not installed!"));
    return;
  }
  libraryGroup_2->show();
  libraryGroup->hide();
  validMessageBox->hide();
  auto* memapi = dynamic_cast<TMemAPI*>(m_server);
  // Zero-filled, so the text is empty and terminated if there is no TMemAPI to read a name from.
  signed char name[17] = {};
  if (memapi)
    fx_getTypeName2(memapi->elements(), unit, name);
  effectLabel1_2->setText(QString::fromLatin1(reinterpret_cast<const char*>(name)).simplified());
  // The observer and its connections are made once; later builds only move it to the new unit
  // below. Connecting again would make the edit slots run several times per edit.
  if (!m_effectNameObserver) {
    m_effectNameObserver = new TNameObserver(this, QStringLiteral("FEkEffect/kEffectTitle1"), 0, 15);
    if (SYS_ASSERT(m_effectNameObserver, "m_effectNameObserver")) {
      connect(m_effectNameObserver, &TNameObserver::nameChange, this, &genericEditor::effectNameEdit_bridge);
      connect(effectNameEdit_2, SIGNAL(acceptEdit()), this, SLOT(handle_fixNameEdit()));
      connect(effectNameEdit_2, SIGNAL(abortEdit()), this, SLOT(handle_abortNameEdit()));
    }
  }
  m_server->assignServerChannel(m_effectNameObserver, unit);
  signed char io[9] = {};
  fx_getIOType(int(quint8(m_server->getIndParam(Elem::kEffect, Param::kEffect::kEffectType, unit))), io);
  effectLabel2_2->setText(QString::fromLatin1(reinterpret_cast<const char*>(io)).simplified());
}

// Moves a control to another parameter. An old connection is dropped first, and the address is set
// before the server is assigned because the assignment works with it.
void genericEditor::setConnection(TMemAPIBasic& server, TMemProxy& proxy, const QString& address)
{
  if (proxy.connected())
    proxy.disconnectMemAPI();
  proxy.setNamedAddress(address);
  proxy.assignServer(&server, -1);
  proxy.process(nullptr, 0, 0);
}

// Goes through the display positions and gives each frame it finds its caption, its dial binding
// and its visibility for the unit's current effect type.
void genericEditor::buildParamControllers(int unit)
{
  // The unit number becomes the start of the address: unit 3 gives "03", followed by element name,
  // slash and parameter name.
  const QString prefix = QStringLiteral("0") + QString::number(unit);
  auto* memapi = dynamic_cast<TMemAPI*>(m_server);
  if (serverValid(m_server) && memapi) {
    const unsigned char type = quint8(m_server->getIndParam(Elem::kEffect, Param::kEffect::kEffectType, unit));
    for (int p = 0; p < kDisplayPositions; ++p) {
      QString groupName, labelName, valueName;
      getEffectParamString(p, groupName, labelName, valueName);
      auto* group = findChild<QFrame*>(groupName);
      // Many positions have no frame in this form, so a missing one is normal.
      if (!group)
        continue;
      // Both are preset because the conversion may leave offset untouched.
      FX_MEMAPI_ADR address{0, 0};
      int offset = 0;
      const bool addressed = cnvFxDispToAdrOfs(type, quint8(p), &address, &offset) == 1;
      const bool hidden = memapi->isHiddenFxParam(unit, p);
      // A hidden position is only made invisible below; its caption and dial keep what an earlier
      // build gave them.
      if (!hidden) {
        if (auto* label = group->findChild<QLabel*>(labelName)) {
          // The name is taken as at most 8 characters and may fill the field without a closing
          // zero, hence the bounded length. If the parameter cannot be read, a placeholder text is
          // shown.
          FX_PRMINFO info{};
          if (memapi->getFxParam(info, address.element, address.param, unit, 8))
            label->setText(QString::fromLatin1(reinterpret_cast<const char*>(info.name),
                                               int(qstrnlen(reinterpret_cast<const char*>(info.name), 8)))
                               .simplified());
          else
            label->setText(QStringLiteral("DOH"));
        }
        if (p < 64)
          SYS_ASSERT(fx_DispToAdrOfs(type, quint8(p)) != 255, "trIndex != 255");
        CDial* knob = group->findChild<CDial*>();
        if (addressed && knob) {
          NS_LookupUtility::element_s base{};
          QString elementName, paramName;
          if (m_server->getLibBaseInfo(address.element, address.param, base))
            NS_LookupUtility::reverselookup(base, elementName, paramName);
          // Packs unit and position into one number: unit 3 with position 5 gives 0x1305. The
          // position needs the low byte, and a unit above 15 would run into the 0x1000 bit.
          knob->setTableId((unit << 8) | p | 0x1000);
          // Tells the dial which part of a shared parameter or position it handles: +1, -1 or 0 as
          // worked out by cnvFxDispToAdrOfs. It is set before the connection is made.
          knob->setSubAddressOffset(offset);
          setConnection(*m_server, *knob, prefix + elementName + QLatin1Char('/') + paramName);
          knob->emitValueChanges(false);
        }
      }
      // Where several positions share a frame, the last of them decides whether it is shown.
      group->setVisible(!hidden && m_unitEnabled && m_effectInstalled);
    }
  }
  mix_bypass->setVisible(m_unitEnabled && m_effectInstalled);
}

void genericEditor::buildMeter(int)
{
  if (!serverValid(m_server))
    return;
  // Without a usable effect the meters and the input/output choice go as well, leaving the message
  // from buildTitle.
  if (!m_unitEnabled || !m_effectInstalled) {
    for (QWidget* w :
         {static_cast<QWidget*>(largeMeter), static_cast<QWidget*>(smallMeter), static_cast<QWidget*>(smallMeter_2),
          static_cast<QWidget*>(GR), static_cast<QWidget*>(GR_51), static_cast<QWidget*>(radioInOutMeterGroup)})
      w->hide();
    return;
  }
  smallMeter_2->show();
  smallMeter->hide();
  largeMeter->hide();
  // Positions 84 and 85 may just have shown these two in buildParamControllers; they are hidden
  // again here.
  GR->hide();
  GR_51->hide();
  radioInOutMeterGroup->show();
}

void genericEditor::handle_unitChange(int unit)
{
  // Nothing is rebuilt for the unit already shown, which also ends a call that comes back from the
  // button group.
  if (unit == m_effectUnitId)
    return;
  // Stored before the buttons are touched, so a nested call for the same unit stops at the test
  // above.
  m_effectUnitId = unit;
  publishUnit();
  if (SYS_ASSERT(m_unitRadioButtonGroup, "m_unitRadioButtonGroup")) {
    auto* selected = qobject_cast<CRadioButton*>(m_unitRadioButtonGroup->checkedButton());
    if (selected && selected->onValue() != unit) {
      // Button ids are taken to run from 0 without gaps; the search ends at the first unused id.
      // The unit is compared with onValue because an id need not equal its unit.
      for (int id = 0; m_unitRadioButtonGroup->button(id); ++id) {
        auto* b = qobject_cast<CRadioButton*>(m_unitRadioButtonGroup->button(id));
        if (SYS_ASSERT(b, "obj") && b->onValue() == unit) {
          NS_FormBuilder::selectButton(m_unitRadioButtonGroup, id);
          break;
        }
      }
    }
  }
  buildUI(m_effectUnitId);
}

void genericEditor::handle_radioButtonGroup(int id)
{
  if (!SYS_ASSERT(m_unitRadioButtonGroup, "m_unitRadioButtonGroup"))
    return;
  // Translates the id to the button's unit value. An id without a matching button is ignored.
  if (auto* b = qobject_cast<CRadioButton*>(m_unitRadioButtonGroup->button(id)))
    handle_unitChange(b->onValue());
}

// The new value is not used: the build reads the state from the server again, so the notifier
// serves only as a trigger. The same holds for the two handlers below.
void genericEditor::handle_utilityChanged(int)
{
  buildUI(m_effectUnitId);
}

void genericEditor::handle_addOnEnableChanged(int)
{
  buildUI(m_effectUnitId);
}

void genericEditor::handle_effectTypeChanged(int)
{
  buildUI(m_effectUnitId);
}

void genericEditor::effectLoaded(int)
{
  // Widgets may only be touched on the main thread. On another thread the call posts an event
  // instead, and event() repeats it on the main thread; the queue takes ownership of the event and
  // deletes it.
  if (NS_Utilities::mainThreadRunning())
    buildUI(m_effectUnitId);
  else
    QCoreApplication::postEvent(this, new QEvent(kRebuildEvent));
}

bool genericEditor::event(QEvent* e)
{
  if (e->type() == kRebuildEvent) {
    // The argument is ignored by effectLoaded, so -1 has no meaning of its own. By now the main
    // thread is running, so the rebuild happens directly.
    effectLoaded(-1);
    return true;
  }
  return CEffectUnitWindow::event(e);
}
