/*
 * Holds sent requests under one mutex, oldest first, each with its own deadline; take and waiting
 * share a byte-for-byte search and differ only in whether the match is removed.
 */
#include "KernelLayer/serverdecl/OwnLibraryRequests.h"

#include <QMutexLocker>

void TOwnLibraryRequests::note(const unsigned char* body, int length)
{
  if (!body || length <= 0)
    return;
  QMutexLocker lock(&m_mutex);
  // With 64 waiting, the oldest is dropped to make room, even before its deadline.
  if (m_waiting.size() >= kMostWaiting)
    m_waiting.removeFirst();
  m_waiting.append({QByteArray(reinterpret_cast<const char*>(body), length), QDeadlineTimer(kReplyWaitMs)});
}

bool TOwnLibraryRequests::take(const unsigned char* body, int length)
{
  return find(body, length, true);
}

bool TOwnLibraryRequests::waiting(const unsigned char* body, int length)
{
  return find(body, length, false);
}

bool TOwnLibraryRequests::find(const unsigned char* body, int length, bool forget)
{
  if (!body || length <= 0)
    return false;
  const QByteArray reply(reinterpret_cast<const char*>(body), length);
  QMutexLocker lock(&m_mutex);
  // Purged before the search, so that an expired request cannot match.
  m_waiting.removeIf([](const Waiting& w) { return w.until.hasExpired(); });
  for (qsizetype i = 0; i < m_waiting.size(); ++i) {
    if (m_waiting[i].body == reply) {
      // Of equal requests one goes per reply, the oldest first.
      if (forget)
        m_waiting.removeAt(i);
      return true;
    }
  }
  return false;
}

void TOwnLibraryRequests::clear()
{
  QMutexLocker lock(&m_mutex);
  m_waiting.clear();
}
