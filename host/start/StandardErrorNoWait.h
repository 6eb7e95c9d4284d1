// The host's lines to standard error never hold the run: a reader that stops reading (a log viewer
// that hangs, a pipe to a program that reads no more) fills its pipe, and a write to a full pipe or
// to a terminal whose output is stopped would wait until it reads again, for ever. Where standard
// error is a pipe or a terminal, the host writes to it through a handle of its own that does not
// wait: a line that finds no room is dropped, as one to a reader that has gone is. Every writer of
// the process (the host's sentences, the quit's watchdog, the editor's and the toolkit's messages)
// writes through it; the reader's own handle and the other programs' writes to the same pipe are
// left as they are. A file, where a write never waits on a reader, is left as it is.
#pragma once

namespace StandardErrorNoWait {

// Makes standard error a handle that does not wait, where it is a pipe or a terminal. Allocates
// nothing and writes nothing: the first step of the run.
void install();

}  // namespace StandardErrorNoWait
