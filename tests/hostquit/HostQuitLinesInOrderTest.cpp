// The host's lines come in the order things happen: on a quit signal it says that it quits on it,
// and only then that its main loop ended.
#include "support/HostProcess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(HostQuitLinesInOrder, TheQuitOnASignalIsSaidBeforeTheEndOfTheMainLoop)
{
  const struct {
    int signalNumber;
    const char* said;
  } cases[] = {
      {SIGTERM, "tovra4k-host: quitting on SIGTERM"},
      {SIGINT, "tovra4k-host: quitting on SIGINT"},
      {SIGHUP, "tovra4k-host: quitting on SIGHUP"},
      {SIGUSR1, "tovra4k-host: quitting on SIGUSR1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    QTemporaryDir dir;
    HostProcess host({{QStringLiteral("--session"), dir.filePath(QStringLiteral("studio.session"))},
                      dir.path(),
                      {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}},
                      {},
                      {}});
    ASSERT_TRUE(host.running()) << host.said();
    host.signal(c.signalNumber);
    EXPECT_EQ(host.ended(), 0) << host.said();
    const QString said = host.output();
    const qsizetype quitting = said.indexOf(QLatin1String(c.said));
    const qsizetype ended = said.indexOf(QLatin1String("tovra4k-host: main loop ended"));
    ASSERT_GE(quitting, 0) << host.said();
    ASSERT_GE(ended, 0) << host.said();
    EXPECT_LT(quitting, ended) << host.said();
  }
}

}  // namespace
