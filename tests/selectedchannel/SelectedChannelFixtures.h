// Helpers of the selected-channel window's tests: a device server with its task and an editor
// workspace, the window opened as the editor factory opens it, model reads and writes, and waits on
// the window's own events.
#pragma once

#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CHardwareWidget.h"
#include "WindowManager/WindowRegistry.h"
#include "forms/SelectedChannel.h"
#include "server/ServerFixtures.h"
#include "support/EditorWorkspace.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>

class SelectedChannelTest : public ::testing::Test {
protected:
  using EId = TMemAPIBasic::EEditorIdentifier;

  TMemAPI& s() { return *fixture.server; }
  long value(int element, int param, int channel) { return s().getIndParam(element, param, channel); }
  // A value written as a widget writes it, delivered to the bound objects.
  void write(int element, int param, int channel, long v)
  {
    s().setIndParam(element, param, channel, v, TServerValues::dirtyAllFlags(), kPostToDevice);
    deliver();
  }
  // Lets the parameter task notify the observers and delivers what it posted.
  void deliver()
  {
    fixture.settle();
    for (int i = 0; i < 4; ++i)
      QCoreApplication::processEvents();
  }
  // Delivers events and timers until the condition holds (generous bound).
  static bool waitFor(const std::function<bool()>& done)
  {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
      if (clock.elapsed() > 30000)
        return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
  }
  // The window of the main view, opened (or raised) for a channel as the server's opener does.
  SelectedChannel* open(int channel = -1)
  {
    int id = channel;
    SelectedChannel* w = handleGenericMorraActions<SelectedChannel, int>(&id, EId::kEditorSelectedChannel, -1, &s(),
                                                                         nullptr, nullptr, nullptr, false);
    if (w)
      waitFor([w] { return !w->rebindPending(); });
    return w;
  }
  // An additional view: its channel selector is locked.
  SelectedChannel* openExtra()
  {
    int request = -6;
    return handleGenericMorraActions<SelectedChannel, int>(&request, EId::kEditorSelectedChannel, -1, &s(), nullptr,
                                                           nullptr, nullptr, false);
  }
  // Moves the window to a channel and waits for its binding.
  void show(SelectedChannel* w, int channel)
  {
    w->handleChannelChange(channel);
    waitFor([w] { return !w->rebindPending(); });
    deliver();
  }
  template <class T = QWidget>
  static T* child(SelectedChannel* w, const char* name)
  {
    return w->findChild<T*>(QString::fromLatin1(name));
  }
  // Whether a child would be seen when the window is.
  static bool shown(SelectedChannel* w, const char* name)
  {
    QWidget* c = child(w, name);
    return c && c->isVisibleTo(w);
  }

  ServerFixture fixture;
  EditorWorkspace workspace{fixture.server.get(), false};
};
