// What the host checks at start, before it takes its session's lock and before the toolkit is made,
// of what a run can really have from the system: the toolkit aborts the process, or waits for
// ever, when it is short of file handles or threads or finds no display, and a thread crashes on a
// stack too small. Each check answers false with the sentence that names what is short (the limit)
// and how to mend it.
#pragma once

#include <QString>

namespace HostStartChecks {

// Raises the soft limit of open files to the hard one; false when fewer files can still be opened
// than a run needs (the limit less the files open already, those the host was handed included).
bool fileHandles(QString* sentence);
// Raises the soft limit of the user's processes and threads to the hard one, then starts the threads
// a run needs, all at once: false when one of them cannot be started (the user's other processes
// and threads may have taken the rest).
bool threads(QString* sentence);
// False when the limit of the stack, the size of each thread's stack, is below a run's, with the
// sentence in the buffer (ended by a new line). Made without allocating and without a formatted
// print: a run short of stack has not even enough for those.
bool stack(char* sentence, int size);
// Raises the soft limit of the address space to the hard one; false when less of it is left than
// a run needs.
bool addressSpace(QString* sentence);
// False when the limit of processor time (ulimit -t) leaves less than a run's start and quit; where
// the soft limit comes later than that before the hard one, it is brought forward, so that the
// quit it asks for (SIGXCPU) saves the session before the hard limit ends the process.
bool cpuTime(QString* sentence);
// Opens and closes a connection to the display the toolkit will use (DISPLAY, or the xcb platform
// named in QT_QPA_PLATFORM), waiting for its answer within a bound; true when no display is to be
// used.
bool display(QString* sentence);
// The plug-in's module in the bundle passes the look every load of a module takes
// (platform/files/ModuleFileCheck.h): a file that answers a read within a bound (never a FIFO or a
// device, on which the load would wait), whole, not changing; true when the bundle names no module
// or it cannot be opened (the load says why).
bool bundleModule(const QString& bundlePath, QString* sentence);

}  // namespace HostStartChecks
