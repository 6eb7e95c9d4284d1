// The progress of a synchronisation started from the editor: a modal progress dialog that is also
// the host's progress interface, so the synchronisation reports to it as to a host's handler.
// Reports from other threads are carried to the GUI thread; while one is on its way, newer ones
// only replace it, so the dialog shows the newest.
#pragma once

#include "platform/com/HostInterfaces.h"
#include "platform/threads/TRecursiveMutex.h"

#include <QObject>
#include <QProgressDialog>
#include <QString>

#include <memory>

class TMemAPIBasic;

// One report as MPProgress was given it.
class TProgressParams : public QObject {
  Q_OBJECT

public:
  TProgressParams(const unsigned short* text, int value, int maximum);
  ~TProgressParams() override;
  const unsigned short* text() const { return m_text; }
  int value() const { return m_value; }
  int maximum() const { return m_maximum; }

private:
  unsigned short* m_text = nullptr;
  int m_value;
  int m_maximum;
};

class PrivateIMPClientProgressHandler : public QProgressDialog, public IMPClientProgressHandler {
  Q_OBJECT

public:
  PrivateIMPClientProgressHandler(TMemAPIBasic* server, QWidget* parent);
  ~PrivateIMPClientProgressHandler() override;

  // IUnknown: the dialog is owned by its creator, not counted.
  HRESULT QueryInterface(REFIID iid, void** object) override;
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT MPProgress(IUnknown* source, int value, int maximum, unsigned short* text) override;
  HRESULT MPAbort(IUnknown* source, std::int32_t reason) override;

  static void doMPProgress_bridge(QObject* handler);
  // What the dialog shows (for tests).
  QString shownLabel() const;
  int shownUpdates() const;
  QString cancelText() const { return m_cancelText; }
  // The job has ended and the dialog stays with its last words: its button reads as what it does.
  void showEnded();

public slots:
  void stillProcessing() {}
  void doMPProgress();

private:
  // On the GUI thread: the dialog shows the progress (a text only where one was given).
  void showProgress(const QString& label, bool hasLabel, int value, int maximum);
  // The dialog wide enough for its label's longest line with a margin each side and for its
  // caption on a title bar (it never narrows while it shows, so the words do not make it jump).
  void fitLabel();

  TMemAPIBasic* m_server;
  mutable TRecursiveMutex m_mutex;
  QString m_label;
  bool m_eventPosted = false;
  std::unique_ptr<TProgressParams> m_pending;
  int m_lastValue = int(0xDEADBEEF);
  int m_lastMaximum = 0;
  int m_updates = 0;
  QString m_cancelText;
};
