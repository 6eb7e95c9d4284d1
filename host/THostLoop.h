// The host program's main loop driver: runs the native main event loop until a quit is asked for,
// by SIGINT or SIGTERM or by a window-close event.
#pragma once

#include "platform/carbon/CarbonEvents.h"

class THostLoop
{
public:
    THostLoop();
    ~THostLoop();
    THostLoop(const THostLoop&) = delete;
    THostLoop& operator=(const THostLoop&) = delete;

    // Runs the main loop until asked to quit; returns the process's exit code.
    int run();

    // Asks the loop to quit. Safe from any thread.
    static void requestQuit();

    // The hook by which a host window ends the program: posts the window-close event
    // (kEventClassWindow, kEventWindowClose) that the driver's handler answers with a quit.
    static void postWindowClosed(void* window = nullptr);

private:
    static void onSignal(int signalNumber);
    static OSStatus onWindowClose(EventHandlerCallRef next, EventRef event, void* userData);

    EventHandlerUPP m_closeUPP = nullptr;
    EventHandlerRef m_closeHandler = nullptr;
};
