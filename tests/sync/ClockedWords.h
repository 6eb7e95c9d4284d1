// What a job reports through its progress handler, each text with the time of a reply clock at which
// it was first said: the words a user reads, and how long each stood.
#pragma once

#include "KernelLayer/support/ReplyClock.h"
#include "platform/com/HostInterfaces.h"

#include <QList>
#include <QPair>
#include <QString>

#include <mutex>

// The words a job reports, each with the clock's time it first said them.
struct WordsLog : IMPClientProgressHandler {
  explicit WordsLog(const TReplyClock& clock) : clock(clock) {}
  HRESULT QueryInterface(REFIID, void** object) override
  {
    if (object)
      *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT MPProgress(IUnknown*, int, int, unsigned short* text) override
  {
    QString words;
    for (int i = 0; text && text[i]; ++i)
      words.append(QChar(text[i]));
    std::lock_guard<std::mutex> lock(mutex);
    if (said.isEmpty() || said.last().second != words)
      said.append({clock.nowMs(), words});
    return S_OK;
  }
  HRESULT MPAbort(IUnknown*, std::int32_t) override { return S_OK; }

  QList<QPair<qint64, QString>> words()
  {
    std::lock_guard<std::mutex> lock(mutex);
    return said;
  }

  const TReplyClock& clock;
  std::mutex mutex;
  QList<QPair<qint64, QString>> said;
};
