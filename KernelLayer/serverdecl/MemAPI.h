// The concrete device server: the device memory part of the document.
#pragma once

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/serverdecl/CableDoubt.h"
#include "KernelLayer/serverdecl/DeviceInputRefusals.h"
#include "KernelLayer/serverdecl/OwnLibraryRequests.h"
#include "KernelLayer/values/ValueTables.h"
#include "memAPI2/effects/fx_types.h"
#include "platform/diagnostics/InputRefusals.h"

#include <atomic>
#include <memory>

class CElement;
class CMixerMemory;
class CLibraryBase;
class CCollectionBase;
class TLibraryInfo;
namespace NS_Bulk {
struct TParamJob;
}
class TObserverProxy;
class CEffectDisp;
class TMeterObserverProxy;

class TMemAPI : public TMemAPIBasic {
  Q_OBJECT

public:
  // On any thread; the model is made and reset to its power-on defaults before this returns.
  explicit TMemAPI(IMIDIPortAccessor* ports);
  ~TMemAPI() override;

  const char* hostAppName() const override { return "Tovra4000"; }
  CMixerMemory* mixer() const { return m_mixer; }
  CElement** elements() const;
  // The effect display engine, made again by every reset to defaults; used under the lock.
  CEffectDisp* effectDisp() const { return m_effectDisp; }

  void reset2defaults() override;
  // Each effect unit's utility follows the DSP it has at the model's sampling rate, as a reset at
  // that rate sets it; called whenever the rate changes, from the editor or from the device.
  void utilityFollowsRate();

  // Online state and library function, undo and compare requests (ServerValuesOnline.cpp,
  // MemAPIRequests.cpp).
  void broadcastOnlineStateTransition() override;
  int postFunctionRequest(int kind, unsigned short bank, unsigned short channel, unsigned short index,
                          unsigned short identifier) const override;
  int postUndoRequest() const override;
  int postFunctionRequestDoneHere(int kind, unsigned short bank, unsigned short channel, unsigned short index,
                                  unsigned short identifier) const override;
  int postUndoRequestDoneHere() const override;
  int postCompareRequest() const override;
  int postCompareResultRequest() const override;
  // A library function message the editor sends outside the library operations (the protection-off
  // a send puts before each record), F0 to F7: noted as the editor's own, so that the device's
  // answer is not taken as a change made at the device.
  void noteOwnRequest(const unsigned char* message, int length) const;
  // Asks the device for the dump of a bulk index (as it travels) outside a synchronisation: the
  // reader takes a dump only when a request waits for it.
  int postBulkRequest(unsigned char letter, int wireIndex) const;
  bool isNowComparing() const override;
  // Offline, a compare whose recalled entry is gone (or unedited) ends in the editor.
  virtual void resetCompareStatus();

  // Incoming messages (MemAPIRead.cpp, MemAPIParamChange*.cpp, MemAPIRecursiveUpdate.cpp,
  // SelectiveSyncQueue.cpp).
  // One complete message from the device, F0 to F7; returns the length in every case. A message
  // that is not well-formed, or does not fit its own counts, changes nothing: it is refused,
  // counted by its kind in inputRefusals() and the first of each kind is logged (tovra.midi).
  int read(int length, void const* data) override;
  const TInputRefusals& inputRefusals() const { return m_inputRefusals; }
  // A message of the parameter header from its byte 4 on; length counts the bytes from p to the
  // end of the message, F7 included.
  void processParamChngMsg(const unsigned char* p, int length);
  // Refreshes every bound view (no widget) or a widget and its children, on the GUI thread.
  static void ForceRecursiveUpdate(TMemAPI& server, QWidget* widget);
  static void ForceRecursiveUpdate_bridge(QObject* server, QObject* widget);
  // Adds a library entry that the device stored of its own accord to the newest selection waiting
  // to be fetched (a new one is queued when none waits).
  void pushSelectiveGroupElement(int libKind, int libNo);

  // The console's default patches (ServerPresets.cpp), under the lock: channels 0-39 on inputs
  // 1-32 and 41-48; the slot, omni and digital stereo outputs on their first sources.
  void inPatchAutoSetup();
  void outPatchAutoSetup();

  // Whole console channels through the model's channel copy buffer (MemAPIChannelCopy.cpp); a
  // paste online sends the channel's current data to the device.
  bool hasChannelCopyBuffer() const override;
  long copyChannel(int channel) override;
  long pasteChannel(int channel) override;

  // Parameter access (MemAPIParamAccess.cpp).
  long getIndParam(unsigned long element, unsigned long param, int channel, unsigned char flags = 0) const override;
  long getIndParamDirectMemAPI(unsigned long element, unsigned long param, int channel,
                               unsigned char flags = 0) const override;
  long setIndParam(int element, int param, int channel, long value, unsigned long mask, EPostAction action) override;
  using TMemAPIBasic::setIndParam;
  long setIndParamAndDirty(unsigned long element, unsigned long param, int channel, long value,
                           unsigned long mask) override;
  long getIndParamMin(unsigned long element, unsigned long param, int channel) const override;
  long getIndParamMax(unsigned long element, unsigned long param, int channel) const override;
  long getIndParamDefault(unsigned long element, unsigned long param, int channel) const override;
  bool getIndParamAltDefault(unsigned long element, unsigned long param, int channel, long* value) const override;
  bool getIndParamDefaultFromPreset(unsigned long element, unsigned long param, int channel,
                                    long* value) const override;
  quint8 getIndParamDirty(unsigned long element, unsigned long param, int channel, unsigned long mask,
                          unsigned char clear) override;
  quint8 getElementDirty(unsigned long element, unsigned long mask) override;
  long pairCopy(unsigned long element, unsigned long a, unsigned long b, unsigned char flag) override;
  unsigned long getNumElements() const override;
  unsigned long getNumParams(unsigned long element) const override;
  unsigned long getNumChannels(unsigned long element) const override;
  void takeDirtyEntries(int element, QList<TDirtyEntry>& found) override;
  int findDirtyElements(int first, int end, int* dirty) override;

  // Channels and addresses (MemAPIChannels.cpp).
  int translateChannel(int channel) const override;
  int normalizeCh(int channel) const override;
  int currentChannel() const override;
  void setCurrentChannel(int channel) const override;
  void nextChannel() const override;
  void prevChannel() const override;
  void resolveSerialChannelNumber(int serial, unsigned short& kind, unsigned short& index) const override;
  bool getLibBaseInfo(unsigned long element, unsigned long index, NS_LookupUtility::element_s& address) const override;
  int translateElementIndex(unsigned char library, int elementIndex) const override;

  // Value tables and display strings (values/MemAPIValueTables.cpp).
  double frequency() const override;
  const unsigned short* meterTable(int id, int& maximum) const override;
  const char* const* stringTable(int id) const override;
  bool stringTable(int id, QStringList& list) const override;
  int maxStringIndex(int id) const override;
  bool getDisplayStringForValue(int channel, int table, QString& text, QPixmap& picture, int value,
                                unsigned long flags) const override;
  long FaderConvertLinearToNonLinear(short element, short param, long position) const override;
  long FaderConvertNonLinearToLinear(short element, short param, long value) const override;
  quint16 convertChToParamChng(int kind, unsigned short bank, unsigned short channel) const override;
  bool convertChFromParamChng(int kind, unsigned short* bank, unsigned short* channel) const override;
  quint16 convertIndexToParamChng(int kind, unsigned short index) const override;
  quint16 convertIndexFromParamChng(int kind, unsigned short value) const override;
  int internalLayer() const;

  // Effect parameters through the effect display engine (MemAPIEffectParams.cpp), under the lock.
  // True when (element, param) is a display position of the unit's effect type; the info is then
  // filled by the engine with the mask.
  bool getFxParam(FX_PRMINFO& info, unsigned long element, unsigned long param, int unit, int mask) const;
  // True when the display position does not exist for the unit's effect type.
  bool isHiddenFxParam(int unit, int position) const;
  // The text (and picture) of an effect value by unit and display position, or by address ("None"
  // when the address is no display position of the unit's type); both return 1.
  int getDisplayStringForEffectValue(int unit, int position, QString& text, QPixmap& picture, int value) const;
  int getDisplayStringForEffectValue(unsigned long element, unsigned long param, int unit, QString& text,
                                     QPixmap& picture, int value) const;
  // Writes a value at the display position of (element, param) through the engine; true when the
  // address is a display position of the unit's effect type (the engine's status is not returned).
  bool setFxParam(unsigned long element, unsigned long param, int unit, long value, unsigned long dirty);
  // The effect recall confirmation (never asks: 1, text untouched) and whether a type may be used
  // in a unit (0 allowed, 1 not).
  int getFxConfirm(int a, int b, int c, int d, signed char* text);
  int chkHugeFxType(unsigned char unit, unsigned char type);

  // Bulk dumps, library descriptors and library data of a synchronisation (BulkMessages*.cpp,
  // LibraryInfo.cpp, accessors/).
  CLibraryBase** library() const;
  CCollectionBase** collection() const;
  // The library or collection of a kind, null outside the model's arrays.
  CLibraryBase* libraryAt(int kind) const;
  CCollectionBase* collectionAt(int kind) const;
  // Builders write into the caller's buffer and return the bytes written (16; 19, 21 or 25).
  int buildBulkRequestMsg(unsigned char* buffer, unsigned char letter, int index,
                          const char* deviceName = nullptr) const;
  int buildBulkSendMsg(unsigned char* buffer, unsigned char letter, int index, int currentBlock, int lastBlock,
                       unsigned long count, const char* deviceName = nullptr) const;
  static unsigned char getBulkCategoryID(int libKind);
  static quint16 getIndexForCurrentDataBulk(int libKind, unsigned short bank, unsigned short channel, bool alternative);
  int postSetLibIndexTable(int libKind);
  // The synchronisation table by category letter, made on first use; reset empties every block store.
  QMap<unsigned char, TLibraryInfo*>& libMapper(bool reset);
  // Library synchronisation (LibrarySync.cpp): the task of one synchronisation over libMapper.
  TBulkTaskThread* makeBulkTask(LibrarySelection* selection, bool fetch, IMPClientProgressHandler* progress,
                                bool allLibs) override;
  // The single device parameters moved around the libraries of a full synchronisation: a count, 0,
  // or an error code (E_FAIL without a transport, 1460 when a request goes unanswered).
  long prepareForBulkTransfer(bool send, bool prologue, bool countOnly) const;
  // One such list, closed by a record with a negative element: each parameter requested with its
  // reply awaited, or sent; 0 or the first error.
  long transferParamJobs(const NS_Bulk::TParamJob* list, bool request) const;
  // The reply time-out of each parameter request of prepareForBulkTransfer (50000 ms).
  void setParamReplyTimeout(int milliseconds) { m_paramReplyTimeout = milliseconds; }
  int paramReplyTimeout() const { return m_paramReplyTimeout; }
  // The pauses of a send after each function message (10 ms) and around the display page switch
  // after the effect edit buffer (50 ms); shorter ones are for tests.
  void setSendPauses(int afterFunction, int lcdPage)
  {
    m_afterFunctionPause = afterFunction;
    m_lcdPagePause = lcdPage;
  }
  int afterFunctionPause() const { return m_afterFunctionPause; }
  int lcdPagePause() const { return m_lcdPagePause; }
  long getData(int kind, unsigned short libNo, void* buffer, unsigned long size) override;
  long setData(int kind, unsigned short libNo, const void* data, unsigned long size, unsigned long mask,
               unsigned char flag, unsigned char reserved = 0) override;
  long clear(int kind, unsigned short libNo, unsigned long mask) override;
  bool hasValidData(int kind, unsigned short libNo) const override;

  // The server's own notifiers, made on the GUI thread (posted there from any other thread).
  void threadedConstructor();

  // Meters and time code (meters/MemAPIMeters.cpp). A meter widget asks for its meter channel
  // when it binds (on) and gives it up when it unbinds (off); the new use count of its group. A
  // time-code display asks for the counter while shown; its replies come by direct delivery.
  int reqMeterData(bool on, TMemProxyBasic* observer, unsigned long element, unsigned long index, int channel) override;
  void reqTimeCodeCounter(bool on, TMemProxyBasic* proxy) override;
  bool isMeterOn() const override;
  void setMeterOn(bool on) override;
  int meterRequestCount() const override { return m_mopUsage.loadAcquire(); }
  TMeterObserverProxy* meterRelay() const { return m_mop; }
  void eraseCurrentDocument() override;

public slots:
  void setInternalLayer(int layer);

  // Kinds 1 and 2 are the device memory part (2 with its header); lower kinds the whole document
  // (MemAPIDocument.cpp).
  HRESULT saveViaStream(QDataStream& stream, int kind) override;
  HRESULT loadViaStream(QDataStream& stream, int kind) override;

  HRESULT finishStagedDevicePart(bool accept) override;

  // The record container of the device memory as the model stands (the bare form of kind 1), and
  // taking one over: 0, or E_FAIL with nothing changed for a container that is not whole.
  QByteArray deviceImage() const;
  HRESULT setDeviceImage(const QByteArray& image);

private:
  // What a written parameter tells the background task (observers/MemAPIWriteAlerts.cpp): the
  // element to process again, the parameter to alert (and the one after it, for an effect word that
  // the display shows at two places), the group pair to notify whole, the raised edit flag of the
  // recalled effect-library entry, and a scene's edit flag.
  struct TWriteAlert {
    unsigned long element;
    unsigned long param;
    int channel;
    bool groupPair;
    bool editFlag;
    bool next;
  };
  void alertTaskOfWrite(const TWriteAlert& write);
  // Wakes the background task for every change it has not seen; under m_lock.
  void alertTask();

  // Incoming messages: the parts of a message, the reader's cached relays and the queue of entries
  // stored on the device.
  void readMessage(const quint8* message, int length);
  void deliverToRelay(quint32 key, TObserverProxy*& cached, const quint8* message, int length);
  void readLibIndexTable(const quint8* message, int length);
  void readBulkDump(const quint8* message, int length);
  void processParameterChange(const unsigned char* p, int length);
  void processFunctionReply(const unsigned char* p, int length);
  void processUndoCompareReply(const unsigned char* p, int length);
  bool receivedWriteAllowed(unsigned long element, unsigned long param) const;
  // A message damaged on its way is also a sign that the cable fails.
  void refuseInput(NS_DeviceInput::TRefusal kind)
  {
    m_inputRefusals.refuse(kind);
    if (NS_CableDoubt::damagedOnTheWay(kind))
      noteCableFailure();
  }
  TInputRefusals m_inputRefusals{"device server", NS_DeviceInput::s_refusalSentences, NS_DeviceInput::kRefusalKinds};
  TObserverProxy* m_meterRelay = nullptr;  // under m_lock
  TObserverProxy* m_timeCodeRelay = nullptr;  // under m_lock

  // The element of that number, null outside the model.
  CElement* element(unsigned long number) const;

  CMixerMemory* m_mixer = nullptr;
  TValueTables m_valueTables;
  void connectValueTables();
  mutable int m_internalLayer = 0;
  // The requests of operations already carried out here, waiting for the device's reply.
  mutable TOwnLibraryRequests m_ownRequests;
  // The bulk requests sent outside a synchronisation (letter and index as they travel), waiting
  // for their dumps.
  mutable TOwnLibraryRequests m_askedDumps;
  int postFunction(int kind, unsigned short bank, unsigned short channel, unsigned short index,
                   unsigned short identifier, bool doneHere) const;
  int postUndo(bool doneHere) const;
  // Set while the constructor runs: the task thread is started only once the server is whole.
  bool m_constructing = true;
  // The device memory part (MemAPIDocument.cpp): one image of a library entry or current data.
  struct TDeviceRecord {
    TLibraryInfo* info;
    bool edit;
    int libNo;
    QByteArray image;
  };
  // The container's records, decoded and checked whole; false (nothing decoded) for a bad one.
  bool decodeDeviceRecords(const QByteArray& container, QList<TDeviceRecord>& records);
  // Writes the records through their accessors; a refused one restores the images written so far.
  HRESULT applyDeviceRecords(const QList<TDeviceRecord>& records);
  QByteArray encodeDeviceRecords(bool* ok);
  QList<TDeviceRecord> m_pendingRecords;  // of a document being read, under m_lock
  // Bulk dumps and library descriptors: the synchronisation table (owner of its descriptors).
  std::shared_ptr<QMap<unsigned char, TLibraryInfo*>> m_libMapper;
  int m_paramReplyTimeout = 50000;
  std::atomic<int> m_afterFunctionPause{10};
  std::atomic<int> m_lcdPagePause{50};
  CEffectDisp* m_effectDisp = nullptr;  // owned, under m_lock
  // The meter relay (owned) and the meter requests held by widgets.
  TMeterObserverProxy* m_mop = nullptr;
  QAtomicInt m_mopUsage{0};
};
