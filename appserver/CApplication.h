// The toolkit application made by the application server. It installs the 1 ms timer of the host's
// main loop that delivers the toolkit's posted events and due timers (TimerAction), a native event
// handler that passes the host's application-level events on to the host, and the service that
// serves the host's loop while a loop of the toolkit's own runs (TNestedLoopService).
#pragma once

#include "platform/carbon/CarbonEvents.h"

#include <QtWidgets/QApplication>

class TNestedLoopService;

// Set before the server makes an application of its own: the toolkit lives inside a host.
extern unsigned char s_running_as_plugin;

class CApplication : public QApplication {
public:
  // The application with an argument vector that outlives it; quitting on the last closed window
  // is off (the host decides when to end).
  static CApplication* create();

  CApplication(int& argc, char** argv);
  ~CApplication() override;

  // Decides which native events the toolkit may see; true means consumed.
  //  'appl', 'appr', 'cmds', 'eppc', class 1: passed on to the host's handler; true unless that
  //      answers eventNotHandledErr.
  //  'menu': closes every open popup first, then as above.
  //  anything else: false, the host's handler is not called.
  virtual bool macEventFilter(EventHandlerCallRef nextHandler, EventRef event);

  bool timerInstalled() const { return m_timer != nullptr; }

private:
  static OSStatus nativeEventHandler(EventHandlerCallRef nextHandler, EventRef event, void* userData);

  EventLoopTimerUPP m_timerUPP = nullptr;
  EventLoopTimerRef m_timer = nullptr;
  EventHandlerUPP m_handlerUPP = nullptr;
  EventHandlerRef m_handler = nullptr;
  TNestedLoopService* m_nestedLoops = nullptr;
};
