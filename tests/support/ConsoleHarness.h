// The console windows' test harness: an editor page (a host main window holding the server's
// editor workspace) over the real device server and its parameter model, offline, with a recording
// transport. Helpers write values as the device does and wait until the bound views show them,
// send presence replies and meter data as the device's input thread does, open a window by its
// editor identifier and find it by its registry name, count the marshalled calls posted to the GUI
// thread and run code on a worker thread.
//
//   class MyWindowTest : public ConsoleHarnessTest {};
//   TEST_F(MyWindowTest, FollowsTheDevice) {
//     auto* w = harness.openEditor<MainMixerLayerWindow>(TMemAPIBasic::kEditorMixer);
//     harness.writeAsDevice(4, 0, 0, 1);            // the device switches pair mode on
//     EXPECT_TRUE(harness.showsWhen([&] { return w->group()->... ; }));
//   }
#pragma once

#include "server/ServerFixtures.h"
#include "support/EditorWorkspace.h"

#include <QByteArray>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Counts the marshalled calls (events 1256 without and 1257 with an int argument) delivered on the
// GUI thread while it lives, whatever object they were posted to.
class MarshallEventCounter : public QObject {
public:
  MarshallEventCounter();
  ~MarshallEventCounter() override;
  MarshallEventCounter(const MarshallEventCounter&) = delete;
  MarshallEventCounter& operator=(const MarshallEventCounter&) = delete;

  int plain() const { return m_plain; }  // 1256
  int withInt() const { return m_withInt; }  // 1257
  int total() const { return m_plain + m_withInt; }
  // How many of them were meant for objects of that class (or a class derived from it); a target
  // deleted before its call ran counts for none.
  int to(const char* className) const;
  void clear();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  int m_plain = 0;
  int m_withInt = 0;
  QList<QPointer<QObject>> m_targets;
};

class ConsoleHarness : public ServerFixture {
public:
  // show: whether the editor page's main window is shown (GUI tests under offscreen show it).
  explicit ConsoleHarness(bool show = true);
  ~ConsoleHarness() = default;
  ConsoleHarness(const ConsoleHarness&) = delete;
  ConsoleHarness& operator=(const ConsoleHarness&) = delete;

  TMemAPI& s() const { return *server; }
  QMainWindow* page() const { return m_workspace.main; }
  QMdiArea* area() const { return m_workspace.area; }

  // ---- The model ----
  long value(int element, int param, int channel) const;
  // A value written as an editor control writes it (every dirty set: it also goes to the device).
  void write(int element, int param, int channel, long v) const;
  // A value written as the device's messages are stored (mask 4063: every set but the server's own,
  // so nothing goes back to the device); then waits until the views have been told.
  bool writeAsDevice(int element, int param, int channel, long v);
  // Lets the server's task scan everything written so far and delivers what it hands to the views
  // (their deferred updates included); false when the task did not finish in the bound.
  bool showWritten();
  // Delivers the GUI thread's posted events and timers until the condition holds (generous bound).
  static bool showsWhen(const std::function<bool()>& condition, double boundSeconds = 30.0);
  // Delivers the posted events queued so far (and those they post), without waiting.
  static void deliver();

  // ---- The device's input ----
  // A presence reply, read on an input thread as the device's port delivers it (carried over to
  // the GUI thread by the server); then delivered.
  void sendPresence();
  // A meter reply (group, index, offset, then one 14-bit value per meter), read on an input thread;
  // then the meter relay hands what it holds to the bound meters at once (without waiting for its
  // update timer).
  void sendMeters(int group, int index, int offset, const QList<int>& values);
  static QByteArray presenceMessage();
  static QByteArray meterMessage(int group, int index, int offset, const QList<int>& values);
  // Reads the message on a thread of its own, as the device's port does; the server's answer.
  int readOnInputThread(const QByteArray& message);

  // ---- Windows ----
  // Opens (or raises) the editor window of that identifier through the server's opener; the window
  // afterwards, or null.
  QWidget* open(int identifier);
  template <class W>
  W* openEditor(int identifier)
  {
    return qobject_cast<W*>(open(identifier));
  }
  // The open editor window named "Tovra4000;<identifier>" in the workspace, or null.
  QWidget* find(int identifier) const;
  template <class W>
  W* findEditor(int identifier) const
  {
    return qobject_cast<W*>(find(identifier));
  }
  // Every open editor window of that name (an additional view is named as the first).
  QList<QWidget*> findAll(int identifier) const;
  static QString editorName(int identifier);
  // The workspace frame of an editor window, or null.
  static QMdiSubWindow* frameOf(QWidget* window);

  // ---- Threads ----
  // Runs f on a worker thread and waits for it to end (delivers nothing meanwhile).
  static void onWorker(const std::function<void()>& f);

private:
  EditorWorkspace m_workspace;
};

// A test with a harness of its own (TEST_F).
class ConsoleHarnessTest : public ::testing::Test {
protected:
  ConsoleHarness harness;
};
