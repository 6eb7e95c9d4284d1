// Requests the editor sent and whose replies it waits for, by the bytes that identify the reply.
// The library function and undo requests that the editor has carried out on its own library before
// it sent them (and the protection-off a send puts before each record): the device answers an
// operation it has done with a reply of the request's own layout, and the reply of such a request
// must not be carried out a second time (a second recall or store would overwrite what the library
// keeps for its undo, a second undo would redo), nor taken as a change made at the device. The bulk
// requests the editor sends outside a synchronisation: only a dump that a request waits for is
// taken. A request the device refuses gets no reply: a noted request is forgotten after the
// presence time. Thread-safe.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QMutex>

// What identifies the dump a bulk request asks for: its category letter and its index as they travel.
struct TDumpKey {
  TDumpKey(unsigned char letter, int wireIndex)
      : bytes{letter, quint8((wireIndex >> 7) & 0x7F), quint8(wireIndex & 0x7F)}
  {
  }
  quint8 bytes[3];
  static constexpr int kLength = 3;
};

class TOwnLibraryRequests {
public:
  // How long a noted request waits for its reply, and how many wait at most.
  static constexpr int kReplyWaitMs = 10000;
  static constexpr int kMostWaiting = 64;

  // Notes a request sent: its bytes from the model byte after the header on, the F7 included.
  void note(const unsigned char* body, int length);
  // Whether the reply answers a noted request; the request is forgotten then.
  bool take(const unsigned char* body, int length);
  // Whether a noted request waits for the reply; the request is kept (a reply of several parts).
  bool waiting(const unsigned char* body, int length);
  void clear();

private:
  bool find(const unsigned char* body, int length, bool forget);

  struct Waiting {
    QByteArray body;
    QDeadlineTimer until;
  };
  QMutex m_mutex;
  QList<Waiting> m_waiting;
};
