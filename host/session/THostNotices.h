// What the host has to tell the user: each notice goes to the terminal at once and into a box of
// its own over the host window (THostNoticeBox) once the window is up, in the toolkit application
// the plug-in brings. The boxes come one at a time, each once the one before is closed; they do
// not block the host, and they are closed before the plug-in, and with it the toolkit, goes.
#pragma once

#include "platform/carbon/NativeWindow.h"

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

  // On the terminal now; in a box once the boxes have a window to go over (showOver()).
  void report(const QString& text);
  // On the terminal only (when the host is quitting and no one would see the box).
  void say(const QString& text);
  // The host window is up (0: the run has none): the boxes of the notices go over it from now on,
  // those that waited first. Nothing is shown while the process runs no toolkit application.
  void showOver(WindowRef window);
  // Closes every notice box still open; those still waiting are not shown.
  void closeWindows();

  // How a notice's terminal line reads in its box: as a sentence.
  static QString boxText(const QString& line);
  // Every notice reported, in order, and the boxes open now.
  const QStringList& reported() const { return m_reported; }
  QList<QMessageBox*> openWindows() const;

private:
  void showNext();

  QStringList m_reported;
  QStringList m_waiting;
  bool m_ready = false;
  WindowRef m_over = 0;
  QList<QPointer<QMessageBox>> m_windows;
};
