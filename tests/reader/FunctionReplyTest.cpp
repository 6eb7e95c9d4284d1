// Replies of the device to library function, undo and compare requests, on the effect library.
#include "ReaderFixtures.h"

#include "WindowManager/WindowRegistry.h"
#include "forms/HelperWindows.h"
#include "support/EditorWorkspace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// F0 43 10 1E 09 <id high> <code> <entry hi lo> [<value hi lo>] F7.
QByteArray functionReply(int idHigh, int code, int entry, int value = -1)
{
  QByteArray m = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, idHigh, code, (entry >> 7) & 0x7F, entry & 0x7F});
  if (value >= 0) {
    m.append(char((value >> 7) & 0x7F));
    m.append(char(value & 0x7F));
  }
  m.append(char(0xF7));
  return m;
}

QByteArray titleReply(int entry, const QByteArray& title)
{
  QByteArray m = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x10, 0x44, (entry >> 7) & 0x7F, entry & 0x7F});
  m.append(title);
  m.append(char(0xF7));
  return m;
}

std::string title(CEffectLibrary* lib, quint16 n)
{
  quint8 t[17] = {};
  lib->GetTitle(n, t);
  return std::string(reinterpret_cast<char*>(t), 16);
}

// Counts of what the replies ask the GUI thread for.
struct Follow {
  std::atomic<int> colour{0};
  std::atomic<int> undoRebuilt{0};
  explicit Follow(TMemAPIBasic* server)
  {
    QObject::connect(server, &TServerValues::LCDBackColorChanged, server, [this] { ++colour; });
    QObject::connect(server, &TServerValues::undoStackRebuild, server, [this] { ++undoRebuilt; });
  }
};

constexpr int kUserEntry = 123;

TEST(FunctionReply, RecallLoadsTheEntryAndShowsItsEditor)
{
  ReaderFixture f;
  EditorWorkspace workspace(f.server.get());
  Follow follow(f.server.get());
  // Recall of factory program 5 into unit 0; a hall reverb in the unit when the GUI thread opens
  // its add-on editor.
  f.readOnInputThread(functionReply(0x10, 0x04, 5, 0));
  EXPECT_EQ(f.server->getIndParam(272, 0, 0), 5);
  f.server->setIndParam(87, 49, 0, 52, TServerValues::dirtyAllWOkarvFlags(), kPostNone);
  f.transport->clear();
  ASSERT_TRUE(pumpUntil([&] {
    return findEditor<ReverbHallHelper>(f.server->editors2()) && follow.colour > 0 && follow.undoRebuilt > 0;
  }));
  EXPECT_EQ(findEditor<ReverbHallHelper>(f.server->editors2())->property("effectUnitId"), QVariant(0));
  EXPECT_EQ(f.server->editors2().size(), 1);
  // A refused recall (entry 0 is the undo entry) asks for nothing more.
  f.readOnInputThread(functionReply(0x10, 0x04, 0x2000, 0));
  ASSERT_TRUE(f.settle());
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(f.server->editors2().size(), 1);
  EXPECT_EQ(f.server->getIndParam(272, 0, 0), 5);
  // Nothing of the recalled program goes back to the device (the hall editor's meters ask for
  // their levels).
  int others = 0;
  for (const QByteArray& m : f.transport->messages())
    others += m.size() > 6 && quint8(m[1]) == 0x43 && (quint8(m[2]) & 0xF0) == 0x30 && quint8(m[5]) == 0x21 ? 0 : 1;
  EXPECT_EQ(others, 0);
}

TEST(FunctionReply, StoreTitleProtectColourAndClear)
{
  ReaderFixture f;
  Follow follow(f.server.get());
  CEffectLibrary* lib = f.effectLibrary();
  ASSERT_NE(lib, nullptr);
  ASSERT_FALSE(lib->HasValidData(kUserEntry));

  f.readOnInputThread(functionReply(0x10, 0x24, kUserEntry, 0));
  EXPECT_TRUE(lib->HasValidData(kUserEntry));

  // A title shorter than the whole is blank-padded; a longer one is cut to sixteen characters.
  f.readOnInputThread(titleReply(kUserEntry, "MY HALL"));
  EXPECT_EQ(title(lib, kUserEntry), "MY HALL         ");
  f.readOnInputThread(titleReply(kUserEntry, "ABCDEFGHIJKLMNOPQRS"));
  EXPECT_EQ(title(lib, kUserEntry), "ABCDEFGHIJKLMNOP");

  f.readOnInputThread(functionReply(0x14, 0x04, kUserEntry, 1));
  EXPECT_EQ(lib->GetProtect(kUserEntry), 1);
  f.readOnInputThread(functionReply(0x14, 0x04, kUserEntry, 0));
  EXPECT_EQ(lib->GetProtect(kUserEntry), 0);

  const int colourBefore = follow.colour.load();
  f.readOnInputThread(functionReply(0x14, 0x64, kUserEntry, 2));
  EXPECT_EQ(lib->GetTovraLcdBack(kUserEntry), 2);
  EXPECT_TRUE(pumpUntil([&] { return follow.colour.load() > colourBefore; }));

  f.readOnInputThread(functionReply(0x10, 0x64, kUserEntry));
  EXPECT_FALSE(lib->HasValidData(kUserEntry));
  ASSERT_TRUE(f.settle());
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(f.transport->count(), 0);
}

TEST(FunctionReply, StoreByTheDeviceItselfIsQueuedNotStored)
{
  ReaderFixture f;
  CEffectLibrary* lib = f.effectLibrary();
  f.readOnInputThread(functionReply(0x10, 0x24, 124, 0x3FFF));
  f.readOnInputThread(functionReply(0x10, 0x24, 125, 0x3FFF));
  f.readOnInputThread(functionReply(0x10, 0x24, 124, 0x3FFF));
  EXPECT_FALSE(lib->HasValidData(124));
  EXPECT_FALSE(lib->HasValidData(125));
  // One selection waits, each entry in it once.
  TMemAPIBasic::LibrarySelection queued;
  queued[QChar('E')][124] = true;
  queued[QChar('E')][125] = true;
  EXPECT_EQ(f.server->selectiveQueueSize(), 1);
  EXPECT_EQ(f.server->pendingSelection(), queued);
}

TEST(FunctionReply, IgnoredIdsAndCodesChangeNothing)
{
  ReaderFixture f;
  // Store entry 130 first, so that the ignored replies would have something to change.
  f.readOnInputThread(functionReply(0x10, 0x24, 130, 0));
  ASSERT_TRUE(f.settle());
  QCoreApplication::sendPostedEvents();
  const QByteArray image = f.modelImage();
  const QByteArray ignored[] = {
      functionReply(0x14, 0x24, 130, 1),  // 0x1420, scene patch link
      functionReply(0x14, 0x44, 130, 1),  // 0x1440
      functionReply(0x10, 0x05, 130, 0),  // a code without library
      functionReply(0x12, 0x04, 130, 0),  // not a function reply
      functionReply(0x1E, 0x24, 130, 0),  // 0x1E20: not an accepted id
  };
  for (const QByteArray& m : ignored) {
    f.readOnInputThread(m);
    EXPECT_EQ(f.modelImage(), image) << m.toHex(' ').constData();
  }
}

TEST(FunctionReply, UndoReplyUndoesTheLastStore)
{
  ReaderFixture f;
  EditorWorkspace workspace(f.server.get());
  f.server->setIndParam(87, 49, 0, 52, TServerValues::dirtyAllWOkarvFlags(), kPostNone);
  CEffectLibrary* lib = f.effectLibrary();
  f.readOnInputThread(functionReply(0x10, 0x24, kUserEntry, 0));
  ASSERT_TRUE(lib->HasValidData(kUserEntry));
  Follow follow(f.server.get());
  f.readOnInputThread(bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x11, 0x24, 0x00, 0x00, 0x00, 0x00, 0xF7}));
  EXPECT_FALSE(lib->HasValidData(kUserEntry));
  EXPECT_TRUE(pumpUntil([&] { return follow.colour.load() > 0; }));
  // Not after a recall: the editor is not asked for.
  EXPECT_TRUE(f.server->editors2().isEmpty());
}

TEST(FunctionReply, CompareReplyAsksForTheValuesTheCompareChanged)
{
  ReaderFixture f;
  f.readOnInputThread(bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x11, 0x44, 0x00, 0x00, 0x00, 0x00, 0xF7}));
  ASSERT_TRUE(f.waitForMessages(3));
  // The compare state first: element 329 is base 4, index 73.
  EXPECT_EQ(f.transport->messages().first().toHex(' '),
            bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x04, 0x4A, 0x00, 0x00, 0xF7}).toHex(' '));
  EXPECT_TRUE(f.server->writes().isEmpty());
}

}  // namespace
