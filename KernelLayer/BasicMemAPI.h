// The device server of one plug-in instance: the editor's document, the parameter values, the
// transport to the device and the session document.
//
// This is the server's frame: the document, its session stream and the transport. The parameter
// model, the protocol with the device, the editor windows and the synchronisation join it as they
// are built.
#pragma once

#include "DocuSaveLoad.h"
#include "MIDIInterfaces.h"
#include "MIDIProxyInOut.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRecursiveMutex>
#include <QVariant>

#include <QAction>
#include <QMenu>
#include <QSize>
#include <QWidget>

class IMPClientProgressHandler;
class TBulkTaskThread;
class QMdiArea;
class QMenuBar;

class TMemAPIBasic : public QObject, public NS_Utilities::TDocuSaveLoad, public TMIDIReaderRefConInterface {
  Q_OBJECT

public:
  explicit TMemAPIBasic(IMIDIPortAccessor* ports);
  ~TMemAPIBasic() override;

  // True for a server that exists; serverValid() answers for a pointer that may be null.
  bool valid() const { return true; }

  void lock() const { m_lock.lock(); }
  void unlock() const { m_lock.unlock(); }

  // The server owns its transport: a different one replaces (and deletes) the current one; null
  // withdraws it.
  virtual void assignTransport(TMIDIProxyInOut* transport);
  TMIDIProxyInOut* transport() const;
  IMIDIPortAccessor* portAccessor() const;
  // The port lists the server's dialogs show; a new connection brings a new port object.
  void setPortAccessor(IMIDIPortAccessor* ports);

  void setPluginPath(const QString& path);
  QString pluginPath() const;

  bool online() const;
  void setOnline(bool online);

  // The workspace of the editor windows; null while no editor page is active.
  QWidget* mainWidget() const { return m_mainWidget; }

  void preloadResources() const;
  // Sampling-rate selection from the device's setting while offline.
  void setupSampleFreq();
  bool triggerSavedUILoading();
  int updateUIState();

  // The editor windows and the host window's menus (WindowManager*.cpp).
  // The workspace that becomes the parent of every editor window the server opens.
  void assignContext(QMdiArea* workspace);
  void insertMenuBarElements(QWidget* workspace, QMenuBar* menuBar);
  // The effect editor, and the add-on reverb editor of a loaded reverb type.
  int editor_defaultWindow();
  int editor_generic_helper(int unit, int kind);
  void reopenSavedEditorWindows();
  int checkForPageDeactivate();
  void closeAllEditors();
  void window_closeAll(int mode);
  // The title of the host window around the editor; "Tovra4000" without one.
  QString componentName() const;
  void change_editor_mixer_size(const QSize& size);
  QSize editor_mixer_size() const;
  // The saved set of editor windows of the session.
  int savedEditorWindowCount() const;

public slots:
  void doNewSession();
  void openSession();
  void saveSession();
  void saveSessionAs();
  void askUser2systemSetup();
  void askUser2consoleSetup();
  void doUndo();
  void doRedo();
  void doCloseWindow();
  void doCloseAllWindows();
  void editor_EffectLibrary();
  void editor_generic();
  void editor_open_unit1();
  void editor_reverb_hall();
  void askUser2sync();
  void toggleOnlineState();
  void doHelp();
  void doAbout();
  void windowsMenuActivated();
  void syncMenuActivated();

public:

  // Values by (element, parameter, channel).
  long getIndParam(int element, int param, int channel) const;
  long setIndParam(int element, int param, int channel, long value, unsigned long dirtyMask);
  static unsigned long dirtyAllFlags() { return 4095; }
  static unsigned long dirtyAllWOsmFlags() { return 4063; }

  // Incoming System Exclusive messages (complete, beginning with F0).
  int read(int length, void const* data) override;
  int messagesReceived() const;

  // Library synchronisation: towards the device (syncConsoleWithPc) or from it
  // (syncPcWithConsole). Blocks the calling thread, which must not be the GUI thread, until the job
  // has ended; gives its error flag (0, or the cancel code), or E_UNEXPECTED without a transport.
  using LibrarySelection = QMap<QChar, QMap<int, bool>>;
  virtual HRESULT syncConsoleWithPc(bool allEntries, IMPClientProgressHandler* progress, LibrarySelection* selection);
  virtual HRESULT syncPcWithConsole(bool allEntries, IMPClientProgressHandler* progress, LibrarySelection* selection);
  // Ends a running synchronisation with the code 1223.
  void cancelSyncrohnization();
  void terminateBulkTask(long code);

  // TDocuSaveLoad
  QString moduleName() const override;
  const char* hostAppName() const override;
  void newSession() override;
  HRESULT saveViaStream(QDataStream& stream, int kind) override;
  HRESULT loadViaStream(QDataStream& stream, int kind) override;
  void eraseCurrentDocument() override;
  void updateDocumentStatus(QString& fileName) override;

  void InitDocument();

protected:
  // The user-interface block of the document.
  struct TUIBlock {
    QVariant value1;
    QVariant value2;
    QMap<quint32, QVariant> preferences;
    qint32 selectedEffectUnit = 0;
    qint32 currentChannel = 0;
    QList<QVariantList> windowRecords;  // four values each
  };
  static bool readUIBlock(QDataStream& stream, TUIBlock& block);
  // While a whole document is read, the device part read by loadViaStream(stream, 2) is held back
  // and taken over (accept) or dropped once the rest of the document has been read.
  bool stagingDocument() const { return m_staging; }
  virtual void finishStagedDevicePart(bool accept);
  static void writeUIBlock(QDataStream& stream, const TUIBlock& block);

  mutable QRecursiveMutex m_lock;

  HRESULT sync(bool fromDevice, bool allEntries, IMPClientProgressHandler* progress, LibrarySelection* selection);

private:
  IMIDIPortAccessor* m_ports;
  TMIDIProxyInOut* m_transport = nullptr;
  QString m_pluginPath;
  bool m_online = false;
  QPointer<QWidget> m_mainWidget;
  // The window manager's state: the title marker last put into the host window, the editor size,
  // and the host window's menus (children of the workspace, deleted with it).
  bool m_automixMarked = false;
  QString m_savedTitle;
  QSize m_editorSize{-1, -1};
  QPointer<QMenu> m_editMenu;
  QPointer<QMenu> m_windowsMenu;
  QPointer<QMenu> m_syncMenu;
  QPointer<QAction> m_undoItem;
  QPointer<QAction> m_redoItem;
  QPointer<QAction> m_addOnReverbItem;
  QPointer<QAction> m_resyncItem;
  QPointer<QAction> m_offlineItem;
  bool m_userOffline = false;
  QHash<quint64, long> m_values;
  TUIBlock m_ui;
  int m_messages = 0;
  bool m_staging = false;
  QMutex m_bulkTaskLock;           // one synchronisation job at a time
  mutable QMutex m_bulkJobMutex;   // guards m_bulkTask
  TBulkTaskThread* m_bulkTask = nullptr;
};

// A null server pointer reads as not valid.
inline bool serverValid(const TMemAPIBasic* server)
{
  return server != nullptr;
}

// The one device server of a plug-in instance, owned by the caller.
TMemAPIBasic* MemAPIBasicInstance(IMIDIPortAccessor* ports);
