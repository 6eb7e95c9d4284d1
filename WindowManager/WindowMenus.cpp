// The menus the device server puts into the host window's menu bar, and their commands.
#include "WindowManager/EditorWindowManager.h"

#include "KernelLayer/dialogs/EmbeddedPageDialogs.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "memAPI2/EffectUnitNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/effects/FxTypeNumbers.h"

#include "KernelLayer/dialogs/HelpDocuments.h"
#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/serverdecl/ServerLock.h"
#include "KernelLayer/support/ModelName.h"
#include "KernelLayer/support/PanelLook.h"
#include "KernelLayer/support/Utilities.h"
#include "WindowManager/WindowRegistry.h"
#include "appserver/TMarshallEvent.h"
#include "forms/About.h"
#include "forms/ChannelStrip.h"
#include "forms/MainMixerLayerWindow.h"
#include "forms/SystemSetup.h"
#include "forms/synchronization.h"
#include "forms/tovra4kSetup.h"
#include "memAPI2/MemElementNumbers.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmapCache>
#include <QPointer>
#include <QTimer>

namespace {

constexpr const char* kHelpDocument = "Karv_Tovra4000.pdf";
constexpr const char* kVersion = "V2.2.0";

// The View menu's entries while no channel group is at hand.
constexpr const char* kViewEntriesWithoutGroup[] = {
    "Show Source in Layer", "Show Phase in Layer", "Show Insert in Layer", "Show Gate in Layer",   "Show Comp in Layer",
    "Show Eq in Layer",     "Show Delay in Layer", "Show AUX1-4 in Layer", "Show AUX5-8 in Layer",
};

// The workspace's active window, or null.
QWidget* activeEditor(QWidget* mainWidget)
{
  // A null main widget, or one that is not a QMdiArea, gives null here, as does a workspace with
  // no active frame. The result is the widget inside the frame, not the frame itself, so callers
  // can cast it to the window class they look for.
  auto* workspace = qobject_cast<QMdiArea*>(mainWidget);
  QMdiSubWindow* frame = workspace ? workspace->activeSubWindow() : nullptr;
  return frame ? frame->widget() : nullptr;
}

// Toggles one collapsible section on every strip of a group.
void toggleSection(ChannelGroup* group, int section)
{
  // The group can be gone by the time a menu entry is chosen, and changeLayer passes on a section
  // number without an upper limit, so both are checked here.
  if (!group || section < 0 || section >= group->GetNumLayers())
    return;
  // The state is read once from the group, before any strip changes, so all strips go the same way
  // even if they differed. If section 2 is visible, collapse is true and each strip gets
  // collapseLayer(2, true); the next call reads the new state and reverses it.
  const bool collapse = group->getLayerVisible(section);
  for (ChannelStrip* strip : group->findChildren<ChannelStrip*>(Qt::FindDirectChildrenOnly))
    strip->collapseLayer(section, collapse);
}

}  // namespace

// Builds the five fixed menus and leaves pointers to the entries that change later in
// server.windowMenus(), where windowsMenuActivated, syncMenuActivated and setEditMenuEnabled pick
// them up. Without a menu bar nothing is created and those pointers stay as they were, so the
// later methods test them before use.
void TEditorWindowManager::insertMenuBarElements(TMemAPIBasic& server, QWidget* workspace, QMenuBar* menuBar)
{
  TMemAPIBasic::TWindowMenus& menus = server.windowMenus();
  if (!menuBar)
    return;

  // The workspace is given as parent because QMenuBar::addMenu, called at the end, does not take
  // ownership of a menu.
  auto* file = new QMenu(QStringLiteral("&File"), workspace);
  file->addAction(QStringLiteral("&New Session"), QKeySequence(Qt::CTRL | Qt::Key_N), &server,
                  &TMemAPIBasic::doNewSession);
  file->addAction(QStringLiteral("&Open Session..."), QKeySequence(Qt::CTRL | Qt::Key_O), &server,
                  &TMemAPIBasic::openSession);
  file->addAction(QStringLiteral("&Save Session"), QKeySequence(Qt::CTRL | Qt::Key_S), &server,
                  &TMemAPIBasic::saveSession);
  file->addAction(QStringLiteral("Save Session As..."), &server, &TMemAPIBasic::saveSessionAs);
  file->addSeparator();
  file->addAction(QStringLiteral("System Setup..."), &server, &TMemAPIBasic::askUser2systemSetup);
  file->addAction(QStringLiteral("Tovra Setup..."), &server, &TMemAPIBasic::askUser2consoleSetup);

  auto* edit = new QMenu(QStringLiteral("&Edit"), workspace);
  menus.undo =
      edit->addAction(QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), &server, &TServerUndo::doUndo);
  menus.redo =
      edit->addAction(QStringLiteral("Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y), &server, &TServerUndo::doRedo);
  // The desktop's redo key beside the editor's own; both follow the entry's enabled state.
  menus.redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  menus.edit = edit;

  auto* windows = new QMenu(QStringLiteral("&Windows"), workspace);
  windows->addAction(QStringLiteral("Close"), QKeySequence(Qt::CTRL | Qt::Key_W), &server,
                     &TMemAPIBasic::doCloseWindow);
  windows->addAction(QStringLiteral("Close All"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W), &server,
                     &TMemAPIBasic::doCloseAllWindows);
  windows->addSeparator();
  windows->addAction(TMemAPIBasic::tr("Library"), QKeySequence(Qt::CTRL | Qt::Key_4), &server,
                     &TMemAPIBasic::editor_EffectLibrary);
  // qOverload<> picks the editor_generic that takes no arguments; the bare name of an overloaded
  // method would not compile here.
  windows->addAction(TMemAPIBasic::tr("Effect Editor"), QKeySequence(Qt::CTRL | Qt::Key_8), &server,
                     qOverload<>(&TMemAPIBasic::editor_generic));
  menus.addOnReverb = windows->addAction(TMemAPIBasic::tr("ZOLAN"), &server, &TMemAPIBasic::editor_open_unit1);
  // aboutToShow comes before the menu is drawn, so the ZOLAN entry is enabled or greyed by the
  // effect type of that moment.
  QObject::connect(windows, &QMenu::aboutToShow, &server, &TMemAPIBasic::windowsMenuActivated);
  menus.windows = windows;

  auto* sync = new QMenu(QStringLiteral("&Synchronization"), workspace);
  menus.resync = sync->addAction(QStringLiteral("Re-Synchronize..."), &server, &TMemAPIBasic::askUser2sync);
  menus.offline = sync->addAction(QStringLiteral("Offline Edit"), &server, &TServerValues::toggleOnlineState);
  menus.offline->setCheckable(true);
  // The item is the user's online switch: checked while it is off, whoever turns it.
  menus.offline->setChecked(!server.online());
  QAction* offline = menus.offline;
  // The action is the connection's context object, so the connection ends with it and the captured
  // pointer is not used after that. setChecked emits toggled but not triggered, so following the
  // server does not call toggleOnlineState again. When the server reports on = false, the entry
  // becomes checked.
  QObject::connect(&server, &TServerValues::onlineChanged, offline, [offline](bool on) { offline->setChecked(!on); });
  QObject::connect(sync, &QMenu::aboutToShow, &server, &TMemAPIBasic::syncMenuActivated);
  menus.sync = sync;

  auto* help = new QMenu(QStringLiteral("Help"), workspace);
  help->addAction(QStringLiteral("Manual"), QKeySequence(Qt::Key_F1), &server, &TMemAPIBasic::doHelp);
  help->addSeparator();
  help->addAction(QStringLiteral("Info for Tovra4000 Editor"), &server, &TMemAPIBasic::doAbout);

  for (QMenu* menu : {file, edit, windows, sync, help}) {
    // The panel's menu look, as the windows' own menus have it: a checkable entry shows its box
    // whether it is checked or not.
    menu->setStyleSheet(NS_PanelLook::menuStyleSheet());
    NS_Utilities::detachFromEmbeddedFrame(menu);
    menuBar->addMenu(menu);
  }
}

void TEditorWindowManager::windowsMenuActivated(TMemAPIBasic& server)
{
  TMemAPIBasic::TWindowMenus& menus = server.windowMenus();
  const long type = server.getIndParam(Elem::kEffect, Param::kEffect::kEffectType, 0);
  // Both bounds belong to the range: the entry is enabled at kFirstZolan and at kLastZolan and
  // greyed for a type outside them.
  if (menus.addOnReverb)
    menus.addOnReverb->setEnabled(type >= FxType::kFirstZolan && type <= FxType::kLastZolan);
}

void TEditorWindowManager::syncMenuActivated(TMemAPIBasic& server)
{
  TMemAPIBasic::TWindowMenus& menus = server.windowMenus();
  // A new synchronization can be asked for only in the online state and while no earlier job is
  // pending.
  if (menus.resync)
    menus.resync->setEnabled(server.isOnlineState() && !server.synchronizationJobPending());
  if (menus.offline)
    menus.offline->setChecked(!server.online());
}

// Applies the compare state to Undo and Redo, and does nothing during closing down or before the
// Edit menu exists. A disabled action ignores its shortcuts too, so Ctrl+Z and both redo keys stop
// working along with the entries.
void TEditorWindowManager::setEditMenuEnabled(TMemAPIBasic& server)
{
  TMemAPIBasic::TWindowMenus& menus = server.windowMenus();
  if (server.closingDown() || !server.mainWidget() || !menus.edit)
    return;
  // While the device compares, its edit buffer is not the user's: no undo or redo meanwhile.
  const bool enable = !server.isNowComparing();
  if (menus.undo)
    menus.undo->setEnabled(enable);
  if (menus.redo)
    menus.redo->setEnabled(enable);
}

void TEditorWindowManager::populateViewMenu(TMemAPIBasic& server, ChannelGroup* group, QMenu* menu)
{
  if (!SYS_ASSERT(NS_Utilities::mainThreadRunning(), "mainThreadRunning()") || !menu)
    return;
  // Declared before the clear and kept to the end of the method, so it spans the whole rebuild,
  // including the early return for a missing group.
  TServerLock<TMemAPIBasic> hold(server);
  // Clearing deletes the actions the menu owns and their connections with them, so no entry for an
  // earlier group remains.
  menu->clear();
  if (!group) {
    for (const char* text : kViewEntriesWithoutGroup)
      menu->addAction(QString::fromLatin1(text))->setEnabled(false);
    return;
  }
  // One checkable entry per collapsible section of the group's strips; a checked one is shown.
  // An entry acts on the group it was listed for.
  const QPointer<ChannelGroup> target(group);
  for (int i = 0; i < group->GetNumLayers(); ++i) {
    QString name = group->GetLayerName(unsigned(i));
    // The layer's underscores are shown as hyphens: a layer named AUX1_4 gives "Show AUX1-4 in
    // Layer", the same text as in the list used without a group.
    name.replace(QLatin1Char('_'), QLatin1Char('-'));
    QAction* action = menu->addAction(QStringLiteral("Show %1 in Layer").arg(name));
    action->setCheckable(true);
    action->setChecked(group->getLayerVisible(i));
    // The section number is captured by value and the group through a QPointer. If the group is
    // deleted while the menu still lists it, target.data() is null and toggleSection returns at
    // once. The setChecked above does not emit triggered, so filling the menu toggles nothing.
    QObject::connect(action, &QAction::triggered, &server, [target, i] { toggleSection(target.data(), i); });
  }
}

// Toggles a section of the active mixer without going through the menu. A negative number is
// ignored silently, one past the last section is stopped in toggleSection, and an active window
// that is not a mixer is reported by the assertion.
void TEditorWindowManager::changeLayer(TMemAPIBasic& server, int section)
{
  if (section < 0)
    return;
  auto* mixer = dynamic_cast<MainMixerLayerWindow*>(activeEditor(server.mainWidget()));
  if (!SYS_ASSERT(mixer, "mixer"))
    return;
  toggleSection(mixer->group(), section);
}

void TEditorWindowManager::viewMenuActivated(TMemAPIBasic& server)
{
  TMemAPIBasic::TWindowMenus& menus = server.windowMenus();
  if (!server.mainWidget() || !menus.view)
    return;
  // The active mixer's channel group, else the disabled entries.
  auto* mixer = dynamic_cast<MainMixerLayerWindow*>(activeEditor(server.mainWidget()));
  // Refilled at each call, so the check marks show the sections as they are now, including changes
  // made through changeLayer. A null group is allowed and gives the greyed list.
  populateViewMenu(server, mixer ? mixer->group() : nullptr, menus.view);
}

void TEditorWindowManager::effectMenuActivated(TMemAPIBasic& server)
{
  TMemAPIBasic::TWindowMenus& menus = server.windowMenus();
  if (!server.mainWidget() || !menus.effect)
    return;
  using UnitOpener = void (TMemAPIBasic::*)();
  // Indexed by unit number, so the order matters: unit 0 opens through editor_open_unit1 and unit
  // 3 through editor_open_unit4. If kCount grew without new openers here, the extra elements would
  // be null member pointers, so the two must change together.
  static constexpr UnitOpener kOpeners[EffectUnit::kCount] = {
      &TMemAPIBasic::editor_open_unit1, &TMemAPIBasic::editor_open_unit2, &TMemAPIBasic::editor_open_unit3,
      &TMemAPIBasic::editor_open_unit4};
  // The menu is built anew each time, which keeps entries from piling up and asks effectMenuHelper
  // for each unit's current text.
  menus.effect->clear();
  menus.effect->addAction(QStringLiteral("Generic Editor"), QKeySequence(Qt::CTRL | Qt::Key_8), &server,
                          qOverload<>(&TMemAPIBasic::editor_generic));
  menus.effect->addSeparator();
  for (int unit = 0; unit < EffectUnit::kCount; ++unit)
    menus.effect->addAction(effectMenuHelper(&server, unit), &server, kOpeners[unit]);
}

void TEditorWindowManager::askUser2systemSetup(TMemAPIBasic& server)
{
  SystemSetup* dialog = handleGenericMorraActions<SystemSetup, QDialog>(nullptr, TMemAPIBasic::kEditorSetup, -1,
                                                                        &server, nullptr, nullptr, nullptr, false);
  if (!dialog)
    return;
  // Should the dialog be destroyed before execute returns, the guard turns null and the delete
  // below does nothing; deleting through the plain pointer would free it twice.
  QPointer<SystemSetup> guard(dialog);
  // The host's port lists as they are now.
  if (TMIDIProxyInOut* io = server.transport())
    io->updatePortInformation();
  NS_Utilities::detachFromEmbeddedFrame(dialog);
  dialog->execute(server.portAccessor());
  delete guard.data();
}

void TEditorWindowManager::askUser2consoleSetup(TMemAPIBasic& server)
{
  // Checked before the dialog is created, so in compare mode the user gets only the warning and
  // there is nothing to clean up.
  if (server.isNowComparing()) {
    NS_Utilities::userDialogs().warning(nullptr, server.componentName(),
                                        TMemAPIBasic::tr("Not Available in Compare Mode!"));
    return;
  }
  tovra4kSetup* dialog = handleGenericMorraActions<tovra4kSetup, QDialog>(nullptr, TMemAPIBasic::kEditorSetup, -1,
                                                                          &server, nullptr, nullptr, nullptr, false);
  if (!dialog)
    return;
  // exec runs its own event loop, in which the dialog can be destroyed from elsewhere; the guard
  // then makes the final delete harmless.
  QPointer<tovra4kSetup> guard(dialog);
  NS_Utilities::detachFromEmbeddedFrame(dialog);
  dialog->exec();
  delete guard.data();
}

void TEditorWindowManager::doHelp(TMemAPIBasic& server)
{
  QString bundle = QString::fromLatin1(NS_Utilities::kPluginBundleIdentifier);
  // With no active window the first argument is null.
  NS_Utilities::ShowHelpDocumentation(activeEditor(server.mainWidget()), QString::fromLatin1(kHelpDocument), &bundle);
}

void TEditorWindowManager::doAbout(TMemAPIBasic& server)
{
  // This empties the pixmap cache of the whole application, not just the dialog's images; pixmaps
  // looked up there later have to be loaded again.
  QPixmapCache::clear();
  QWidget* parent = server.mainWidget() ? server.mainWidget()->parentWidget() : nullptr;
  auto* about = new About(parent, nullptr, true, NS_EditorWindowFlags::kDialog);
  QPointer<About> guard(about);
  about->about_editor_icon->setPixmap(NS_Utilities::loadPixmap(kModelIcon));
  // The label's own text is the template: each arg call fills the lowest-numbered marker left, so
  // the model name goes into the first and the version into the second. The markers are used up by
  // this, which works on every call because the dialog is created afresh.
  about->VersionTextLabel->setText(
      about->VersionTextLabel->text().arg(QString::fromLatin1(kModelName)).arg(QString::fromLatin1(kVersion)));
  NS_Utilities::detachFromEmbeddedFrame(about);
  about->exec();
  delete guard.data();
}
