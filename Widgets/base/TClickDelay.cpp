/*
 * Runs a callback once after a delay, on a timer made at the first start.
 */
#include "Widgets/base/TClickDelay.h"

#include <QTimer>

#include <utility>

TClickDelay::TClickDelay(QObject* owner, std::function<void()> done) : m_owner(owner), m_done(std::move(done)) {}

TClickDelay::~TClickDelay()
{
  // Deleting a child also takes it off its parent's list, so a living owner will not delete it
  // again.
  delete m_timer;
}

void TClickDelay::start(int milliseconds)
{
  if (!m_timer) {
    m_timer = new QTimer(m_owner);
    m_timer->setSingleShot(true);
    QObject::connect(m_timer, &QTimer::timeout, m_owner, [this] { m_done(); });
  }
  // Starting an active timer restarts it, so the delay counts from the latest call.
  m_timer->start(milliseconds < 0 ? 0 : milliseconds);
}

bool TClickDelay::running() const
{
  return m_timer && m_timer->isActive();
}

void TClickDelay::stop()
{
  if (m_timer)
    m_timer->stop();
}
