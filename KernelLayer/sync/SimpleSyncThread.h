// The job thread of a synchronisation started from the editor: it runs the synchronisation (which
// blocks until it has ended) and keeps its result. Deleted on the GUI thread.
#pragma once

#include "KernelLayer/values/ServerValues.h"
#include "platform/threads/TThread.h"

#include <QPointer>

class PrivateIMPClientProgressHandler;

class TSimpleSyncThread : public TThread {
public:
  // Takes ownership of the selection; send: towards the device.
  TSimpleSyncThread(TMemAPIBasic* server, bool send, bool allLibs, PrivateIMPClientProgressHandler* dialog,
                    TMemAPIBasic::LibrarySelection* selection);
  ~TSimpleSyncThread() override;

  HRESULT result() const { return m_result; }

protected:
  void run() override;

private:
  TMemAPIBasic* m_taskObject;
  QPointer<PrivateIMPClientProgressHandler> m_dialog;
  TMemAPIBasic::LibrarySelection* m_selection;
  const bool m_send;
  const bool m_allLibs;
  HRESULT m_result = 0;
};
