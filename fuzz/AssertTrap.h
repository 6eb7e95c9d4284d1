// Makes an assertion report of the editor a failure the fuzzer sees: the report is printed and the
// run aborts, so that the input that reached it is kept and replays as a failing corpus file.
#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace NS_Fuzz {

inline QtMessageHandler& previousHandler()
{
  static QtMessageHandler handler = nullptr;
  return handler;
}

inline void assertTrap(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
  if (text.startsWith(QLatin1String("ASSERT:"))) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::abort();
  }
  if (previousHandler())
    previousHandler()(type, context, text);
  else
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Once, before the first input.
inline void trapAssertReports()
{
  previousHandler() = qInstallMessageHandler(&assertTrap);
}

}  // namespace NS_Fuzz
