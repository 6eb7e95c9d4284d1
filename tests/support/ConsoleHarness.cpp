/*
 * Drives a real server object from a test: it feeds in parameter writes and device messages, pumps
 * the GUI thread's event queue and finds the editor windows that result. Values pass through the
 * server's task before the views hear of them, so a write made as the device is followed by
 * settling and delivery in turn. Device messages are read on a short-lived second thread, and what
 * that posts to the GUI thread waits until deliver() runs. The event counter watches the same
 * queue through an application-wide filter, so it counts calls as they are delivered, not as they
 * are posted.
 */
#include "support/ConsoleHarness.h"

#include "appserver/TMarshallEvent.h"

#include "KernelLayer/device/DeviceMessages.h"
#include "KernelLayer/meters/MeterObserverProxy.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QThread>

#include <chrono>
#include <thread>

namespace {

// The device number the server talks to unless a document chose another.
int deviceNumber(const TMemAPIBasic& server)
{
  // Keeps the low four bits, so a channel of 0x12 gives 2 and the result can be OR-ed into a
  // status byte.
  return server.midiCommunicationChannel() & 0x0F;
}

}  // namespace

// ---- MarshallEventCounter ----

MarshallEventCounter::MarshallEventCounter()
{
  // A filter on the application object sees the events of every object in the GUI thread; the
  // application must therefore exist before the counter.
  QCoreApplication::instance()->installEventFilter(this);
}

MarshallEventCounter::~MarshallEventCounter()
{
  // The application may already be gone when a counter is destroyed late.
  if (QCoreApplication* app = QCoreApplication::instance())
    app->removeEventFilter(this);
}

void MarshallEventCounter::clear()
{
  m_plain = 0;
  m_withInt = 0;
  m_targets.clear();
}

int MarshallEventCounter::to(const char* className) const
{
  int n = 0;
  // A target deleted since its call was counted has become a null pointer here and adds nothing.
  for (const QPointer<QObject>& t : m_targets)
    n += t && t->inherits(className) ? 1 : 0;
  return n;
}

bool MarshallEventCounter::eventFilter(QObject*, QEvent* event)
{
  const int type = event->type();
  if (type != TMarshallEvent::kCallTarget && type != TMarshallEvent::kCallTargetInt)
    return false;
  ++(type == TMarshallEvent::kCallTarget ? m_plain : m_withInt);
  m_targets.append(static_cast<TMarshallEvent*>(event)->target());
  // Returning false lets the call go on to its target; counting must not swallow it.
  return false;
}

// ---- ConsoleHarness ----

ConsoleHarness::ConsoleHarness(bool show) : m_workspace(server.get(), show)
{
  if (show)
    QApplication::setActiveWindow(m_workspace.main);
  deliver();
}

long ConsoleHarness::value(int element, int param, int channel) const
{
  return server->getIndParam(element, param, channel);
}

void ConsoleHarness::write(int element, int param, int channel, long v) const
{
  server->setIndParam(element, param, channel, v, TServerValues::dirtyAllFlags(), kPostToDevice);
}

bool ConsoleHarness::writeAsDevice(int element, int param, int channel, long v)
{
  server->setIndParam(element, param, channel, v, TServerValues::dirtyAllWOkarvFlags(), kPostNone);
  return showWritten();
}

bool ConsoleHarness::showWritten()
{
  // The task hands the changes to the relays, which post deferred updates to the GUI thread; one
  // more round after the delivery takes what the updates wrote in turn.
  for (int round = 0; round < 2; ++round) {
    // The task must finish first: delivering earlier would find nothing posted by its scan.
    if (!settle())
      return false;
    deliver();
  }
  return true;
}

bool ConsoleHarness::showsWhen(const std::function<bool()>& condition, double boundSeconds)
{
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
  // The condition is tested before the deadline, so one that became true in the last round still
  // counts, even if the bound has passed.
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline)
      return false;
    // Timers fire only here; deliver() sends posted events alone.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    deliver();
    QThread::yieldCurrentThread();
  }
  return true;
}

void ConsoleHarness::deliver()
{
  QCoreApplication::sendPostedEvents();
  // Deferred deletions are asked for by type, since the plain call leaves them queued when no
  // event loop is running. The last call delivers what the destructors posted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::sendPostedEvents();
}

QByteArray ConsoleHarness::presenceMessage()
{
  using namespace NS_DeviceMessage;
  return bytes({kSysEx, kMaker, kChangeStatus, kModel, kSubModel, 0x7F, kEndOfExclusive});
}

QByteArray ConsoleHarness::meterMessage(int group, int index, int offset, const QList<int>& values)
{
  using namespace NS_DeviceMessage;
  QByteArray m = bytes({kSysEx, kMaker, kChangeStatus, kModel, kSubModel, 0x21, group, index, offset});
  for (int v : values) {
    // The high seven bits go first: 300 is sent as 2, then 44 (2 * 128 + 44).
    m.append(char((v >> 7) & kDataMask));
    m.append(char(v & kDataMask));
  }
  m.append(char(kEndOfExclusive));
  return m;
}

int ConsoleHarness::readOnInputThread(const QByteArray& message)
{
  int result = 0;
  std::thread input([&] { result = server->read(int(message.size()), message.constData()); });
  // The GUI thread is blocked until the read ends, so the read must not wait for it.
  input.join();
  return result;
}

void ConsoleHarness::sendPresence()
{
  QByteArray m = presenceMessage();
  // The builder leaves the device number out of byte 2; it is put in here so that the message
  // matches this server.
  m[2] = char(NS_DeviceMessage::kChangeStatus | deviceNumber(*server));
  readOnInputThread(m);
  deliver();
}

void ConsoleHarness::sendMeters(int group, int index, int offset, const QList<int>& values)
{
  QByteArray m = meterMessage(group, index, offset, values);
  m[2] = char(NS_DeviceMessage::kChangeStatus | deviceNumber(*server));
  readOnInputThread(m);
  deliver();
  if (TMeterObserverProxy* relay = server->meterRelay())
    relay->updateMeter();
  deliver();
}

QWidget* ConsoleHarness::open(int identifier)
{
  TMemAPIBasic& s = *server;
  switch (identifier) {
  case TMemAPIBasic::kEditorStereo:
    s.editor_stereo();
    break;
  case TMemAPIBasic::kEditorMixer:
    s.editor_mixer();
    break;
  case TMemAPIBasic::kEditorSelectedChannel:
    s.editor_selectedChannel();
    break;
  case TMemAPIBasic::kEditorSurround:
    s.editor_surround();
    break;
  case TMemAPIBasic::kEditorTimecode:
    s.editor_timecode();
    break;
  case TMemAPIBasic::kEditorGEQ:
    s.editor_geq();
    break;
  case TMemAPIBasic::kEditorMeterWindow:
    s.editor_meterWindow();
    break;
  default:
    s.open_any_editor(TMemAPIBasic::EEditorIdentifier(identifier), nullptr, 0);
    break;
  }
  deliver();
  return find(identifier);
}

QString ConsoleHarness::editorName(int identifier)
{
  return QStringLiteral("Tovra4000;%1").arg(identifier);
}

QList<QWidget*> ConsoleHarness::findAll(int identifier) const
{
  const QString name = editorName(identifier);
  QList<QWidget*> found;
  // Frames come in creation order, so find() returns the oldest of several views.
  for (QMdiSubWindow* frame : m_workspace.area->subWindowList())
    if (QWidget* w = frame->widget(); w && w->objectName() == name)
      found.append(w);
  // A window the opener keeps outside the workspace's frames (a dock) is still named so.
  if (found.isEmpty())
    if (QWidget* w = m_workspace.main->findChild<QWidget*>(name))
      found.append(w);
  return found;
}

QWidget* ConsoleHarness::find(int identifier) const
{
  const QList<QWidget*> found = findAll(identifier);
  return found.isEmpty() ? nullptr : found.first();
}

QMdiSubWindow* ConsoleHarness::frameOf(QWidget* window)
{
  return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

void ConsoleHarness::onWorker(const std::function<void()>& f)
{
  QThread* t = QThread::create(f);
  t->start();
  // No events are handled during this wait, so f must not depend on the GUI thread answering.
  t->wait();
  delete t;
}
