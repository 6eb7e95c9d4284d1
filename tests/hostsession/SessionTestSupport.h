// What the tests of the host's session share: the plug-in's side of a load, the user's state folder
// of the test in place of the real one; bodies run as a user without root's rights come with it.
#pragma once

#include "platform/com/ComBase.h"
#include "support/AsPlainUser.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// The plug-in's side: takes what begins with "GOOD", refuses the rest as the editor does.
inline HRESULT editor(const QByteArray& bytes)
{
  return bytes.startsWith("GOOD") ? S_OK : E_FAIL;
}

// An environment variable set (or, with a null value, unset) while it lives.
struct EnvironmentVariable {
  EnvironmentVariable(const char* name, const QByteArray& value)
      : name(name), had(qEnvironmentVariableIsSet(name)), previous(qgetenv(name))
  {
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  ~EnvironmentVariable()
  {
    if (had)
      qputenv(name, previous);
    else
      qunsetenv(name);
  }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
  const char* name;
  bool had;
  QByteArray previous;
};

// The user's state folder of the test, in place of the real one while it lives.
struct StateHome {
  StateHome() : variable("XDG_STATE_HOME", QFile::encodeName(dir.path())) {}
  QString folder() const { return dir.filePath(QStringLiteral("tovra4k")); }
  QTemporaryDir dir;
  EnvironmentVariable variable;
};
