// Host calls carried to the GUI thread: a parameter block holds the call's arguments and a
// reference on the component, is posted to the GUI thread, runs the call there and deletes
// itself. An asynchronous caller returns at once; a synchronous one waits until the call ran.
#pragma once

#include "platform/com/ComBase.h"
#include "platform/threads/TMutex.h"
#include "platform/threads/TWaitCondition.h"

#include <QObject>

class TSimpleMarshaller : public QObject {
  Q_OBJECT

public:
  // counted false: the block keeps no reference on the target (a component that is already being
  // destroyed, whose destructor waits for the call).
  explicit TSimpleMarshaller(IUnknown* target, bool counted = true);
  ~TSimpleMarshaller() override;

  void setAsynchronous(bool asynchronous) { m_asynchronous = asynchronous; }
  bool asynchronous() const { return m_asynchronous; }
  HRESULT status() const { return m_status; }
  bool done() const;

  // Posts the block with its marshall callback to the GUI thread, then statusCode(). Without an
  // application server to carry it, the call runs on the calling thread.
  HRESULT post(void (*marshall)(QObject*));
  // Asynchronous: S_OK at once. Synchronous: waits until the call ran and gives its result; the
  // block is deleted later on the GUI thread.
  HRESULT statusCode(bool asynchronous);
  // Marks the call done (and wakes the waiter); an asynchronous block then deletes itself.
  void releaseWaitCondition();
  void setStatus(HRESULT status) { m_status = status; }

  static void deleteLater_bridge(QObject* object);
  // How long a synchronous block outlives its call (2000 ms; tests shorten it).
  static void setDeleteDelay(int ms);
  static int deleteDelay();
  // Blocks alive in the process.
  static int liveBlocks();

protected:
  IUnknown* targetUnknown() const { return m_target; }

private:
  HRESULT m_status = S_OK;
  IUnknown* m_target;
  bool m_asynchronous = true;
  long m_done = 0;
  bool m_counted;
  bool m_inline = false;  // run on the posting thread: the poster deletes the block
  mutable TMutex m_waitMutex;
  TWaitCondition m_waitCondition;
};
