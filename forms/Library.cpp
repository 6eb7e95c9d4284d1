/*
 * Joins two library lists, an open file on the left and the internal data on the right, under one
 * column of command buttons. Store, recall, clear and protect act on the list that has both the
 * keyboard focus and a selection, so much of the code keeps the focus on the list used last. The
 * constructor builds and connects the form and gives both lists one shared disk data object;
 * postInitialize attaches the server, and changeTab sets the kind of library shown. Tab changes
 * and closing first ask the file list whether they may go ahead.
 */
#include "forms/Library.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/observers/MemAPITask.h"
#include "KernelLayer/proxies/SimpleNotifier.h"
#include "KernelLayer/serverdecl/EditorFrameRequests.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/support/PanelFonts.h"
#include "KernelLayer/support/PanelLook.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CLibraryList/CDecorationPanel.h"
#include "Widgets/CLibraryList/CKarvTabWidget.h"
#include "Widgets/CLibraryList/CLibraryDiskData.h"
#include "Widgets/CLibraryList/CLibraryList.h"
#include "Widgets/CLibraryList/CLibraryPanel.h"
#include "Widgets/CLibraryList/data/LibraryDiskTables.h"
#include "Widgets/COnOffButton.h"
#include "forms/CColComboBox.h"
#include "forms/FormBuilder.h"
#include "forms/data/LibraryForm.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/library/CLibraryBase.h"
#include "memAPI2/library/LibraryKinds.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QLabel>

namespace {

constexpr int kWindowWidth = 534;
constexpr int kWindowHeight = 624;
const char* const kWindowFont = "Mixorra Dot Font 1";
const char* const kListFont = "Mixorra Dot Font 3";

template <class T>
T* child(const NS_FormBuilder::TChildren& c, const char* name)
{
  return qobject_cast<T*>(c.value(QString::fromLatin1(name)));
}

}  // namespace

// buildForm has to come first, since the later steps use the children it creates. An empty name
// falls back to "Library" just as a null one does.
Library::Library(QWidget* parent, const char* name, WFlags) : QWidget(parent)
{
  setObjectName(QString::fromLatin1(name && *name ? name : "Library"));
  buildForm();
  languageChange();
  resize(sizeHint());
  connectForm();
  init();
}

Library::~Library()
{
  // Both lists are told of the closing before either is deleted, because each holds the other as
  // its partner.
  if (CLibraryList* l = fileList())
    l->thisWindowClose();
  if (CLibraryList* l = internalList())
    l->thisWindowClose();
  // The lists hold the disk data: they go first.
  delete librarypanel_left;
  delete librarypanel_right;
  delete m_diskData;
  // The colour box is a child widget of this window; deleting it here takes it off the parent's
  // list of children, so QWidget's destructor does not delete it a second time.
  delete m_colourBox;
}

QSize Library::sizeHint() const
{
  return QSize(kWindowWidth, kWindowHeight).expandedTo(minimumSizeHint());
}

void Library::buildForm()
{
  // Minimum and maximum width are the same, so the user can change just the height, between 310
  // and 5000.
  setMinimumSize(kWindowWidth, 310);
  setMaximumSize(kWindowWidth, 5000);
  setPalette(NS_PanelLook::palette());
  QFont f = NS_PanelFonts::panelFont(kWindowFont, font());
  setFont(f);

  cDecorationPanel1 = new CDecorationPanel(this, "cDecorationPanel1");
  cDecorationPanel1->setGeometry(0, 0, 874, 624);
  cDecorationPanel1->setFocusPolicy(Qt::NoFocus);
  cDecorationPanel1->setAlignClient(true);
  cDecorationPanel1->setStoreSwVisible(1);

  // The tab widget fills the main area: 12 pixels from the left, 16 from top and bottom, the
  // 70-pixel button column on the right.
  cKarvTabWidget2 = new CKarvTabWidget(cDecorationPanel1, "cKarvTabWidget2");
  cKarvTabWidget2->setFont(NS_PanelFonts::panelFont(kListFont, cKarvTabWidget2->font()));
  cKarvTabWidget2->move(12, 16);
  cKarvTabWidget2->setAnchorMarginRight(70);
  cKarvTabWidget2->setAnchorMarginBottom(16);
  cKarvTabWidget2->setAnchor(true);
  cKarvTabWidget2->setTabWidth(78);

  // The two panels, 210 wide, side by side 10 apart inside the tab widget's 11-pixel margin,
  // below its 22-pixel top gap and above its 5-pixel bottom gap.
  librarypanel_left = new CLibraryPanel(cKarvTabWidget2, "librarypanel_left");
  librarypanel_left->setMinimumWidth(210);
  librarypanel_left->move(11, 39);
  // Room for the right panel: its margin of 11, its width of 210 and the gap of 10 make 231. In a
  // 534-pixel window the tab widget is 534 - 12 - 70 = 452 wide, which 11 + 210 + 10 + 210 + 11
  // fills exactly.
  librarypanel_left->setAnchorMarginRight(231);
  librarypanel_left->setAnchorMarginBottom(22);
  librarypanel_left->setAnchor(true);
  librarypanel_left->setFileInfoShow(true);
  librarypanel_left->setProtectShow(true);
  librarypanel_left->setPatchLinkShow(true);
  librarypanel_left->setListY(80);
  librarypanel_left->setRowNumber(99);
  librarypanel_left->setTriMarkImg(NS_Utilities::loadPixmap(NS_LibraryForm::kTriangleMark));
  librarypanel_left->setCrossMarkImg(NS_Utilities::loadPixmap(NS_LibraryForm::kCrossMark));

  librarypanel_right = new CLibraryPanel(cKarvTabWidget2, "librarypanel_right");
  librarypanel_right->setMinimumWidth(210);
  librarypanel_right->move(231, 39);
  librarypanel_right->setAnchorMarginRight(11);
  librarypanel_right->setAnchorMarginBottom(22);
  librarypanel_right->setAnchor(true);
  librarypanel_right->setProtectShow(true);
  librarypanel_right->setPatchLinkShow(true);
  librarypanel_right->setListY(80);
  // A starting value, like the index origin of 0 below: changeTab(0) replaces them with 221 rows
  // and an origin of 1.
  librarypanel_right->setRowNumber(100);
  librarypanel_right->setTriMarkImg(NS_Utilities::loadPixmap(NS_LibraryForm::kTriangleMark));
  librarypanel_right->setCrossMarkImg(NS_Utilities::loadPixmap(NS_LibraryForm::kCrossMark));
  librarypanel_right->setIndexOrigin(0);

  using namespace NS_LibraryForm;
  // Three tables are built under three different parents, the two list panels and the decoration
  // panel; one result counts them together for the check after the last.
  NS_FormBuilder::TFormResult built;
  const auto file = NS_FormBuilder::build(librarypanel_left, kFilePanelChildren, kFilePanelChildCount, built);
  cOnOffButton21 = child<COnOffButton>(file, "cOnOffButton21");
  cOnOffButton22 = child<COnOffButton>(file, "cOnOffButton22");
  cOnOffButton23 = child<COnOffButton>(file, "cOnOffButton23");
  cOnOffButton24 = child<COnOffButton>(file, "cOnOffButton24");
  textLabel1_7 = child<QLabel>(file, "textLabel1_7");
  // The name of the open file, in a sunk field as the other windows show their names.
  QPalette lp = textLabel1_7->palette();
  lp.setColor(QPalette::Window, QColor::fromRgb(NS_PanelLook::colours().well));
  lp.setColor(QPalette::WindowText, QColor::fromRgb(NS_PanelLook::colours().text));
  textLabel1_7->setPalette(lp);
  // A child widget does not paint its own background by default, so without this the well colour
  // would not show.
  textLabel1_7->setAutoFillBackground(true);

  const auto jumps = NS_FormBuilder::build(librarypanel_right, kInternalPanelChildren, kInternalPanelChildCount, built);
  cOnOffButtonPreset = child<COnOffButton>(jumps, "cOnOffButtonPreset");
  cOnOffButtonClassic = child<COnOffButton>(jumps, "cOnOffButtonClassic");
  cOnOffButtonUser = child<COnOffButton>(jumps, "cOnOffButtonUser");

  const auto commands = NS_FormBuilder::build(cDecorationPanel1, kCommandChildren, kCommandChildCount, built);
  NS_FormBuilder::checkBuilt("Library", built);
  store_button = child<COnOffButton>(commands, "store_button");
  recall_button = child<COnOffButton>(commands, "recall_button");
  clear_button = child<COnOffButton>(commands, "clear_button");
  undo_button = child<COnOffButton>(commands, "undo_button");
  protect_button = child<COnOffButton>(commands, "protect_button");
}

void Library::languageChange()
{
  setWindowTitle(tr("Library"));
  // In the constructor these ten titles are short-lived: init runs afterwards and leaves the
  // single tab "Effect".
  cKarvTabWidget2->setTitleString(
      tr("Scene;Channel;Gate;Compressor;Equalizer;Input Patch;Output Patch;Effect;GEQ;Automix"));
  for (COnOffButton* b :
       {cOnOffButton21, cOnOffButton22, cOnOffButton23, cOnOffButton24, cOnOffButtonPreset, cOnOffButtonClassic,
        cOnOffButtonUser, store_button, recall_button, clear_button, undo_button, protect_button})
    if (b)
      b->setText(QString());
  librarypanel_right->setLibTitleString(tr("INTERNAL DATA"));
}

void Library::connectForm()
{
  connect(cDecorationPanel1, &CDecorationPanel::mousePressed, this, &Library::mousePressed_bridge);
  connect(librarypanel_left, &CLibraryPanel::mousePressed, this, &Library::mousePressed_bridge);
  connect(librarypanel_right, &CLibraryPanel::mousePressed, this, &Library::mousePressed_bridge);
  connect(this, &Library::mousePressedOnLibWindow, librarypanel_left, &CLibraryPanel::fixTitle);
  connect(this, &Library::mousePressedOnLibWindow, librarypanel_right, &CLibraryPanel::fixTitle);
  connect(protect_button, &QAbstractButton::clicked, this, &Library::btnProtectClick);
  connect(cOnOffButton21, &QAbstractButton::clicked, librarypanel_left, &CLibraryPanel::btnOpenClick);
  connect(cOnOffButton22, &QAbstractButton::clicked, librarypanel_left, &CLibraryPanel::btnCloseClick);
  connect(cOnOffButton23, &QAbstractButton::clicked, librarypanel_left, &CLibraryPanel::btnSaveClick);
  connect(cOnOffButton24, &QAbstractButton::clicked, librarypanel_left, &CLibraryPanel::btnSaveAsClick);
  connect(store_button, &QAbstractButton::clicked, this, &Library::btnStoreClick);
  connect(recall_button, &QAbstractButton::clicked, this, &Library::btnRecallClick);
  // Qt runs the slots of a signal in the order of their connection, so btnClearClick has finished
  // before either panel's setItemClear starts.
  connect(clear_button, &QAbstractButton::clicked, this, &Library::btnClearClick);
  connect(clear_button, &QAbstractButton::clicked, librarypanel_left, &CLibraryPanel::setItemClear);
  connect(clear_button, &QAbstractButton::clicked, librarypanel_right, &CLibraryPanel::setItemClear);
  connect(undo_button, &QAbstractButton::clicked, this, &Library::btnUndoClick);
  connect(librarypanel_left, &CLibraryPanel::titleChange, this, &Library::changeFileName);
  // Together with the connection of Library::tabChanged back to the tab widget this forms a loop.
  // changeTab ends it by returning when the tab is already the current one.
  connect(cKarvTabWidget2, &CKarvTabWidget::tabChanged, this, &Library::changeTab);
  connect(cKarvTabWidget2, &CKarvTabWidget::tabChanged, librarypanel_right, &CLibraryPanel::changeTab);
  connect(this, &Library::tabChanged, cKarvTabWidget2, &CKarvTabWidget::changeTab);
  connect(this, &Library::tabChanged, librarypanel_left, &CLibraryPanel::changeTab);
  connect(this, &Library::tabChanged, librarypanel_right, &CLibraryPanel::changeTab);
  connect(librarypanel_left, &CLibraryPanel::getFocus, this, &Library::listFocusProxy);
  connect(librarypanel_right, &CLibraryPanel::getFocus, this, &Library::listFocusProxy);
  connect(librarypanel_left, &CLibraryPanel::updateProtectControl, protect_button, &COnOffButton::setOn);
  connect(librarypanel_right, &CLibraryPanel::updateProtectControl, protect_button, &COnOffButton::setOn);
  connect(cOnOffButtonPreset, &QAbstractButton::clicked, librarypanel_right, &CLibraryPanel::btnPresetClick);
  connect(cOnOffButtonClassic, &QAbstractButton::clicked, librarypanel_right, &CLibraryPanel::btnClassicClick);
  connect(cOnOffButtonUser, &QAbstractButton::clicked, librarypanel_right, &CLibraryPanel::btnUserClick);
}

void Library::init()
{
  m_memapi = nullptr;
  // No tab is current yet; -1 differs from tab 0, so the first changeTab(0) does its work instead
  // of returning early.
  m_currentTab = -1;
  m_colourBox = nullptr;
  m_panelBtnCount = 0;
  connect(fileList(), &CLibraryList::selectionChangedSignal, this, &Library::listSelChangedProxy);
  connect(internalList(), &CLibraryList::selectionChangedSignal, this, &Library::listSelChangedProxy);
  setWindowFlag(Qt::WindowStaysOnTopHint, false);
  fileList()->setInternalMode(false);
  fileList()->setPartner(internalList());
  internalList()->setPartner(fileList());
  cKarvTabWidget2->setTitleString(tr("Effect"));
  // One object serves both lists. The window owns it and deletes it after the panels.
  m_diskData = new LibraryDiskData(LibraryDiskTables::kNumDefaultDisks, LibraryDiskTables::defaultDiskDataInit,
                                   LibraryDiskTables::defaultDiskIds);
  fileList()->setFileData(m_diskData);
  internalList()->setFileData(m_diskData);
  m_colourBox = new CColComboBox(this, "colorComboBox");
  m_colourBox->move(483, 250);
  m_colourBox->show();
  // Clicking the box must not take the focus from the list, which decides where a colour goes.
  m_colourBox->setFocusPolicy(Qt::NoFocus);
  // activated reports just the user's own choices. The setCurrentIndex in lcdBackColorChanged
  // therefore does not come back here and write the colour again.
  connect(m_colourBox, &QComboBox::activated, this, &Library::setColorComboColor);
  connect(librarypanel_left, &CLibraryPanel::updateLcdBackColorControl, this, &Library::lcdBackColorChanged);
  connect(librarypanel_right, &CLibraryPanel::updateLcdBackColorControl, this, &Library::lcdBackColorChanged);
  connect(librarypanel_left, &CLibraryPanel::panelBtnClick, this, &Library::panelBtnClicked);
  connect(librarypanel_right, &CLibraryPanel::panelBtnClick, this, &Library::panelBtnClicked);
  keepKeysOnClicks();
  // Neither list has the focus during construction, so this starts the window with the colour box
  // disabled.
  listSelChangedProxy();
}

void Library::keepKeysOnClicks()
{
  // A click on a part of the window that takes no keys (a command button, a panel, the background)
  // hands the keys to the window; the window passes them to the list that had them last, which
  // keeps them when it has them already. Without this the click would reach the workspace frame,
  // which gives the keys back to the widget that had them when the frame was last left: after
  // another window was active, that can be the other list, the one the user did not pick.
  setFocusPolicy(Qt::ClickFocus);
  for (CLibraryList* list : {fileList(), internalList()})
    connect(list, &CLibraryList::getFocus, this, [this, list](bool gained) {
      // From now on, focus given to the window itself goes on to this list.
      if (gained) {
        setFocusProxy(list);
        return;
      }
      // The keys went to something else of this window (a title being edited): a click then
      // leaves no list with them, and the commands say so.
      QWidget* now = QApplication::focusWidget();
      // A move to the other list is left to that list's own signal, and a move out of the window
      // keeps the proxy, so that coming back leads to the list used last.
      if (now && now != fileList() && now != internalList() && isAncestorOf(now))
        setFocusProxy(nullptr);
    });
}

CLibraryList* Library::fileList() const
{
  return librarypanel_left ? librarypanel_left->libList() : nullptr;
}

CLibraryList* Library::internalList() const
{
  return librarypanel_right ? librarypanel_right->libList() : nullptr;
}

void Library::postInitialize(TMemAPIBasic& server)
{
  // Binds once; a second call would connect the signals and create the notifier again.
  if (m_memapi)
    return;
  m_memapi = &server;
  // The disk data gets the server before the panels do, since the lists in both panels work from
  // it.
  m_diskData->assignServer(&server);
  librarypanel_right->assignServer(&server);
  librarypanel_left->assignServer(&server);
  for (QWidget* w : {static_cast<QWidget*>(librarypanel_left), static_cast<QWidget*>(librarypanel_right),
                     static_cast<QWidget*>(textLabel1_7)}) {
    QFont f = NS_PanelFonts::panelFont(kListFont, w->font());
    f.setPointSize(10);
    w->setFont(f);
  }
  connect(&server, &TServerValues::onlineStateChanged, this, &Library::onlineChanged);
  m_editFlagNotifier = CSimpleNotifier::Create(
      server, this, QStringLiteral("00kBackupMemoryEfLibrary/kMemEfLibEditFlag"), 0, SLOT(effectLibEditChanged(int)));
  // The last recalled entry's colour: element 272 keeps one entry number per effect unit, and the
  // window shows the one of the unit being edited.
  if (auto* memapi = dynamic_cast<TMemAPI*>(&server))
    if (CLibraryBase** libraries = memapi->library())
      if (CLibraryBase* effects = libraries[kLibEffect]) {
        const int unit = server.selectedEffectUnit();
        // The entry number is in the low 16 bits of the parameter; the rest is masked off before
        // the cast.
        const quint16 last = quint16(
            server.getIndParam(Elem::kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibLast, unit) &
            0xFFFF);
        lcdBackColorChanged(effects->GetTovraLcdBack(last));
      }
  connect(&server, &TServerValues::LCDBackColorChanged, librarypanel_right, &CLibraryPanel::reloadLcdBackColorStatus);
  // The compare notifier may be absent; the panels then get no compare changes from here.
  if (CSimpleNotifier* compare = server.compareNotifier()) {
    connect(compare, SIGNAL(valueChanged(int)), librarypanel_left, SLOT(libPanel_CompareModeChanged(int)));
    connect(compare, SIGNAL(valueChanged(int)), librarypanel_right, SLOT(libPanel_CompareModeChanged(int)));
  }
}

void Library::changeTab(int tab)
{
  if (tab == m_currentTab)
    return;
  // The change is refused. The tab widget may already show the new tab, so the old one is
  // announced to set it and the panels back.
  if (checkForFileAbort(false)) {
    emit tabChanged(m_currentTab);
    return;
  }
  // Stored before the signal goes out: the tab widget may answer with the same tab, and that call
  // must find it current and return.
  m_currentTab = tab;
  emit tabChanged(tab);
  if (tab == 0) {
    for (CLibraryPanel* p : {librarypanel_left, librarypanel_right}) {
      p->setIndexOrigin(1);
      p->setProtectShow(true);
      p->setPatchLinkShow(false);
    }
    librarypanel_left->setRowNumber(99);
    librarypanel_right->setRowNumber(221);
    fileList()->setLibTitles(kLibEffect);
    internalList()->setLibTitles(kLibEffect);
  }
  // Shown unconditionally first, because dispProtectButton hides it for other kinds but shows it
  // just when a list has the focus.
  protect_button->show();
  const bool focus = fileList()->hasFocus() || internalList()->hasFocus();
  const int kind = internalList()->CurrentLibKind();
  // A restored session can select the tab before postInitialize has run, so the server pointer is
  // tested here.
  dispStoreRecallButton(focus, kind, m_memapi && m_memapi->online());
  dispProtectButton(focus, kind);
  dispUndoButton(focus, kind);
  setColorComboEnable(internalList()->hasFocus());
}

void Library::dispProtectButton(bool on, int kind)
{
  if (kind != kLibEffect)
    protect_button->hide();
  else if (on)
    protect_button->show();
}

// This can show the buttons but not hide them: false leaves them as they are, and the kind and
// online state have no influence.
void Library::dispStoreRecallButton(bool on, int, bool)
{
  if (on)
    showStoreRecallButton();
}

void Library::showStoreRecallButton()
{
  cDecorationPanel1->setStoreSwVisible(true);
  recall_button->show();
  store_button->show();
}

void Library::hideStoreRecallButton()
{
  cDecorationPanel1->setStoreSwVisible(false);
  recall_button->hide();
  store_button->hide();
}

void Library::showUndoButton()
{
  cDecorationPanel1->setUndoSwVisible(true);
  undo_button->show();
}

void Library::hideUndoButton()
{
  cDecorationPanel1->setUndoSwVisible(false);
  undo_button->hide();
}

// Focus alone is not enough: if the file list has the focus but no selected row, the result is
// false even when the internal list has rows selected. Both outputs are set to null first, so a
// caller may read them after a false result.
bool Library::isHasFocusSelect(CLibraryPanel** panel, CLibraryList** list)
{
  *panel = nullptr;
  *list = nullptr;
  if (!fileList() || !internalList())
    return false;
  if (fileList()->hasFocus() && fileList()->numSelected() > 0) {
    *panel = librarypanel_left;
    *list = fileList();
  } else if (internalList()->hasFocus() && internalList()->numSelected() > 0) {
    *panel = librarypanel_right;
    *list = internalList();
  }
  return *list != nullptr;
}

void Library::notSelected()
{
  // Without a valid server there is no component name to ask for, so the window's own title heads
  // the message.
  NS_Utilities::userDialogs().warning(this, valid() ? m_memapi->componentName() : window()->windowTitle(),
                                      QStringLiteral("Library is not Selected."));
}

bool Library::valid() const
{
  return m_memapi && m_memapi->valid();
}

void Library::wakeTask()
{
  if (m_memapi && m_memapi->memApiTaskObject())
    m_memapi->memApiTaskObject()->alert();
}

bool Library::askStore(CLibraryList*)
{
  // The server must be present here; storeRecallTarget has checked that before btnStoreClick asks.
  // A preference of 0, or one that is not a number, means storing without a question.
  if (m_memapi->prefs().getProperty(kPref_ConfirmLibraryStore).toInt() == 0)
    return true;
  using NS_Utilities::TUserDialogs;
  return NS_Utilities::userDialogs().ask(this, m_memapi->componentName(), QStringLiteral("Storing. - Are you sure ?"),
                                         TUserDialogs::Yes, TUserDialogs::No) == TUserDialogs::Yes;
}

bool Library::askRecall(CLibraryList* list)
{
  if (m_memapi->prefs().getProperty(kPref_ConfirmLibraryRecall).toInt() == 0)
    return true;
  const QString text = (list == internalList() ? librarypanel_right : librarypanel_left)->recallQuestion();
  using NS_Utilities::TUserDialogs;
  return NS_Utilities::userDialogs().ask(this, m_memapi->componentName(), text, TUserDialogs::No, TUserDialogs::No) ==
         TUserDialogs::Yes;
}

// Gives null after telling the user when no list qualifies. Otherwise panel and list belong
// together, and editFocusOut has been called before the command touches the rows.
CLibraryList* Library::targetList(CLibraryPanel** panel)
{
  CLibraryList* list;
  if (!isHasFocusSelect(panel, &list)) {
    notSelected();
    return nullptr;
  }
  list->editFocusOut();
  return list;
}

CLibraryList* Library::storeRecallTarget()
{
  CLibraryPanel* panel;
  CLibraryList* list = targetList(&panel);
  // A running compare blocks the file list only; the internal list can still store and recall.
  // panel is set whenever list is not null, so the test order keeps it from being used as null.
  if (!list || (list == fileList() && panel->checkNowComparing()) || !valid())
    return nullptr;
  return list;
}

void Library::btnStoreClick()
{
  CLibraryList* list = storeRecallTarget();
  if (!list)
    return;
  // The rows are checked before the question, so the user is not asked about a store that could
  // not take place.
  if (list->allOverwritableLibrary() && askStore(list))
    list->lib_Store(TServerValues::dirtyAllFlags());
  wakeTask();
}

void Library::btnRecallClick()
{
  CLibraryList* list = storeRecallTarget();
  if (!list)
    return;
  // Recall works on the current row alone, hence the demand for a single selected row before its
  // number is used.
  if (list->ensureSingleSelect() && list->containsReadableLibrary()) {
    bool proceed = askRecall(list);
    // Effects need a second confirmation, asked only after the first was answered with yes; a no
    // to either leaves everything as it was.
    if (proceed && list->CurrentLibKind() == kLibEffect)
      proceed = librarypanel_right->showEffSacrificeConfirmation(quint16(list->currentRow()));
    if (proceed)
      list->lib_Recall(quint16(list->currentRow()), TServerValues::dirtyAllFlags());
  }
  wakeTask();
}

void Library::btnClearClick()
{
  CLibraryPanel* panel;
  CLibraryList* list = targetList(&panel);
  // Unlike store and recall, clearing is stopped by a running compare for both lists.
  if (!list || panel->checkNowComparing() || !valid())
    return;
  // The lock spans the checks and the clearing, so the rows that were checked are the rows that
  // are cleared. No path leaves between lock and unlock.
  m_memapi->lock();
  if (list->allOverwritableLibrary() && list->containsReadableLibrary())
    list->lib_Clear();
  m_memapi->unlock();
  wakeTask();
}

void Library::btnUndoClick()
{
  if (librarypanel_right->checkNowComparing())
    return;
  // Undo goes through the internal list whichever list has the focus, and needs no selection. Both
  // lists are then repainted and both panels read their protect state again.
  internalList()->lib_Undo();
  fileList()->viewport()->update();
  internalList()->viewport()->update();
  librarypanel_left->reloadProtectStatus();
  librarypanel_right->reloadProtectStatus();
}

void Library::btnProtectClick()
{
  CLibraryPanel* panel;
  CLibraryList* list;
  if (!isHasFocusSelect(&panel, &list)) {
    // The click has already flipped the button. With no entry to protect it is flipped back, so
    // that it does not show a state that was not set.
    protect_button->toggle();
    notSelected();
    return;
  }
  list->editFocusOut();
  if (panel->checkNowComparing())
    return;
  // The new state is the opposite of the list's own, not the button's. One read-only entry in the
  // selection is enough to leave the whole selection unchanged.
  if (list->containsReadableLibrary() && !list->containsReadOnlyLibrary())
    list->lib_SetProtect(!list->getProtectState());
}

void Library::lcdBackColorChanged(int colour)
{
  if (m_colourBox)
    m_colourBox->setCurrentIndex(colour);
}

void Library::setColorComboEnable(bool enable)
{
  if (m_colourBox)
    m_colourBox->setEnabled(enable);
}

void Library::listFocusProxy(bool gained)
{
  // Losing the focus changes nothing, so the colour box keeps its state while the focus passes to
  // another part of the window. An internal list that gains the focus without a selection leaves
  // the box as it was, too.
  if (!gained)
    return;
  if (internalList()->hasFocus() && internalList()->numSelected() > 0)
    setColorComboEnable(true);
  else if (fileList()->hasFocus())
    setColorComboEnable(false);
}

void Library::listSelChangedProxy()
{
  // Stricter than listFocusProxy: when the internal list loses its last selected row, the box is
  // disabled at once.
  setColorComboEnable(internalList()->hasFocus() && internalList()->numSelected() > 0);
}

void Library::setColorComboColor(int colour)
{
  CLibraryList* list = internalList();
  if (!list->hasFocus())
    list->setFocus();
  // Tested again because setFocus can fail to take effect at once, for instance while the window
  // is not active.
  if (!list->hasFocus()) {
    notSelected();
    // The box already shows the user's pick, so it is set back to the colour the list reports, or
    // to 0 if the call leaves current untouched.
    int current = 0;
    list->getLcdBackColor(&current);
    lcdBackColorChanged(current);
    return;
  }
  // The tests run from left to right, so setLcdBackColor changes the list only in internal mode
  // and outside a compare. The server's signal then makes the right panel reload its colour state.
  if (list->internalMode() && !librarypanel_right->checkNowComparing() && list->setLcdBackColor(colour)) {
    lcdBackColorChanged(colour);
    if (m_memapi)
      m_memapi->emitLCDBackColorChanged();
  }
}

void Library::changeFileName(QString& name)
{
  // The leading space keeps the name off the edge of its sunk field.
  textLabel1_7->setText(QLatin1Char(' ') + name);
}

void Library::panelBtnClicked(int button)
{
  // Acts on every second signal from the two panels: the first raises the count to 1 and returns,
  // the second raises it to 2, resets it to 0 and checks the selection.
  if (++m_panelBtnCount <= 1)
    return;
  m_panelBtnCount = 0;
  const bool selected = (fileList()->hasFocus() && fileList()->numSelected() > 0) ||
                        (internalList()->hasFocus() && internalList()->numSelected() > 0);
  if (!selected) {
    notSelected();
    // Button 5 goes with the protect button, whose click has already flipped it; this flips it
    // back, as btnProtectClick does without a selection.
    if (button == 5)
      protect_button->toggle();
  }
}

long Library::openLibraryFile(const QString& path)
{
  return fileList() ? fileList()->loadFile(path) : -1;
}

// True means that the caller must stop: changeTab then stays on its tab and closeEvent keeps the
// window open. Without a file list nothing can object, and the answer is false.
bool Library::checkForFileAbort(bool mustResolve)
{
  if (!librarypanel_left || !fileList()) {
    qWarning("assertion failed: librarypanel_left && librarypanel_left->libList");
    return false;
  }
  return fileList()->checkForFileAbort(mustResolve);
}

bool Library::event(QEvent* e)
{
  // The workspace frame's maximise keeps the window's width.
  if (e->type() == QEvent::ParentChange || e->type() == QEvent::Show)
    NS_EditorWindows::frameRequests().keepWidthWhenMaximised(this);
  // A new parent means a new frame: the filter is taken off the old one first, so that its focus
  // events no longer reach this window.
  if (e->type() == QEvent::ParentChange) {
    if (m_frame)
      m_frame->removeEventFilter(this);
    m_frame = parentWidget();
    if (m_frame)
      m_frame->installEventFilter(this);
  }
  return QWidget::event(e);
}

bool Library::eventFilter(QObject* watched, QEvent* e)
{
  // The frame around the window taking the keys itself (a click on its title bar) would hand them
  // to the widget that had them when the frame was last left, which may be the other list since:
  // they go to the list that had them last instead. Tab and Shift+Tab keep their own way.
  if (watched == m_frame && e->type() == QEvent::FocusIn && focusProxy() && !focusProxy()->hasFocus()) {
    // The cast holds because the type was tested for FocusIn above, and Qt delivers that type as a
    // QFocusEvent.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
      focusProxy()->setFocus(reason);
  }
  // The event is not swallowed here; the frame still receives it through the base class's answer.
  return QWidget::eventFilter(watched, e);
}

void Library::closeEvent(QCloseEvent* event)
{
  if (checkForFileAbort(false))
    event->ignore();
  else
    event->accept();
}
