// The device server of one plug-in instance: the values side (ServerValues.h), the undo side
// (ServerUndo.h) and, here, the editor windows the server keeps, the host window's menus, the
// document and the library synchronisation.
//
// TMemAPIBasic is the device-neutral half; TMemAPI (MemAPI.h) owns the parameter model and answers
// the parameter operations. A file that only reads and writes values includes ServerValues.h.
#pragma once

#include "KernelLayer/document/DocuSaveLoad.h"
#include "KernelLayer/document/EditorUIState.h"
#include "KernelLayer/support/ReplyClock.h"
#include "KernelLayer/undo/ServerUndo.h"
#include "platform/threads/TMutex.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSize>
#include <QTime>
#include <QVariant>
#include <atomic>

namespace NS_SyncStage {
struct TSetting;
}

class ChannelGroup;
class CHardwareWidget;
class IMPClientProgressHandler;
class Library;
class QAction;
class QContextMenuEvent;
class QDataStream;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QRect;
class QTimer;
class QWidget;
class TBulkTaskThread;
class TMemProxy;
class TParamChangeResponeHandler;

class TMemAPIBasic : public TServerUndo, public NS_Utilities::TDocuSaveLoad {
  Q_OBJECT

public:
  explicit TMemAPIBasic(IMIDIPortAccessor* ports, const char* name = "Tovra4000");
  ~TMemAPIBasic() override;

  // Closes the editor windows, then ends every delivery and the transport.
  void requestTermination();
  void reset2defaults() override;
  // Shows the automix playback in the host window's title.
  void toggleAutomixOnOffState() override;
  // The "Offline Edit" item of the host window's menus, while it is there.
  bool onlineOfflineStatus() const override;

  // The workspace of the editor windows; null while no editor page is active.
  QWidget* mainWidget() const;

  void insertMenuBarElements(QWidget* workspace, QMenuBar* menuBar);
  // The host window's menus and items the window manager made and fills (children of the
  // workspace, deleted with it). The effect and view menus are filled when they are there; nothing
  // creates them in the host's menu bar.
  struct TWindowMenus {
    QPointer<QMenu> edit;
    QPointer<QMenu> windows;
    QPointer<QMenu> sync;
    QPointer<QMenu> effect;
    QPointer<QMenu> view;
    QPointer<QAction> undo;
    QPointer<QAction> redo;
    QPointer<QAction> addOnReverb;
    QPointer<QAction> resync;
    QPointer<QAction> offline;
  };
  TWindowMenus& windowMenus() { return m_menus; }
  // The title of the host window around the editor; "Tovra4000" without one.
  QString componentName() const override;
  void change_editor_mixer_size(const QSize& size);
  QSize editor_mixer_size() const;

  // ---- Editor window registry (ServerWorkspace.cpp; the window manager's WindowRegistry.h) ----
  // The kinds of editor window; the number is part of every window's name and saved record.
  enum EEditorIdentifier : int {
    kEditorSetup = 0,
    kEditorSceneLibrary = 1,
    kEditorChannelLibrary = 2,
    kEditorGateLibrary = 3,
    kEditorCompLibrary = 4,
    kEditorEqLibrary = 5,
    kEditorInPatchLibrary = 6,
    kEditorOutPatchLibrary = 7,
    kEditorEffectLibrary = 8,
    kEditorGEQLibrary = 9,
    kEditorAutomixLibrary = 10,
    kEditorGeneric = 11,
    kEditorReelvane = 12,
    kEditorVeq = 13,
    kEditorTolk60 = 14,
    kEditorTolk60s = 15,
    kEditorSSComp = 16,
    kEditorSSComps = 17,
    kEditorReverbHall = 18,
    kEditorReverbRoom = 19,
    kEditorReverbPlate = 20,
    kEditorStereo = 22,
    kEditorMixer = 23,
    kEditorSelectedChannel = 24,
    kEditorSurround = 26,
    kEditorTimecode = 27,
    kEditorGEQ = 28,
    kEditorMeterWindow = 29
  };
  // The windows the registry made, in the order they were made; an entry leaves its list when its
  // window is destroyed. editors(): the main window of each kind; editors2(): the extra windows.
  using TEditorList = QList<QPointer<QWidget>>;
  TEditorList& editors() { return m_editors; }
  TEditorList& editors2() { return m_editors2; }
  // The workspace (a QMdiArea) that becomes the parent of every editor window the server opens.
  void assignContext(QWidget* workspace);
  // A new window enters its list (the second for an extra window) and is named by baptise; the
  // window manager does it.
  void justBornHelper(QWidget* window, bool extra);
  void baptise(QWidget* window, QObject* parent, bool extra) const;
  // The place where the server's event filter of the editor windows and their bound widgets is
  // installed on a new window.
  void installEditorEventFilter(QWidget* window);
  // Writes the window's state (0 hidden, 1 shown, 2 active) through its window notifier.
  void reportEditorWindowState(QWidget* window, int state);
  // Closes a window through its workspace frame or dock window (the window manager does it); with
  // alsoDelete it is deleted once closed. False when the window refused to close.
  bool closeEditorWindow(QWidget* window, bool alsoDelete);
  // The first channel selector at any depth below the widget.
  static CHardwareWidget* Server(QWidget* widget);
  void closeAllEditors();
  void window_closeAllAlsoDelete(bool keepLibrary, bool alsoDelete);

  // ---- Editor openers (OpenerCalls.cpp; the window manager's EditorOpeners.cpp) ----
  QWidget* editor_SceneLibrary_helper(int command);
  QWidget* editor_ChannelLibrary_helper(int command);
  QWidget* editor_GateLibrary_helper(int command);
  QWidget* editor_CompLibrary_helper(int command);
  QWidget* editor_EqLibrary_helper(int command);
  QWidget* editor_InPatchLibrary_helper(int command);
  QWidget* editor_OutPatchLibrary_helper(int command);
  QWidget* editor_EffectLibrary_helper(int command);
  QWidget* editor_GEQLibrary_helper(int command);
  QWidget* editor_AutomixLibrary_helper(int command);
  QWidget* editor_generic_helper(int command, int unit);
  QWidget* editor_reel_vane_helper(int command, int unit);
  QWidget* editor_veq_helper(int command, int unit);
  QWidget* editor_tolk60_helper(int command, int unit);
  QWidget* editor_tolk60s_helper(int command, int unit);
  QWidget* editor_sscomp_helper(int command, int unit);
  QWidget* editor_sscomps_helper(int command, int unit);
  QWidget* editor_reverb_hall_helper(int command, int unit);
  QWidget* editor_reverb_room_helper(int command, int unit);
  QWidget* editor_reverb_plate_helper(int command, int unit);
  QWidget* editor_stereo_helper(int command);
  QWidget* editor_selectedChannel_helper(int command);
  QWidget* editor_selectedChannel_helper2(int channel);
  QWidget* editor_surround_helper(int command);
  // The mixer window: opened, raised or closed by the command; id (may be null) is the request.
  QWidget* editor_mixer_helper(int command, int* id);
  QWidget* editor_timecode_helper(int command);
  QWidget* editor_geq_helper(int command);
  QWidget* editor_meterWindow_helper(int command);
  QWidget* editor_patch_helper(int command);
  QWidget* editor_history_helper(int command);
  // Opens or raises the window of an identifier (1 to 20) and places its frame (the window manager
  // does it); the window or null.
  QWidget* open_any_editor(EEditorIdentifier identifier, const QRect* frame, int unit);
  // Opens the editor that fits the effect loaded in a unit (a negative unit: the selected one); from
  // another thread the call is carried to the GUI thread.
  void activateEffectUnitEditor(bool addOnOnly, int unit);
  static void activateEffectUnitEditor_bridge(QObject* target, int addOnOnly, int unit, int);
  static void editor_open_any_unit(TMemAPIBasic& server, int unit);
  // The effect editor, and the add-on reverb editor of a loaded reverb type; the effect editor.
  QWidget* editor_defaultWindow();
  // The time-code clock, restarted whenever the time-code opener returns a window.
  QTime timecodeEditorTime() const;

  // ---- Saved editor windows (document/EditorUIState.cpp, BasicMemAPI.cpp) ----
  // Writes (load false) or reads the user-interface block at the stream's position.
  int saveLoadUIstate(bool load, QDataStream& stream, bool keepPorts);
  // Posts the reopening of the saved windows; false when none is saved.
  bool triggerSavedUILoading();
  // Closes every editor window and reopens the saved ones (GUI thread); false without workspace.
  bool reopenSavedEditorWindows();
  TEditorUIState& uiState() { return m_uiState; }

public slots:
  void updateUIState();
  void removeEditor(QObject* object);
  void window_close(int);
  void window_closeAll(int);
  void window_closeWithoutLib();
  void doCloseWindow();
  void doCloseAllWindows();
  void editor_SceneLibrary(int command);
  void editor_SceneLibrary();
  void editor_ChannelLibrary();
  void editor_GateLibrary();
  void editor_CompLibrary();
  void editor_EqLibrary();
  void editor_InPatchLibrary();
  void editor_OutPatchLibrary();
  void editor_EffectLibrary();
  void editor_GEQLibrary();
  void editor_AutomixLibrary();
  void editor_generic(int command);
  void editor_generic();
  void editor_reel_vane();
  void editor_veq();
  void editor_tolk60();
  void editor_tolk60s();
  void editor_sscomp();
  void editor_sscomps();
  void editor_reverb_hall();
  void editor_reverb_room();
  void editor_reverb_plate();
  void editor_stereo(int command);
  void editor_stereo();
  void editor_selectedChannel(int command);
  void editor_selectedChannel();
  void editor_selectedChannel_additionalView();
  void editor_surround(int command);
  void editor_surround();
  void editor_timecode(int command);
  void editor_timecode();
  void editor_geq(int command);
  void editor_geq();
  void editor_meterWindow(int command);
  void editor_meterWindow();
  void editor_patch(int command);
  void editor_patch();
  void editor_history();
  void editor_open_unit1();
  void editor_open_unit2();
  void editor_open_unit3();
  void editor_open_unit4();
  void editor_open_unit5();
  void editor_open_unit6();
  void editor_open_unit7();
  void editor_open_unit8();

public slots:
  void editor_mixer();
  void editor_mixer(int command);
  void editor_mixer_additionalView();
  void doNewSession();
  void openSession();
  void saveSession();
  void saveSessionAs();
  void askUser2systemSetup();
  void askUser2consoleSetup();
  void askUser2sync();
  // Tells the user in words that a synchronisation failed (nothing for success and a cancel); GUI
  // thread.
  void reportSyncFailure(HRESULT result);
  // The cable's doubt (CableDoubt.cpp): once a reply has not come or a message from the device was
  // refused as damaged, the host window's title says once that edits since may not have reached the
  // device, until a synchronisation of the whole memory (no selection, all libraries) in either
  // direction ends done: a job of some entries or of the current data alone leaves it. Any thread.
  void noteCableFailure();
  void clearCableFailure();
  bool cableFailureSeen() const { return m_cableDoubt.load(); }
  // An edit made while not online leaves the same doubt (server/OfflineNote.cpp); online with such
  // edits the offline note says so in place of the cable note, until such a synchronisation ends
  // done.
  // Both marks are kept with the host's session and shown again at its next start.
  void noteEditNotOnline() const override;
  bool offlineEditsMade() const { return m_offlineEdits.load(); }
  // The note of why the editor is not online, and the cable note, in the host window's title (GUI
  // thread); the window manager's workspace has them kept up to date once a second and at every
  // change of the state.
  void showOfflineReason();
  void offlineReasonChanged() override;
  QString offlineNoteShown() const { return m_offlineNote; }
  // Whether the cable note is in the title (GUI thread).
  bool cableNoteShown() const { return m_cableNoteShown; }
  static void showCableNote_bridge(QObject* server);
  void doHelp();
  void doAbout();
  void windowsMenuActivated();
  void syncMenuActivated();
  // The View menu of the console mixer's channel strips: one entry per collapsible section of the
  // group's strips, nine disabled entries without a group.
  void populateViewMenu(ChannelGroup* group, QMenu* menu);
  void changeLayer(int section);
  void viewMenuActivated();
  void effectMenuActivated();
  // Pairs or unpairs the console channel and its partner (channels 0 to 73), asking the user how.
  void doPairingDialog(int channel, QWidget* parent);

public:
  // The gestures of bound widgets and the channel context menu (undo/GestureUndo.cpp). True when
  // the event is consumed; flags go to save4undo.
  bool doEventFilter(QObject* object, QEvent* event, unsigned long flags);
  // The channel group of the object: its descendant of the group's unique name, else the object or
  // its nearest ancestor that is a group; null when there is none.
  static ChannelGroup* findChannelGroup(QObject* object);
  // The gestures of bound widgets and editor windows: doEventFilter(watched, event, 0).
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The timer of the external-store queue (sync/SelectiveSyncQueue.cpp).
  void externStoreProcess();

public slots:
  // Undo and Redo follow the compare state: disabled while the device compares.
  void setEditMenuEnabled();

public:
  // Library synchronisation: towards the device (syncConsoleWithPc) or from it
  // (syncPcWithConsole). Blocks the calling thread, which must not be the GUI thread, until the job
  // has ended; gives its error flag (0, or the cancel code), or E_UNEXPECTED without a transport.
  using LibrarySelection = QMap<QChar, QMap<int, bool>>;
  virtual HRESULT syncConsoleWithPc(bool allEntries, IMPClientProgressHandler* progress, LibrarySelection* selection);
  virtual HRESULT syncPcWithConsole(bool allEntries, IMPClientProgressHandler* progress, LibrarySelection* selection);
  // Ends a running synchronisation with the code 1223.
  void cancelSyncrohnization();
  void terminateBulkTask(long code);
  // Synchronisations started from the editor (sync/SyncJob.cpp): run under a modal progress dialog
  // on a job thread, the GUI thread delivering events meanwhile; the dialog closes when the job
  // ends, whatever its result. While another synchronisation runs the selection is queued and the
  // result is E_FAIL. The job counter is used on the GUI thread only.
  // queued (when given) tells whether the job was refused because another synchronisation runs.
  HRESULT spawnSyncJob(bool send, bool allLibs, LibrarySelection* selection, bool* queued = nullptr);
  // The end of a job done, said in the host window's title for a moment (sync/SyncDoneNote.cpp),
  // so that a job too short for its progress dialog is seen to end as well: " - [Synchronization
  // done: Tovra4000 -> PC]" or "... PC -> Tovra4000]". Only the job the user started (spawnSyncJob
  // without a selection) says it; a library command's entries are no synchronisation to the user.
  // GUI thread; the moment is 5 s unless a test sets another.
  void showSyncDone(bool send);
  QString syncDoneNoteShown() const { return m_syncDoneNote; }
  void setSyncDoneInterval(int milliseconds) { m_syncDoneInterval = milliseconds; }
  void acquireSynchronizationJob() { ++m_synchronizationJobs; }
  void releaseSynchronizationJob() { --m_synchronizationJobs; }
  bool synchronizationJobPending() const { return m_synchronizationJobs > 0; }
  // The synchronisation prompt carried to the GUI thread (the window manager's SyncPrompt.cpp).
  static void askUser2sync_bridge(QObject* server);
  // A one-entry selective synchronisation (send not 0: towards the device), carried to the GUI
  // thread; and a remote channel number (58 and above) as one of the 16 remote channels
  // (presets/ServerPresets.cpp).
  static void automixLibSync_bridge(QObject* server, int libKind, int libNo, int send);
  int translateRemoteCh(int remoteChannel) const;
  // The external-store queue (sync/SelectiveSyncQueue.cpp): selections waiting for a selective
  // synchronisation, the newest on top, each with its direction (a fetch unless a job towards the
  // device queued it). pushSelectiveDesc takes the selection (null is dropped) and restarts the
  // queue's timer; at its expiry the newest selection is moved unless a synchronisation runs, which
  // restarts the timer instead. The timer lives on the GUI thread; its interval is 3000 ms unless a
  // test sets a shorter one.
  void pushSelectiveDesc(LibrarySelection* selection, bool send = false);
  static void ExternStoreRestartTimer(QObject* server);
  void setExternStoreInterval(int milliseconds) { m_externStoreInterval = milliseconds; }
  int externStoreInterval() const { return m_externStoreInterval; }
  // Whether the timer runs (GUI thread); the number of queued selections; a copy of the newest (an
  // empty map when none waits); the newest taken off the queue (the caller owns it; null when none).
  bool externStoreTimerActive() const;
  int selectiveQueueSize() const;
  LibrarySelection pendingSelection() const;
  LibrarySelection* takePendingSelection(bool* send = nullptr);
  // Empties the queue (its selections deleted) and stops its timer.
  void clearSelectiveQueue();
  // A selective synchronisation of the selection's entries (all their ranges may move), and one
  // of the current data of a library kind; E_FAIL when no selection could be made. A failure is
  // said to the user in words (not when the selection was queued behind a running one).
  virtual HRESULT selectiveSync(bool send, LibrarySelection* selection);
  HRESULT syncCurrentData(bool send, int libKind, unsigned short bank, unsigned short channel, bool alternative);

  // Bulk dumps, the reply rendezvous and the library data of a synchronisation
  // (sync/BulkMessages*.cpp, sync/ParamChangeResponseHandler.cpp, accessors/).
  // 8-to-7 packing: returns nBytes + ceil(nBytes / 7) bytes written to data7.
  static int convert8to7(const unsigned char* data8, int nBytes, unsigned char* data7);
  // 7-to-8 unpacking: a null data8 unpacks in place over data7; returns the bytes written, never
  // more than nBytes. The bounded form writes nothing and returns -1 when the unpacked bytes would
  // not fit in capacity bytes of data8 (or of data7 in place).
  static int convert7to8(const unsigned char* data7, int nBytes, unsigned char* data8);
  static int convert7to8(const unsigned char* data7, int nBytes, unsigned char* data8, int capacity);
  // Sizes of the two forms: packed size of n 8-bit bytes, unpacked size of n 7-bit bytes.
  static int packedSize(int nBytes8);
  static int unpackedSize(int nBytes7);
  // (-(sum of the bytes)) & 0x7F.
  virtual unsigned char calcChecksum(const unsigned char* data, long nBytes) const;
  // The pending reply handler: a different one replaces (and deletes later) the pending one; null
  // clears. Releases go through releaseParamChangeHandler, under the lock, so that a handler is
  // never released after it has been withdrawn.
  void setIncomingMidiMsgParamChangeHandle(TParamChangeResponeHandler* handler);
  bool paramChangeHandlerPending() const;
  // Releases the pending handler with 0 when it waits for exactly this reply; true when released.
  bool releaseParamChangeHandler(int a, int b, int c, int mode);
  // Whether the pending handler waits for exactly this reply (it is not released).
  bool paramChangeHandlerWaitsFor(int a, int b, int c, int mode) const;
  // The running bulk task, reached under its guard: whether one runs, whether it is ending, and its
  // progress counters (nothing without a task).
  bool bulkTaskRunning() const;
  bool bulkTaskWillTerminate() const;
  // Tells the running task how long the reply it waits for may still take (nothing without a
  // task), so that its words count the wait down.
  void showBulkReplyWait(int millisecondsLeft);
  // Tells the running task which single setting it asks for or sends now (nothing without a task),
  // so that its words name it and count the settings.
  void showBulkSettingWait(const NS_SyncStage::TSetting& setting);
  // The clock the waits for a reply run by: the steady clock unless another is put in its place
  // (null gives the steady clock back; before a job starts).
  void setReplyClock(TReplyClock* clock) { m_replyClock = clock; }
  TReplyClock& replyClock() const { return m_replyClock ? *m_replyClock : TReplyClock::steady(); }
  void raiseBulkProgressTotal(int amount);
  void raiseBulkProgressValue(int amount);
  // A copy of an entry from the device that the running task reads back to confirm a send: true
  // when it was that copy (compared by the task, not to be stored).
  bool checkSentCopy(unsigned char letter, int wireIndex, const QByteArray& copy);
  // Library data by library kind (the model's library array): the store's result, or -1
  // (kMemOutOfRange) for a kind without a library.
  virtual long getData(int kind, unsigned short libNo, void* buffer, unsigned long size) = 0;
  virtual long setData(int kind, unsigned short libNo, const void* data, unsigned long size, unsigned long mask,
                       unsigned char flag, unsigned char reserved = 0) = 0;
  virtual long clear(int kind, unsigned short libNo, unsigned long mask) = 0;
  virtual bool hasValidData(int kind, unsigned short libNo) const = 0;

  // What saveViaStream and loadViaStream write and read: their kind.
  enum EStreamKind : int {
    kSessionStream = -1,  // the host's session: the document, with the MIDI ports of its preferences
    kDocumentFile = 0,  // an editor file: the document, keeping the MIDI ports in use
    kDeviceImage = 1,  // the device memory part alone, its container's raw bytes
    kDevicePart = 2,  // the device memory part inside a document, under its own header
  };

  // TDocuSaveLoad
  QString moduleName() const override;
  const char* hostAppName() const override;
  void newSession() override;
  HRESULT saveViaStream(QDataStream& stream, int kind) override;
  HRESULT loadViaStream(QDataStream& stream, int kind) override;
  // A file whose header names no editor document of this version is refused before the current
  // document is erased; bytes after the document's end are counted, so that the open says them and
  // the first save keeps the file as it was (document/BasicMemAPIDocumentCheck.cpp).
  HRESULT checkDocument(const QByteArray& contents, int kind, QString* problem) override;
  void eraseCurrentDocument() override;
  void updateDocumentStatus(QString& fileName) override;

  void InitDocument();

  // The document commands (document/BasicMemAPIDocument.cpp).
  // Whether a document command may run: not while an automix playback runs online (a warning says
  // so then).
  bool actionPossible() const;
  // Asks about the current document, erases it and names the new one "Untitled N" (N counting from
  // 1 for the life of the process); false when the user kept the current document.
  bool performNewSession();
  // Called before the editor page is deactivated: an open library window settles its file. Always 1.
  int checkForPageDeactivate();
  // Builds what warms the pixmap cache, on the GUI thread; any thread.
  void preloadResources() const;
  // The library window among the editor windows, or null.
  Library* libraryWindow() const;
  void resetScrollPos();
  // The parent of the document's dialogs: the workspace's active window, else the workspace.
  QWidget* activeWindowOrMain() const;
  // Whether the last new session kept the library window open.
  bool keepLibraryWindow() const { return m_keepLibrary; }

protected:
  friend class TEditorUIState;

  // The user-interface block of the document.
  struct TUIBlock {
    QVariant value1;
    QVariant value2;
    TSystemPreferences::TStoredValues preferences;  // read, not yet applied
    qint32 selectedEffectUnit = 0;
    qint32 currentChannel = 0;
    QByteArray windowRecords;  // the saved-window stream, end record last
  };
  static bool readUIBlock(QDataStream& stream, TUIBlock& block);
  // How many bytes of the stream, just past a document's header, lie after the end of the document
  // (0 for one that ends early or is damaged: its load refuses it).
  qint64 bytesAfterDocument(QDataStream& stream);
  // While a whole document is read, the device part read by loadViaStream(stream, kDevicePart) is held back
  // and taken over (accept) or dropped once the rest of the document has been read.
  bool stagingDocument() const { return m_staging; }
  // 0, or E_FAIL when the held-back part could not be taken over (nothing of it is then kept).
  virtual HRESULT finishStagedDevicePart(bool accept);
  void writeUIBlock(QDataStream& stream, const TUIBlock& block) const;
  // Takes over a block read whole: the preferences, the two values, the selected effect unit (sent
  // to the device), the current channel and the window records.
  void applyUIBlock(TUIBlock& block, bool keepPorts);
  // The marks a session keeps after its document: the cable's doubt and the edits made offline.
  struct TDeviceMarks {
    bool cableDoubt = false;
    bool offlineEdits = false;
  };
  // Written only when a mark is set; read where the session has more bytes (none, or bytes that
  // are no marks of this version, read as no marks), and taken over as the session's own.
  void writeDeviceMarks(QDataStream& stream) const;
  static TDeviceMarks readDeviceMarks(QDataStream& stream);
  void takeDeviceMarks(const TDeviceMarks& marks);

  // The external-store queue, its lock and its timer (child of the server, GUI thread).
  struct TQueuedSelection {
    LibrarySelection* selection;
    bool send;
  };
  mutable TRecursiveMutex m_selectiveLock;
  QList<TQueuedSelection> m_selectiveQueue;  // owns the selections, newest last; under m_selectiveLock
  QTimer* m_externStoreTimer = nullptr;  // under m_selectiveLock
  int m_externStoreInterval = 3000;

  HRESULT sync(bool fromDevice, bool allEntries, IMPClientProgressHandler* progress, LibrarySelection* selection);
  // Library synchronisation (sync/LibrarySync.cpp): the task of one synchronisation, owning the
  // selection; null (the selection deleted) when this server cannot synchronise.
  virtual TBulkTaskThread* makeBulkTask(LibrarySelection* selection, bool fetch, IMPClientProgressHandler* progress,
                                        bool allLibs);

private:
  QPointer<QWidget> m_mainWidget;
  // The window manager's state: the automix state last shown in the host window's title and the
  // title without its note, the editor size, and the host window's menus (children of the
  // workspace, deleted with it).
  bool m_automixRunning = false;
  // The cable's doubt, and whether its note is shown.
  std::atomic<bool> m_cableDoubt{false};
  bool m_cableNoteShown = false;
  void showCableNote();
  // Edits made while not online; the offline note shown and the clock that keeps it up to date.
  mutable std::atomic<bool> m_offlineEdits{false};
  QString m_offlineNote;
  QTimer* m_offlineWatch = nullptr;
  void watchOfflineReason();
  void onlineStateShown(bool online);
  QString m_savedTitle;
  mutable QSize m_editorSize{-1, -1};
  TWindowMenus m_menus;
  TUIBlock m_ui;
  // The editor window registry: its two lists, the time-code clock, and the saved windows.
  TEditorList m_editors;
  TEditorList m_editors2;
  QTime m_timecodeTime;
  TEditorUIState m_uiState;
  bool m_staging = false;
  // The document commands: the keep-library decision of the last new session.
  bool m_keepLibrary = false;
  TMutex m_bulkTaskLock;  // one synchronisation job at a time
  mutable TMutex m_bulkJobMutex;  // guards m_bulkTask
  TBulkTaskThread* m_bulkTask = nullptr;
  TReplyClock* m_replyClock = nullptr;
  // The progress dialog of the job that has just failed, shown until its failure is reported, and
  // its last words (where the job stopped).
  QPointer<QWidget> m_endedSyncDialog;
  QString m_endedSyncWords;
  // The ended job's dialog goes (once its failure has been told, or when no one tells it).
  void dropEndedSyncDialog();
  // Synchronisations started from the editor (sync/SyncJob.cpp); whether the last job ran to its
  // end with everything moved, and the note that said so while it is shown (with its clock).
  int m_synchronizationJobs = 0;
  std::atomic<bool> m_lastSyncDone{false};
  QString m_syncDoneNote;
  QTimer* m_syncDoneTimer = nullptr;
  int m_syncDoneInterval = 5000;
  void hideSyncDone();
  // Bulk dumps and the reply rendezvous: the pending handler, under m_lock.
  TParamChangeResponeHandler* m_paramChangeHandler = nullptr;
  // The channel context menu of a right click (the window manager's ChannelGestures.cpp); always
  // consumed.
  bool runChannelContextMenu(QObject* object, QContextMenuEvent* event);
  // The gestures on a bound widget (undo/GestureUndo.cpp): a left press or release, and a key or
  // the wheel; true when the event was taken.
  bool boundMouseGesture(QObject* object, TMemProxy* bound, QMouseEvent* mouse, unsigned long flags);
  bool boundKeyOrWheelGesture(QObject* object, TMemProxy* bound, QEvent* event, unsigned long flags);
  void openChannelEditor(int channel)
  {
    emit channelEditorRequested(channel);
    editor_selectedChannel_helper2(channel);
  }
};

// The one device server of a plug-in instance, owned by the caller.
TMemAPIBasic* MemAPIBasicInstance(IMIDIPortAccessor* ports);
// The effect menu's text of an effect unit: "unit + 1 - effect type name".
QString effectMenuHelper(TMemAPIBasic* server, int unit);
