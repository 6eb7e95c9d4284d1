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

// A terminal line is a clause after the program's name ("tovra4k-host: the built-in device ..."); in a
// box of its own it stands as a sentence: its first letter a capital, a full stop at its end.
QString THostNotices::boxText(const QString& line)
{
  QString text = line.trimmed();
  if (text.isEmpty())
    return text;
  text[0] = text[0].toUpper();
  if (!text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1Char('!')) && !text.endsWith(QLatin1Char('?')))
    text.append(QLatin1Char('.'));
  return text;
}

void THostNotices::showNext()
{
  if (!m_ready || m_waiting.isEmpty() || !openWindows().isEmpty() ||
      !qobject_cast<QApplication*>(QCoreApplication::instance()))
    return;
  auto* box = new THostNoticeBox(QString::fromLatin1(kCaption), boxText(m_waiting.takeFirst()), m_over);
  // The next one once the user closed this one (hidden by then); not when the host closes them all.
  QObject::connect(box, &QDialog::finished, box, [this] { showNext(); });
  box->setNextFollows([this] { return m_ready && !m_waiting.isEmpty(); });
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
