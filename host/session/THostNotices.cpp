#include "THostNotices.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

THostNotices::~THostNotices()
{
  closeWindows();
}

void THostNotices::report(const QString& text)
{
  say(text);
  m_waiting.append(text);
  showWaiting();
}

void THostNotices::say(const QString& text)
{
  std::fprintf(stderr, "tovra4k-host: %s\n", qPrintable(text));
  m_reported.append(text);
}

void THostNotices::showWaiting()
{
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    return;
  const QStringList waiting = m_waiting;
  m_waiting.clear();
  for (const QString& text : waiting)
    openWindow(text);
}

void THostNotices::openWindow(const QString& text)
{
  auto* box = new QMessageBox(QMessageBox::Warning, QString::fromLatin1(kCaption), text, QMessageBox::Ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->show();
  box->raise();
  m_windows.append(box);
}

void THostNotices::closeWindows()
{
  for (const QPointer<QMessageBox>& box : m_windows)
    delete box.data();
  m_windows.clear();
}

QList<QMessageBox*> THostNotices::openWindows() const
{
  QList<QMessageBox*> open;
  for (const QPointer<QMessageBox>& box : m_windows)
    if (box && box->isVisible())
      open.append(box.data());
  return open;
}
