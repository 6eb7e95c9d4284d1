// Turns a run of character parameters (a short name of 4 and a long name of 16 characters, or a
// title of 16) into strings for the windows, and writes an edited name back character by character.
#pragma once

#include "KernelLayer/proxies/MemProxy.h"
#include "platform/threads/TRecursiveMutex.h"

#include <QObject>
#include <QString>

#include <atomic>

class TNameObserver : public QObject, public TMemProxy {
  Q_OBJECT
  TMEMPROXY_TOOLKIT_FACE

public:
  enum { kShortAndLong = 19, kShortLength = 4, kLongLength = 16 };

  // Watches the parameters first to last of the address: (0, 19) a short and a long name, (0, 15)
  // a long name (title) only.
  TNameObserver(QObject* parent, const QString& address, int first, int last);
  ~TNameObserver() override;

  void connectMemAPI() override;
  void disconnectMemAPI() override;

  int firstParameter() const { return m_first; }
  int lastParameter() const { return m_last; }
  bool hasShortName() const { return m_last == kShortAndLong; }

  // Re-reads both names and emits them (GUI thread); countIt counts a reload of its own.
  void doReloadValues(bool countIt);

public slots:
  void setLongName(const QString& text) { setName(false, text); }
  void setShortName(const QString& text) { setName(true, text); }
  void setName(bool shortName, const QString& text);
  QString getName() const { return getName(false); }
  QString getName(bool shortName) const;

signals:
  void nameChange(bool shortName, const QString& name);

private:
  static void emitChanges_bridge(QObject* object);
  void emitChanges();
  int nameStart(bool shortName) const;
  void releasePending();

  quint8 m_first;
  quint8 m_last;
  std::atomic<int> m_changesPending{0};  // above 0 while a reload is queued
  QString m_shortName;
  QString m_longName;
  mutable TRecursiveMutex m_mutex;
};
