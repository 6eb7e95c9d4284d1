// What the host checks at start, before it takes its session's lock and before the toolkit is made,
// of what a run needs from the system: the toolkit aborts the process, or waits for ever, when it
// is short of file handles or threads or finds no display. Each check answers false with the
// sentence that names what is short and how to mend it.
#pragma once

#include <QString>

namespace HostStartChecks {

// Raises the soft limit of open files to the hard one; false when even the hard one leaves fewer
// handles than a run needs.
bool fileHandles(QString* sentence);
// Raises the soft limit of the user's processes and threads to the hard one; false when the hard
// one is below the threads a run needs (for a user the limit binds: not root).
bool threads(QString* sentence);
// Opens and closes a connection to the display the toolkit will use (DISPLAY, or the xcb platform
// named in QT_QPA_PLATFORM); true when no display is to be used.
bool display(QString* sentence);

}  // namespace HostStartChecks
