// Reassembly of System Exclusive messages from driver fragments.

#include "SysExAssembler.h"
#include "support/ByteList.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// Feeds byte fragments to a SysExAssembler and checks the messages it completes, how many it
// dropped and whether one is still under way. Each table row runs as a test of its own with a
// fresh assembler, so state carries over between the fragments of a row but not between rows. Two
// further tests cover a length limit and a reset in mid-message. The caller owns the output list,
// and feed() appends to it without clearing it.
struct AssemblyCase {
  const char* name;
  std::vector<QByteArray> fragments;
  std::vector<QByteArray> messages;
  int dropped;
  bool collectingAfter;
};

// clang-format off
const std::vector<AssemblyCase> kCases = {
    {"whole message", {bytes({0xF0, 0x43, 0x10, 0xF7})}, {bytes({0xF0, 0x43, 0x10, 0xF7})}, 0, false},
    {"three fragments",
     {bytes({0xF0, 0x43}), bytes({0x10, 0x3E, 0x7F}), bytes({0x01, 0xF7})},
     {bytes({0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x01, 0xF7})}, 0, false},
    {"two messages in one fragment",
     {bytes({0xF0, 0x01, 0xF7, 0xF0, 0x02, 0xF7})},
     {bytes({0xF0, 0x01, 0xF7}), bytes({0xF0, 0x02, 0xF7})}, 0, false},
    {"message ends and the next begins in one fragment",
     {bytes({0xF0, 0x01}), bytes({0x02, 0xF7, 0xF0, 0x03}), bytes({0xF7})},
     {bytes({0xF0, 0x01, 0x02, 0xF7}), bytes({0xF0, 0x03, 0xF7})}, 0, false},
    {"junk between messages is dropped",
     {bytes({0x12, 0x34, 0xF7, 0xF0, 0x01, 0xF7, 0x55})}, {bytes({0xF0, 0x01, 0xF7})}, 0, false},
    {"realtime bytes inside a message are ignored",
     {bytes({0xF0, 0x01, 0xF8}), bytes({0xFE, 0x02, 0xF7})}, {bytes({0xF0, 0x01, 0x02, 0xF7})}, 0, false},
    {"a new F0 drops the message without its F7",
     {bytes({0xF0, 0x01, 0x02}), bytes({0xF0, 0x03, 0xF7})}, {bytes({0xF0, 0x03, 0xF7})}, 1, false},
    {"a channel status byte drops the message",
     {bytes({0xF0, 0x01, 0x90, 0x3C, 0x64, 0xF7})}, {}, 1, false},
    {"a message never finished stays open", {bytes({0xF0, 0x01, 0x02})}, {}, 0, true},
    {"an empty message", {bytes({0xF0, 0xF7})}, {bytes({0xF0, 0xF7})}, 0, false},
};
// clang-format on

class SysExAssemblyTest : public ::testing::TestWithParam<AssemblyCase> {};

TEST_P(SysExAssemblyTest, GivesTheWholeMessages)
{
  const AssemblyCase& c = GetParam();
  SysExAssembler assembler;
  QList<QByteArray> complete;
  for (const QByteArray& fragment : c.fragments)
    assembler.feed(fragment, complete);
  // Stops the test on a wrong count, since the loop below indexes both lists by the expected size.
  ASSERT_EQ(complete.size(), static_cast<qsizetype>(c.messages.size()));
  for (size_t i = 0; i < c.messages.size(); ++i)
    EXPECT_EQ(complete[static_cast<qsizetype>(i)].toHex(' '), c.messages[i].toHex(' '));
  EXPECT_EQ(assembler.droppedMessages(), c.dropped);
  EXPECT_EQ(assembler.collecting(), c.collectingAfter);
}

INSTANTIATE_TEST_SUITE_P(Fragments, SysExAssemblyTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AssemblyCase>& info) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // so "whole message" becomes whole_message. Names must stay unique
                           // after this replacement.
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

TEST(SysExAssembler, OverlongMessageIsDroppedAndTheNextOneArrives)
{
  // The limit of 8 counts the whole message with its F0 and F7: F0, six data bytes and F7 just
  // fit.
  SysExAssembler assembler(8);
  QList<QByteArray> complete;
  assembler.feed(bytes({0xF0, 1, 2, 3, 4, 5, 6}), complete);  // 7 bytes: room for the F7
  assembler.feed(bytes({0xF7}), complete);
  ASSERT_EQ(complete.size(), 1);
  EXPECT_EQ(complete[0].size(), 8);
  // Eleven bytes against a limit of 8. The message counts as one drop however far it runs over,
  // and its closing F7 completes nothing.
  assembler.feed(bytes({0xF0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0xF7}), complete);
  EXPECT_EQ(complete.size(), 1);
  EXPECT_EQ(assembler.droppedMessages(), 1);
  // The overlong message must leave nothing behind that would spoil the next one.
  assembler.feed(bytes({0xF0, 0x01, 0xF7}), complete);
  EXPECT_EQ(complete.size(), 2);
}

TEST(SysExAssembler, ResetForgetsTheMessageUnderWay)
{
  SysExAssembler assembler;
  QList<QByteArray> complete;
  assembler.feed(bytes({0xF0, 0x01}), complete);
  assembler.reset();
  // With the F0 forgotten, these bytes belong to no message and are passed over; without the reset
  // they would complete F0 01 02 F7.
  assembler.feed(bytes({0x02, 0xF7}), complete);
  EXPECT_TRUE(complete.isEmpty());
  // A null pointer is passed with a length of 5: the call must return without completing a
  // message.
  assembler.feed(nullptr, 5, complete);
  EXPECT_TRUE(complete.isEmpty());
}

}  // namespace
