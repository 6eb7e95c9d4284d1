// A session is loaded and saved under the bytes of the name the user gave, whatever the locale: a
// name of UTF-8 text is kept as it is, and one that holds bytes that are no such text (which the
// toolkit would read as other characters) is refused at start in a sentence, nothing written.
#include "support/HostProcess.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

#include <dirent.h>

namespace {

// The names in the folder as the system holds them, bytes and all.
QList<QByteArray> namesIn(const QString& folder)
{
  QList<QByteArray> names;
  DIR* dir = ::opendir(QFile::encodeName(folder).constData());
  if (!dir)
    return names;
  while (const dirent* entry = ::readdir(dir))
    if (entry->d_name[0] != '.')
      names << QByteArray(entry->d_name);
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

bool putBytes(const QByteArray& path, const QByteArray& bytes)
{
  FILE* file = std::fopen(path.constData(), "wb");
  if (!file)
    return false;
  const bool whole = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file) == size_t(bytes.size());
  return std::fclose(file) == 0 && whole;
}

QByteArray bytesOf(const QByteArray& path)
{
  QByteArray bytes;
  FILE* file = std::fopen(path.constData(), "rb");
  if (!file)
    return "(missing)";
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    bytes.append(buffer, qsizetype(n));
  std::fclose(file);
  return bytes;
}

// The host started by a shell that gives it the name as bytes (octal escapes of printf).
HostProcess::Options byShell(const QString& folder, const char* octalName, const char* locale)
{
  HostProcess::Options options;
  options.program = QStringLiteral("/bin/sh");
  options.arguments = {
      QStringLiteral("-c"),
      QStringLiteral("exec \"$0\" --session \"$(printf '%1/%2')\"").arg(folder, QLatin1String(octalName)),
      hostProgram()};
  options.stateHome = folder;
  options.environment = {{QStringLiteral("LC_ALL"), QLatin1String(locale)}};
  return options;
}

}  // namespace

TEST(HostSessionNameBytes, ANameOfUtf8TextIsLoadedAndSavedUnderItsOwnBytesInEachLocale)
{
  for (const char* locale : {"C", "C.UTF-8"}) {
    SCOPED_TRACE(locale);
    QTemporaryDir dir;
    const QByteArray name = "sess-\xc3\xa9t\xc3\xa9.ses";
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
    // An earlier run's session under that name, made by a run of its own.
    {
      HostProcess first(byShell(dir.path(), "sess-\\303\\251t\\303\\251.ses", locale));
      ASSERT_TRUE(first.running()) << first.said();
      first.signal(SIGTERM);
      ASSERT_EQ(first.ended(), 0) << first.said();
    }
    const QByteArray earlier = bytesOf(path);
    ASSERT_GT(earlier.size(), 100) << "saved under the bytes given";
    HostProcess run(byShell(dir.path(), "sess-\\303\\251t\\303\\251.ses", locale));
    ASSERT_TRUE(run.running()) << run.said();
    EXPECT_FALSE(run.output().contains(QStringLiteral("could not be loaded"))) << run.said();
    run.signal(SIGTERM);
    EXPECT_EQ(run.ended(), 0) << run.said();
    EXPECT_EQ(bytesOf(path + '~'), earlier) << "the session was loaded and saved over under its own name";
    EXPECT_EQ(namesIn(dir.path()), (QList<QByteArray>{name, name + ".device", name + ".window", name + '~'}))
        << run.said();
  }
}

TEST(HostSessionNameBytes, ANameThatIsNoUtf8TextIsRefusedAtStartAndNothingIsWritten)
{
  for (const char* locale : {"C", "C.UTF-8"}) {
    SCOPED_TRACE(locale);
    QTemporaryDir dir;
    const QByteArray name = "sess-\xff\xfe.ses";
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
    ASSERT_TRUE(putBytes(path, "an earlier session of that name"));
    HostProcess run(byShell(dir.path(), "sess-\\377\\376.ses", locale));
    EXPECT_EQ(run.ended(), 2) << run.said();
    EXPECT_TRUE(run.output().contains(
        QStringLiteral("tovra4k-host: Argument 2 of the command line (%1/sess-\uFFFD\uFFFD.ses) holds bytes that are "
                       "not UTF-8 text, in which the host reads every name it is given, and a file of that name would "
                       "be loaded and saved under another one (\uFFFD stands for each such byte). Give the name in "
                       "UTF-8 (rename the file) and start the host again.\n")
            .arg(dir.path())))
        << run.said();
    EXPECT_EQ(namesIn(dir.path()), QList<QByteArray>{name}) << "no name the user never gave";
    EXPECT_EQ(bytesOf(path), "an earlier session of that name");
  }
}
