/*
 * Puts a fixed-size surround panning form together and keeps it in step with the parameters of a
 * server. The constructor only builds and sizes the form; postInitialize then supplies the server,
 * creates the notifiers and puts the controls on the selector's channel. From then on control
 * comes in through slots: a change of mode or bus assignment ends in stereoModeChange, which
 * redraws the speakers, and a change of pair mode ends in handle_pairModeChanged, which swaps the
 * channel list. In the other direction, the speaker keys go through setCoordinate and a finished
 * name edit goes to the name observer. The methods share m_memapi, and those that need it return
 * early while it is null.
 */
#include "forms/SurroundEditor.h"

#include "KernelLayer/proxies/NameObserver.h"
#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/AssertSources.h"
#include "KernelLayer/support/PanelFonts.h"
#include "KernelLayer/values/ValueTableIds.h"
#include "Widgets/CDial.h"
#include "Widgets/CNameEditor.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CPopup.h"
#include "Widgets/CSurround.h"
#include "Widgets/CSurroundPanel.h"
#include "forms/FormBuilder.h"
#include "forms/data/SurroundEditorForm.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QLabel>

namespace {

constexpr int kSurroundLastInput = ConsoleChannel::kLastInput;
// First of four consecutive table ids. handle_pairModeChanged adds 0 to 3 to it, so the tables for
// the four pairing combinations must stay adjacent and in that order.
constexpr int kFirstChannelList = kSurroundChannelListTableId;
constexpr unsigned long kSurroundModeQuestion = 1000;
constexpr unsigned long kSelectorChoice = 2000;

const char* const kNameAddress =
    "FEkInputChannelName/kChannelNameShort1;08FEkBusModuleName/kBusModuleNameShort1;"
    "0CFEkAUXModuleName/kAUXModuleNameShort1;08FEkMatrixModuleName/kMatrixModuleNameShort1;"
    "02FEkStereoOutModuleName/kStOutModuleNameShort1";

// stereoModeChange hides all of these and, in mode 3, shows this same array with a hand-written
// count of 6. A key added here needs that count changed as well.
const char* const kSpeakerKeys[] = {"se_TOPLEFT",    "se_TOPCENTER",    "se_TOPRIGHT",
                                    "se_BOTTOMLEFT", "se_BOTTOMCENTER", "se_BOTTOMRIGHT"};
// Every label that some mode may show has to be listed, because stereoModeChange hides by this
// list before it shows a mode's own labels. A label left out would stay visible after a switch to
// a mode without it.
const char* const kSpeakerLabels[] = {"txt_L", "txt_C", "txt_R", "txt_Ls", "txt_Bs", "txt_Rs", "txt_LFE"};

// A block counts as paired only with a bound value of 1 or more; a notifier the model could not
// bind still holds its unset mark.
int pairedBlock(const CSimpleNotifier* n)
{
  if (!n)
    return 0;
  const int v = n->getValue();
  // The result is strictly 0 or 1, whatever the bound value, because the caller uses it as a
  // binary digit of a table offset.
  return v != 0 && v != CSimpleNotifier::kUnsetValue ? 1 : 0;
}

}  // namespace

// The order matters: the widgets must exist before their properties, texts and connections can be
// applied, and init comes last because it freezes the size reached here. The built counts of the
// single steps are added up and checked once at the end.
SurroundEditor::SurroundEditor(QWidget* parent, const char* name, WFlags) : QWidget(parent)
{
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("SurroundEditor"));
  QFont f = NS_PanelFonts::panelFont("Mixorra Dot Font 1");
  f.setPointSize(8);
  setFont(f);
  using namespace NS_SurroundEditorForm;
  NS_FormBuilder::TFormResult built;
  const NS_FormBuilder::TChildren children = NS_FormBuilder::build(this, kChildren, kChildCount, built);
  built += NS_FormBuilder::applyProperties(children, kProperties, kPropertyCount);
  if (auto* pad = child<CSurround>("se_surround_widget"))
    pad->setSurroundKind(CSurround::InChSurr);
  if (auto* panel = child<CSurroundPanel>("se_surroundPanel"))
    panel->setSorroundMode(CSurroundPanel::T6_1Channel);
  if (auto* editor = child<CNameEditor>("chName_display")) {
    QFont bold = editor->font();
    bold.setBold(true);
    editor->setFont(bold);
    editor->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  }
  languageChange();
  // The panel stands at (1, 1): the form is a pixel larger than the panel each way, so that the
  // panel shows whole.
  setMinimumSize(431, 483);
  setMaximumSize(431, 483);
  // With minimum and maximum both at 431 by 483, Qt clamps the request to that size even if the
  // size hint is larger.
  resize(QSize(431, 483).expandedTo(minimumSizeHint()));
  built += NS_FormBuilder::connectAll(this, children, kConnections, kConnectionCount);
  NS_FormBuilder::checkBuilt("SurroundEditor", built);
  init();
}

void SurroundEditor::init()
{
  m_memapi = nullptr;
  m_pairMode1 = nullptr;
  m_pairMode2 = nullptr;
  // Changing a window flag hides a widget that is already visible, so this belongs to
  // construction, before the editor is shown.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setAttribute(Qt::WA_StaticContents);
  setFixedSize(size());
}

// Runs once from the constructor, where the virtual call reaches this class's version even if a
// subclass overrides it, and again whenever the slot is called.
void SurroundEditor::languageChange()
{
  setWindowTitle(tr("Surround Editor"));
  // The constructor's map of children is local to it, so the map from object name to widget is
  // rebuilt here from the live widget tree.
  NS_FormBuilder::TChildren children;
  for (QWidget* w : findChildren<QWidget*>())
    children.insert(w->objectName(), w);
  NS_FormBuilder::checkBuilt("SurroundEditor",
                             NS_FormBuilder::languageChange(children, NS_SurroundEditorForm::kChildren,
                                                            NS_SurroundEditorForm::kChildCount, "SurroundEditor"));
}

void SurroundEditor::postInitialize(TMemAPIBasic& server)
{
  SYS_ASSERT_IN(NS_AssertSources::kSurroundEditor, m_memapi == nullptr && server.valid(),
                "m_memapi == NULL && server.valid()");
  // The asserted condition is tested again, so a second call or an invalid server leaves the
  // existing bindings untouched instead of creating a second set of notifiers.
  if (m_memapi || !server.valid())
    return;
  m_channelNameObserver = nullptr;
  // Must be set before stereoModeChange runs: setLabels returns at once while m_memapi is null,
  // and the speaker labels would then not get their bus numbers.
  m_memapi = &server;
  stereoModeChange(int(server.getIndParam(Elem::kSceneSurroundMode, Param::kSceneSurroundMode::kSurroundMode, 0, 0)));
  // SLOT() turns the signature into text that Qt looks up at run time. Renaming the slot or
  // changing its parameters still compiles, but the notifier no longer reaches it.
  CSimpleNotifier::Create(server, this, QStringLiteral("00kSceneSurroundMode/kSurroundMode"), 0,
                          SLOT(stereoModeChange(int)));

  auto* hw = child<CHardwareWidget>("HARDWARE");
  int ch = hw ? hw->currentChannel() : 0;
  // Anything outside 0 to kSurroundLastInput falls back to channel 0, and the selector is set to
  // match, so that it and the bindings below start on the same input.
  if (ch > kSurroundLastInput || ch < 0) {
    ch = 0;
    if (hw)
      hw->setValueSilent(0);
  }

  m_channelNameObserver = new TNameObserver(this, QString::fromLatin1(kNameAddress), 0, 19);
  auto* nameDisplay = child<CNameEditor>("chName_display");
  if (SYS_ASSERT_IN(NS_AssertSources::kSurroundEditor, m_channelNameObserver, "m_channelNameObserver")) {
    connect(m_channelNameObserver, &TNameObserver::nameChange, this, &SurroundEditor::chName_bridge);
    if (nameDisplay) {
      connect(nameDisplay, &CNameEditor::acceptEdit, this, &SurroundEditor::handle_fixNameEdit);
      connect(nameDisplay, &CNameEditor::abortEdit, this, &SurroundEditor::handle_abortNameEdit);
    }
    server.assignServerChannel(m_channelNameObserver, ch);
    if (auto* pad = child<CSurround>("se_surround_widget"))
      server.assignServerChannel(pad, ch);
  }

  // Three assignments with eight buses each give 24 notifiers, so a change to any mode's
  // assignment refreshes the labels, not only one to the mode now in use.
  observer_helper(server, QStringLiteral("kSetupSurrBusAssign/kSurr31BusAssign"), this);
  observer_helper(server, QStringLiteral("kSetupSurrBusAssign/kSurr51BusAssign"), this);
  observer_helper(server, QStringLiteral("kSetupSurrBusAssign/kSurr61BusAssign"), this);

  m_pairMode1 = CSimpleNotifier::Create(server, this, QStringLiteral("00kScenePairMode/kPairMode"), -1,
                                        SLOT(handle_pairModeChanged()));
  m_pairMode2 = CSimpleNotifier::Create(server, this, QStringLiteral("01kScenePairMode/kPairMode"), -1,
                                        SLOT(handle_pairModeChanged()));

  // Every control of the editor meets on the selector's channel at once (the controls with a fixed
  // channel keep theirs), not only at the selector's next move.
  server.assignServerChannel(this, ch);

  auto* modePopup = child<CPopup>("se_stereo_mode_popup");
  auto* channelPopup = child<CPopup>("se_channelPopup");
  if (modePopup)
    modePopup->setConfirmId(kSurroundModeQuestion);
  if (channelPopup) {
    channelPopup->setConfirmId(kSelectorChoice);
    channelPopup->setButtonTextColor(QColor(255, 170, 0));
  }

  // Pair mode belongs to the scene, not to the edited input. These two notifiers are therefore put
  // on channel 0 after the editor as a whole has been put on ch.
  if (m_pairMode1)
    server.assignServerChannel(m_pairMode1, 0);
  if (m_pairMode2)
    server.assignServerChannel(m_pairMode2, 0);

  if (auto* link = child<COnOffButton>("se_div_link"))
    connect(link, &QAbstractButton::clicked, &server, qOverload<>(&TServerUndo::killUndo));
}

// The result is never negative: without a selector, or with one whose own channel is below 0, it
// is channel 0.
int SurroundEditor::editedChannel() const
{
  auto* hw = child<CHardwareWidget>("HARDWARE");
  if (!hw)
    return 0;
  const int c = hw->currentChannel();
  if (c >= 0 && c <= kSurroundLastInput)
    return c;
  return hw->ownChannel() >= 0 ? hw->ownChannel() : 0;
}

// Moves the edited input to a point of the pad. In the positions the keys use, x runs from -63 on
// the left to 63 on the right and y from -63 at the bottom to 63 at the top.
void SurroundEditor::setCoordinate(int x, int y)
{
  if (!m_memapi)
    return;
  if (auto* pad = child<CSurround>("se_surround_widget")) {
    // Saved before either coordinate is written, so the record holds the old position, and one
    // record covers both writes. Without the pad widget the position is still written, but no undo
    // record is pushed.
    QBuffer* record = TServerUndo::save4undo(pad, 0);
    m_memapi->pushUndoObject(record, true, true, false);
  }
  const unsigned long dirty = m_memapi->dirtyAllFlags();
  m_memapi->setIndParamAndDirty(Elem::kInputSurround, Param::kInputSurround::kSurroundX, editedChannel(), x, dirty);
  m_memapi->setIndParamAndDirty(Elem::kInputSurround, Param::kInputSurround::kSurroundY, editedChannel(), y, dirty);
}

// The six key slots differ only in their corner or edge point: left is x = -63, centre 0 and right
// 63, while the top row has y = 63 and the bottom row y = -63.
void SurroundEditor::setTOPLEFT()
{
  setCoordinate(-63, 63);
}

void SurroundEditor::setTOPCENTER()
{
  setCoordinate(0, 63);
}

void SurroundEditor::setTOPRIGHT()
{
  setCoordinate(63, 63);
}

void SurroundEditor::setBOTTOMRIGHT()
{
  setCoordinate(63, -63);
}

void SurroundEditor::setBOTTOMCENTER()
{
  setCoordinate(0, -63);
}

void SurroundEditor::setBOTTOMLEFT()
{
  setCoordinate(-63, -63);
}

// The argument is ignored on purpose: the bus notifiers deliver an assignment value here, not a
// mode. The current mode is read from the server instead, and the whole picture is redrawn with
// it.
void SurroundEditor::handle_surroundModeChange(int)
{
  if (!m_memapi)
    return;
  stereoModeChange(
      int(m_memapi->getIndParam(Elem::kSceneSurroundMode, Param::kSceneSurroundMode::kSurroundMode, 0, 0)));
}

// Hides everything that depends on the mode first, then shows what the new mode has. A mode other
// than 1, 2 or 3 therefore leaves no speaker label, key or rear control visible.
void SurroundEditor::stereoModeChange(int mode)
{
  for (const char* name : {"se_divr_dial", "se_divr_display", "se_div_link"})
    if (QWidget* w = child<QWidget>(name))
      w->hide();
  for (const char* name : kSpeakerLabels)
    if (QWidget* w = child<QWidget>(name))
      w->hide();
  for (const char* name : kSpeakerKeys)
    if (QWidget* w = child<QWidget>(name))
      w->hide();

  struct TLabel {
    const char* name;
    const char* format;
    // The number setLabels looks for among the bus assignments. It depends on the mode: the centre
    // is 2 in k31 but 4 in k51 and k61, and LFE moves from 5 in k51 to 6 in k61, where Bs takes 5.
    int speaker;
  };
  static const TLabel k31[] = {
      {"txt_L", "L (BUS %1)", 0}, {"txt_C", "C (BUS %1)", 2}, {"txt_R", "R (BUS %1)", 1}, {"txt_Bs", "S (BUS %1)", 3}};
  static const TLabel k51[] = {{"txt_L", "L (BUS %1)", 0},   {"txt_C", "C (BUS %1)", 4},   {"txt_R", "R (BUS %1)", 1},
                               {"txt_Ls", "Ls (BUS %1)", 2}, {"txt_Rs", "Rs (BUS %1)", 3}, {"txt_LFE", "(BUS %1)", 5}};
  static const TLabel k61[] = {{"txt_L", "L (BUS %1)", 0},   {"txt_C", "C (BUS %1)", 4},   {"txt_R", "R (BUS %1)", 1},
                               {"txt_Ls", "Ls (BUS %1)", 2}, {"txt_Bs", "Bs (BUS %1)", 5}, {"txt_Rs", "Rs (BUS %1)", 3},
                               {"txt_LFE", "(BUS %1)", 6}};
  static const char* const keys31[] = {"se_TOPLEFT", "se_TOPCENTER", "se_TOPRIGHT", "se_BOTTOMCENTER"};
  static const char* const keys51[] = {"se_TOPLEFT", "se_TOPCENTER", "se_TOPRIGHT", "se_BOTTOMLEFT", "se_BOTTOMRIGHT"};

  const TLabel* labels = nullptr;
  int labelCount = 0;
  const char* const* keys = nullptr;
  int keyCount = 0;
  // The counts are written by hand and must match the arrays above. Modes 2 and 3 have one label
  // more than keys, because the LFE label has no key.
  switch (mode) {
  case 1:
    labels = k31;
    labelCount = 4;
    keys = keys31;
    keyCount = 4;
    break;
  case 2:
    labels = k51;
    labelCount = 6;
    keys = keys51;
    keyCount = 5;
    break;
  case 3:
    labels = k61;
    labelCount = 7;
    keys = kSpeakerKeys;
    keyCount = 6;
    break;
  default:
    break;
  }
  for (int i = 0; i < labelCount; ++i)
    if (QLabel* label = child<QLabel>(labels[i].name))
      label->show();
  // The label table was chosen by the mode argument, but setLabels reads the mode from the server
  // again to choose its row. Both must be the same mode, or a speaker number is looked up in
  // another mode's assignment.
  for (int i = 0; i < labelCount; ++i)
    if (QLabel* label = child<QLabel>(labels[i].name))
      setLabels(labels[i].format, *label, labels[i].speaker);
  for (int i = 0; i < keyCount; ++i)
    if (QWidget* w = child<QWidget>(keys[i]))
      w->show();

  auto* rear = child<CDial>("se_divr_dial");
  auto* rearDisplay = child<QWidget>("se_divr_display");
  auto* link = child<QWidget>("se_div_link");
  // The rear dial, its display and the link exist for mode 3 only. In the other modes the dial and
  // the link are disabled as well as hidden.
  if (mode == 3) {
    if (rear) {
      rear->show();
      rear->setEnabled(true);
      rear->setDisableDblBuffering(true);
    }
    if (rearDisplay)
      rearDisplay->show();
    if (link) {
      link->setEnabled(true);
      link->show();
    }
  } else {
    if (rear) {
      rear->hide();
      rear->setDisableDblBuffering(false);
      rear->setEnabled(false);
    }
    if (rearDisplay)
      rearDisplay->hide();
    if (link) {
      link->setEnabled(false);
      link->hide();
    }
  }
}

void SurroundEditor::setLabels(const char* format, QLabel& label, int speaker)
{
  if (!m_memapi)
    return;
  // The mode selects the row of the assignment element, numbered from 0, and the number of buses
  // to search: mode 2 reads row 1, buses 0 to 5.
  const int mode = int(m_memapi->getIndParam(Elem::kSceneSurroundMode, Param::kSceneSurroundMode::kSurroundMode, 0, 0));
  int row = 0;
  int chLimit = 0;
  switch (mode) {
  case 1:
    row = 0;
    chLimit = 4;
    break;
  case 2:
    row = 1;
    chLimit = 6;
    break;
  case 3:
    row = 2;
    chLimit = 7;
    break;
  default:
    return;
  }
  SYS_ASSERT_IN(NS_AssertSources::kSurroundEditor, chLimit <= kNumBus, "chLimit<=kNumBus");
  if (speaker < 0 || speaker >= chLimit)
    return;
  // Buses count from 0 here and from 1 on screen. In mode 2 with speaker 4, if bus 2 is the first
  // to hold the value 4, the format "C (BUS %1)" becomes "C (BUS 3)".
  for (int bus = 0; bus < chLimit; ++bus) {
    if (int(m_memapi->getIndParam(Elem::kSetupSurrBusAssign, quint32(row), bus, 0)) == speaker) {
      label.setText(QString::fromLatin1(format).arg(bus + 1));
      return;
    }
  }
}

void SurroundEditor::handle_pairModeChanged()
{
  // The notifiers are created one after the other, so a change reported in between finds the
  // second one still null and is skipped.
  if (!m_pairMode1 || !m_pairMode2)
    return;
  auto* list = child<CPopup>("se_channelPopup");
  if (!list)
    return;
  // The two pair states form a two-bit offset: neither paired gives 0, only the first 1, only the
  // second 2, both 3. The table is set before the entry is selected, so the selection is made in
  // the new list.
  list->setTableId(kFirstChannelList + pairedBlock(m_pairMode1) + 2 * pairedBlock(m_pairMode2));
  // The list shows the channel the editor edits, also while the console stands beyond the inputs.
  list->setSelectText(editedChannel());
}

// The observer reports short and long names through the same signal. Only the long one belongs in
// this display; a short one would overwrite it.
void SurroundEditor::chName_bridge(bool isShort, const QString& name)
{
  if (isShort)
    return;
  if (auto* display = child<CNameEditor>("chName_display"))
    display->setText(name);
}

void SurroundEditor::handle_fixNameEdit()
{
  auto* display = child<CNameEditor>("chName_display");
  if (!m_channelNameObserver || !display)
    return;
  // Text the user did not change is not written back, so merely entering and leaving the field
  // does not set the name.
  if (display->isModified())
    m_channelNameObserver->setLongName(display->text());
  // Focus is moved to the editor only if the field still holds it. When the edit ended because the
  // user went to another control, that control keeps the focus.
  if (display->hasFocus()) {
    display->clearFocus();
    setFocus();
  }
}

// Counterpart of handle_fixNameEdit: the typed text is not passed to setLongName; the observer's
// process is called without data instead. The focus is handled in the same way.
void SurroundEditor::handle_abortNameEdit()
{
  auto* display = child<CNameEditor>("chName_display");
  if (!m_channelNameObserver || !display)
    return;
  if (display->isModified())
    m_channelNameObserver->process(nullptr, 0, 0);
  if (display->hasFocus()) {
    display->clearFocus();
    setFocus();
  }
}

// Does nothing before postInitialize has supplied a server. The channel is passed on as it comes,
// without the range check that postInitialize makes.
void SurroundEditor::rebindToChannel(int channel)
{
  TMemAPIBasic* server = SurroundEditor_Hack(*this).server();
  if (server && server->valid())
    server->assignServerChannel(this, channel);
}

void observer_helper(TMemAPIBasic& server, const QString& name, SurroundEditor* editor)
{
  // The two hexadecimal digits in front of the name select the bus: i = 2 with
  // kSetupSurrBusAssign/kSurr51BusAssign gives 02kSetupSurrBusAssign/kSurr51BusAssign.
  for (int i = 0; i < SurroundEditor::kNumBus; ++i)
    CSimpleNotifier::Create(server, editor, QString::asprintf("%02X", i) + name, 0,
                            SLOT(handle_surroundModeChange(int)));
}
