// The values side of the device server: what a bound control, a graph or a meter needs of it. The
// lock, the parameter values and their ranges, texts and addresses, the messages of single
// parameters, the observer registry and change delivery, the binding walk, the server's notifiers,
// the online state and the signals the views follow.
//
// TServerValues knows no window, menu, undo record or document: those are added by TServerUndo
// (ServerUndo.h) and TMemAPIBasic (BasicMemAPI.h), and TMemAPI (MemAPI.h) answers the values from
// the parameter model. A file that reads and writes values includes this header alone.
#pragma once

#include "KernelLayer/document/SystemPreferences.h"
#include "KernelLayer/serverdecl/MIDIProxyInOut.h"
#include "TransportLayer/MIDIInterfaces.h"
#include "memAPI2/MemTypes.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"
#include "platform/threads/TRecursiveMutex.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutexLocker>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

class ChannelGroup;
class CSimpleNotifier;
class MemAPITask;
class QEvent;
class QPixmap;
class QTimer;
class TMemAPIBasic;
class TMemProxyBasic;
class TObserverProxy;

// What setIndParam does after storing: kPostToDevice marks a changed value for the device,
// kPostNone leaves it in the model. A scoped type, so that no action passes for a value or a mask.
enum class EPostAction { kPostNone = 0, kPostToDevice = 1 };
inline constexpr EPostAction kPostNone = EPostAction::kPostNone;
inline constexpr EPostAction kPostToDevice = EPostAction::kPostToDevice;

// The sound mode of the console: stereo or surround. Its type is int, so that a value from outside
// (none but these two is known) is still a value of it and reads as stereo.
enum ESoundSelector : int { kSoundStereo = 0, kSoundSurround = 1 };

class TServerValues : public QObject, public TMIDIReaderRefConInterface {
  Q_OBJECT

public:
  // Whatever thread builds it, the server belongs to the GUI thread from its construction on.
  TServerValues(IMIDIPortAccessor* ports, const char* name);
  ~TServerValues() override;

  // True for a server that exists; serverValid() answers for a pointer that may be null.
  bool valid() const { return true; }
  // The whole server this is the values side of: what a bound object is assigned.
  TMemAPIBasic* wholeServer() const { return m_wholeServer; }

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
  // The caption of the questions the server and its controls ask: the title of the host window
  // around the editor, "Tovra4000" without one.
  virtual QString componentName() const;

  // Online state: the user's switch, the device's presence, the start-up requests, the blink
  // clock and the sampling rate of offline documents (ServerValuesOnline.cpp).
  bool online() const;
  bool isOnlineState() const;
  // Whether the "Offline Edit" item is checked: it shows the user's switch off (here, without the
  // host window's menus, the switch answers for it).
  virtual bool onlineOfflineStatus() const;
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
  // Why the editor is not online, in a sentence for the host window's title (empty while online).
  QString offlineReason() const;
  // A presence reply came from a device whose number is not the editor's (any thread).
  void noteOtherDevicePresence(int device);
  // The last presence reply on the chosen ports or, when none came on them, the moment they were
  // chosen.
  QDateTime waitingSince() const;
  // The ports the transport names are looked at again (any thread; carried to the GUI thread).
  // Newly chosen ports have not been heard from: the device counts as absent until it answers on
  // them, and the editor waits for that first answer as long as the presence rule waits for the
  // next one. With a port taken away the device counts as absent at once, and a presence reply on
  // half a pair counts for nothing. The port object calls it after each choice of ports.
  void notePortsChosen();
  static void notePortsChosen_bridge(QObject* server);
  // Whether the editor waits for the device's first answer on newly chosen ports.
  bool waitingForFirstAnswer() const { return m_firstAnswerWait.load(); }
  // An edit is on its way to the device while the editor is not online: the server marks it.
  virtual void noteEditNotOnline() const {}
  // Why the editor is not online may have changed with no change of the online state (the wait
  // for a first answer began or ended); the server shows it (GUI thread).
  virtual void offlineReasonChanged() {}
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
  // The same requests of an operation the editor has carried out on its own library already: the
  // device's reply to them is not carried out again.
  virtual int postFunctionRequestDoneHere(int kind, unsigned short bank, unsigned short channel, unsigned short index,
                                          unsigned short identifier) const
  {
    return postFunctionRequest(kind, bank, channel, index, identifier);
  }
  virtual int postUndoRequestDoneHere() const { return postUndoRequest(); }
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
  // Follows the automix playback where the server shows it; nothing here.
  virtual void toggleAutomixOnOffState() {}

public:
  // The effect unit of the window being initialised for an explicit unit; -1 for none.
  void setAlternetiveEffectUnitSelection(int unitId) const;
  static int validateEffectUnitId(int unit);
  // The effect unit to edit: the alternative unit while set, else (264, 5, 0), 0..3.
  virtual int selectedEffectUnit() const;

  // Values by (element, parameter, channel), answered by the concrete server (MemAPI*.cpp). An
  // element number outside the model reads 0 and writes -1; a negative channel folds to its
  // absolute value.
  virtual long getIndParam(unsigned long element, unsigned long param, int channel, unsigned char flags = 0) const = 0;
  virtual long getIndParamDirectMemAPI(unsigned long element, unsigned long param, int channel,
                                       unsigned char flags = 0) const = 0;
  // The element-addressed write: every caller says whether a changed value goes to the device
  // (kPostToDevice) or stays in the model (kPostNone).
  virtual long setIndParam(int element, int param, int channel, long value, unsigned long mask, EPostAction action) = 0;
  // The library-addressed write of the widgets: always with kPostToDevice.
  long setIndParam(unsigned char library, int elementIndex, int param, int channel, long value, unsigned long mask);
  // A value that came from the device: never sent back.
  virtual long setIndParamAndDirty(unsigned long element, unsigned long param, int channel, long value,
                                   unsigned long mask) = 0;
  virtual long getIndParamMin(unsigned long element, unsigned long param, int channel) const = 0;
  virtual long getIndParamMax(unsigned long element, unsigned long param, int channel) const = 0;
  virtual long getIndParamDefault(unsigned long element, unsigned long param, int channel) const = 0;
  virtual bool getIndParamAltDefault(unsigned long element, unsigned long param, int channel, long* value) const = 0;
  // The default of a gate or compressor parameter: its value in the factory preset of the
  // channel's dynamics type; false (and 0) for every other element.
  virtual bool getIndParamDefaultFromPreset(unsigned long element, unsigned long param, int channel,
                                            long* value) const = 0;
  virtual quint8 getIndParamDirty(unsigned long element, unsigned long param, int channel, unsigned long mask,
                                  unsigned char clear) = 0;
  virtual quint8 getElementDirty(unsigned long element, unsigned long mask) = 0;
  virtual long pairCopy(unsigned long element, unsigned long a, unsigned long b, unsigned char flag) = 0;
  virtual unsigned long getNumElements() const = 0;
  virtual unsigned long getNumParams(unsigned long element) const = 0;
  virtual unsigned long getNumChannels(unsigned long element) const = 0;

  // The dirty sets: the display set the task scans for observers, the device set it scans for
  // messages to the device, every set, and every set but the device set.
  static unsigned long lcdFlags() { return 8; }
  static unsigned long karvFlags() { return 32; }
  static unsigned long dirtyAllFlags() { return kDirtyAllFlags; }
  static unsigned long dirtyAllWOkarvFlags() { return kDirtyAllWOsmFlags; }
  static unsigned long dirtyAllWOsmFlags() { return kDirtyAllWOsmFlags; }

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
  // The number shown for console input channel 0 and above.
  static int getChannelId(bool pairMode, int channel);
  // A channel between the grouped and the interleaved pair order inside its block of 32.
  int translatePairCh(int channel, bool toInterleaved, int firstBlock, int secondBlock) const;

  // Device addresses: library base and element index of an element, and back.
  virtual bool getLibBaseInfo(unsigned long element, unsigned long index,
                              NS_LookupUtility::element_s& address) const = 0;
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

  // Observer keys, the registry and change delivery (ServerValuesObservers.cpp).
  static quint32 buildUniqueKey(unsigned long element, int index, unsigned long channel);
  // Meters and time code: the raw write of a finished message to the transport under the lock (the
  // transport's result, 0 without one) and the number of meter requests held by widgets.
  int writeToDevice(const quint8* message, int length) const;
  virtual int meterRequestCount() const { return 0; }
  // A meter widget asks for its meter channel when it binds (on) and gives it up when it unbinds
  // (off): the new use count of its group. A time-code display asks for the counter while shown.
  // Answered by the server that owns the model (meters/MemAPIMeters.cpp); a server without one has
  // no meters: 0 and nothing.
  virtual int reqMeterData(bool on, TMemProxyBasic* observer, unsigned long element, unsigned long index, int channel);
  virtual void reqTimeCodeCounter(bool on, TMemProxyBasic* proxy);
  // The time code a time-code reply carries: its form selector and four counter bytes, copied to
  // counter (kTimeCodeCounterBytes of the device's messages). A message that is no time-code reply
  // reports its check and gives false, leaving counter as it was.
  static bool readTimeCode(const quint8* message, quint8* counter);
  virtual bool isMeterOn() const { return false; }
  virtual void setMeterOn(bool) {}
  static constexpr quint32 kMeterKey = 0xBEAFDEADu;
  static constexpr quint32 kTimeCodeKey = 0xDEADBEEFu;
  void registerObserver(TMemProxyBasic* object, unsigned long key, TObserverProxy* proxy = nullptr,
                        bool direct = false);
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

  // Binding of bound objects (ServerValuesBinding.cpp). The passes of the binding walk.
  enum EActionMode { EBlockSignals = 0, EUnblockSignals = 1, EAssign = 2, ERefresh = 3 };
  // Binds every bound object of the tree below root (root included) to this server and the channel:
  // under the lock with the signals of the server and the objects blocked, children first; then,
  // outside the lock, one refresh of each. Nothing is written back. GUI thread.
  void assignServerChannel(QObject* root, int channel) const;

  // The server's own notifiers (ServerValuesNotifiers.cpp), made on first use under the lock; null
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

  // Lifecycle.
  bool closingDown() const { return m_closingDown.load(); }
  virtual void reset2defaults();
  // The host-command block counter.
  void blockMorrnCommands();
  void unblockMorrnCommands();
  bool morranCommandsBlocked() const;
  // Every message handed to the reader, well-formed or not.
  int messagesReceived() const;

public slots:
  void setSysexInterval(int milliseconds);
  // The console's sound mode, kept as the surround preference; a change is re-emitted to the views.
  void setSoundMode(ESoundSelector mode);
  // Emits LCDBackColorChanged() on the GUI thread, at once there, carried there from elsewhere.
  void emitLCDBackColorChanged();
  // The same for memAPIInternalLibChanged().
  void emitInternalLibChanged();
  // Any number of calls before the GUI thread delivers give one channelChanged(currentChannel()).
  void emitChannelChanged();
  // Emits surroundModeChanged with the surround preference, then surroundModeActivated() or
  // stereoModeActivated().
  void forceSurroundModeChange();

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
  // Carries a call to the GUI thread through a one-shot dispatcher (or the server itself when there
  // is no application server).
  void postToGuiThread(QEvent* marshalled);
  // A message is read between enterReader() and leaveReader(), so that shutdown waits for it:
  // enterReader() counts the message and is false once the server is closing down (leaveReader()
  // follows in either case).
  bool enterReader();
  void leaveReader();
  // The first step of closing down: from now on closingDown() is true and the presence timer and
  // the blink clock are gone.
  void beginClosingDown();
  // The last step: the relays are deleted, the task ends, MIDI input stops and the transport is
  // deleted once the message being read is done.
  void endDelivery();
  // Deletes the notifiers the reset makes again.
  void deleteResetNotifiers();
  // The ends of delivery: the relays (ServerValuesObservers.cpp) and the compare notifier
  // (ServerValuesNotifiers.cpp).
  void releaseRelays();
  void releaseCompareNotifier();

  // Puts next into slot under the lock; the pointer slot held, or nullptr when it held next already
  // (so that the caller disposes of nothing).
  template <class T>
  T* exchangeUnderLock(T*& slot, T* next)
  {
    QMutexLocker lock(&m_lock);
    if (next == slot)
      return nullptr;
    T* old = slot;
    slot = next;
    return old;
  }

  mutable TRecursiveMutex m_lock;
  MemAPITask* m_memApiTask = nullptr;  // owned, under m_lock
  mutable CSimpleNotifier* m_compareNotifier = nullptr;

  // Named by the whole server as it is built.
  void setWholeServer(TMemAPIBasic* server) { m_wholeServer = server; }

private:
  TMemAPIBasic* m_wholeServer = nullptr;
  IMIDIPortAccessor* m_ports;
  TMIDIProxyInOut* m_transport = nullptr;
  QString m_pluginPath;
  // Online state (ServerValuesOnline.cpp), on the GUI thread but for the switch.
  std::atomic<bool> m_online{true};
  std::atomic<bool> m_hardOnline{false};
  int m_hardOnlineInterval = 10000;
  // What says why the editor is not online: the device number that answers instead (-1 none), the
  // last presence reply on the chosen ports and the moment they were chosen; the ports last seen
  // (once a choice has been seen) and whether the editor waits for the first answer on them (under
  // m_lock but the atomics).
  std::atomic<int> m_otherDevice{-1};
  QDateTime m_lastAnswer;
  QDateTime m_waitingFrom = QDateTime::currentDateTime();
  QUuid m_chosenInput;
  QUuid m_chosenOutput;
  bool m_portsSeen = false;
  std::atomic<bool> m_firstAnswerWait{false};
  QTimer* m_hardOnlineTimer = nullptr;  // child of the server, under m_lock
  mutable QTimer* m_blinkingTimer = nullptr;  // child of the server, under m_lock
  std::atomic<bool> m_blinkOn{false};
  // Tears down the presence timer and the blink clock (beginClosingDown).
  void terminateOnlineState();
  // The effect unit of a window being initialised for an explicit unit (under m_lock).
  mutable int m_alternativeEffectUnitId = -1;
  QHash<quint32, TObserverProxy*> m_observers;  // owned, under m_lock
  std::atomic<int> m_sysexInterval{200};
  std::atomic<bool> m_closingDown{false};
  std::atomic<int> m_readers{0};
  int m_suspendCount = 0;
  int m_prohibitCount = 0;
  int m_commandBlock = 0;
  TSystemPreferences m_prefs;
  int m_messages = 0;
  // Binding and notifiers: the private walk of assignServerChannel, the server's notifiers
  // (children of the server, under m_lock) and the queued channelChanged delivery.
  void assignServerChannel(EActionMode mode, QObject* object, int channel) const;
  static void emitChannelChanged_bridge(QObject* server);
  mutable CSimpleNotifier* m_layerNotifier = nullptr;
  mutable CSimpleNotifier* m_fsNotifier = nullptr;
  mutable CSimpleNotifier* m_surroundModeNotifier = nullptr;
  mutable CSimpleNotifier* m_pairModeNotifier = nullptr;
  bool m_channelChangedMsgPosted = false;  // under m_lock
};

// A null server pointer reads as not valid.
inline bool serverValid(const TServerValues* server)
{
  return server != nullptr;
}
inline bool serverValid(const TMemAPIBasic* server)
{
  return server != nullptr;
}

// The values side of a server known here by its name only (defined with the server).
TServerValues* serverValues(TMemAPIBasic* server);
const TServerValues* serverValues(const TMemAPIBasic* server);
TServerValues& serverValues(TMemAPIBasic& server);
const TServerValues& serverValues(const TMemAPIBasic& server);
