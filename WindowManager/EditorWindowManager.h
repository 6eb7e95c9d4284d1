// The window manager: opens the editor windows through the window registry, shows, places and
// closes them, saves and reopens them with the session, keeps the host window's title, fills its
// menus, asks the user the server's questions and answers the gestures over the console's windows.
// It sizes, places and deletes the workspace frames the forms ask it to. The device server reaches it
// through its roles alone (IEditorWindowOpening, IEditorWindowFrames, IEditorWindowKinds,
// IEditorChannelSelectors, IEditorHostTitle, IEditorMenus, IEditorPrompts, IEditorGestures,
// ISavedEditorWindows), the forms through IEditorFrameRequests; install() puts it in place in all of
// them.
#pragma once

#include "KernelLayer/serverdecl/EditorChannelSelectors.h"
#include "KernelLayer/serverdecl/EditorFrameRequests.h"
#include "KernelLayer/serverdecl/EditorGestures.h"
#include "KernelLayer/serverdecl/EditorHostTitle.h"
#include "KernelLayer/serverdecl/EditorMenus.h"
#include "KernelLayer/serverdecl/EditorPrompts.h"
#include "KernelLayer/serverdecl/EditorWindowFrames.h"
#include "KernelLayer/serverdecl/EditorWindowKinds.h"
#include "KernelLayer/serverdecl/EditorWindowOpening.h"
#include "KernelLayer/serverdecl/SavedEditorWindows.h"

class TEditorWindowManager final : public IEditorWindowOpening,
                                   public IEditorWindowFrames,
                                   public IEditorWindowKinds,
                                   public IEditorChannelSelectors,
                                   public IEditorFrameRequests,
                                   public IEditorHostTitle,
                                   public IEditorMenus,
                                   public IEditorPrompts,
                                   public IEditorGestures,
                                   public ISavedEditorWindows {
public:
  // Opening and placing the windows.
  QWidget* openEditor(TMemAPIBasic& server, int identifier, int command, int* request, int unit) override;
  QWidget* openPlacedEditor(TMemAPIBasic& server, int identifier, const QRect* frame, int unit) override;
  void windowBorn(TMemAPIBasic& server, QWidget* window, bool extra) override;

  // Showing and closing them in their frames.
  void showEditorWindow(QWidget* window) override;
  bool closeEditorWindow(QWidget* window, bool alsoDelete) override;
  void closeActiveWindow(TMemAPIBasic& server) override;
  void closeAllWindows(TMemAPIBasic& server, bool keepLibrary, bool alsoDelete) override;
  QWidget* activeWindow(QWidget* workspace) const override;
  void resetScrollPos(QWidget* workspace) override;

  // The kinds of window the server treats apart.
  bool isStereoPanel(const QWidget* window) const override;
  bool isLibraryWindow(const QWidget* window) const override;
  Library* libraryWindow(QWidget* workspace) const override;
  void stopStereoPanel(QWidget* panel) override;
  int dockedWidth(const QWidget* panel) const override;

  // The windows' channel selectors.
  CHardwareWidget* channelSelector(QWidget* widget) const override;
  void showUnconnected(CHardwareWidget* selector) override;

  // The frames the forms ask for.
  void fitFrame(QWidget* window) override;
  void fitRestoredFrame(QWidget* window) override;
  void fitFrameInside(QWidget* window) override;
  void keepWidthWhenMaximised(QWidget* window) override;
  void discardFrame(QWidget* window) override;

  // The host window's title.
  QString hostWindowTitle(QWidget* workspace) const override;
  void showAutomixNote(QWidget* workspace, bool running, QString& savedTitle) override;
  void showCableNote(QWidget* workspace, bool shown) override;
  void showOfflineNote(QWidget* workspace, const QString& before, const QString& now) override;
  void showJobNote(QWidget* workspace, const QString& before, const QString& now) override;
  QString withoutNotes(const QString& title) const override;

  // The host window's menus.
  void insertMenuBarElements(TMemAPIBasic& server, QWidget* workspace, QMenuBar* menuBar) override;
  void windowsMenuActivated(TMemAPIBasic& server) override;
  void syncMenuActivated(TMemAPIBasic& server) override;
  void setEditMenuEnabled(TMemAPIBasic& server) override;
  void populateViewMenu(TMemAPIBasic& server, ChannelGroup* group, QMenu* menu) override;
  void changeLayer(TMemAPIBasic& server, int section) override;
  void viewMenuActivated(TMemAPIBasic& server) override;
  void effectMenuActivated(TMemAPIBasic& server) override;
  void doHelp(TMemAPIBasic& server) override;
  void doAbout(TMemAPIBasic& server) override;

  // The questions.
  void askUser2systemSetup(TMemAPIBasic& server) override;
  void askUser2consoleSetup(TMemAPIBasic& server) override;
  void askUser2sync(TMemAPIBasic& server) override;
  void doPairingDialog(TMemAPIBasic& server, int channel, QWidget* parent) override;
  bool settleLibraryFile(Library* library, bool closing) override;

  // The gestures.
  ChannelGroup* findChannelGroup(QObject* object) const override;
  bool runChannelContextMenu(TMemAPIBasic& server, QObject* object, QContextMenuEvent* event) override;

  // The windows saved with the session.
  void writeOpenWindowRecords(TMemAPIBasic& server, QDataStream& stream) override;
  void reopenWindows(TMemAPIBasic& server, const QList<QVariant>& values) override;
};

namespace NS_WindowManager {

// Installs the one window manager of the process, in each of its roles, for every device server.
void install();

}  // namespace NS_WindowManager
