// The stand-in host program: runs the native main event loop until Ctrl-C, SIGTERM or its window
// closes.
#include "THostLoop.h"

#include <cstdio>

int main()
{
    THostLoop loop;
    std::fprintf(stderr, "tovra4k-host: main loop running (Ctrl-C quits)\n");
    const int code = loop.run();
    std::fprintf(stderr, "tovra4k-host: main loop ended\n");
    return code;
}
