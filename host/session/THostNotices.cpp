#include "THostNotices.h"

#include "THostNoticeBox.h"

#include <QApplication>

#include <cstdio>

THostNotices::~THostNotices()
{
  closeWindows();
}

void THostNotices::report(const QString& text)
{
  say(text);
  m_waiting.append(text);
  showNext();
}

void THostNotices::say(const QString& text)
{
  std::fprintf(stderr, "tovra4k-host: %s\n", qPrintable(text));
  m_reported.append(text);
}

void THostNotices::showOver(WindowRef window)
{
  m_ready = true;
  m_over = window;
  showNext();
}

void THostNotices::showNext()
{
  if (!m_ready || m_waiting.isEmpty() || !openWindows().isEmpty() ||
      !qobject_cast<QApplication*>(QCoreApplication::instance()))
    return;
  auto* box = new THostNoticeBox(QString::fromLatin1(kCaption), m_waiting.takeFirst(), m_over);
  // The next one once the user closed this one (hidden by then); not when the host closes them all.
  QObject::connect(box, &QDialog::finished, box, [this] { showNext(); });
  m_windows.append(box);
  box->showOver();
}

void THostNotices::closeWindows()
{
  m_waiting.clear();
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
