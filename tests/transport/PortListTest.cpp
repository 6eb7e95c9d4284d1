// The port list handed to the setup dialog and the transport's port name look-ups.

#include "FakePortAccessor.h"
#include "TransportLayer/MIDITransport.h"

#include <gtest/gtest.h>

namespace {

// Checks how "number;name" descriptors paired with a QUuid become the port array for the setup
// dialog and the answers to a transport's look-ups. The tests fill the inputs or outputs of a
// FakePortAccessor, call MIDIPorts with a direction flag or ask a TMIDITransport, and compare the
// results. A filled list belongs to the caller: its names and its array are separate CoTaskMem
// blocks, so tests that receive one end with freeList.
QString oleText(const unsigned short* text)
{
  return text ? QString::fromUtf16(reinterpret_cast<const char16_t*>(text)) : QString();
}

// The names go first, because their pointers live in the array freed after them. Resetting the
// list leaves a zero count and a null pointer, so a second call would free nothing.
void freeList(tagMPPORTDATA& list)
{
  for (quint32 i = 0; i < list.dwCount; ++i)
    CoTaskMemFree(list.pPorts[i].pName);
  CoTaskMemFree(list.pPorts);
  list = {};
}

const QUuid kOne = QUuid::fromString(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
const QUuid kTwo = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-000000000002}"));
const QUuid kTen = QUuid::fromString(QStringLiteral("{ffffffff-0000-0000-0000-00000000000a}"));

// The whole descriptor is compared: "10;Port J" and "1;Port A" share the first character, then '0'
// (0x30) sorts before ';' (0x3B), giving 10, 1, 2.
TEST(MIDIPorts, SortsAsTextSoThatTenComesBeforeOne)
{
  FakePortAccessor accessor;
  accessor.outputs = {{kOne, QStringLiteral("1;Port A")},
                      {kTwo, QStringLiteral("2;Port B")},
                      {kTen, QStringLiteral("10;Port J;extra")}};
  tagMPPORTDATA list{};
  TMIDITransport::MIDIPorts(&accessor, true, &list);
  // Fatal checks, since the lines below index the array.
  ASSERT_EQ(list.dwCount, 3u);
  ASSERT_NE(list.pPorts, nullptr);
  EXPECT_EQ(list.pPorts[0].nPort, 10);
  EXPECT_EQ(list.pPorts[1].nPort, 1);
  EXPECT_EQ(list.pPorts[2].nPort, 2);
  // The name ends at the second semicolon, so ";extra" is left out.
  EXPECT_EQ(oleText(list.pPorts[0].pName), QStringLiteral("Port J"));
  EXPECT_EQ(oleText(list.pPorts[1].pName), QStringLiteral("Port A"));
  EXPECT_EQ(Guid2QUuid(list.pPorts[0].id), kTen);
  EXPECT_EQ(Guid2QUuid(list.pPorts[1].id), kOne);
  EXPECT_EQ(Guid2QUuid(list.pPorts[2].id), kTwo);
  // The identifier's bytes go most significant first.
  EXPECT_EQ(list.pPorts[1].id.byte0, 0x11);
  EXPECT_EQ(list.pPorts[1].id.byte15, 0x55);
  freeList(list);
}

TEST(MIDIPorts, TakesTheRequestedDirection)
{
  FakePortAccessor accessor;
  accessor.inputs = {{kOne, QStringLiteral("4;In")}};
  accessor.outputs = {{kTwo, QStringLiteral("5;Out")}};
  tagMPPORTDATA list{};
  TMIDITransport::MIDIPorts(&accessor, false, &list);
  ASSERT_EQ(list.dwCount, 1u);
  EXPECT_EQ(list.pPorts[0].nPort, 4);
  EXPECT_EQ(oleText(list.pPorts[0].pName), QStringLiteral("In"));
  freeList(list);
}

TEST(MIDIPorts, LeavesAFilledListOrAMissingAccessorAlone)
{
  FakePortAccessor accessor;
  accessor.outputs = {{kOne, QStringLiteral("1;Port A")}};
  tagMPPORTENTRY existing{};
  // The entry lives on the stack and the count of 7 is just a recognisable value, so this list
  // must not go to freeList.
  tagMPPORTDATA list{7, &existing};
  TMIDITransport::MIDIPorts(&accessor, true, &list);
  EXPECT_EQ(list.dwCount, 7u);
  EXPECT_EQ(list.pPorts, &existing);

  tagMPPORTDATA empty{};
  TMIDITransport::MIDIPorts(nullptr, true, &empty);
  EXPECT_EQ(empty.dwCount, 0u);
  EXPECT_EQ(empty.pPorts, nullptr);
  TMIDITransport::MIDIPorts(&accessor, true, nullptr);  // reported, nothing else
}

TEST(MIDIPorts, NoPortsGiveNoArray)
{
  FakePortAccessor accessor;
  tagMPPORTDATA list{};
  TMIDITransport::MIDIPorts(&accessor, true, &list);
  EXPECT_EQ(list.dwCount, 0u);
  EXPECT_EQ(list.pPorts, nullptr);
}

TEST(OLEString, IsAZeroTerminatedCopy)
{
  const QString text = QStringLiteral("Ports \u00e4\u00df");
  unsigned short* copy = PrivateCreateOLEString(text);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(oleText(copy), text);
  // Both non-ASCII letters take one UTF-16 unit, so the text has 8 units and the terminator sits
  // at index 8.
  EXPECT_EQ(copy[text.size()], 0);
  CoTaskMemFree(copy);
  // A null QString still yields an allocated block holding just the terminator, which the caller
  // has to free.
  unsigned short* empty = PrivateCreateOLEString(QString());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty[0], 0);
  CoTaskMemFree(empty);
}

TEST(TransportPortNames, FriendlyNameAndPortNumbers)
{
  FakePortAccessor accessor;
  accessor.inputs = {{kOne, QStringLiteral("3;Synth<[Inp]>")}, {kTen, QStringLiteral("9;")}};
  accessor.outputs = {{kTwo, QStringLiteral("12;Desk <[Out]>")}};
  TMIDITransport transport(&accessor);
  EXPECT_EQ(transport.friendlyName(kOne), QStringLiteral("Synth"));
  // The cut is made exactly at "<[", so the space before it stays in the name.
  EXPECT_EQ(transport.friendlyName(kTwo), QStringLiteral("Desk "));
  EXPECT_EQ(transport.friendlyName(kTen), kTen.toString());  // empty name
  const QUuid unknown = QUuid::createUuid();
  EXPECT_EQ(transport.friendlyName(unknown), unknown.toString());
  EXPECT_EQ(transport.getInpDescriptorPort(kOne), 3);
  // Numbers are looked up per direction: kTwo exists as an output, so asking for it as an input
  // gives 0, the same answer as for an unknown id.
  EXPECT_EQ(transport.getInpDescriptorPort(kTwo), 0);
  EXPECT_EQ(transport.getOutDescriptorPort(kTwo), 12);
  EXPECT_EQ(transport.getOutDescriptorPort(unknown), 0);

  TMIDITransport withoutAccessor(nullptr);
  EXPECT_EQ(withoutAccessor.friendlyName(kOne), kOne.toString());
  EXPECT_EQ(withoutAccessor.getInpDescriptorPort(kOne), 0);
}

}  // namespace
