// A session the plug-in saved, loaded into a new run and saved again without an edit, is the same
// bytes, online with the device simulator at either of its sampling-rate classes.
#include "online/OnlineFixtures.h"

#include "SessionBytes.h"
#include "support/ActivePage.h"
#include "support/HostWithSimulator.h"

#include <gtest/gtest.h>

namespace {

// One run of the host: the session loaded (none for a first run), the page opened, online with a
// device at the given rate code once the start-up values are in, and the session saved at the end.
QByteArray runAndSave(const QByteArray& session, qint32 deviceRate)
{
  HostWithSimulator host(50, HostWithSimulator::simulatorChoice());
  EXPECT_TRUE(host.connected());
  host.device().setValue(kDeviceSampleRate, deviceRate);
  if (!session.isEmpty()) {
    EXPECT_EQ(loadSessionBytes(host.outer(), session), S_OK);
  }
  ActivePage page(host);
  EXPECT_TRUE(page.activated());
  EXPECT_TRUE(runUntil([&] { return host.server()->isOnlineState(); }));
  EXPECT_TRUE(runUntil([&] { return host.device().requestsAnswered() >= 5; }));
  EXPECT_TRUE(runUntil([&] { return host.server()->getIndParam(291, 0, 0) == deviceRate; }));
  QByteArray saved;
  EXPECT_EQ(saveSessionBytes(host.outer(), &saved), S_OK);
  return saved;
}

// The first byte where two sessions part, or -1.
qsizetype firstDifference(const QByteArray& a, const QByteArray& b)
{
  const qsizetype common = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < common; ++i)
    if (a[i] != b[i])
      return i;
  return a.size() == b.size() ? -1 : common;
}

TEST(SessionRoundTrip, ASavedSessionLoadedAndSavedAgainIsTheSameBytes)
{
  for (const qint32 rate : {3, 1}) {  // 96 kHz (the model's own start) and 48 kHz
    SCOPED_TRACE(rate);
    const QByteArray first = runAndSave({}, rate);
    ASSERT_FALSE(first.isEmpty());
    const QByteArray second = runAndSave(first, rate);
    EXPECT_EQ(firstDifference(first, second), -1) << "of " << first.size() << " bytes";
    const QByteArray third = runAndSave(second, rate);
    EXPECT_EQ(firstDifference(second, third), -1) << "of " << second.size() << " bytes";
  }
}

}  // namespace
