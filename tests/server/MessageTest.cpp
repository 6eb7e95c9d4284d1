// Parameter messages to the device: the bytes on the port for each address, value and device
// number, the request, what is never sent, and the interval setting.
#include "ServerFixtures.h"

#include <gtest/gtest.h>

namespace {

struct ChangeCase {
  unsigned long element;
  unsigned long param;
  int channel;
  long value;
  int device;
  QByteArray expected;
};

TEST(ParamMessage, ChangeBytesByAddressValueAndDevice)
{
  ServerFixture f;
  // clang-format off
  const ChangeCase cases[] = {
      // Effect type of unit 1.
      {87, 49, 0, 5, 0, bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x01, 0x58, 0x31, 0x00, 0x00, 0x00, 0x00, 0x05, 0xF7})},
      // Element index 126 of base 3 in the short form, 127 in the long form.
      {254, 0, 0, 1, 0, bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x03, 0x7F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0xF7})},
      {255, 2, 3, 1, 0, bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x03, 0x00, 0x00, 0x01, 0x02, 0x03, 0x00, 0x00, 0x00, 0x01, 0xF7})},
      // A negative value as 28-bit two's complement; the device number in the status byte.
      {27, 0, 5, -1, 15, bytes({0xF0, 0x43, 0x1F, 0x1E, 0x09, 0x01, 0x1C, 0x00, 0x05, 0x7F, 0x7F, 0x7F, 0x7F, 0xF7})},
      // A channel of 128 or more loses its top bits; a large value spreads over four bytes.
      {0, 1, 130, 0x0ABCDEF, 3, bytes({0xF0, 0x43, 0x13, 0x1E, 0x09, 0x01, 0x01, 0x01, 0x02, 0x05, 0x2F, 0x1B, 0x6F, 0xF7})},
      // First element of base 2 and of base 4.
      {105, 7, 1, 300, 1, bytes({0xF0, 0x43, 0x11, 0x1E, 0x09, 0x02, 0x01, 0x07, 0x01, 0x00, 0x00, 0x02, 0x2C, 0xF7})},
      {291, 0, 0, 3, 0, bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x04, 0x24, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0xF7})},
  };
  // clang-format on
  for (const ChangeCase& c : cases) {
    f.transport->clear();
    f.server->setDeviceNumber(c.device);
    EXPECT_EQ(f.server->postParamChangeMIDImsg(c.element, c.param, c.channel, c.value), 1);
    ASSERT_EQ(f.transport->count(), 1) << c.element;
    EXPECT_EQ(f.transport->messages().first().toHex(' '), c.expected.toHex(' ')) << c.element << "/" << c.param;
  }
}

TEST(ParamMessage, RequestBytesAndNoAddress)
{
  ServerFixture f;
  EXPECT_EQ(f.server->postParamRequestMIDImsg(291, 0, 0), 1);
  f.server->setDeviceNumber(2);
  EXPECT_EQ(f.server->postParamRequestMIDImsg(255, 1, 4), 1);
  const QList<QByteArray> sent = f.transport->messages();
  ASSERT_EQ(sent.size(), 2);
  EXPECT_EQ(sent[0].toHex(' '), bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x04, 0x24, 0x00, 0x00, 0xF7}).toHex(' '));
  EXPECT_EQ(sent[1].toHex(' '),
            bytes({0xF0, 0x43, 0x32, 0x1E, 0x09, 0x03, 0x00, 0x00, 0x01, 0x01, 0x04, 0xF7}).toHex(' '));

  // The window element and anything past the model have no device address.
  f.transport->clear();
  EXPECT_EQ(f.server->postParamChangeMIDImsg(412, 0, 0, 1), 0);
  EXPECT_EQ(f.server->postParamRequestMIDImsg(413, 0, 0), 0);
  EXPECT_EQ(f.server->postParamChangeMIDImsg(100000, 0, 0, 1), 0);
  EXPECT_EQ(f.transport->count(), 0);
}

TEST(ParamMessage, DeviceNumberStaysInTheLowNibble)
{
  ServerFixture f;
  f.server->setDeviceNumber(16);
  f.server->setDeviceNumber(-1);
  EXPECT_EQ(f.server->midiCommunicationChannel(), 0);
  f.server->setDeviceNumber(9);
  f.server->setDeviceNumber(0x29);
  EXPECT_EQ(f.server->midiCommunicationChannel(), 9);
  f.server->postParamChangeMIDImsg(87, 49, 0, 1);
  ASSERT_EQ(f.transport->count(), 1);
  EXPECT_EQ(quint8(f.transport->messages().first().at(2)), 0x19);
}

TEST(ParamMessage, WithoutTransportNothingIsSent)
{
  ServerFixture f;
  f.server->assignTransport(nullptr);
  EXPECT_EQ(f.server->transport(), nullptr);
  EXPECT_EQ(f.server->postParamChangeMIDImsg(87, 49, 0, 1), 0);
}

TEST(ParamMessage, SysexIntervalKeepsItsRange)
{
  ServerFixture f;
  EXPECT_EQ(f.server->sysexInterval(), 200);
  f.server->setSysexInterval(301);
  f.server->setSysexInterval(-1);
  EXPECT_EQ(f.server->sysexInterval(), 200);
  f.server->setSysexInterval(0);
  EXPECT_EQ(f.server->sysexInterval(), 0);
  f.server->setSysexInterval(300);
  EXPECT_EQ(f.server->sysexInterval(), 300);
}

struct ConversionCase {
  int kind;
  unsigned short bank, channel;
  quint16 toParam;
};

TEST(ParamMessage, LibraryChannelAndIndexConversions)
{
  ServerFixture f;
  const ConversionCase channels[] = {{0, 1, 5, 256}, {9, 0, 5, 256}, {1, 2, 5, 261},
                                     {4, 5, 5, 5},   {5, 3, 7, 7},   {12, 3, 7, 7}};
  for (const ConversionCase& c : channels)
    EXPECT_EQ(f.server->convertChToParamChng(c.kind, c.bank, c.channel), c.toParam) << c.kind;
  unsigned short bank = 9, channel = 261;
  EXPECT_TRUE(f.server->convertChFromParamChng(2, &bank, &channel));
  EXPECT_EQ(bank, 2);
  EXPECT_EQ(channel, 5);
  channel = 3;
  EXPECT_TRUE(f.server->convertChFromParamChng(8, &bank, &channel));
  EXPECT_EQ(channel, 256);
  EXPECT_FALSE(f.server->convertChFromParamChng(12, &bank, &channel));

  for (int kind = 0; kind <= 12; ++kind) {
    EXPECT_EQ(f.server->convertIndexToParamChng(kind, 0), kind == 11 ? 0 : 8192) << kind;
    for (unsigned short index : {1, 5, 127}) {
      const quint16 wire = f.server->convertIndexToParamChng(kind, index);
      const bool kept = kind == 2 || kind == 3 || kind == 4 || kind == 6 || kind == 11;
      EXPECT_EQ(wire, kept ? index : index - 1) << kind;
      EXPECT_EQ(f.server->convertIndexFromParamChng(kind, wire), index) << kind;
    }
  }
}

}  // namespace
