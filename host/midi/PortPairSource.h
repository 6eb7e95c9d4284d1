#pragma once
// A port source of one input and one output, both always there: it lists the two, opens each by its
// identifier and takes a whole message for its output, which the source then carries on its own way
// on a thread of its own, started and stopped here.

#include "MidiPortSource.h"
#include "platform/threads/TMutex.h"
#include "platform/threads/TWaitCondition.h"

#include <memory>

class QThread;

class PortPairSource : public MidiPortSource {
public:
  ~PortPairSource() override;

  // Starts run() on the source's thread; true, also when it runs already.
  bool start() final;
  // Sets m_stopping, wakes the thread and waits for it to end; then drops what is on its way.
  void stop() final;
  QList<MidiPortEntry> inputs() const final;
  QList<MidiPortEntry> outputs() const final;
  bool openInput(const QUuid& port) final;
  void closeInput(const QUuid& port) final;
  bool openOutput(const QUuid& port) final;
  void closeOutput(const QUuid& port) final;
  // False for another port or an empty message; otherwise what carry() says.
  bool send(const QUuid& output, const QByteArray& message) final;

protected:
  PortPairSource(MidiPortEntry input, MidiPortEntry output);

  // A message sent to the output (never empty): false when the source cannot take it.
  virtual bool carry(const QByteArray& message) = 0;
  // The source's work on its thread; it returns once m_stopping is set.
  virtual void run() = 0;
  // What is still on its way, dropped under the lock once the thread has ended.
  virtual void dropQueued() = 0;

  mutable TMutex m_mutex;
  TWaitCondition m_wake;  // on m_mutex: wakes the thread
  bool m_stopping = false;
  std::unique_ptr<QThread> m_thread;

private:
  const MidiPortEntry m_input;
  const MidiPortEntry m_output;
};
