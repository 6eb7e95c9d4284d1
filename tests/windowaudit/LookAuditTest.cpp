// The look of the editor's windows beside their texts: a greyed-out add-on window is its own
// picture faded once, at its opening and at every later greying; every group of exclusive keys
// shows one key lit, the one pressed, after every press; menus, popup menus, combo lists, a dock's
// title bar and the file dialogs take the panel's dark look; a box is as wide as its caption needs.
// The checks themselves fail on a fixture that shows each fault.
#include "TLookChecks.h"
#include "TOnlineEditor.h"
#include "TWhileModal.h"
#include "support/RunUntil.h"
#include "support/SettleEvents.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/support/PanelLook.h"
#include "KernelLayer/support/Utilities.h"
#include "Widgets/CMenuObject.h"
#include "Widgets/CRadioButton.h"
#include "memAPI2/MemParamNumbers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using NS_WindowAudit::OnlineEditor;
using NS_WindowAudit::whileModal;
using EId = TMemAPIBasic::EEditorIdentifier;

// A dark face as the panel's windows have it.
QWidget* darkWindow(QWidget* window)
{
  window->setPalette(NS_PanelLook::palette());
  window->setAutoFillBackground(true);
  return window;
}

void setUtility(const OnlineEditor& editor, int value)
{
  editor.server()->setIndParam(Elem::kEffect, Param::kEffect::kEffectUtility, 0, long(value),
                               TServerValues::dirtyAllFlags(), kPostToDevice);
  settleEvents();
}

}  // namespace

// Each check fails on the fault it is for, naming it, and passes the sound form of the same window.
TEST(WindowLook, TheChecksFailOnWhatAUserWouldSee)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  const QString name = QStringLiteral("test window");

  // A light field in a dark window.
  QWidget window;
  darkWindow(&window)->resize(200, 80);
  auto* field = new QLineEdit(&window);
  field->setObjectName(QStringLiteral("nameField"));
  field->setGeometry(10, 10, 120, 22);
  window.show();
  settleEvents();
  EXPECT_EQ(NS_WindowAudit::auditLightWidgets(&window, name, true), QStringList());
  QPalette light = field->palette();
  light.setColor(QPalette::Base, Qt::white);
  field->setPalette(light);
  QStringList failures = NS_WindowAudit::auditLightWidgets(&window, name, true);
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures[0].startsWith(QStringLiteral("test window: nameField: is light"))) << failures[0].toStdString();
  // A light menu of its own.
  QMenu menu;
  menu.addAction(QStringLiteral("Open..."));
  QPalette lightMenu = menu.palette();
  lightMenu.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
  lightMenu.setColor(QPalette::Base, QColor(0xf0, 0xf0, 0xf0));
  menu.setPalette(lightMenu);
  menu.popup(QPoint(0, 0));
  settleEvents();
  EXPECT_EQ(NS_WindowAudit::auditLightWidgets(&menu, name, true).size(), 1);
  menu.hide();

  // Two lit keys of one group, where an exclusive group would show one.
  QWidget keys;
  QButtonGroup group(&keys);
  group.setObjectName(QStringLiteral("meterGroup"));
  group.setExclusive(false);
  for (int i = 0; i < 3; ++i) {
    auto* key = new CRadioButton(&keys);
    key->setObjectName(QStringLiteral("key%1").arg(i));
    key->setGeometry(10 + 30 * i, 10, 20, 20);
    group.addButton(key, i);
  }
  keys.show();
  group.button(0)->setChecked(true);
  EXPECT_EQ(NS_WindowAudit::auditLitKeys(&keys, name), QStringList());
  group.button(2)->setChecked(true);
  failures = NS_WindowAudit::auditLitKeys(&keys, name);
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures[0].contains(QStringLiteral("meterGroup: 2 keys of one group are lit: key0, key2")))
      << failures[0].toStdString();
  // Made exclusive, the group switches the lit key off as another is chosen.
  group.button(0)->setChecked(false);
  group.setExclusive(true);
  group.button(1)->setChecked(true);
  EXPECT_EQ(NS_WindowAudit::auditLitKeys(&keys, name), QStringList());
  EXPECT_FALSE(group.button(2)->isChecked());

  // A greyed window whose cover is lighter than one fade of it (a fade of a fade).
  QWidget greyed;
  darkWindow(&greyed)->resize(60, 40);
  (new QWidget(&greyed))->setGeometry(5, 5, 20, 20);
  greyed.show();
  settleEvents();
  NS_Utilities::hideShowWidgets(true, &greyed, false);
  EXPECT_EQ(NS_WindowAudit::auditGreyed(&greyed, name), QStringList());
  auto* cover = greyed.findChild<QWidget*>(QLatin1String(NS_Utilities::kDisabledCoverName));
  ASSERT_NE(cover, nullptr);
  QPixmap once = cover->palette().window().texture(), twice;
  NS_Utilities::adjustImageLevels(once, twice, NS_Utilities::kDisabledSaturationFactor,
                                  NS_Utilities::kDisabledValueFactor);
  QPalette washed = cover->palette();
  washed.setBrush(QPalette::Window, QBrush(twice));
  cover->setPalette(washed);
  failures = NS_WindowAudit::auditGreyed(&greyed, name);
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures[0].contains(QStringLiteral("lighter"))) << failures[0].toStdString();

  // A box narrower than its caption on a title bar.
  QMessageBox box(QMessageBox::Warning,
                  QStringLiteral("Untitled 1 [Edits May Not Be Saved To The Tovra4000] - Library"),
                  QStringLiteral("No."), QMessageBox::Ok);
  box.setFixedSize(200, 100);
  failures = NS_WindowAudit::auditCaption(&box, name);
  ASSERT_EQ(failures.size(), 1);
  EXPECT_TRUE(failures[0].contains(QStringLiteral("the box is 200 px wide"))) << failures[0].toStdString();
}

// Each add-on window opened on a unit that is switched off is greyed out at once: its own picture
// faded once, not washed white; and so at every later greying after the unit came on again.
TEST(WindowLook, AnAddOnWindowGreyedOutIsItsPictureFadedOnce)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  ASSERT_TRUE(runUntil([&] { return editor.server()->isOnlineState(); }));
  const struct {
    EId id;
    int type;
  } addOns[] = {{TMemAPIBasic::kEditorSSComp, 80}, {TMemAPIBasic::kEditorSSComps, 81},
                {TMemAPIBasic::kEditorTolk60, 82}, {TMemAPIBasic::kEditorTolk60s, 83},
                {TMemAPIBasic::kEditorVeq, 84},    {TMemAPIBasic::kEditorReelvane, 85}};
  for (const auto& addOn : addOns) {
    SCOPED_TRACE(addOn.type);
    const QString name = QStringLiteral("add-on window of type %1").arg(addOn.type);
    editor.loadEffectType(addOn.type);
    setUtility(editor, 0);
    QPointer<QWidget> window = editor.server()->open_any_editor(addOn.id, nullptr, 0);
    ASSERT_TRUE(window);
    settleEvents();
    QWidget* form =
        window->findChild<QWidget*>(QLatin1String(NS_Utilities::kDisabledCoverName)) ? window.data() : nullptr;
    if (!form)
      for (QWidget* w : window->findChildren<QWidget*>())
        if (w->findChild<QWidget*>(QLatin1String(NS_Utilities::kDisabledCoverName), Qt::FindDirectChildrenOnly)) {
          form = w;
          break;
        }
    ASSERT_NE(form, nullptr) << "opens greyed out";
    for (const QString& failure : NS_WindowAudit::auditGreyed(form, name + QStringLiteral(" at opening")))
      ADD_FAILURE() << failure.toStdString();
    setUtility(editor, 1);
    setUtility(editor, 0);
    for (const QString& failure : NS_WindowAudit::auditGreyed(form, name + QStringLiteral(" greyed again")))
      ADD_FAILURE() << failure.toStdString();
    setUtility(editor, 1);
    editor.server()->window_closeAll(0);
    EditorWorkspace::flushDeletes();
  }
}

// Every group of exclusive keys of every editor window shows one key lit after it is built, and
// after each press the pressed key alone.
TEST(WindowLook, EveryExclusiveGroupShowsOneLitKeyAfterEveryPress)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  ASSERT_TRUE(runUntil([&] { return editor.server()->isOnlineState(); }));
  struct TWindow {
    EId id;
    int type;  // loaded into unit 0 first; -1 keeps what is there
  };
  // The library, the add-on and reverb windows on their types, the console windows and dialogs.
  QList<TWindow> windows = {{TMemAPIBasic::kEditorSceneLibrary, -1},
                            {TMemAPIBasic::kEditorReelvane, FxType::kReelvane},
                            {TMemAPIBasic::kEditorVeq, FxType::kEqualizer448},
                            {TMemAPIBasic::kEditorTolk60, 82},
                            {TMemAPIBasic::kEditorTolk60s, 83},
                            {TMemAPIBasic::kEditorSSComp, FxType::kDynra84},
                            {TMemAPIBasic::kEditorSSComps, FxType::kDynra84S},
                            {TMemAPIBasic::kEditorReverbHall, FxType::kZolanHall},
                            {TMemAPIBasic::kEditorReverbRoom, FxType::kZolanRoom},
                            {TMemAPIBasic::kEditorReverbPlate, FxType::kZolanPlate},
                            {TMemAPIBasic::kEditorStereo, -1},
                            {TMemAPIBasic::kEditorMixer, -1},
                            {TMemAPIBasic::kEditorSelectedChannel, -1},
                            {TMemAPIBasic::kEditorSurround, -1},
                            {TMemAPIBasic::kEditorTimecode, -1},
                            {TMemAPIBasic::kEditorGEQ, -1},
                            {TMemAPIBasic::kEditorMeterWindow, -1}};
  // The effect editor for every effect type unit 0 accepts.
  for (int type = 0; type <= NS_WindowAudit::kLastEffectType; ++type)
    if (editor.unitZeroAccepts(type))
      windows.append({TMemAPIBasic::kEditorGeneric, type});
  int groupsPressed = 0;
  for (const TWindow& w : windows) {
    const QString name = QStringLiteral("window %1 (type %2)").arg(int(w.id)).arg(w.type);
    SCOPED_TRACE(name.toStdString());
    if (w.type >= 0)
      editor.loadEffectType(w.type);
    settleEvents();
    QPointer<QWidget> window = editor.server()->open_any_editor(w.id, nullptr, 0);
    if (!window)
      continue;
    settleEvents();
    for (const QString& failure : NS_WindowAudit::auditLitKeys(window, name + QStringLiteral(" as built")))
      ADD_FAILURE() << failure.toStdString();
    for (QButtonGroup* group : window->findChildren<QButtonGroup*>()) {
      QList<QAbstractButton*> keys;
      for (QAbstractButton* key : group->buttons())
        if (qobject_cast<QRadioButton*>(key) && key->isVisible() && key->isEnabled())
          keys << key;
      if (keys.size() < 2)
        continue;
      ++groupsPressed;
      QAbstractButton* first = group->checkedButton();
      QList<QAbstractButton*> order = keys;
      if (first)
        order << first;
      for (QAbstractButton* key : order) {
        auto* radio = qobject_cast<CRadioButton*>(key);
        ASSERT_TRUE(runUntil([&] { return !radio || !radio->tracking(); }, 10));
        QTest::mouseClick(key, Qt::LeftButton, {}, key->rect().center());
        const auto oneLit = [&] {
          settleEvents();
          int lit = 0;
          for (QAbstractButton* k : keys)
            lit += k->isChecked() ? 1 : 0;
          return lit == 1 && key->isChecked();
        };
        if (!runUntil(oneLit, 10))
          for (const QString& failure :
               NS_WindowAudit::auditLitKeys(window, name + QStringLiteral(" after pressing ") + key->objectName()))
            ADD_FAILURE() << failure.toStdString();
        EXPECT_TRUE(key->isChecked()) << (name + QStringLiteral(": ") + key->objectName()).toStdString();
      }
    }
    editor.server()->window_closeAll(0);
    EditorWorkspace::flushDeletes();
  }
  EXPECT_GT(groupsPressed, 0) << "the forms have groups of exclusive keys";
}

// Menus, popup menus, a combo box's list, a dock's title bar and the file dialogs of the editor
// take the panel's dark look (their faces and the toolkit's widgets in them).
TEST(WindowLook, MenusPopupsDocksAndFileDialogsAreOfThePanelsLook)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  QStringList failures;
  // A context menu as a window's gestures open it, and the editor's own menu object.
  QPointer<QWidget> mixer = editor.server()->editor_mixer_helper(-1, nullptr);
  ASSERT_TRUE(mixer);
  settleEvents();
  auto* context = new QMenu(mixer);
  context->addAction(QStringLiteral("Open CH1"));
  context->addMenu(QStringLiteral("Layer"))->addAction(QStringLiteral("1-16"));
  context->popup(QPoint(10, 10));
  settleEvents();
  failures << NS_WindowAudit::auditLightWidgets(context, QStringLiteral("context menu"), true);
  context->hide();
  // Owned by the window, as the windows' menus are.
  auto* menuObject = new CMenuObject(mixer);
  menuObject->insertItem(QStringLiteral("SCENE"));
  menuObject->popup(mixer);
  settleEvents();
  failures << NS_WindowAudit::auditLightWidgets(menuObject, QStringLiteral("menu object"), true);
  menuObject->hide();
  // A combo box's list.
  QWidget dialog;
  darkWindow(&dialog)->resize(200, 60);
  auto* combo = new QComboBox(&dialog);
  combo->addItems({QStringLiteral("Tovra4000 -> PC"), QStringLiteral("PC -> Tovra4000")});
  dialog.show();
  settleEvents();
  combo->showPopup();
  settleEvents();
  failures << NS_WindowAudit::auditLightWidgets(combo->view()->window(), QStringLiteral("combo list"), true);
  combo->hidePopup();
  failures << NS_WindowAudit::auditLightWidgets(&dialog, QStringLiteral("dialog with a combo box"), true);
  // A dock's title bar beside the workspace.
  QDockWidget dock(QStringLiteral("MASTER"), editor.workspace->main);
  dock.setWidget(darkWindow(new QWidget));
  editor.workspace->main->addDockWidget(Qt::RightDockWidgetArea, &dock);
  dock.show();
  settleEvents();
  failures << NS_WindowAudit::auditLightWidgets(&dock, QStringLiteral("dock"), true);
  editor.workspace->main->removeDockWidget(&dock);
  // The file dialogs, open and save.
  NS_Utilities::TUserDialogs& dialogs = NS_Utilities::userDialogs();
  const auto fileDialog = [&](const QString& name) {
    return [&failures, name](QDialog* d) {
      EXPECT_NE(qobject_cast<QFileDialog*>(d), nullptr);
      failures << NS_WindowAudit::auditLightWidgets(d, name, true);
    };
  };
  QString filter;
  EXPECT_TRUE(whileModal(
      [&] {
        dialogs.openFileName(QDir::tempPath(), QStringLiteral("Library (*.VKQ)"), QStringLiteral("Open"), &filter);
      },
      fileDialog(QStringLiteral("open file dialog"))));
  EXPECT_TRUE(whileModal(
      [&] {
        dialogs.saveFileName(QDir::tempPath(), QStringLiteral("Library (*.VKQ)"), QStringLiteral("Save As"), &filter);
      },
      fileDialog(QStringLiteral("save file dialog"))));
  for (const QString& failure : failures)
    ADD_FAILURE() << failure.toStdString();
  editor.server()->window_closeAll(0);
  EditorWorkspace::flushDeletes();
}

// Every kind of box the editor shows is as wide as its caption needs, the longest captions the
// editor gives its boxes included, and on the panel's face.
TEST(WindowLook, EveryBoxShowsItsCaptionWhole)
{
  OnlineEditor& editor = OnlineEditor::instance();
  ASSERT_TRUE(editor.host->connected());
  NS_Utilities::TUserDialogs& dialogs = NS_Utilities::userDialogs();
  QWidget* parent = editor.server()->mainWidget();
  const QString captions[] = {editor.server()->componentName(),
                              QStringLiteral("Untitled 1 [Edits May Not Be Saved To The Tovra4000] - Synchronization"),
                              QStringLiteral("Demo.VKQ [Edits May Not Be Saved To The Tovra4000] - Effect Library")};
  const std::function<void(const QString&)> kinds[] = {
      [&](const QString& c) { dialogs.question(parent, c, QStringLiteral("Save changes?"), true, dialogs.Cancel); },
      [&](const QString& c) {
        dialogs.ask(parent, c, QStringLiteral("Storing. - Are you sure ?"), dialogs.No, dialogs.No);
      },
      [&](const QString& c) { dialogs.confirmChange(parent, c, QStringLiteral("No.")); },
      [&](const QString& c) { dialogs.warning(parent, c, QStringLiteral("Not Available in Compare Mode!")); },
      [&](const QString& c) { dialogs.critical(parent, c, QStringLiteral("No.")); },
      // The box beside a window that stays open behind it, with that window's last words.
      [&](const QString& c) {
        dialogs.warningBeside(parent, c, QStringLiteral("Synchronization failed."), QStringLiteral("Stopped."), parent);
      },
  };
  for (const QString& caption : captions)
    for (const auto& kind : kinds) {
      QStringList failures;
      EXPECT_TRUE(whileModal([&] { kind(caption); },
                             [&](QDialog* box) {
                               failures << NS_WindowAudit::auditCaption(box, caption);
                               failures << NS_WindowAudit::auditLightWidgets(box, caption, true);
                             }));
      for (const QString& failure : failures)
        ADD_FAILURE() << failure.toStdString();
    }
}
