// The menus the device server puts into the host window's menu bar, and their commands.
#include "BasicMemAPI.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>

namespace {

constexpr int kEffectElement = 87;
constexpr int kEffectTypeParam = 49;
constexpr long kFirstAddOnReverb = 52;
constexpr long kLastAddOnReverb = 54;

}  // namespace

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
  windows->addAction(tr("Effect Editor"), QKeySequence(Qt::CTRL | Qt::Key_8), this, qOverload<>(&TMemAPIBasic::editor_generic));
  m_addOnReverbItem = windows->addAction(tr("ZOLAN"), this, &TMemAPIBasic::editor_open_unit1);
  connect(windows, &QMenu::aboutToShow, this, &TMemAPIBasic::windowsMenuActivated);
  m_windowsMenu = windows;

  auto* sync = new QMenu(QStringLiteral("&Synchronization"), workspace);
  m_resyncItem = sync->addAction(QStringLiteral("Re-Synchronize..."), this, &TMemAPIBasic::askUser2sync);
  m_offlineItem = sync->addAction(QStringLiteral("Offline Edit"), this, &TMemAPIBasic::toggleOnlineState);
  m_offlineItem->setCheckable(true);
  // The item is the user's online switch: checked while it is off, whoever turns it.
  m_offlineItem->setChecked(!online());
  QAction* offline = m_offlineItem;
  connect(this, &TMemAPIBasic::onlineChanged, offline, [offline](bool on) { offline->setChecked(!on); });
  connect(sync, &QMenu::aboutToShow, this, &TMemAPIBasic::syncMenuActivated);
  m_syncMenu = sync;

  auto* help = new QMenu(QStringLiteral("Help"), workspace);
  help->addAction(QStringLiteral("Manual"), QKeySequence(Qt::Key_F1), this, &TMemAPIBasic::doHelp);
  help->addSeparator();
  help->addAction(QStringLiteral("Info for Tovra4000 Editor"), this, &TMemAPIBasic::doAbout);

  for (QMenu* menu : {file, edit, windows, sync, help})
    menuBar->addMenu(menu);
}

void TMemAPIBasic::windowsMenuActivated()
{
  const long type = getIndParam(kEffectElement, kEffectTypeParam, 0);
  if (m_addOnReverbItem)
    m_addOnReverbItem->setEnabled(type >= kFirstAddOnReverb && type <= kLastAddOnReverb);
}

void TMemAPIBasic::syncMenuActivated()
{
  if (m_resyncItem)
    m_resyncItem->setEnabled(online());
  if (m_offlineItem)
    m_offlineItem->setChecked(!online());
}

// The dialogs, the undo records and the editor windows behind these commands join as they are built.
void TMemAPIBasic::askUser2systemSetup() {}
void TMemAPIBasic::askUser2consoleSetup() {}
void TMemAPIBasic::doHelp() {}
void TMemAPIBasic::doAbout() {}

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
