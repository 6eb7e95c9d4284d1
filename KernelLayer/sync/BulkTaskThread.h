// One library synchronisation on a thread of its own: it walks the synchronisation table in its
// order (S, P, E, m), requests every entry it moves from the device (fetch) or sends it there
// (send), waits for each reply, and reports progress to the host-style progress handler. A full
// synchronisation (no selection) is framed by the prologue and the epilogue of single device
// parameters; a selective one moves only the entries its selection names.
#pragma once

#include "KernelLayer/sync/SyncStageText.h"
#include "platform/com/ComBase.h"
#include "platform/threads/TMutex.h"
#include "platform/threads/TRecursiveMutex.h"
#include "platform/threads/TThread.h"
#include "platform/threads/TWaitCondition.h"

#include <QByteArray>
#include <QChar>
#include <QMap>
#include <QString>

#include <atomic>

class IMPClientProgressHandler;
class TLibraryInfo;
class TMemAPI;
struct TIndexRange;

class TBulkTaskThread : public TThread {
public:
  using Selection = QMap<QChar, QMap<int, bool>>;
  using Libraries = QMap<unsigned char, TLibraryInfo*>;

  // Takes ownership of the selection (null: a full synchronisation).
  TBulkTaskThread(Selection* selection, bool fetch, Libraries& libs, TMemAPI& memapi,
                  IMPClientProgressHandler* progress, bool allLibs);
  ~TBulkTaskThread() override;

  bool fetch() const { return m_fetch; }
  bool allLibraries() const { return m_allLibs; }
  Libraries& libs() const { return m_libs; }
  TMemAPI& memapi() const { return m_memapi; }

  // 1223 (the user's cancel) sets stop; another non-zero code becomes the error; terminate is set
  // in every case. A pause the task is in ends at once.
  void terminate(long code);
  // Stop or terminate set, or an error.
  bool willTerminate() const;
  long errorFlaged() const;
  // The progress counters, raised by the task and the MIDI input; a raised value is reported.
  void incProgressTotal(int amount);
  void incProgressValue(int amount);
  int progressTotal() const;
  int progressValue() const;
  // Reports the progress value, total and status text to the progress handler (there must be one),
  // unless the task is stopping.
  void updateTimer();

  // The device's copy of an entry read while the task waits for it to confirm a send: true when
  // the task waited for this copy (then it is compared with what was sent and not stored);
  // only the first copy counts. Called by the MIDI input.
  bool checkSentCopy(unsigned char letter, int wireIndex, const QByteArray& copy);

  // The reply the task waits for may take the milliseconds more: the status says so (reported
  // at once). Called by the waiting thread at least once a second of the wait.
  void showReplyWait(int millisecondsLeft);
  // The single setting the stage asks for or sends now (its name and its place in its list): the
  // status names it (reported at once). Called by the server's transfer of the settings.
  void showSettingWait(const NS_SyncStage::TSetting& setting);

  // True once the task has run to its end with every entry moved: no error, no cancel.
  bool completed() const { return m_completed.load(); }
  // True when the task stopped because a reply did not come or the device's copy differed.
  bool cableFailed() const { return m_cableFailed.load(); }

  // The status texts of the frame.
  static QString prologueText();
  static QString epilogueText();
  static QString selectiveText();

protected:
  void run() override;

private:
  // One entry: fetched, or sent; false when the range must end.
  bool moveEntry(const TLibraryInfo& info, const TIndexRange& range, int index, int pass, bool firstOfDescriptor);
  bool fetchEntry(const TLibraryInfo& info, int wireIndex);
  // Asks the device for an entry and waits for it; the wait's result (the cancel code when the task
  // stops before the request has gone).
  long requestEntry(const TLibraryInfo& info, int wireIndex);
  // Reads back a library entry that was sent and compares it with what was sent; false (the
  // failure reported) when the copy does not come or differs.
  bool confirmSent(const TLibraryInfo& info, int index, int wireIndex, const QByteArray& image);
  bool sendEntry(const TLibraryInfo& info, const TIndexRange& range, int index, int wireIndex, int paramIndex);
  // The steps of a send. The entry's data read into the data buffer: its size (0 for an entry that
  // holds nothing), or false with the error set when it cannot be read or sent.
  bool readEntryData(const TLibraryInfo& info, const TIndexRange& range, int index, bool edit, unsigned long& size);
  // The protection taken off a library entry before its record, unless an error is set.
  void sendProtectionOff(const TLibraryInfo& info, quint8 device, int paramIndex);
  // An entry that holds nothing cleared at the device; false when the clear does not go or arrive.
  bool sendClear(const TLibraryInfo& info, int index, int wireIndex, quint8 device, int paramIndex);
  // The data buffer's first size bytes as dump blocks; false when the task stops or a send fails.
  bool sendBlocks(unsigned char letter, int wireIndex, unsigned long size);
  // The device's display shows the effect edit buffer again after it was sent.
  void showEditBufferAgain();
  bool requestIndexTable(const TLibraryInfo& info);
  // Hands a message to the transport; false (E_FAIL set when no error is set yet) when refused.
  bool send(const quint8* message, int length);
  // Waits the milliseconds unless the task is told to end first.
  void pause(int milliseconds);
  void setError(long code);
  // Ends the task with the code: the status names where and why it stopped, then the handler is
  // told (MPAbort).
  void abortWith(long code, NS_SyncStage::Stop why);
  void abortWith(long code) { abortWith(code, NS_SyncStage::stopOf(code)); }
  // The status names where and why the task stopped; reported at once.
  void showStop(NS_SyncStage::Stop why);
  void setStatus(const QString* text);
  // The status: the stage and what it waits for at the index; reported at once.
  void showWait(const QString& stage, int index, NS_SyncStage::Wait what);
  // Reports the progress and status now, when there is a handler.
  void report();
  bool stopped() const;

  Selection* const m_selection;
  const bool m_fetch;
  const bool m_allLibs;
  Libraries& m_libs;
  TMemAPI& m_memapi;
  IMPClientProgressHandler* const m_iProgress;

  mutable TRecursiveMutex m_mutex;
  int m_progressValue = 0;
  int m_progressTotal = 0;
  QString m_statusText;
  bool m_hasStatus = false;
  // Where the task is: the stage's name and the index it works at (-1: the stage alone).
  QString m_placeStage;
  int m_placeIndex = -1;
  // What it waits for there (the status line that the countdown goes with).
  int m_waitIndex = -1;
  NS_SyncStage::Wait m_waitWhat = NS_SyncStage::Wait::kEntry;
  // The setting it asks for or sends there (none at an entry).
  NS_SyncStage::TSetting m_waitSetting;
  std::atomic<bool> m_completed{false};
  std::atomic<bool> m_cableFailed{false};
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_terminate{false};
  std::atomic<long> m_error{0};
  // The pauses wait on this; terminate wakes them.
  TMutex m_pauseMutex;
  TWaitCondition m_pauseWake;

  // The entry whose send waits for the device's copy; under m_mutex.
  struct SentCheck {
    bool pending = false;
    unsigned char letter = 0;
    int wireIndex = -1;
    QByteArray image;
    bool arrived = false;
    bool equal = false;
  };
  SentCheck m_sentCheck;

  QByteArray m_dataBuffer;
  QByteArray m_messageBuffer;
};
