// The server's menu commands, questions and dialogs: each is the window manager's to show, reached
// through IEditorMenus and IEditorPrompts; what the server decides itself (the thread a question is asked on, the
// words of a failed synchronisation) stays here.
#include "KernelLayer/values/ServerValues.h"

#include "KernelLayer/EffectDisp/fx_library.h"
#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/serverdecl/EditorMenus.h"
#include "KernelLayer/serverdecl/EditorPrompts.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/sync/SyncFailureText.h"
#include "KernelLayer/sync/SyncResultCodes.h"
#include "appserver/TMarshallEvent.h"

#include <QCoreApplication>

namespace {

// Longest type name effectMenuHelper makes room for. Its buffer is one byte longer and zeroed, so
// a name that fills all sixteen characters still ends in a null.
constexpr int kTypeNameLength = 16;
// The one failure code that failureText gives words of its own; other failures get the text about
// the cables.
constexpr HRESULT kNoAutomixMemory = -15;

}  // namespace

// Builds the menu text of an effect unit. Units count from 0 and the label from 1, so unit 0 with
// a type named "Hall" gives "1 - Hall".
QString effectMenuHelper(TMemAPIBasic* server, int unit)
{
  signed char name[kTypeNameLength + 1] = {};
  // Only a TMemAPI has the elements to read the type from. With another server, or null, the name
  // stays empty and the label ends after the dash.
  if (auto* memapi = dynamic_cast<TMemAPI*>(server))
    fx_getTypeName2(memapi->elements(), unit, name);
  // simplified() strips blanks at both ends and folds inner runs to one, so a name padded to a
  // fixed width doesn't widen the menu.
  const QString type = QString::fromLatin1(reinterpret_cast<const char*>(name)).simplified();
  // The type goes in last, so a percent sign within it is not taken for a place marker.
  return QStringLiteral("%1 - %2").arg(unit + 1).arg(type);
}

void TMemAPIBasic::insertMenuBarElements(QWidget* workspace, QMenuBar* menuBar)
{
  NS_EditorWindows::menus().insertMenuBarElements(*this, workspace, menuBar);
}

void TMemAPIBasic::windowsMenuActivated()
{
  NS_EditorWindows::menus().windowsMenuActivated(*this);
}

void TMemAPIBasic::syncMenuActivated()
{
  NS_EditorWindows::menus().syncMenuActivated(*this);
}

void TMemAPIBasic::setEditMenuEnabled()
{
  NS_EditorWindows::menus().setEditMenuEnabled(*this);
}

void TMemAPIBasic::populateViewMenu(ChannelGroup* group, QMenu* menu)
{
  NS_EditorWindows::menus().populateViewMenu(*this, group, menu);
}

void TMemAPIBasic::changeLayer(int section)
{
  NS_EditorWindows::menus().changeLayer(*this, section);
}

void TMemAPIBasic::viewMenuActivated()
{
  NS_EditorWindows::menus().viewMenuActivated(*this);
}

void TMemAPIBasic::effectMenuActivated()
{
  NS_EditorWindows::menus().effectMenuActivated(*this);
}

void TMemAPIBasic::askUser2systemSetup()
{
  NS_EditorWindows::prompts().askUser2systemSetup(*this);
}

void TMemAPIBasic::askUser2consoleSetup()
{
  NS_EditorWindows::prompts().askUser2consoleSetup(*this);
}

void TMemAPIBasic::doHelp()
{
  NS_EditorWindows::menus().doHelp(*this);
}

void TMemAPIBasic::doAbout()
{
  NS_EditorWindows::menus().doAbout(*this);
}

void TMemAPIBasic::doPairingDialog(int channel, QWidget* parent)
{
  NS_EditorWindows::prompts().doPairingDialog(*this, channel, parent);
}

void TMemAPIBasic::askUser2sync()
{
  // Off the GUI thread the question is only posted: the call returns before the user has seen it,
  // so the caller can't count on an answer.
  if (!NS_Utilities::mainThreadRunning()) {
    if (!closingDown())
      postToGuiThread(new TMarshallEvent(this, &TMemAPIBasic::askUser2sync_bridge));
    return;
  }
  NS_EditorWindows::prompts().askUser2sync(*this);
}

// Empty text means there is nothing to tell: success and the user's own cancel. reportSyncFailure
// relies on that to stay silent.
QString NS_SyncPrompt::failureText(HRESULT result)
{
  if (result == S_OK || result == kCancelCode)
    return {};
  if (result == kNoAutomixMemory)
    return QCoreApplication::translate(
        "TMemAPIBasic", "Synchronization failed.\n\nNot enough Automix memory is available on the console.\nPlease "
                        "clear some Automix data in the Library window and try again.");
  return QCoreApplication::translate("TMemAPIBasic",
                                     "Synchronization failed.\n\nPlease ensure that your cables are connected.");
}

void TMemAPIBasic::reportSyncFailure(HRESULT result)
{
  const QString text = NS_SyncPrompt::failureText(result);
  // The silent way out must drop the ended dialog too, or it would stay on the screen with its old
  // words.
  if (text.isEmpty() || closingDown()) {
    dropEndedSyncDialog();
    return;
  }
  QWidget* parent = mainWidget() ? mainWidget()->parentWidget() : nullptr;
  // The failed job's dialog stays behind the box with the words of where it stopped: the box
  // stands clear of it and says them too.
  QWidget* dialog = m_endedSyncDialog.data();
  // A hidden dialog counts as none: the box then gets neither its words nor a widget to stand
  // clear of.
  if (dialog && !dialog->isVisible())
    dialog = nullptr;
  NS_Utilities::userDialogs().warningBeside(parent, componentName() + QStringLiteral(" - Synchronization"), text,
                                            dialog ? m_endedSyncWords : QString(), dialog);
  // Dropped only after the call above, which was handed both the dialog and its words.
  dropEndedSyncDialog();
}

void TMemAPIBasic::dropEndedSyncDialog()
{
  // The dialog may be gone already; the words are cleared in either case, so the next failure
  // can't show old ones.
  if (QWidget* dialog = m_endedSyncDialog.data()) {
    dialog->hide();
    // Hiding takes effect at once, while the deletion waits for the event loop, so events still
    // under way for the dialog find it alive.
    dialog->deleteLater();
  }
  m_endedSyncDialog = nullptr;
  m_endedSyncWords.clear();
}

void TMemAPIBasic::askUser2sync_bridge(QObject* object)
{
  // Runs where the posted event is delivered. On the GUI thread askUser2sync then takes its direct
  // path and doesn't post again.
  if (auto* server = qobject_cast<TMemAPIBasic*>(object))
    server->askUser2sync();
}
