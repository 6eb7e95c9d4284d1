// A value the built-in device refuses, given with --sim-value, is refused in a sentence: at start,
// as the host is told it, against the device fresh from power-on (the host then ends), and once the
// device holds the memory it kept, whose effect unit may hold another type (the run goes on, the
// value as the device holds it).
#include "support/HostProcess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace host_sim_value_range {

TEST(HostSimValueRange, AnEffectWordOutsideItsParametersRangeIsRefusedInASentence)
{
  const struct {
    const char* value;
    int status;
    const char* said;
  } cases[] = {
      {"87,17,0=1500", 2,
       "tovra4k-host: --sim-value 87,17,0=1500: the device refuses it: INI.DLY of the ZOLAN HALL in effect unit 0 "
       "takes 0 to 1250.\n"},
      {"87,17,5=1", 2, "tovra4k-host: --sim-value 87,17,5=1: element 87 of the device has only channels 0 to 3\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    QTemporaryDir state;
    HostProcess host({{QStringLiteral("--sim-value"), QLatin1String(c.value)},
                      state.path(),
                      {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}},
                      {},
                      {}});
    EXPECT_EQ(host.ended(), c.status) << host.said();
    EXPECT_EQ(host.said(), c.said);
  }
}

TEST(HostSimValueRange, AWordTheKeptMemorysEffectTypeDoesNotAllowIsRefusedOnceTheDeviceHoldsIt)
{
  QTemporaryDir dir;
  QTemporaryDir state;
  ASSERT_TRUE(dir.isValid() && state.isValid());
  const QString session = dir.filePath(QStringLiteral("studio.session"));
  const auto run = [&](const QString& preset) {
    HostProcess host({{QStringLiteral("--session"), session, QStringLiteral("--sim-value"), preset},
                      state.path(),
                      {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}},
                      {},
                      {}});
    EXPECT_TRUE(host.running()) << host.said();
    host.signal(SIGTERM);
    EXPECT_EQ(host.ended(), 0) << host.said();
    return host.output();
  };
  // The first run's device takes the REVERB HALL into unit 0 and keeps it; the next takes the
  // ZOLAN HALL's 125.0 ms of INI.DLY for the word that is REV TIME now.
  run(QStringLiteral("87,49,0=0"));
  const QString said = run(QStringLiteral("87,17,0=1250"));
  EXPECT_TRUE(said.contains(QStringLiteral("tovra4k-host: --sim-value 87,17,0=1250: the device refuses it: REV TIME "
                                           "of the REVERB HALL in effect unit 0 takes 0 to 83.\n")))
      << said.toStdString();
}

}  // namespace host_sim_value_range
