// The lines a test prints through the toolkit's message output (warnings, assertion reports,
// trace lines), from any thread, counted for the failure message.
#pragma once

#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <string>

// Every line printed through the toolkit's message output while it lives, from any thread; the
// lines are printed as well.
class PrintedLines {
public:
  PrintedLines()
  {
    QMutexLocker lock(&s_mutex);
    s_lines.clear();
    s_categories.clear();
    s_previous = qInstallMessageHandler(&PrintedLines::collect);
  }
  ~PrintedLines() { qInstallMessageHandler(s_previous); }
  PrintedLines(const PrintedLines&) = delete;
  PrintedLines& operator=(const PrintedLines&) = delete;

  int count() const
  {
    QMutexLocker lock(&s_mutex);
    return int(s_lines.size());
  }
  // The lines that hold the text.
  int count(const QString& fragment) const
  {
    QMutexLocker lock(&s_mutex);
    int n = 0;
    for (const QString& line : s_lines)
      n += line.contains(fragment) ? 1 : 0;
    return n;
  }
  // The lines of one logging category that hold the text.
  int countIn(const QString& category, const QString& fragment = QString()) const
  {
    QMutexLocker lock(&s_mutex);
    int n = 0;
    for (qsizetype i = 0; i < s_lines.size(); ++i)
      n += s_categories.at(i) == category && s_lines.at(i).contains(fragment) ? 1 : 0;
    return n;
  }
  // Each distinct line with the number of times it was printed.
  std::string summary() const
  {
    QMutexLocker lock(&s_mutex);
    QMap<QString, int> counts;
    for (const QString& line : s_lines)
      ++counts[line];
    QString text;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
      text += QStringLiteral("  %1 x %2\n").arg(it.value()).arg(it.key());
    return text.toStdString();
  }

private:
  static void collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
  {
    {
      QMutexLocker lock(&s_mutex);
      s_lines.append(text);
      s_categories.append(QString::fromLatin1(context.category ? context.category : ""));
    }
    if (s_previous)
      s_previous(type, context, text);
  }

  static inline QMutex s_mutex;
  static inline QStringList s_lines;
  static inline QStringList s_categories;
  static inline QtMessageHandler s_previous = nullptr;
};
