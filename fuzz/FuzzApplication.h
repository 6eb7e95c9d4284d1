// The toolkit application of a fuzz target, its GUI drawn off screen unless the platform is named:
// made once, on the first input, and kept for the whole run, as under a fuzzer.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QtGlobal>

namespace NS_Fuzz {

// Before the application server or an application is made.
inline void drawOffScreen()
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

// `name` is the program's name, a string that lives as long as the program.
inline QApplication& application(const char* name)
{
  drawOffScreen();
  static int argc = 1;
  static char* argv[] = {const_cast<char*>(name), nullptr};
  static QApplication made(argc, argv);
  return made;
}

}  // namespace NS_Fuzz
