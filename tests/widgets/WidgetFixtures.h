// Helpers of the widget tests: the toolkit's warnings (the failed-check lines), a count of the
// events a widget receives, and the GUI thread's delivery.
#pragma once

#include "online/OnlineFixtures.h"

#include <QEvent>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// Collects the toolkit's warnings while it lives.
class WarningCatcher {
public:
  WarningCatcher() : m_previous(qInstallMessageHandler(&WarningCatcher::handler)) { s_messages.clear(); }
  ~WarningCatcher() { qInstallMessageHandler(m_previous); }
  WarningCatcher(const WarningCatcher&) = delete;
  WarningCatcher& operator=(const WarningCatcher&) = delete;
  const QStringList& messages() const { return s_messages; }
  bool saw(const QString& text) const
  {
    for (const QString& m : s_messages)
      if (m.contains(text))
        return true;
    return false;
  }

private:
  static void handler(QtMsgType type, const QMessageLogContext&, const QString& text)
  {
    if (type == QtWarningMsg)
      s_messages.append(text);
  }
  static inline QStringList s_messages;
  QtMessageHandler m_previous;
};

// Counts the events of one type an object receives and runs a check as each arrives, before the
// object handles it.
class EventCounter : public QObject {
public:
  EventCounter(QObject* watched, QEvent::Type type, std::function<void()> onArrival = {})
      : m_type(type), m_onArrival(std::move(onArrival))
  {
    watched->installEventFilter(this);
  }
  int count() const { return m_count; }

protected:
  bool eventFilter(QObject*, QEvent* event) override
  {
    if (event->type() == m_type) {
      ++m_count;
      if (m_onArrival)
        m_onArrival();
    }
    return false;
  }

private:
  QEvent::Type m_type;
  std::function<void()> m_onArrival;
  int m_count = 0;
};
