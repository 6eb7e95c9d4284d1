// The menus the device server puts into the host window's menu bar, and their commands.
#include "KernelLayer/BasicMemAPI.h"
#include "KernelLayer/EmbeddedWindows.h"

#include "forms/About.h"
#include "forms/ChannelStrip.h"
#include "forms/MainMixerLayerWindow.h"
#include "KernelLayer/MemAPI.h"
#include "memAPI2/MemElementNumbers.h"
#include "platform/diagnostics/SystemAssert.h"
#include "forms/SystemSetup.h"
#include "KernelLayer/UserDialogs.h"
#include "KernelLayer/Utilities.h"
#include "appserver/TMarshallEvent.h"
#include "KernelLayer/WindowRegistry.h"
#include "forms/synchronization.h"
#include "forms/tovra4kSetup.h"
#include "KernelLayer/EffectDisp/fx_library.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMutexLocker>
#include <QPixmapCache>
#include <QPointer>
#include <QTimer>

namespace {

// This text labels the menu code by a path other than the file it stands in, so a search for it
// leads to both places.
constexpr const char* kAssertSource = "KernelLayer/BasicMemAPI";

constexpr int kEffectTypeParam = 49;
// Both ends count: windowsMenuActivated enables the add-on reverb entry for types 52, 53 and 54
// and greys it for 51 or 55.
constexpr long kFirstAddOnReverb = 52;
constexpr long kLastAddOnReverb = 54;
// effectMenuActivated sizes its table of openers with this count and loops up to it. A higher
// count needs a further opener in that table, because an entry without an initializer would be a
// null member pointer.
constexpr int kEffectUnits = 4;
constexpr int kTypeNameLength = 16;

constexpr const char* kHelpDocument = "Karv_Tovra4000.pdf";
constexpr const char* kModelName = "Tovra4000";
constexpr const char* kVersion = "V2.2.0";

// The View menu's entries while no channel group is at hand.
constexpr const char* kViewEntriesWithoutGroup[] = {
    "Show Source in Layer", "Show Phase in Layer", "Show Insert in Layer", "Show Gate in Layer",   "Show Comp in Layer",
    "Show Eq in Layer",     "Show Delay in Layer", "Show AUX1-4 in Layer", "Show AUX5-8 in Layer",
};

// The workspace's active window, or null.
QWidget* activeEditor(QWidget* mainWidget)
{
  // The cast gives null for a null widget as well as for one that is not a QMdiArea, so callers
  // may pass m_mainWidget unchecked but have to test the result.
  auto* workspace = qobject_cast<QMdiArea*>(mainWidget);
  QMdiSubWindow* frame = workspace ? workspace->activeSubWindow() : nullptr;
  return frame ? frame->widget() : nullptr;
}

// Toggles one collapsible section on every strip of a group.
void toggleSection(ChannelGroup* group, int section)
{
  // Valid sections run from 0 to GetNumLayers() - 1. The null test also covers a View menu entry
  // whose group has been destroyed since the menu was filled.
  if (!group || section < 0 || section >= group->GetNumLayers())
    return;
  // The state is read once, before the loop, so that the strips all move the same way: a visible
  // section is collapsed on each of them, a hidden one is opened.
  const bool collapse = group->getLayerVisible(section);
  for (ChannelStrip* strip : group->findChildren<ChannelStrip*>(Qt::FindDirectChildrenOnly))
    strip->collapseLayer(section, collapse);
}

}  // namespace

// Builds the text of one effect unit's menu entry. Units count from 0 in the code and from 1 in
// the menu, so unit 0 gives a text that starts with "1 - ".
QString effectMenuHelper(TMemAPIBasic* server, int unit)
{
  // The extra byte and the zero fill keep a name of the full 16 characters terminated. The buffer
  // stays empty when the server is not a TMemAPI, and the entry then shows only its number.
  signed char name[kTypeNameLength + 1] = {};
  if (auto* memapi = dynamic_cast<TMemAPI*>(server))
    fx_getTypeName2(memapi->elements(), unit, name);
  // simplified() drops the padding at both ends and turns inner runs of blanks into single ones.
  const QString type = QString::fromLatin1(reinterpret_cast<const char*>(name)).simplified();
  return QStringLiteral("%1 - %2").arg(unit + 1).arg(type);
}

// Builds the fixed menus once. They are children of the workspace, which deletes them with itself,
// as QMenuBar::addMenu takes no ownership. Items whose state changes later are kept in members for
// windowsMenuActivated, syncMenuActivated and setEditMenuEnabled.
void TMemAPIBasic::insertMenuBarElements(QWidget* workspace, QMenuBar* menuBar)
{
  if (!menuBar)
    return;

  auto* file = new QMenu(QStringLiteral("&File"), workspace);
  file->addAction(QStringLiteral("&New Session"), QKeySequence(Qt::CTRL | Qt::Key_N), this, &TMemAPIBasic::doNewSession);
  file->addAction(QStringLiteral("&Open Session..."), QKeySequence(Qt::CTRL | Qt::Key_O), this, &TMemAPIBasic::openSession);
  file->addAction(QStringLiteral("&Save Session"), QKeySequence(Qt::CTRL | Qt::Key_S), this, &TMemAPIBasic::saveSession);
  file->addAction(QStringLiteral("Save Session As..."), this, &TMemAPIBasic::saveSessionAs);
  file->addSeparator();
  file->addAction(QStringLiteral("System Setup..."), this, &TMemAPIBasic::askUser2systemSetup);
  file->addAction(QStringLiteral("Tovra Setup..."), this, &TMemAPIBasic::askUser2consoleSetup);

  auto* edit = new QMenu(QStringLiteral("&Edit"), workspace);
  m_undoItem = edit->addAction(QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), this, &TMemAPIBasic::doUndo);
  m_redoItem = edit->addAction(QStringLiteral("Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y), this, &TMemAPIBasic::doRedo);
  m_editMenu = edit;

  auto* windows = new QMenu(QStringLiteral("&Windows"), workspace);
  windows->addAction(QStringLiteral("Close"), QKeySequence(Qt::CTRL | Qt::Key_W), this, &TMemAPIBasic::doCloseWindow);
  windows->addAction(QStringLiteral("Close All"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W), this,
                     &TMemAPIBasic::doCloseAllWindows);
  windows->addSeparator();
  windows->addAction(tr("Library"), QKeySequence(Qt::CTRL | Qt::Key_4), this, &TMemAPIBasic::editor_EffectLibrary);
  // qOverload<>() picks the editor_generic that takes no arguments; the bare name would be
  // ambiguous between the overloads.
  windows->addAction(tr("Effect Editor"), QKeySequence(Qt::CTRL | Qt::Key_8), this, qOverload<>(&TMemAPIBasic::editor_generic));
  m_addOnReverbItem = windows->addAction(tr("ZOLAN"), this, &TMemAPIBasic::editor_open_unit1);
  // The state of the add-on reverb entry is worked out each time the menu opens, so nothing has to
  // update it when the effect type changes.
  connect(windows, &QMenu::aboutToShow, this, &TMemAPIBasic::windowsMenuActivated);
  m_windowsMenu = windows;

  auto* sync = new QMenu(QStringLiteral("&Synchronization"), workspace);
  m_resyncItem = sync->addAction(QStringLiteral("Re-Synchronize..."), this, &TMemAPIBasic::askUser2sync);
  m_offlineItem = sync->addAction(QStringLiteral("Offline Edit"), this, &TMemAPIBasic::toggleOnlineState);
  m_offlineItem->setCheckable(true);
  // The item is the user's online switch: checked while it is off, whoever turns it.
  m_offlineItem->setChecked(!online());
  QAction* offline = m_offlineItem;
  // The action is the context object, so the connection ends with it and the lambda never meets a
  // deleted pointer. setChecked does not emit triggered, so following the switch here does not
  // call toggleOnlineState again.
  connect(this, &TMemAPIBasic::onlineChanged, offline, [offline](bool on) { offline->setChecked(!on); });
  connect(sync, &QMenu::aboutToShow, this, &TMemAPIBasic::syncMenuActivated);
  m_syncMenu = sync;

  auto* help = new QMenu(QStringLiteral("Help"), workspace);
  help->addAction(QStringLiteral("Manual"), QKeySequence(Qt::Key_F1), this, &TMemAPIBasic::doHelp);
  help->addSeparator();
  help->addAction(QStringLiteral("Info for Tovra4000 Editor"), this, &TMemAPIBasic::doAbout);

  for (QMenu* menu : {file, edit, windows, sync, help}) {
    NS_Utilities::detachFromEmbeddedFrame(menu);
    menuBar->addMenu(menu);
  }
}

void TMemAPIBasic::windowsMenuActivated()
{
  // Index 0 is the first effect unit, the same one that the add-on reverb entry opens through
  // editor_open_unit1.
  const long type = getIndParam(Elem::kEffect, kEffectTypeParam, 0);
  if (m_addOnReverbItem)
    m_addOnReverbItem->setEnabled(type >= kFirstAddOnReverb && type <= kLastAddOnReverb);
}

void TMemAPIBasic::syncMenuActivated()
{
  // A new synchronization can be started only while online and with no earlier job still pending.
  if (m_resyncItem)
    m_resyncItem->setEnabled(isOnlineState() && !synchronizationJobPending());
  // A click flips the tick of a checkable action by itself, whatever toggleOnlineState then does,
  // so the tick is set from the real state again before the menu shows.
  if (m_offlineItem)
    m_offlineItem->setChecked(!online());
}

// Needs calling again whenever comparing starts or ends, since the items keep the state they were
// last given.
void TMemAPIBasic::setEditMenuEnabled()
{
  if (closingDown() || !m_mainWidget || !m_editMenu)
    return;
  // While the device compares, its edit buffer is not the user's: no undo or redo meanwhile.
  const bool enable = !isNowComparing();
  if (m_undoItem)
    m_undoItem->setEnabled(enable);
  if (m_redoItem)
    m_redoItem->setEnabled(enable);
}

// Refills the menu from scratch for the given group. A null group gives the fixed list of disabled
// entries, so the menu is not empty when no mixer is active.
void TMemAPIBasic::populateViewMenu(ChannelGroup* group, QMenu* menu)
{
  if (!SYS_ASSERT(NS_Utilities::mainThreadRunning(), "mainThreadRunning()") || !menu)
    return;
  QMutexLocker lock(&m_lock);
  // clear() also deletes the old actions that belong to the menu, and their connections go with
  // them, so repeated filling leaves no stale handlers.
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
    // Layer names are written with underscores: "AUX1_4" would become "Show AUX1-4 in Layer", the
    // form used in the fixed list.
    name.replace(QLatin1Char('_'), QLatin1Char('-'));
    QAction* action = menu->addAction(QStringLiteral("Show %1 in Layer").arg(name));
    action->setCheckable(true);
    action->setChecked(group->getLayerVisible(i));
    // The lambda holds a guarded pointer, which turns null if the group is destroyed while the
    // menu still lists it; toggleSection then does nothing. The index is copied, so each entry
    // keeps its own section.
    connect(action, &QAction::triggered, this, [target, i] { toggleSection(target.data(), i); });
  }
}

void TMemAPIBasic::changeLayer(int section)
{
  if (section < 0)
    return;
  // The cast gives null both when no window is active and when the active one is another kind of
  // editor.
  auto* mixer = dynamic_cast<MainMixerLayerWindow*>(activeEditor(m_mainWidget));
  if (!SYS_ASSERT(mixer, "mixer"))
    return;
  // Only the lower bound was tested above; toggleSection rejects a section beyond the group's last
  // one, and a null group.
  toggleSection(mixer->group(), section);
}

void TMemAPIBasic::viewMenuActivated()
{
  if (!m_mainWidget || !m_viewMenu)
    return;
  // The active mixer's channel group, else the disabled entries.
  auto* mixer = dynamic_cast<MainMixerLayerWindow*>(activeEditor(m_mainWidget));
  // A missing mixer and a mixer without a group end the same way, in the disabled entries.
  populateViewMenu(mixer ? mixer->group() : nullptr, m_viewMenu);
}

void TMemAPIBasic::effectMenuActivated()
{
  if (!m_mainWidget || !m_effectMenu)
    return;
  using UnitOpener = void (TMemAPIBasic::*)();
  // The position in the table is the unit number, so the order must match the numbering in
  // effectMenuHelper: kOpeners[0] opens the unit shown as 1.
  static constexpr UnitOpener kOpeners[kEffectUnits] = {&TMemAPIBasic::editor_open_unit1, &TMemAPIBasic::editor_open_unit2,
                                                        &TMemAPIBasic::editor_open_unit3, &TMemAPIBasic::editor_open_unit4};
  // The entries carry the units' current effect types in their text, so the menu is rebuilt at
  // each call rather than updated.
  m_effectMenu->clear();
  m_effectMenu->addAction(QStringLiteral("Generic Editor"), QKeySequence(Qt::CTRL | Qt::Key_8), this,
                          qOverload<>(&TMemAPIBasic::editor_generic));
  m_effectMenu->addSeparator();
  for (int unit = 0; unit < kEffectUnits; ++unit)
    m_effectMenu->addAction(effectMenuHelper(this, unit), this, kOpeners[unit]);
}

void TMemAPIBasic::askUser2systemSetup()
{
  SystemSetup* dialog = handleGenericMorraActions<SystemSetup, QDialog>(nullptr, kEditorSetup, -1, this, nullptr, nullptr,
                                                                        nullptr, false);
  if (!dialog)
    return;
  // The dialog runs its own event loop, during which something else may delete it. The guard is
  // then null and the delete at the end does nothing, where the raw pointer would be freed twice.
  QPointer<SystemSetup> guard(dialog);
  // The host's port lists as they are now.
  if (TMIDIProxyInOut* io = transport())
    io->updatePortInformation();
  NS_Utilities::detachFromEmbeddedFrame(dialog);
  dialog->execute(portAccessor());
  delete guard.data();
}

void TMemAPIBasic::askUser2consoleSetup()
{
  // The test comes before the dialog is obtained, so a refusal leaves nothing to clean up.
  if (isNowComparing()) {
    NS_Utilities::userDialogs().warning(nullptr, componentName(), tr("Not Available in Compare Mode!"));
    return;
  }
  tovra4kSetup* dialog = handleGenericMorraActions<tovra4kSetup, QDialog>(nullptr, kEditorSetup, -1, this, nullptr, nullptr,
                                                                          nullptr, false);
  if (!dialog)
    return;
  // Guards against the dialog being deleted while exec() runs, as in askUser2systemSetup.
  QPointer<tovra4kSetup> guard(dialog);
  NS_Utilities::detachFromEmbeddedFrame(dialog);
  dialog->exec();
  delete guard.data();
}

void TMemAPIBasic::doHelp()
{
  QString bundle = QString::fromLatin1(NS_Utilities::kPluginBundleIdentifier);
  NS_Utilities::ShowHelpDocumentation(activeEditor(m_mainWidget), QString::fromLatin1(kHelpDocument), &bundle);
}

void TMemAPIBasic::doAbout()
{
  QPixmapCache::clear();
  // The dialog hangs on the parent of the main widget, or has no parent when there is no main
  // widget.
  QWidget* parent = m_mainWidget ? m_mainWidget->parentWidget() : nullptr;
  auto* about = new About(parent, nullptr, true, NS_EditorWindowFlags::kDialog);
  QPointer<About> guard(about);
  QString icon = QStringLiteral("tovra4000_32_256.png");
  about->about_editor_icon->setPixmap(NS_Utilities::loadPixmap(icon));
  // The label's own text is the pattern. Each arg() fills the lowest place marker left, so the
  // model name goes in first and the version second: "%1 %2" would become "Tovra4000 V2.2.0".
  about->VersionTextLabel->setText(
      about->VersionTextLabel->text().arg(QString::fromLatin1(kModelName)).arg(QString::fromLatin1(kVersion)));
  NS_Utilities::detachFromEmbeddedFrame(about);
  about->exec();
  delete guard.data();
}
