// The entry the effect unit was recalled from, swapped or moved in the Library list of the device's
// effect library, online with the device simulator: the device keeps its recalled number on the
// entry, so the editor's does too, and the edit buffer keeps its program. The effect editor's title
// and colour are both those of that program, before and after a redraw, as are the device's edit
// buffer's; a store afterwards gives the stored entry that program's colour at both ends.
#include "LibraryListOnline.h"

#include "Widgets/CNameEditor.h"
#include "Widgets/StateDisplayWidget.h"
#include "WindowManager/WindowRegistry.h"
#include "forms/genericEditor.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// User entries U1 to U4, and factory programs of two colours (cyan and yellow).
constexpr int kMovedFirstUser = 123;
constexpr int kMovedCyanProgram = 1;
constexpr int kMovedYellowProgram = 80;
constexpr int kMovedCyan = 3;
constexpr int kMovedYellow = 1;

class MovedRig : public LibraryListOnline {
public:
  MovedRig() : LibraryListOnline(kMovedFirstUser + 4) {}

  // A factory program stored into an entry through the list, at both ends.
  bool put(int factory, int entry)
  {
    return list.recallLibrary(quint16(factory), TServerValues::dirtyAllFlags()) == 0 &&
           list.storeLibrary(quint16(entry)) == 0 &&
           runUntil([&] { return host.device().library().entry(entry).valid; }) && settled();
  }

  long recalledNumber() const
  {
    return server->getIndParam(Elem::kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibNow, 0);
  }
};

QString shownTitle(const QByteArray& title)
{
  return QString::fromLatin1(title).trimmed();
}

}  // namespace

TEST(RecalledEntryMoved, TheEffectEditorsTitleAndColourStayThoseOfTheEditBuffersProgram)
{
  const struct {
    const char* name;
    std::function<bool(MovedRig&)> move;
    int programNowInTheEntry;  // the entry whose program stands in U1 afterwards
  } cases[] = {
      {"U1 swapped with U2",
       [](MovedRig& r) { return r.list.swapLibrary(&r.list, kMovedFirstUser, kMovedFirstUser + 1) == 0; },
       kMovedFirstUser + 1},
      {"U1 moved below U3",
       [](MovedRig& r) { return r.list.insertLibrary(kMovedFirstUser, kMovedFirstUser + 3, 1) == 0; },
       kMovedFirstUser + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MovedRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.put(kMovedCyanProgram, kMovedFirstUser));
    ASSERT_TRUE(rig.put(kMovedYellowProgram, kMovedFirstUser + 1));
    ASSERT_TRUE(rig.put(kMovedYellowProgram, kMovedFirstUser + 2));
    ASSERT_EQ(rig.list.recallLibrary(kMovedFirstUser, TServerValues::dirtyAllFlags()), 0);
    ASSERT_TRUE(rig.settled());
    const QString title = shownTitle(rig.host.device().editBuffer(0).title);
    const QString movedInTitle = shownTitle(rig.host.device().library().entry(c.programNowInTheEntry).title);
    ASSERT_NE(title, movedInTitle) << "the two programs tell apart by their titles";

    rig.server->editor_generic();
    auto* editor = findEditor<genericEditor>(rig.server->editors());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(runUntil([&] { return editor->effectNameEdit_2->text().trimmed() == title; }))
        << editor->effectNameEdit_2->text().toStdString();
    ASSERT_EQ(editor->lcdColorPanel->value(), kMovedCyan);

    ASSERT_TRUE(c.move(rig));
    ASSERT_TRUE(rig.settled());
    // The device: U1 holds the other program and is still the recalled entry; the edit buffer keeps
    // its program, its title and its colour.
    EXPECT_EQ(shownTitle(rig.host.device().library().entry(kMovedFirstUser).title), movedInTitle);
    EXPECT_EQ(rig.host.device().library().entry(kMovedFirstUser).colour, kMovedYellow);
    EXPECT_EQ(rig.host.device().library().recalled(0), kMovedFirstUser);
    EXPECT_EQ(shownTitle(rig.host.device().editBuffer(0).title), title);
    EXPECT_EQ(rig.host.device().editBuffer(0).colour, kMovedCyan);
    // The editor matches it.
    EXPECT_EQ(rig.recalledNumber(), kMovedFirstUser);
    EXPECT_EQ(rig.list.getLCDBackColor(kMovedFirstUser), kMovedYellow);
    EXPECT_EQ(editor->effectNameEdit_2->text().trimmed(), title);
    EXPECT_EQ(editor->lcdColorPanel->value(), kMovedCyan);
    emit rig.server->LCDBackColorChanged();
    EXPECT_EQ(editor->effectNameEdit_2->text().trimmed(), title);
    EXPECT_EQ(editor->lcdColorPanel->value(), kMovedCyan) << "redrawn";

    // A store of the edit buffer: the stored entry takes its program's colour, at both ends.
    ASSERT_EQ(rig.list.storeLibrary(kMovedFirstUser + 3), 0);
    ASSERT_TRUE(runUntil([&] { return rig.host.device().library().entry(kMovedFirstUser + 3).valid; }));
    ASSERT_TRUE(rig.settled());
    EXPECT_EQ(rig.host.device().library().entry(kMovedFirstUser + 3).colour, kMovedCyan);
    EXPECT_EQ(rig.list.getLCDBackColor(kMovedFirstUser + 3), kMovedCyan);
    EXPECT_EQ(editor->lcdColorPanel->value(), kMovedCyan);
  }
}
