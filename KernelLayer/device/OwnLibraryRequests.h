// The library function and undo requests that the editor has carried out on its own library before
// it sent them. The device answers an operation it has done with a reply of the request's own
// layout; the reply of such a request must not be carried out a second time (a second recall or
// store would overwrite what the library keeps for its undo, a second undo would redo). A request
// the device refuses gets no reply: a noted request is forgotten after the presence time. Thread-safe.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QMutex>

class TOwnLibraryRequests {
public:
  // How long a noted request waits for its reply, and how many wait at most.
  static constexpr int kReplyWaitMs = 10000;
  static constexpr int kMostWaiting = 64;

  // Notes a request sent: its bytes from the model byte after the header on, the F7 included.
  void note(const unsigned char* body, int length);
  // Whether the reply answers a noted request; the request is forgotten then.
  bool take(const unsigned char* body, int length);
  void clear();

private:
  struct Waiting {
    QByteArray body;
    QDeadlineTimer until;
  };
  QMutex m_mutex;
  QList<Waiting> m_waiting;
};
