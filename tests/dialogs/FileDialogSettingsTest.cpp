// Where the toolkit's file dialog keeps its own settings: in the user's configuration folder while a
// home holds it (made there when missing), and in a folder of the run's own when the home is
// missing, so that writing them never makes the missing home.
#include "KernelLayer/dialogs/UserDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Sets an environment variable for the life of the object and gives the old value back.
class TEnvironment {
public:
  TEnvironment(const char* name, const QString& value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
  {
    m_old = qgetenv(name);
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value.toLocal8Bit());
  }
  ~TEnvironment()
  {
    if (m_had)
      qputenv(m_name, m_old);
    else
      qunsetenv(m_name);
    NS_Utilities::placeFileDialogSettings();
  }

private:
  const char* m_name;
  bool m_had;
  QByteArray m_old;
};

TEST(FileDialogSettings, AMissingHomeIsNeverMade)
{
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString home = root.filePath(QStringLiteral("home"));
  ASSERT_TRUE(QDir().mkpath(home));
  const QString missing = root.filePath(QStringLiteral("gone"));
  const struct {
    const char* name;
    QString home;
    QString configHome;  // null: not set
    QString expected;  // the folder the settings go to; empty: the run's own
    QString neverMade;  // a folder that must stay missing
  } cases[] = {
      {"a home without its configuration folder", home, QString(), home + QStringLiteral("/.config"), QString()},
      {"a home that does not exist", missing, QString(), QString(), missing},
      {"a configuration folder named in a folder that does not exist", home, missing + QStringLiteral("/config"),
       QString(), missing},
      {"a configuration folder named in the home", home, home + QStringLiteral("/settings"),
       home + QStringLiteral("/settings"), QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TEnvironment homeVariable("HOME", c.home);
    TEnvironment configVariable("XDG_CONFIG_HOME", c.configHome);
    const QString place = NS_Utilities::placeFileDialogSettings();
    if (!c.expected.isEmpty())
      EXPECT_EQ(place.toStdString(), c.expected.toStdString());
    else
      EXPECT_FALSE(place.startsWith(c.neverMade)) << qPrintable(place);
    {
      // As the file dialog keeps its settings.
      QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
      settings.beginGroup(QStringLiteral("FileDialog"));
      settings.setValue(QStringLiteral("lastVisited"), root.path());
      settings.sync();
      EXPECT_EQ(settings.status(), QSettings::NoError);
      EXPECT_TRUE(settings.fileName().startsWith(place)) << qPrintable(settings.fileName());
    }
    if (!c.neverMade.isEmpty())
      EXPECT_FALSE(QFileInfo::exists(c.neverMade)) << "the missing folder was made";
    else
      EXPECT_TRUE(QFileInfo::exists(c.expected + QStringLiteral("/QtProject.conf")));
  }
}

}  // namespace
