// The notices of refused outside input (tovra.midi) are each given once a run by their reader. A
// target that makes its reader anew for every input, as it must to keep inputs apart, would give
// them again for every input: with this handler the process prints each notice once and hands on
// every other message as before.
#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstring>

namespace NS_Fuzz {

inline QtMessageHandler& noticesPreviousHandler()
{
  static QtMessageHandler handler = nullptr;
  return handler;
}

inline void noticeOnce(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
  if (context.category && std::strcmp(context.category, "tovra.midi") == 0) {
    static QMutex mutex;
    static QSet<QString> given;
    QMutexLocker locker(&mutex);
    if (given.contains(text))
      return;
    given.insert(text);
  }
  if (noticesPreviousHandler())
    noticesPreviousHandler()(type, context, text);
  else
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Once, before the first input.
inline void giveNoticesOnce()
{
  noticesPreviousHandler() = qInstallMessageHandler(&noticeOnce);
}

}  // namespace NS_Fuzz
