#include "appserver/CApplication.h"

#include "appserver/ModalWindows.h"
#include "appserver/NestedLoopService.h"
#include "appserver/TimerAction.h"

#include <QtCore/QThread>
#include <QtWidgets/QWidget>

unsigned char s_running_as_plugin = 0;

namespace {
// The application keeps references to its argument count and vector for its whole life.
int s_argc = 1;
char s_programName[] = "tovra4k";
char* s_argv[] = {s_programName, nullptr};
}  // namespace

CApplication* CApplication::create()
{
  s_argc = 1;
  auto* app = new CApplication(s_argc, s_argv);
  QGuiApplication::setQuitOnLastWindowClosed(false);
  return app;
}

CApplication::CApplication(int& argc, char** argv) : QApplication(argc, argv)
{
  m_timerUPP = NewEventLoopTimerUPP(&TimerAction);
  InstallEventLoopTimer(GetMainEventLoop(), 0.0, 0.001, m_timerUPP, nullptr, &m_timer);

  m_handlerUPP = NewEventHandlerUPP(&CApplication::nativeEventHandler);
  const EventTypeSpec everything = {kEventClassWildcard, kEventKindWildcard};
  InstallApplicationEventHandler(m_handlerUPP, 1, &everything, this, &m_handler);

  m_nestedLoops = new TNestedLoopService;
}

CApplication::~CApplication()
{
  delete m_nestedLoops;
  m_nestedLoops = nullptr;
  if (m_handler) {
    RemoveEventHandler(m_handler);
    m_handler = nullptr;
  }
  DisposeEventHandlerUPP(m_handlerUPP);
  m_handlerUPP = nullptr;
  if (m_timer) {
    RemoveEventLoopTimer(m_timer);
    m_timer = nullptr;
  }
  DisposeEventLoopTimerUPP(m_timerUPP);
  m_timerUPP = nullptr;
}

bool CApplication::macEventFilter(EventHandlerCallRef nextHandler, EventRef event)
{
  const UInt32 eventClass = GetEventClass(event);
  switch (eventClass) {
  case kEventClassMenu:
    NS_ModalWindows::closePopups();
    [[fallthrough]];
  case kEventClassApplication:
  case kEventClassAppearance:
  case kEventClassCommand:
  case kEventClassAppleEvent:
  case 1:
    return CallNextEventHandler(nextHandler, event) != eventNotHandledErr;
  default:
    return false;
  }
}

OSStatus CApplication::nativeEventHandler(EventHandlerCallRef nextHandler, EventRef event, void* userData)
{
  auto* app = static_cast<CApplication*>(userData);
  // Widgets are touched only on the application's thread; elsewhere the toolkit stays out of it.
  if (QThread::currentThread() != app->thread())
    return eventNotHandledErr;
  if (app->macEventFilter(nextHandler, event))
    return noErr;
  // The toolkit takes no native events of its own here (its input comes from the window
  // system), so an event it does not consume goes on to the next handler.
  return eventNotHandledErr;
}
