// The device server of one plug-in instance: the editor's document, the parameter values, the
// transport to the device and the session document.
//
// TMemAPIBasic is the device-neutral half: the lock, the observer registry and change delivery, the
// messages of single parameters, the document. TMemAPI (MemAPI.h) owns the parameter model and
// answers the parameter operations. The editor windows and the synchronisation join as they are
// built.
#pragma once

#include "KernelLayer/DocuSaveLoad.h"
#include "KernelLayer/EditorUIState.h"
#include "TransportLayer/MIDIInterfaces.h"
#include "KernelLayer/MIDIProxyInOut.h"
#include "KernelLayer/SystemPreferences.h"
#include "platform/threads/TMutex.h"
#include "platform/threads/TRecursiveMutex.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <QAction>
#include <QMenu>
#include <QRect>
#include <QSize>
#include <QTime>
#include <QWidget>

class IMPClientProgressHandler;
class TBulkTaskThread;
class TParamChangeResponeHandler;
class QMdiArea;
class CHardwareWidget;
class QMenu;
class QPixmap;
class QMenuBar;
class Library;
class ChannelGroup;
class QMenu;
#include "memAPI2/elementLUT/NS_LookupUtility.h"

#include <atomic>

class MemAPITask;
class TMemProxyBasic;
class CSimpleNotifier;
class TObserverProxy;
class QTimer;
class QBuffer;
class QContextMenuEvent;
class TMemProxy;

// What setIndParam does after storing: kPostToDevice marks a changed value for the device.
enum EPostAction { kPostNone = 0, kPostToDevice = 1 };

// The sound mode of the console: stereo or surround.
enum ESoundSelector { kSoundStereo = 0, kSoundSurround = 1 };

class TMemAPIBasic : public QObject, public NS_Utilities::TDocuSaveLoad, public TMIDIReaderRefConInterface {
  Q_OBJECT

public:
  // Whatever thread builds it, the server belongs to the GUI thread from its construction on.
  explicit TMemAPIBasic(IMIDIPortAccessor* ports, const char* name = "Tovra4000");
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

  // Online state: the user's switch, the device's presence, the start-up requests, the blink
  // clock, the sampling rate of offline documents and the automix note (BasicMemAPIOnline.cpp).
  bool online() const;
  bool isOnlineState() const;
  // Whether the "Offline Edit" item is checked: it shows the user's switch off.
  bool onlineOfflineStatus() const;
  // Whether the device plays an automix back: only online, and only a device that has the automix
  // (its automix element has channels; without them the status reads 0, which is no playback).
  bool automixPlaybackRunning() const;
  bool connectOnlineOfflineMenuItem(QObject* receiver, const char* member) const;
  virtual void broadcastOnlineStateTransition();
  void reqParamJustAfterOnline();
  // Sampling-rate selection from the device's setting while offline.
  void setupSampleFreq();
  // The presence timer, made on first use (GUI thread); the presence interval, 10 000 ms unless a
  // test sets a shorter one.
  QTimer* hardOnlineTimer();
  void setHardOnlineInterval(int milliseconds);
  int hardOnlineInterval() const;
  static void setHardOnline_bridge(QObject* server);
  static void setHardOffline_bridge(QObject* server);
  // The shared 512 ms blink clock; null while closing down.
  QTimer* blinkingTimer() const;
  bool blinkingTimerOnOff() const;
  static void blinkingTimer_bridge(QObject* server);
  // Library function, undo and compare requests to the device (MemAPIRequests.cpp); each returns 0.
  // The identifiers: 0x1000 recall, 0x1020 store, 0x1040 title, 0x1060 clear, 0x1400 protect,
  // 0x1460 display colour.
  virtual int postFunctionRequest(int kind, unsigned short bank, unsigned short channel, unsigned short index,
                                  unsigned short identifier) const = 0;
  virtual int postUndoRequest() const = 0;
  virtual int postCompareRequest() const = 0;
  virtual int postCompareResultRequest() const = 0;
  // Whether the device compares the edit buffer with the recalled entry.
  virtual bool isNowComparing() const = 0;

public slots:
  virtual void setOnline(bool online);
  void toggleOnlineState();
  void setHardOnline();
  void setHardOffline();
  void toggleBlinkOnOffState();
  void toggleAutomixOnOffState();

public:

  // The workspace of the editor windows; null while no editor page is active.
  QWidget* mainWidget() const { return m_mainWidget; }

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
  QString componentName() const;
  void change_editor_mixer_size(const QSize& size);
  QSize editor_mixer_size() const;

  // ---- Editor window registry (WindowManager.cpp; the window manager's WindowRegistry.h) ----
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
  // The workspace that becomes the parent of every editor window the server opens.
  void assignContext(QMdiArea* workspace);
  // A new window enters its list (the second for an extra window) and is named by baptise.
  void justBornHelper(QWidget* window, bool extra);
  void baptise(QWidget* window, QObject* parent, bool extra) const;
  // The place where the server's event filter of the editor windows and their bound widgets is
  // installed on a new window.
  void installEditorEventFilter(QWidget* window);
  // Writes the window's state (0 hidden, 1 shown, 2 active) through its window notifier.
  void reportEditorWindowState(QWidget* window, int state);
  // Shows, restores and activates a window (in its workspace frame or its dock window).
  void showEditorWindow(QWidget* window);
  // Closes a window through its workspace frame or dock window; with alsoDelete it is deleted once
  // closed. False when the window refused to close.
  bool closeEditorWindow(QWidget* window, bool alsoDelete);
  // The effect unit of the window being initialised for an explicit unit; -1 for none.
  void setAlternetiveEffectUnitSelection(int unitId) const;
  static int validateEffectUnitId(int unit);
  // The effect unit to edit: the registry's alternative unit while set, else (264, 5, 0), 0..3.
  virtual int selectedEffectUnit() const;
  // The first channel selector at any depth below the widget.
  static CHardwareWidget* Server(QWidget* widget);
  void closeAllEditors();
  void window_closeAllAlsoDelete(bool keepLibrary, bool alsoDelete);

  // ---- Editor openers (EditorOpeners.cpp) ----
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
  // Opens or raises the window of an identifier (1 to 20) and places its frame; the window or null.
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

  // ---- Saved editor windows (EditorUIState.cpp, BasicMemAPI.cpp) ----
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
  void doUndo();
  void doRedo();
  void askUser2sync();
  // Tells the user in words that a synchronisation failed (nothing for success and a cancel); GUI
  // thread.
  void reportSyncFailure(HRESULT result);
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

  // Values by (element, parameter, channel), answered by the concrete server (MemAPI*.cpp). An
  // element number outside the model reads 0 and writes -1; a negative channel folds to its
  // absolute value.
  virtual long getIndParam(unsigned long element, unsigned long param, int channel, unsigned char flags = 0) const = 0;
  virtual long getIndParamDirectMemAPI(unsigned long element, unsigned long param, int channel, unsigned char flags = 0) const = 0;
  virtual long setIndParam(int element, int param, int channel, long value, unsigned long mask,
                           EPostAction action = kPostNone) = 0;
  // The library-addressed write of the widgets: always marked for the device.
  long setIndParam(unsigned char library, int elementIndex, int param, int channel, long value, unsigned long mask);
  // A value that came from the device: never sent back.
  virtual long setIndParamAndDirty(unsigned long element, unsigned long param, int channel, long value, unsigned long mask) = 0;
  virtual long getIndParamMin(unsigned long element, unsigned long param, int channel) const = 0;
  virtual long getIndParamMax(unsigned long element, unsigned long param, int channel) const = 0;
  virtual long getIndParamDefault(unsigned long element, unsigned long param, int channel) const = 0;
  virtual bool getIndParamAltDefault(unsigned long element, unsigned long param, int channel, long* value) const = 0;
  // The default of a gate or compressor parameter: its value in the factory preset of the
  // channel's dynamics type; false (and 0) for every other element.
  virtual bool getIndParamDefaultFromPreset(unsigned long element, unsigned long param, int channel, long* value) const = 0;
  virtual quint8 getIndParamDirty(unsigned long element, unsigned long param, int channel, unsigned long mask, unsigned char clear) = 0;
  virtual quint8 getElementDirty(unsigned long element, unsigned long mask) = 0;
  virtual long pairCopy(unsigned long element, unsigned long a, unsigned long b, unsigned char flag) = 0;
  virtual unsigned long getNumElements() const = 0;
  virtual unsigned long getNumParams(unsigned long element) const = 0;
  virtual unsigned long getNumChannels(unsigned long element) const = 0;

  // The dirty sets: the display set the task scans for observers, the device set it scans for
  // messages to the device, every set, and every set but the device set.
  static unsigned long lcdFlags() { return 8; }
  static unsigned long karvFlags() { return 32; }
  static unsigned long dirtyAllFlags() { return 4095; }
  static unsigned long dirtyAllWOkarvFlags() { return 4063; }
  static unsigned long dirtyAllWOsmFlags() { return 4063; }

  // Channel maps and the console's channel selection.
  virtual int translateChannel(int channel) const = 0;
  // The channel at which a console channel (0-39 inputs, 40-55 buses and AUX, 56-57 stereo, 58-73
  // remote, 74-81 and 82-85 fader-group masters) binds a multi-range address: 0-55 unchanged,
  // 56-57 to 68-69, 58-73 to 70-85, 74-81 to 166-173, 82-85 to 174-177, higher past every range.
  static int consoleBindingChannel(int channel);
  // The console channel a binding channel stands for (the inverse; others unchanged).
  static int consoleChannelOfBinding(int binding);
  virtual int normalizeCh(int channel) const = 0;
  virtual int currentChannel() const = 0;
  virtual void setCurrentChannel(int channel) const = 0;
  virtual void nextChannel() const = 0;
  virtual void prevChannel() const = 0;
  virtual void resolveSerialChannelNumber(int serial, unsigned short& kind, unsigned short& index) const = 0;

  // Device addresses: library base and element index of an element, and back.
  virtual bool getLibBaseInfo(unsigned long element, unsigned long index, NS_LookupUtility::element_s& address) const = 0;
  virtual int translateElementIndex(unsigned char library, int elementIndex) const = 0;

  // Value tables and display strings: the sampling rate in Hz, the meter tables, the display string
  // tables, the display text of a value and the fader law.
  virtual double frequency() const = 0;
  virtual const unsigned short* meterTable(int id, int& maximum) const = 0;
  virtual const char* const* stringTable(int id) const = 0;
  // Every display text of a string table; false without a table.
  virtual bool stringTable(int id, QStringList& list) const = 0;
  virtual int maxStringIndex(int id) const = 0;
  virtual bool getDisplayStringForValue(int channel, int table, QString& text, QPixmap& picture, int value,
                                        unsigned long flags) const = 0;
  virtual long FaderConvertLinearToNonLinear(short element, short param, long position) const = 0;
  virtual long FaderConvertNonLinearToLinear(short element, short param, long value) const = 0;

  // Channel and index conversions of library messages.
  virtual quint16 convertChToParamChng(int kind, unsigned short bank, unsigned short channel) const = 0;
  virtual bool convertChFromParamChng(int kind, unsigned short* bank, unsigned short* channel) const = 0;
  virtual quint16 convertIndexToParamChng(int kind, unsigned short index) const = 0;
  virtual quint16 convertIndexFromParamChng(int kind, unsigned short value) const = 0;

  // Messages of single parameters to the device; the transport's result, 0 when nothing was sent.
  int postParamChangeMIDImsg(unsigned long element, unsigned long index, int channel, long value) const;
  int postParamRequestMIDImsg(unsigned long element, unsigned long index, int channel) const;
  // The device number n of the status bytes, kept to 0-15.
  int midiCommunicationChannel() const;
  void setDeviceNumber(int number);
  // System preferences (SystemPreferences.cpp): the member the setup dialog, the document and the
  // message paths use; its mirrors are read without the server lock.
  TSystemPreferences& prefs() { return m_prefs; }
  const TSystemPreferences& prefs() const { return m_prefs; }
  int sysexInterval() const { return m_sysexInterval.load(); }

  // Observer keys, the registry and change delivery.
  static quint32 buildUniqueKey(unsigned long element, int index, unsigned long channel);
  // Meters and time code: the raw write of a finished message to the transport under the lock (the
  // transport's result, 0 without one) and the number of meter requests held by widgets.
  int writeToDevice(const quint8* message, int length) const;
  virtual int meterRequestCount() const { return 0; }
  static constexpr quint32 kMeterKey = 0xBEAFDEADu;
  static constexpr quint32 kTimeCodeKey = 0xDEADBEEFu;
  void registerObserver(TMemProxyBasic* object, unsigned long key, TObserverProxy* proxy = nullptr, bool direct = false);
  void unregisterObserver(TMemProxyBasic* object, unsigned long key);
  void unregisterAllKeys(TMemProxyBasic* object);
  TObserverProxy* findObserver(unsigned long key) const;
  // Alerts the relay of the key unless notifications are blocked; whether the key has a relay.
  bool alertObserver(quint32 key);
  void postObserverEvent(TMemProxyBasic* object);
  bool event(QEvent* e) override;
  void trigerMemAPITask(int element, int index, int channel);
  void notifyTaskObject(int element, bool onGuiThread);
  static void notifyTaskObject_bridge(QObject* server, int element);
  MemAPITask* memApiTaskObject() const;
  void terminateMemApiTaskObject();

  // Binding of bound objects (BasicMemAPIBinding.cpp). The passes of the binding walk.
  enum EActionMode { EBlockSignals = 0, EUnblockSignals = 1, EAssign = 2, ERefresh = 3 };
  // Binds every bound object of the tree below root (root included) to this server and the channel:
  // under the lock with the signals of the server and the objects blocked, children first; then,
  // outside the lock, one refresh of each. Nothing is written back. GUI thread.
  void assignServerChannel(QObject* root, int channel) const;
  // The gestures of bound widgets and editor windows: doEventFilter(watched, event, 0).
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The server's own notifiers (BasicMemAPINotifiers.cpp), made on first use under the lock; null
  // while closing down before they were made. fsNotifier() makes the sampling-rate, surround-mode
  // and pair-mode notifiers and returns the first. The reset deletes all but the compare notifier.
  CSimpleNotifier* layerNotifier() const;
  CSimpleNotifier* fsNotifier() const;
  CSimpleNotifier* compareNotifier() const;

  void suspendNotifications();
  void resumeNotifications();
  void prohibitNotifications();
  void permitNotifications();
  bool suspended() const;
  bool prohibited() const;
  bool blocked() const;

  // One value the task found dirty: the parameter, channel, whether it is marked for the device
  // and, then, the stored value.
  struct TDirtyEntry {
    int param;
    int channel;
    bool device;
    long value;
  };
  // Reads and clears, under the lock, the display and device bits of every parameter of the element.
  virtual void takeDirtyEntries(int element, QList<TDirtyEntry>& found) = 0;
  // Finds, under one hold of the lock, the elements first to end - 1 whose display or device set is
  // dirty (as getElementDirty tells); writes their numbers to dirty and returns how many there are.
  virtual int findDirtyElements(int first, int end, int* dirty) = 0;

  // Parameter records, undo and clipboard (BasicMemAPIUndo.cpp). The stacks, the clipboard and the
  // last undo object are touched on the GUI thread only; killUndo() carries itself there.
  enum { kUndoDepth = 1024 };
  using TRecordStack = QList<QBuffer*>;  // oldest first; each stack owns its buffers
  // A new buffer (closed) holding the records the object's copyParameters writes; the caller owns it.
  static QBuffer* save4undo(TMemProxy* object, unsigned long flags);
  // The same for up to count objects of list, stopping at the first null entry, in one buffer.
  static QBuffer* save4undo(TMemProxy** list, int count, unsigned long flags);
  // Takes the buffer onto the undo (toUndo) or redo stack; false when it repeated the top of the
  // undo stack (the older top is dropped, the depth unchanged).
  virtual bool pushUndoObject(QBuffer* buffer, bool toUndo, bool flushRedo, bool fromUndoRedo);
  virtual void performUndoRedo(bool undo);
  virtual const TRecordStack& undoData() const { return m_undoStack; }
  virtual const TRecordStack& redoData() const { return m_redoStack; }
  virtual void killClipboard();
  virtual void pushClipboard(QBuffer* buffer);
  // killClipboard() on the GUI thread, carried there from another thread.
  void emptyClipboard();
  QBuffer* clipboardStreams() const { return m_clipboardStreams; }
  // The bound object whose key or wheel gesture was recorded last, and the timer that ends its step.
  TMemProxy* lastUndoObject() const { return m_lastUndoObject; }
  QTimer* undoTimer() const { return m_undoTimer; }
  // Whole console channels through the model's channel copy buffer (MemAPIChannelCopy.cpp); the
  // server without a model has none: false and E_FAIL.
  virtual bool hasChannelCopyBuffer() const { return false; }
  virtual long copyChannel(int channel);
  virtual long pasteChannel(int channel);

  // The gestures of bound widgets and the channel context menu (BasicMemAPIGestures.cpp). True when
  // the event is consumed; flags go to save4undo.
  bool doEventFilter(QObject* object, QEvent* event, unsigned long flags);
  // The channel group of the object: its descendant of the group's unique name, else the object or
  // its nearest ancestor that is a group; null when there is none.
  static ChannelGroup* findChannelGroup(QObject* object);
  // The number shown for console input channel 0 and above.
  static int getChannelId(bool pairMode, int channel);
  // A channel between the grouped and the interleaved pair order inside its block of 32.
  int translatePairCh(int channel, bool toInterleaved, int firstBlock, int secondBlock) const;

  // Lifecycle.
  bool closingDown() const { return m_closingDown.load(); }
  virtual void reset2defaults();
  void requestTermination();
  // The host-command block counter.
  void blockMorrnCommands();
  void unblockMorrnCommands();
  bool morranCommandsBlocked() const;

public slots:
  void setSysexInterval(int milliseconds);
  // The console's sound mode, kept as the surround preference; a change is re-emitted to the views.
  void setSoundMode(ESoundSelector mode);
  // The timer of the external-store queue (SelectiveSyncQueue.cpp).
  void externStoreProcess();

public:
  // Incoming messages (MemAPIRead.cpp, read by TMemAPI) and what their replies ask of the server
  // (WindowManager.cpp, BasicMemAPIUndo.cpp, BasicMemAPIEmitters.cpp).
  // Every message handed to the reader, well-formed or not.
  int messagesReceived() const;

public slots:
  // Empties the undo and redo stacks (on the GUI thread; carried there from another thread).
  void killUndo(int);
  void killUndo();
  // Emits LCDBackColorChanged() on the GUI thread, at once there, carried there from elsewhere.
  void emitLCDBackColorChanged();
  // The same for memAPIInternalLibChanged().
  void emitInternalLibChanged();
  // Any number of calls before the GUI thread delivers give one channelChanged(currentChannel()).
  void emitChannelChanged();
  // Emits surroundModeChanged with the surround preference, then surroundModeActivated() or
  // stereoModeActivated().
  void forceSurroundModeChange();
  // Undo and Redo follow the compare state: disabled while the device compares.
  void setEditMenuEnabled();
  // Forgets the last undo object: the next key or wheel gesture starts a new undo step.
  void newUndoAction();

protected:
  // A message is read between enterReader() and leaveReader(), so that shutdown waits for it:
  // enterReader() counts the message and is false once the server is closing down (leaveReader()
  // follows in either case).
  bool enterReader();
  void leaveReader();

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
  // Synchronisations started from the editor (SyncJob.cpp): run under a modal progress dialog
  // on a job thread, the GUI thread delivering events meanwhile; the dialog closes when the job
  // ends, whatever its result. While another synchronisation runs the selection is queued and the
  // result is E_FAIL. The job counter is used on the GUI thread only.
  // queued (when given) tells whether the job was refused because another synchronisation runs.
  HRESULT spawnSyncJob(bool send, bool allLibs, LibrarySelection* selection, bool* queued = nullptr);
  void acquireSynchronizationJob() { ++m_synchronizationJobs; }
  void releaseSynchronizationJob() { --m_synchronizationJobs; }
  bool synchronizationJobPending() const { return m_synchronizationJobs > 0; }
  // The synchronisation prompt carried to the GUI thread (SyncPrompt.cpp).
  static void askUser2sync_bridge(QObject* server);
  // A one-entry selective synchronisation (send not 0: towards the device), carried to the GUI
  // thread; and a remote channel number (58 and above) as one of the 16 remote channels
  // (ServerPresets.cpp).
  static void automixLibSync_bridge(QObject* server, int libKind, int libNo, int send);
  int translateRemoteCh(int remoteChannel) const;
  // The external-store queue (SelectiveSyncQueue.cpp): selections waiting for a selective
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
  // (BulkMessages*.cpp, ParamChangeResponseHandler.cpp, accessors/).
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
  // The running bulk task, reached under its guard: whether one runs, whether it is ending, and its
  // progress counters (nothing without a task).
  bool bulkTaskRunning() const;
  bool bulkTaskWillTerminate() const;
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

  // TDocuSaveLoad
  QString moduleName() const override;
  const char* hostAppName() const override;
  void newSession() override;
  HRESULT saveViaStream(QDataStream& stream, int kind) override;
  HRESULT loadViaStream(QDataStream& stream, int kind) override;
  // A file whose header names no editor document of this version is refused before the current
  // document is erased (BasicMemAPIDocumentCheck.cpp).
  HRESULT checkDocument(const QByteArray& contents, int kind, QString* problem) override;
  void eraseCurrentDocument() override;
  void updateDocumentStatus(QString& fileName) override;

  void InitDocument();

  // The document commands (BasicMemAPIDocument.cpp).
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

signals:
  void mixerOnline();
  void onlineChanged(bool online);
  void onlineStateChanged(bool online);
  // On the GUI thread after each update delivered to a bound object (the time-code counter paints
  // what came with any of them).
  void updateDelivered();
  void channelChanged(int channel);
  void effectLoaded(int unit);
  void effectLoaded();
  void LCDBackColorChanged();
  void undoStackChange(bool undo, bool redo);
  void undoStackRebuild();
  void undoStackFlushRedo();
  // The channel context menu's "Open" item: the selected-channel editor of the channel is asked for.
  void channelEditorRequested(int channel);
  void memAPIInternalLibChanged();
  void surroundModeChanged(ESoundSelector mode);
  void surroundModeActivated();
  void stereoModeActivated();

protected:
  friend class TEditorUIState;
  // Carries a call to the GUI thread through a one-shot dispatcher (or the server itself when there
  // is no application server).
  void postToGuiThread(QEvent* marshalled);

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
  // While a whole document is read, the device part read by loadViaStream(stream, 2) is held back
  // and taken over (accept) or dropped once the rest of the document has been read.
  bool stagingDocument() const { return m_staging; }
  // 0, or E_FAIL when the held-back part could not be taken over (nothing of it is then kept).
  virtual HRESULT finishStagedDevicePart(bool accept);
  void writeUIBlock(QDataStream& stream, const TUIBlock& block) const;
  // Takes over a block read whole: the preferences, the two values, the selected effect unit (sent
  // to the device), the current channel and the window records.
  void applyUIBlock(TUIBlock& block, bool keepPorts);

  mutable TRecursiveMutex m_lock;
  MemAPITask* m_memApiTask = nullptr;  // owned, under m_lock
  // The external-store queue, its lock and its timer (child of the server, GUI thread).
  struct TQueuedSelection {
    LibrarySelection* selection;
    bool send;
  };
  mutable TRecursiveMutex m_selectiveLock;
  QList<TQueuedSelection> m_selectiveQueue;  // owns the selections, newest last; under m_selectiveLock
  QTimer* m_externStoreTimer = nullptr;      // under m_selectiveLock
  int m_externStoreInterval = 3000;

  HRESULT sync(bool fromDevice, bool allEntries, IMPClientProgressHandler* progress, LibrarySelection* selection);
  // Library synchronisation (LibrarySync.cpp): the task of one synchronisation, owning the
  // selection; null (the selection deleted) when this server cannot synchronise.
  virtual TBulkTaskThread* makeBulkTask(LibrarySelection* selection, bool fetch, IMPClientProgressHandler* progress,
                                        bool allLibs);

private:
  IMIDIPortAccessor* m_ports;
  TMIDIProxyInOut* m_transport = nullptr;
  QString m_pluginPath;
  // Online state (BasicMemAPIOnline.cpp), on the GUI thread but for the switch.
  std::atomic<bool> m_online{true};
  std::atomic<bool> m_hardOnline{false};
  int m_hardOnlineInterval = 10000;
  QTimer* m_hardOnlineTimer = nullptr;        // child of the server, under m_lock
  mutable QTimer* m_blinkingTimer = nullptr;  // child of the server, under m_lock
  std::atomic<bool> m_blinkOn{false};
  // Tears down the presence timer and the blink clock (requestTermination).
  void terminateOnlineState();
  QPointer<QWidget> m_mainWidget;
  // The window manager's state: the automix state last shown in the host window's title and the
  // title without its note, the editor size, and the host window's menus (children of the
  // workspace, deleted with it).
  bool m_automixRunning = false;
  QString m_savedTitle;
  mutable QSize m_editorSize{-1, -1};
  TWindowMenus m_menus;
  QHash<quint32, TObserverProxy*> m_observers;  // owned, under m_lock
  std::atomic<int> m_sysexInterval{200};
  std::atomic<bool> m_closingDown{false};
  std::atomic<int> m_readers{0};
  int m_suspendCount = 0;
  int m_prohibitCount = 0;
  int m_commandBlock = 0;
  TSystemPreferences m_prefs;
  TUIBlock m_ui;
  int m_messages = 0;
  // The editor window registry: its two lists, the alternative effect unit (under m_lock), the
  // time-code clock, and the saved windows.
  TEditorList m_editors;
  TEditorList m_editors2;
  mutable int m_alternativeEffectUnitId = -1;
  QTime m_timecodeTime;
  TEditorUIState m_uiState;
  bool m_staging = false;
  // The document commands: the keep-library decision of the last new session.
  bool m_keepLibrary = false;
  TMutex m_bulkTaskLock;           // one synchronisation job at a time
  mutable TMutex m_bulkJobMutex;   // guards m_bulkTask
  TBulkTaskThread* m_bulkTask = nullptr;
  // Synchronisations started from the editor (SyncJob.cpp).
  int m_synchronizationJobs = 0;
  // Bulk dumps and the reply rendezvous: the pending handler, under m_lock.
  TParamChangeResponeHandler* m_paramChangeHandler = nullptr;
  // Binding and notifiers: the private walk of assignServerChannel, the server's notifiers
  // (children of the server, under m_lock) and the queued channelChanged delivery.
  void assignServerChannel(EActionMode mode, QObject* object, int channel) const;
  static void emitChannelChanged_bridge(QObject* server);
  void deleteResetNotifiers();
  mutable CSimpleNotifier* m_layerNotifier = nullptr;
  mutable CSimpleNotifier* m_fsNotifier = nullptr;
  mutable CSimpleNotifier* m_surroundModeNotifier = nullptr;
  mutable CSimpleNotifier* m_pairModeNotifier = nullptr;
  mutable CSimpleNotifier* m_compareNotifier = nullptr;
  bool m_channelChangedMsgPosted = false;  // under m_lock
  // The channel context menu of a right click (BasicMemAPIGestures.cpp); always consumed.
  bool runChannelContextMenu(QObject* object, QContextMenuEvent* event);
  void openChannelEditor(int channel)
  {
    emit channelEditorRequested(channel);
    editor_selectedChannel_helper2(channel);
  }
  // Undo and clipboard (GUI thread).
  void deleteUndoRecords();
  TRecordStack m_undoStack;
  TRecordStack m_redoStack;
  QBuffer* m_clipboardStreams = nullptr;
  QPointer<QObject> m_lastUndoObjectGuard;  // the last undo object as a QObject, when it is one
  TMemProxy* m_lastUndoObject = nullptr;
  QTimer* m_undoTimer = nullptr;  // child of the server
};

// A null server pointer reads as not valid.
inline bool serverValid(const TMemAPIBasic* server)
{
  return server != nullptr;
}

// The one device server of a plug-in instance, owned by the caller.
TMemAPIBasic* MemAPIBasicInstance(IMIDIPortAccessor* ports);
// The effect menu's text of an effect unit: "unit + 1 - effect type name".
QString effectMenuHelper(TMemAPIBasic* server, int unit);
