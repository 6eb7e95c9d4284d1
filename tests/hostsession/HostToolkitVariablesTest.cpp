// The toolkit's variables of the environment are checked at start: a scale factor or a font
// resolution the windows cannot be drawn at, and a platform the toolkit does not have, end the run
// at once with 1 and a sentence naming the variable and its value, before the session's lock is
// taken (the session of an earlier run stays as it was); values the toolkit can take start the run.
#include "support/HostProcess.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using Variables = QList<std::pair<QString, QString>>;

// The names and values are plain ASCII, so reading them as Latin-1 changes nothing; the pair holds
// QStrings of its own.
std::pair<QString, QString> variable(const char* name, const char* value)
{
  return {QLatin1String(name), QLatin1String(value)};
}

// Each case starts the host with one bad setting, or two that clash, and compares all it printed,
// its exit code and the directory afterwards. Out of range, not a number and too much in
// combination each have a sentence of their own, so a change of wording in the host has to be made
// here too.
TEST(HostToolkitVariables, AValueTheWindowsCannotBeDrawnAtEndsTheStartInASentence)
{
  // Of the scale factors, 50 lies above the range and -1 and 0 below it. A nan compares false with
  // both bounds, so a test for "too small or too large" alone would let it through. The word large
  // cannot be read as a number and gets the other sentence, as 96.5 does for the whole-number
  // resolution.
  const struct {
    Variables variables;
    // The whole expected output with its closing newline, since it is compared for equality and
    // not searched for.
    const char* said;
  } cases[] = {
      {{variable("QT_SCALE_FACTOR", "50")},
       "tovra4k-host: QT_SCALE_FACTOR=50 asks the toolkit to draw the windows 50 times their size, and it can draw "
       "them from 0.25 to 8 times: start the host with a factor in that range, or without QT_SCALE_FACTOR.\n"},
      {{variable("QT_SCALE_FACTOR", "-1")},
       "tovra4k-host: QT_SCALE_FACTOR=-1 asks the toolkit to draw the windows -1 times their size, and it can draw "
       "them from 0.25 to 8 times: start the host with a factor in that range, or without QT_SCALE_FACTOR.\n"},
      {{variable("QT_SCALE_FACTOR", "0")},
       "tovra4k-host: QT_SCALE_FACTOR=0 asks the toolkit to draw the windows 0 times their size, and it can draw "
       "them from 0.25 to 8 times: start the host with a factor in that range, or without QT_SCALE_FACTOR.\n"},
      {{variable("QT_SCALE_FACTOR", "nan")},
       "tovra4k-host: QT_SCALE_FACTOR=nan asks the toolkit to draw the windows nan times their size, and it can "
       "draw them from 0.25 to 8 times: start the host with a factor in that range, or without QT_SCALE_FACTOR.\n"},
      {{variable("QT_SCALE_FACTOR", "large")},
       "tovra4k-host: QT_SCALE_FACTOR=large is no number: it is to say how many times their size the toolkit draws "
       "the windows (from 0.25 to 8). Start the host with a factor in that range, or without QT_SCALE_FACTOR.\n"},
      {{variable("QT_FONT_DPI", "100000")},
       "tovra4k-host: QT_FONT_DPI=100000 asks the toolkit to lay the windows' text out at 100000 dots an inch, and "
       "it can lay it out from 24 to 960: start the host with one in that range, or without QT_FONT_DPI.\n"},
      {{variable("QT_FONT_DPI", "-96")},
       "tovra4k-host: QT_FONT_DPI=-96 asks the toolkit to lay the windows' text out at -96 dots an inch, and it "
       "can lay it out from 24 to 960: start the host with one in that range, or without QT_FONT_DPI.\n"},
      {{variable("QT_FONT_DPI", "96.5")},
       "tovra4k-host: QT_FONT_DPI=96.5 is no whole number: it is to say the resolution the toolkit lays the "
       "windows' text out at, in dots an inch (from 24 to 960). Start the host with one in that range, or without "
       "QT_FONT_DPI.\n"},
      // Each within its range, the two together ask for more than the toolkit gets through.
      {{variable("QT_SCALE_FACTOR", "8"), variable("QT_FONT_DPI", "960")},
       "tovra4k-host: QT_SCALE_FACTOR=8 and QT_FONT_DPI=960 ask the toolkit to lay the windows' text out at 7680 "
       "dots an inch on screen (the font resolution times the scale factor), and it can lay it out up to 960: lower "
       "one of them, and start the host again.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    // A directory for each case, so that a file left by one run cannot show up in the listing of
    // the next.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("studio.session"));
    // These bytes are only a marker: the host is to end before it touches the file, and a rewrite
    // would show as a difference.
    put(file, "a session of an earlier run");
    Variables environment = c.variables;
    // A platform the toolkit has is set as well, so the run needs no display and only the case's
    // own variables can be what is complained of.
    environment << variable("QT_QPA_PLATFORM", "offscreen");
    HostProcess host({{QStringLiteral("--session"), file}, dir.path(), environment, {}, {}});
    EXPECT_EQ(host.ended(), 1) << host.said();
    EXPECT_EQ(host.said(), c.said);
    // The listing takes in files and directories without "." and "..", so a lock, a backup or a
    // window size left beside the session would make it longer than this one name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("studio.session")})
        << "no lock taken, nothing written";
    EXPECT_EQ(contents(file), QByteArray("a session of an earlier run"));
  }
}

// Checks that the host names the refused platform itself and ends with 1, where an abort inside
// the toolkit would end the process by a signal.
TEST(HostToolkitVariables, APlatformTheToolkitDoesNotHaveEndsTheStartInOurSentence)
{
  // A plain name, a name with parameters after a colon, a list in which no entry is known, and
  // capitals. The sentence has to repeat the value whole, parameters and list included.
  const char* const platforms[] = {"bogus", "bogus:size=800x600", "bogus;nowhere", "BOGUS"};
  for (const char* platform : platforms) {
    SCOPED_TRACE(platform);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("studio.session"));
    put(file, "a session of an earlier run");
    HostProcess host(
        {{QStringLiteral("--session"), file}, dir.path(), {variable("QT_QPA_PLATFORM", platform)}, {}, {}});
    EXPECT_EQ(host.ended(), 1) << "no abort, no core dump: " << host.said();
    const QString said = host.output();
    // The start and the end are compared apart because the list of platforms between them depends
    // on the toolkit's installation.
    EXPECT_TRUE(said.startsWith(
        QStringLiteral("tovra4k-host: QT_QPA_PLATFORM=%1 names no platform the toolkit has (it has ").arg(platform)))
        << host.said();
    EXPECT_TRUE(said.contains(QLatin1String("offscreen"))) << "the platforms it has are named: " << host.said();
    EXPECT_TRUE(said.endsWith(QLatin1String("). Start the host with one of those, or without QT_QPA_PLATFORM to draw "
                                            "on the display DISPLAY names, off screen without one.\n")))
        << host.said();
    // Together with the ending checked above, a single newline means that it is the last
    // character, so no further line stands before or after the sentence.
    EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << "our sentence alone, none of the toolkit's: " << host.said();
    EXPECT_EQ(contents(file), QByteArray("a session of an earlier run"));
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".lock")));
  }
}

// The counterpart of the refusals: the host has to come up, stop on SIGTERM with 0 and leave a
// session file behind.
TEST(HostToolkitVariables, ValuesTheToolkitCanTakeStartTheRun)
{
  // Each value lies inside the ranges named in the refusals, and the pair stays inside the joint
  // limit too: 2 times 240 is 480 dots an inch, under 960, where 8 times 960 gave 7680.
  const Variables cases[] = {
      {variable("QT_SCALE_FACTOR", "2")},
      {variable("QT_SCALE_FACTOR", "0.5")},
      {variable("QT_FONT_DPI", "192")},
      {variable("QT_SCALE_FACTOR", "2"), variable("QT_FONT_DPI", "240")},
      // The first platform of a list the toolkit does not have, the next one it has.
      {variable("QT_QPA_PLATFORM", "bogus;offscreen")},
  };
  for (const Variables& variables : cases) {
    // The trace shows the first variable alone, so the case of two reads QT_SCALE_FACTOR=2 like
    // the first one. It needs a case that is not empty.
    SCOPED_TRACE(variables.first().first.toStdString() + "=" + variables.first().second.toStdString());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("studio.session"));
    // The case's variables follow the default platform, so the last case lists QT_QPA_PLATFORM
    // twice, its own value second.
    Variables environment{variable("QT_QPA_PLATFORM", "offscreen")};
    environment << variables;
    HostProcess host({{QStringLiteral("--session"), file}, dir.path(), environment, {}, {}});
    // A host that did not come up has nothing to signal, so the test stops here instead of going
    // on to the next case.
    ASSERT_TRUE(host.running()) << host.said();
    host.signal(SIGTERM);
    EXPECT_EQ(host.ended(), 0) << host.said();
    // No file was put there before the start, so its presence shows that this run wrote it.
    EXPECT_TRUE(QFile::exists(file)) << "the session is saved: " << host.said();
  }
}

}  // namespace
