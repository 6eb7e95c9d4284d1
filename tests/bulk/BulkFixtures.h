// Helpers of the bulk dump tests: the device server with a recording transport.
#pragma once

#include "platform/threads/TMutex.h"
#include "server/ServerFixtures.h"

#include <QByteArray>

inline QByteArray bytesOf(const unsigned char* data, int length)
{
  return QByteArray(reinterpret_cast<const char*>(data), length);
}

#include "platform/com/HostInterfaces.h"

#include <QMutexLocker>
#include <QString>

// A progress handler that records what a synchronisation reports.
class ProgressRecorder final : public IMPClientProgressHandler {
public:
  struct Report {
    int value;
    int total;
    QString text;
  };
  HRESULT QueryInterface(REFIID, void** object) override
  {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT MPProgress(IUnknown*, int value, int maximum, unsigned short* text) override
  {
    QString t;
    for (int i = 0; text && text[i]; ++i)
      t.append(QChar(text[i]));
    QMutexLocker lock(&m_mutex);
    m_reports.append({value, maximum, t});
    return S_OK;
  }
  HRESULT MPAbort(IUnknown*, std::int32_t reason) override
  {
    QMutexLocker lock(&m_mutex);
    m_aborts.append(int(reason));
    return S_OK;
  }
  QList<Report> reports() const
  {
    QMutexLocker lock(&m_mutex);
    return m_reports;
  }
  // The reports but the countdown of a wait: a report that only says the seconds the wait has
  // left, at the value and total of the one before, is left out.
  QList<Report> steps() const
  {
    QList<Report> out;
    for (const Report& r : reports()) {
      const bool countdown = r.text.contains(QStringLiteral(", giving up in "));
      if (countdown && !out.isEmpty() && out.last().value == r.value && out.last().total == r.total)
        continue;
      out.append(r);
    }
    return out;
  }
  QList<int> aborts() const
  {
    QMutexLocker lock(&m_mutex);
    return m_aborts;
  }

private:
  mutable TMutex m_mutex;
  QList<Report> m_reports;
  QList<int> m_aborts;
};
