// Helpers of the online-state tests: the GUI thread's whole delivery (posted events and timers),
// and the requests among the messages a server sent.
#pragma once

#include "server/ServerFixtures.h"
#include "support/RunUntil.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <chrono>
#include <functional>

// The parameter requests (status 3n) among the messages.
inline QList<QByteArray> requestsOf(const QList<QByteArray>& messages)
{
  QList<QByteArray> out;
  for (const QByteArray& m : messages)
    if (m.size() > 2 && (quint8(m.at(2)) & 0xF0) == 0x30)
      out.append(m);
  return out;
}

inline QStringList hexList(const QList<QByteArray>& messages)
{
  QStringList out;
  for (const QByteArray& m : messages)
    out.append(QString::fromLatin1(m.toHex(' ')));
  return out;
}

inline QStringList hexList(std::initializer_list<QByteArray> messages)
{
  return hexList(QList<QByteArray>(messages));
}

// The five parameters asked for right after going online, in order (device number 0): the
// sampling rate, the recalled effect entry and its edit flag, the compare state, the meter point.
inline const QList<QByteArray> kStartupRequests = {
    bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x04, 0x24, 0x00, 0x00, 0xF7}),
    bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x04, 0x11, 0x00, 0x00, 0xF7}),
    bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x04, 0x11, 0x02, 0x00, 0xF7}),
    bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x04, 0x4A, 0x00, 0x00, 0xF7}),
    bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x04, 0x2D, 0x0A, 0x00, 0xF7}),
};
