// Parameter changes from the device: where they are written, with which dirty sets, the long
// element index, runs of values, and that nothing of them goes back to the device.
#include "ReaderFixtures.h"

#include <gtest/gtest.h>

namespace {

constexpr unsigned long kReceivedMask = 4063;

// Element 109 (library base 2, index 4) has 16 parameters.
constexpr unsigned long kSlotOutput = 109;

TEST(ParamChange, AValueReachesTheModelAndTheViewsButNotTheDevice)
{
  ReaderFixture f;
  BoundObject view;
  f.server->registerObserver(&view, TServerValues::buildUniqueKey(kSlotOutput, 3, 0));
  const QByteArray message =
      bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x02, 0x05, 0x03, 0x00, 0x00, 0x00, 0x00, 0x07, 0xF7});
  EXPECT_EQ(f.readOnInputThread(message), int(message.size()));

  ASSERT_EQ(f.server->writes().size(), 1);
  // Channel 0 as an edit write of the absolute channel, every dirty set but the device's.
  EXPECT_EQ(f.server->writes().first(), (ReceivedWrite{kSlotOutput, 3, -1, 7, kReceivedMask}));
  EXPECT_EQ(f.server->getIndParam(kSlotOutput, 3, 0), 7);
  ASSERT_TRUE(f.settle());
  EXPECT_TRUE(pumpUntil([&] { return view.onGui.load() > 0; }));
  ASSERT_TRUE(f.settle());
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(f.transport->count(), 0);
  f.server->unregisterObserver(&view, TServerValues::buildUniqueKey(kSlotOutput, 3, 0));
}

TEST(ParamChange, ElementIndexFormsAndDeviceNumber)
{
  ReaderFixture f;
  f.server->setDeviceNumber(5);
  // Index 126 in the short form; index 127 arrives as 00 00 01; base 3 starts at element 128.
  f.readOnInputThread(paramChange(3, 126, 0, 0, 1, 5));
  f.readOnInputThread(
      bytes({0xF0, 0x43, 0x15, 0x1E, 0x09, 0x03, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x02, 0xF7}));
  // Base 1 index 0 is element 0; another device number is not this device.
  f.readOnInputThread(paramChange(1, 0, 1, 2, -5, 5));
  f.readOnInputThread(paramChange(1, 0, 1, 2, 9, 4));
  const QList<ReceivedWrite> expected = {
      {254, 0, -1, 1, kReceivedMask},
      {255, 1, -1, 2, kReceivedMask},
      {0, 1, -3, -5, kReceivedMask},
  };
  EXPECT_EQ(f.server->writes(), expected);
}

TEST(ParamChange, RunsOfValues)
{
  ReaderFixture f;
  ASSERT_EQ(f.server->getNumParams(kSlotOutput), 16u);
  auto run = [](int param, int channel, int count) {
    QByteArray m = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x02, 0x05, param, channel});
    for (int i = 0; i < count; ++i)
      m.append(valueBytes(10 + i));
    m.append(char(0xF7));
    return m;
  };

  // Every parameter on channel 0: one value each, in parameter order.
  f.readOnInputThread(run(0x7F, 0, 16));
  QList<ReceivedWrite> all;
  for (unsigned long p = 0; p < 16; ++p)
    all.append({kSlotOutput, p, -1, long(10 + p), kReceivedMask});
  EXPECT_EQ(f.server->writes(), all);

  // A run that ends after the fifth value writes five.
  f.server->clearWrites();
  f.readOnInputThread(run(0x7F, 0, 5));
  EXPECT_EQ(f.server->writes(), all.mid(0, 5));

  // Every channel of one parameter: element 27 has a channel per input.
  f.server->clearWrites();
  const unsigned long channels = f.server->getNumChannels(27);
  ASSERT_GT(channels, 1u);
  ASSERT_LT(channels, 128u);
  QByteArray perChannel = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x01, 28, 0x00, 0x7F});
  for (unsigned long c = 0; c < channels; ++c)
    perChannel.append(valueBytes(long(c)));
  perChannel.append(char(0xF7));
  f.readOnInputThread(perChannel);
  const QList<ReceivedWrite> written = f.server->writes();
  ASSERT_EQ(written.size(), qsizetype(channels));
  for (unsigned long c = 0; c < channels; ++c)
    EXPECT_EQ(written[qsizetype(c)], (ReceivedWrite{27, 0, -int(c) - 1, long(c), kReceivedMask}));

  // Every parameter on every channel writes nothing.
  f.server->clearWrites();
  f.readOnInputThread(run(0x7F, 0x7F, 0));
  f.readOnInputThread(run(0x7F, 0x7F, 3));
  EXPECT_TRUE(f.server->writes().isEmpty());
}

TEST(ParamChange, LinkingIsOffForEachWriteAndOnAfterwards)
{
  // The recording server sees the switch as the write finds it.
  struct LinkWatch : RecordingServer {
    std::atomic<int> linkedWrites{0};
    long setIndParamAndDirty(unsigned long element, unsigned long param, int channel, long value,
                             unsigned long mask) override
    {
      if (elements()[element]->GetGroupPairEnable())
        ++linkedWrites;
      return RecordingServer::setIndParamAndDirty(element, param, channel, value, mask);
    }
  };
  auto watch = std::make_unique<LinkWatch>();
  ASSERT_EQ(watch->elements()[kSlotOutput]->GetGroupPairEnable(), 1);
  watch->setOnline(true);
  const QByteArray m = paramChange(2, 4, 3, 0, 9);
  watch->read(int(m.size()), m.constData());
  EXPECT_EQ(watch->writes().size(), 1);
  EXPECT_EQ(watch->linkedWrites.load(), 0);
  EXPECT_EQ(watch->elements()[kSlotOutput]->GetGroupPairEnable(), 1);
  watch->requestTermination();
  QCoreApplication::sendPostedEvents();
}

TEST(ParamChange, SelectedChannelFromTheDeviceIsAnnounced)
{
  ReaderFixture f;
  std::atomic<int> announced{-1};
  QObject::connect(
      f.server.get(), &TServerValues::channelChanged, f.server.get(), [&](int channel) { announced.store(channel); },
      Qt::DirectConnection);
  // Element 264 is base 4 index 8; parameter 24 the selected channel.
  f.readOnInputThread(paramChange(4, 8, 24, 0, 5));
  EXPECT_EQ(f.server->getIndParam(264, 24, 0), 5);
  EXPECT_EQ(announced.load(), 5);
  // The layer is written without an announcement.
  announced.store(-1);
  f.readOnInputThread(paramChange(4, 8, 23, 0, 1));
  EXPECT_EQ(f.server->getIndParam(264, 23, 0), 1);
  EXPECT_EQ(announced.load(), -1);
}

}  // namespace

namespace {

// Selected channel (264, 24), layer (264, 23) and host window control (412): each is written from
// the device only while its preference lets the device control it.
TEST(ParamChange, PreferencesGateSelectionAndWindowControl)
{
  struct Gate {
    int selector;
    int base;
    int index;
    int param;
    unsigned long element;
  };
  const Gate gates[] = {
      {kPref_ChannelSelectConsole2Pc, 4, 8, 24, 264},
      {kPref_LayerSelectConsole2Pc, 4, 8, 23, 264},
      {kPref_WindowControlFromConsole, 5, 0, 0, 412},
  };
  for (const Gate& g : gates) {
    ReaderFixture f;
    std::atomic<int> announced{0};
    QObject::connect(
        f.server.get(), &TServerValues::channelChanged, f.server.get(), [&](int) { ++announced; },
        Qt::DirectConnection);
    const long before = f.server->getIndParam(g.element, g.param, 0);
    ASSERT_EQ(f.server->prefs().setProperty(g.selector, QVariant(0)), S_OK);
    f.readOnInputThread(paramChange(g.base, g.index, g.param, 0, before + 1));
    EXPECT_EQ(f.server->getIndParam(g.element, g.param, 0), before) << g.selector;
    EXPECT_TRUE(f.server->writes().isEmpty()) << g.selector;
    EXPECT_EQ(announced.load(), 0) << g.selector;

    ASSERT_EQ(f.server->prefs().setProperty(g.selector, QVariant(1)), S_OK);
    f.readOnInputThread(paramChange(g.base, g.index, g.param, 0, before + 1));
    const QList<ReceivedWrite> expected = {
        {g.element, static_cast<unsigned long>(g.param), -1, before + 1, kReceivedMask}};
    EXPECT_EQ(f.server->writes(), expected) << g.selector;
    if (g.element == 264) {
      EXPECT_EQ(f.server->getIndParam(g.element, g.param, 0), before + 1) << g.selector;
    }
    EXPECT_EQ(announced.load(), g.selector == kPref_ChannelSelectConsole2Pc ? 1 : 0) << g.selector;
  }
}

}  // namespace
