// An option's value is the value: the argument after an option that takes one, or the part after
// its "=", is read as nothing else, whatever it looks like (another option, --help); the value the
// option cannot take is refused in its sentence and the run ends with 2, writing nothing. --help
// asks for the help only as an argument of its own.
#include "support/HostProcess.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A run of the host with the line's words as its arguments, off screen, its state in the folder.
HostProcess::Options runOf(const char* line, const QTemporaryDir& dir)
{
  return {QString::fromLatin1(line).split(QLatin1Char(' ')),
          dir.path(),
          {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}},
          {},
          {}};
}

QStringList filesIn(const QTemporaryDir& dir)
{
  return QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
}

TEST(HostOptionValues, AValueThatLooksLikeAnOptionIsTheOptionsValue)
{
  const struct {
    const char* line;
    const char* said;
  } cases[] = {
      {"--sim-faults=--list-ports drop=0.1",
       "tovra4k-host: --sim-faults: \"--list-ports\" is not a NAME=VALUE item of the cable's faults.\n"
       "tovra4k-host: unknown argument \"drop=0.1\"\n"},
      {"--sim-faults --list-ports drop=0.1",
       "tovra4k-host: --sim-faults: \"--list-ports\" is not a NAME=VALUE item of the cable's faults.\n"
       "tovra4k-host: unknown argument \"drop=0.1\"\n"},
      {"--sim-faults --list-ports",
       "tovra4k-host: --sim-faults: \"--list-ports\" is not a NAME=VALUE item of the cable's faults.\n"},
      {"--sim-value=--list-ports", "tovra4k-host: --sim-value: not ELEMENT,PARAM,CHANNEL=VALUE: --list-ports\n"},
      {"--sim-value --list-ports", "tovra4k-host: --sim-value: not ELEMENT,PARAM,CHANNEL=VALUE: --list-ports\n"},
      {"--sim-value=--help", "tovra4k-host: --sim-value: not ELEMENT,PARAM,CHANNEL=VALUE: --help\n"},
      {"--sim-value --help", "tovra4k-host: --sim-value: not ELEMENT,PARAM,CHANNEL=VALUE: --help\n"},
      {"--sim-value -h", "tovra4k-host: --sim-value: not ELEMENT,PARAM,CHANNEL=VALUE: -h\n"},
      {"--sim-faults=--help",
       "tovra4k-host: --sim-faults: \"--help\" is not a NAME=VALUE item of the cable's faults.\n"},
      {"--sim-faults -h", "tovra4k-host: --sim-faults: \"-h\" is not a NAME=VALUE item of the cable's faults.\n"},
      {"--sim-faults=--midi-in x",
       "tovra4k-host: --sim-faults: \"--midi-in\" is not a NAME=VALUE item of the cable's faults.\n"
       "tovra4k-host: unknown argument \"x\"\n"},
      {"--sim-faults --midi-in x",
       "tovra4k-host: --sim-faults: \"--midi-in\" is not a NAME=VALUE item of the cable's faults.\n"
       "tovra4k-host: unknown argument \"x\"\n"},
      {"--sim-value --sim-signal", "tovra4k-host: --sim-value: not ELEMENT,PARAM,CHANNEL=VALUE: --sim-signal\n"},
      // An option at the end of the line has no value, whatever comes before it.
      {"--list-ports --sim-faults", "tovra4k-host: --sim-faults needs SPEC, for example drop=0.02,seed=7\n"},
      {"--help=x", "tovra4k-host: unknown argument \"--help=x\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    QTemporaryDir dir;
    HostProcess host(runOf(c.line, dir));
    EXPECT_EQ(host.ended(), 2) << host.said();
    EXPECT_EQ(host.said(), c.said);
    EXPECT_EQ(filesIn(dir), QStringList()) << "nothing written";
  }
}

TEST(HostOptionValues, APortNamedLikeAnOptionIsLookedFor)
{
  const struct {
    const char* line;
    const char* said;
  } cases[] = {
      {"--midi-in --list-ports", "tovra4k-host: no MIDI input \"--list-ports\" (see --list-ports)\n"},
      {"--midi-out=--help", "tovra4k-host: no MIDI output \"--help\" (see --list-ports)\n"},
      {"--midi-in --midi-out", "tovra4k-host: no MIDI input \"--midi-out\" (see --list-ports)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    QTemporaryDir dir;
    HostProcess host(runOf(c.line, dir));
    EXPECT_EQ(host.ended(), 2) << host.said();
    EXPECT_TRUE(host.output().endsWith(QLatin1String(c.said))) << host.said();
    EXPECT_FALSE(host.output().contains(QLatin1String("Usage:"))) << host.said();
  }
}

TEST(HostOptionValues, TheHelpIsAnArgumentOfItsOwn)
{
  const char* const lines[] = {"--help", "-h", "--session studio.session --help", "--sim-value=87,49,0=5 -h",
                               "--sim-faults drop=0.1 --help --list-ports"};
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    QTemporaryDir dir;
    HostProcess host(runOf(line, dir));
    EXPECT_EQ(host.ended(), 0) << host.said();
    EXPECT_TRUE(host.output().startsWith(QLatin1String("Usage: tovra4k-host [OPTION...]\n"))) << host.said();
    EXPECT_EQ(filesIn(dir), QStringList()) << "nothing written";
  }
}

}  // namespace
