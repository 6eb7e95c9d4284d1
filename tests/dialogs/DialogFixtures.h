// A device server with its editor workspace, a port object that records the ports it is switched
// to, host port lists, answering message boxes, and a driver that acts on a modal dialog from its
// own event loop.
#pragma once

#include "registry/RegistryFixtures.h"

#include "KernelLayer/dialogs/UserDialogs.h"
#include "TransportLayer/MIDIInterfaces.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>

// The MIDI port object as the dialogs see it: the ports in use and every switch asked for.
class PortObject : public RecordingTransport {
public:
  QUuid portIdentity(int selector) override { return selector == 0 ? input : output; }
  int selectPorts(QUuid const& in, QUuid const& out) override
  {
    selections.append(qMakePair(in, out));
    input = in;
    output = out;
    return 0;
  }
  QUuid input, output;
  QList<QPair<QUuid, QUuid>> selections;
};

// The host's port lists: identifier -> "number;name".
class HostPorts : public IMIDIPortAccessor {
public:
  void Release() override {}
  QUuid portIdentity(QString const&, bool) override { return {}; }
  QString portName(QUuid const&) override { return {}; }
  int numberOfPlugs(bool output) override { return int(plugs(output).size()); }
  QMap<QUuid, QString> plugs(bool output) override { return output ? outputs : inputs; }
  QMap<QUuid, QString> inputs, outputs;
};

// Message boxes that answer questions with a set button and record what they were asked.
class AnsweringBoxes : public NS_Utilities::TUserDialogs {
public:
  AnsweringBoxes() { NS_Utilities::setUserDialogs(this); }
  ~AnsweringBoxes() override { NS_Utilities::setUserDialogs(nullptr); }
  QString saveFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  QString openFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  Button question(QWidget*, const QString&, const QString&, bool, Button) override { return answer; }
  Button confirmChange(QWidget*, const QString& caption, const QString& text) override
  {
    questions << text;
    captions << caption;
    return answer;
  }
  void critical(QWidget*, const QString&, const QString& text) override { warnings << text; }
  void warning(QWidget*, const QString& caption, const QString& text) override
  {
    warnings << text;
    captions << caption;
  }
  Button answer = No;
  QStringList questions, warnings, captions;
};

// Acts once on the first shown modal dialog of class T; the check runs from the dialog's own event
// loop, so the test never waits by the clock.
template <class T>
class ModalDriver {
public:
  explicit ModalDriver(std::function<void(T*)> action) : m_action(std::move(action))
  {
    m_timer.setInterval(1);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible())
        return;
      m_timer.stop();
      seen = dialog;
      ++runs;
      m_action(dialog);
    });
    m_timer.start();
  }
  QPointer<T> seen;
  int runs = 0;

private:
  std::function<void(T*)> m_action;
  QTimer m_timer;
};

struct DialogFixture : RegistryFixture {
  PortObject* ports = new PortObject;
  AnsweringBoxes boxes;
  DialogFixture()
  {
    server->assignTransport(ports);
    transport = ports;
  }
};
