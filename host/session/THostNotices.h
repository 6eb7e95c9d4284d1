// What the host has to tell the user: each notice goes to the terminal at once and into a window of
// its own as soon as the process runs a toolkit application (the one the plug-in brings). The
// windows do not block the host; they are closed before the plug-in, and with it the toolkit, goes.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QMessageBox;

class THostNotices {
public:
  static constexpr const char* kCaption = "Mixorra 2 - Session";

  THostNotices() = default;
  ~THostNotices();
  THostNotices(const THostNotices&) = delete;
  THostNotices& operator=(const THostNotices&) = delete;

  // On the terminal now; in a window now or, without a toolkit yet, at the next showWaiting().
  void report(const QString& text);
  // On the terminal only (when the host is quitting and no one would see the window).
  void say(const QString& text);
  // Opens the windows of the notices that were waiting for the toolkit (when it runs by now).
  void showWaiting();
  // Closes every notice window still open.
  void closeWindows();

  // Every notice reported, in order, and the windows open now.
  const QStringList& reported() const { return m_reported; }
  QList<QMessageBox*> openWindows() const;

private:
  void openWindow(const QString& text);

  QStringList m_reported;
  QStringList m_waiting;
  QList<QPointer<QMessageBox>> m_windows;
};
